/*
 * Builds the printing status window from a text form layout and finds its controls by name.
 * RegisterMemoPrintProgressForm ties the layout to the class, and the method table lets the
 * layout's OnCreate name FormCreate. Each getter searches the form on every call rather than
 * keeping a pointer. FormCreate sets the starting texts, and ArrangeControls later restacks the
 * controls below the info panel.
 */
#include "foundation/memo_print_progress.h"

#include "foundation/dialog_helpers.h"
#include "platform/classes/button.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/label.h"
#include "platform/classes/method_table.h"
#include "platform/classes/panel.h"
#include "platform/classes/progress_bar.h"

namespace {

// Vertical space in pixels that ArrangeControls leaves between the panel, the bar, Cancel and the
// client edge.
constexpr int kGap = 2;

// Three top-aligned, word-wrapping labels sit in a panel, above a 0 to 100 bar that steps by 1.
// Cancel has Cancel = True and ModalResult 2, so Esc and a click both close the form with that
// result. The Top values of the bar and Cancel are only starting positions, which ArrangeControls
// replaces.
const char* const PrintProgressText = R"(object MemoPrintProgress: TMemoPrintProgress
  Left = 300
  Top = 200
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Printing Status'
  ClientWidth = 353
  ClientHeight = 129
  Position = poScreenCenter
  OnCreate = FormCreate
  object pnlInfo: TPanel
    Left = 8
    Top = 8
    Width = 337
    Height = 64
    BevelOuter = bvNone
    TabOrder = 0
    object lblPrinter: TLabel
      Left = 0
      Top = 0
      Width = 337
      Align = alTop
      WordWrap = True
    end
    object lblFileName: TLabel
      Left = 0
      Top = 13
      Width = 337
      Align = alTop
      WordWrap = True
    end
    object lblProgress: TLabel
      Left = 0
      Top = 26
      Width = 337
      Align = alTop
      WordWrap = True
    end
  end
  object ProgressBar: TProgressBar
    Left = 8
    Top = 72
    Width = 337
    Height = 17
    Min = 0
    Max = 100
    Step = 1
    TabOrder = 1
  end
  object btnCancel: TButton
    Left = 136
    Top = 96
    Width = 81
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
end
)";

} // namespace

// Each getter looks up the object name used in PrintProgressText, so a renamed control must be
// renamed in both places.
TPanel* TMemoPrintProgress::GetPnlInfo() const
{
    return FindDialogControl<TPanel>(this, "pnlInfo");
}

TLabel* TMemoPrintProgress::GetLblPrinter() const
{
    return FindDialogControl<TLabel>(this, "lblPrinter");
}

TLabel* TMemoPrintProgress::GetLblFileName() const
{
    return FindDialogControl<TLabel>(this, "lblFileName");
}

TLabel* TMemoPrintProgress::GetLblProgress() const
{
    return FindDialogControl<TLabel>(this, "lblProgress");
}

TProgressBar* TMemoPrintProgress::GetProgressBar() const
{
    return FindDialogControl<TProgressBar>(this, "ProgressBar");
}

TButton* TMemoPrintProgress::GetBtnCancel() const
{
    return FindDialogControl<TButton>(this, "btnCancel");
}

void TMemoPrintProgress::FormCreate(TObject*)
{
    ApplyMainFormFont(this);
    SetCaption("Printing Status");
    // These are placeholders until the printing code knows the printer and the page count; the
    // file-name label stays empty until then.
    GetLblPrinter()->SetCaption("Searching printers ...");
    GetLblProgress()->SetCaption("Printing pages:    calculation ...");
    GetBtnCancel()->SetCaption("Cancel");
}

void TMemoPrintProgress::ArrangeControls()
{
    TPanel* panel = GetPnlInfo();
    TLabel* progress = GetLblProgress();
    // The progress label is the lowest of the three top-aligned labels. With a label at top 26
    // that is 13 high, the panel becomes 39 high.
    panel->SetHeight(progress->GetTop() + progress->GetHeight());
    TProgressBar* bar = GetProgressBar();
    // Each step reads the position set by the step before, so the order matters. With the panel at
    // 8 and 39 high, the bar moves to 49, Cancel to 49+17+2 = 68 and the client height becomes
    // 68+25+2 = 95.
    bar->SetTop(panel->GetTop() + panel->GetHeight() + kGap);
    TButton* cancel = GetBtnCancel();
    cancel->SetTop(bar->GetTop() + bar->GetHeight() + kGap);
    SetClientHeight(cancel->GetTop() + cancel->GetHeight() + kGap);
}

// Publishes FormCreate by name, so the layout's OnCreate = FormCreate can be bound to it.
BEGIN_METHODS(TMemoPrintProgress)
    METHOD(TNotifyEvent, FormCreate),
END_METHODS

void RegisterMemoPrintProgressForm()
{
    RegisterFormResource(TMemoPrintProgress::StaticClass(), PrintProgressText);
}

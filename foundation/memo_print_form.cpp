/*
 * A print options dialog built from the form text below, with its controls, captions and handler
 * names coming from PrintFormText. The kOptionBoxes table ties each print option to its check box
 * by object name, and Box resolves an option to that control. FormShow copies PrintOptions into
 * the boxes and OkButClick reads every box back into PrintOptions; RegisterMemoPrintForm registers
 * the resource and the setup dialog class it uses.
 */
#include "foundation/memo_print_form.h"

#include "foundation/component_helpers.h"
#include "foundation/dialog_helpers.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/group_box.h"
#include "platform/classes/label.h"
#include "platform/classes/printer_setup_dialog.h"

namespace {

// Each control is looked up later by the object name given here, so a name changed here has to
// change in kOptionBoxes or the FindDialogControl calls as well; OnCreate, OnShow and OnClick name
// handlers listed under BEGIN_METHODS.
const char* const PrintFormText = R"(object MemoPrintForm: TMemoPrintForm
  Left = 250
  Top = 150
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Print'
  ClientWidth = 393
  ClientHeight = 261
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object FileGroup: TGroupBox
    Left = 8
    Top = 8
    Width = 377
    Height = 65
    Caption = 'File To Print:'
    TabOrder = 0
    object lblFileName: TLabel
      Left = 12
      Top = 20
    end
    object PrintSelCheck: TCheckBox
      Left = 12
      Top = 40
      Width = 300
      Height = 17
      Caption = '&Print selected block'
      TabOrder = 0
    end
  end
  object OptionsGroup: TGroupBox
    Left = 8
    Top = 80
    Width = 377
    Height = 137
    Caption = 'Options:'
    TabOrder = 1
    object HeaderCheck: TCheckBox
      Left = 12
      Top = 20
      Width = 160
      Height = 17
      Caption = 'Header/page &number'
      TabOrder = 0
    end
    object LineNumbersCheck: TCheckBox
      Left = 12
      Top = 38
      Width = 160
      Height = 17
      Caption = '&Line numbers'
      TabOrder = 1
    end
    object SyntaxPrintCheck: TCheckBox
      Left = 12
      Top = 56
      Width = 160
      Height = 17
      Caption = '&Syntax print'
      TabOrder = 2
    end
    object UseColorCheck: TCheckBox
      Left = 12
      Top = 74
      Width = 160
      Height = 17
      Caption = 'Use &color'
      TabOrder = 3
    end
    object WrapLinesCheck: TCheckBox
      Left = 12
      Top = 92
      Width = 160
      Height = 17
      Caption = '&Wrap lines'
      TabOrder = 4
    end
    object ShowPrintProgress: TCheckBox
      Left = 12
      Top = 110
      Width = 160
      Height = 17
      Caption = 'Show &print progress'
      TabOrder = 5
    end
    object lblLeftMargin: TLabel
      Left = 200
      Top = 20
      Caption = 'Left &margin:'
      FocusControl = LeftMarginEdit
    end
    object LeftMarginEdit: TEdit
      Left = 200
      Top = 38
      Width = 100
      Height = 21
      TabOrder = 6
    end
  end
  object SetupBut: TButton
    Left = 64
    Top = 228
    Width = 75
    Height = 25
    Caption = 'Se&tup...'
    TabOrder = 2
    OnClick = SetupButClick
  end
  object OkBut: TButton
    Left = 146
    Top = 228
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 3
    OnClick = OkButClick
  end
  object CancelBut: TButton
    Left = 228
    Top = 228
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 4
  end
  object HelpBut: TButton
    Left = 310
    Top = 228
    Width = 75
    Height = 25
    Caption = '&Help'
    TabOrder = 5
  end
  object PrinterSetup: TPrinterSetupDialog
  end
end
)";

// The box of each option, in the set's order.
constexpr struct {
    TDCPrintOption Option;
    // The check box's object name in PrintFormText.
    const char* Box;
} kOptionBoxes[] = {
    {poWrapLines, "WrapLinesCheck"},   {poInColor, "UseColorCheck"},        {poPrintSel, "PrintSelCheck"},
    {poPrintHeader, "HeaderCheck"},    {poLineNumbers, "LineNumbersCheck"}, {poPrintSyntax, "SyntaxPrintCheck"},
    {poShowProgress, "ShowPrintProgress"},
};

} // namespace

TCheckBox* TMemoPrintForm::Box(TDCPrintOption Option) const
{
    // Seven options are listed; any other option has no box and gives nullptr.
    for (const auto& entry : kOptionBoxes)
        if (entry.Option == Option)
            return FindDialogControl<TCheckBox>(this, entry.Box);
    return nullptr;
}

void TMemoPrintForm::FormCreate(TObject*)
{
    ApplyMainFormFont(this);
    auto* setup = FindDialogControl<TButton>(this, "SetupBut");
    auto* ok = FindDialogControl<TButton>(this, "OkBut");
    // OK's left is read before SetDialogButtons is handed OK, Cancel and Help, and Setup is then
    // placed at that earlier left.
    const int okLeft = ok->GetLeft();
    SetDialogButtons(ok, FindDialogControl<TButton>(this, "CancelBut"), FindDialogControl<TButton>(this, "HelpBut"));
    setup->SetLeft(okLeft);
}

void TMemoPrintForm::FormShow(TObject*)
{
    // The print-selection box is not set from PrintOptions, so it keeps whatever state it has when
    // the dialog shows.
    for (const auto& entry : kOptionBoxes)
        if (entry.Option != poPrintSel)
            Box(entry.Option)->SetChecked(PrintOptions.Contains(entry.Option));
}

void TMemoPrintForm::OkButClick(TObject*)
{
    // Built from empty, so PrintOptions ends up with exactly the checked boxes' options, print
    // selection included, and none outside the seven in the table.
    TDCPrintOptions options;
    for (const auto& entry : kOptionBoxes)
        if (Box(entry.Option)->GetChecked())
            options.Include(entry.Option);
    PrintOptions = options;
}

void TMemoPrintForm::SetupButClick(TObject*)
{
    // Runs the dialog that the resource creates as PrinterSetup; its answer is not looked at.
    FindDialogControl<TPrinterSetupDialog>(this, "PrinterSetup")->Execute();
}

// Lists by name the four handlers that PrintFormText's OnCreate, OnShow and OnClick entries refer
// to.
BEGIN_METHODS(TMemoPrintForm)
    METHOD(TNotifyEvent, FormCreate),
    METHOD(TNotifyEvent, FormShow),
    METHOD(TNotifyEvent, OkButClick),
    METHOD(TNotifyEvent, SetupButClick),
END_METHODS

void RegisterMemoPrintForm()
{
    // The resource holds a TPrinterSetupDialog object, so that class is registered along with the
    // form's resource.
    SafeRegisterClass(TPrinterSetupDialog::StaticClass());
    RegisterFormResource(TMemoPrintForm::StaticClass(), PrintFormText);
}

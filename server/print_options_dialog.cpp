/*
 * Runs the print options dialog over one preferences record and the platform's current printer.
 * ExecutePrintOptionsDialog passes the record, the selection state and the title to TPrintForm
 * through SetOptions, fills the controls with OptionsToControls and shows the dialog modally. Only
 * on an OK result does it read the controls back with ControlsToOptions. The printer combo changes
 * the platform's current printer at once, so a TPrinterIndexKept guard puts the opening printer
 * back unless the dialog is confirmed. OK and Print both end with the OK result and pass the
 * margin check in FormCloseQuery; Print differs only by setting PrintNow.
 */
#include "server/print_options_dialog.h"

#include "host/client_message_form.h"
#include "host/text_conversions.h"
#include "platform/classes/check_box.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/label.h"
#include "platform/classes/printer.h"
#include "platform/classes/printer_setup_dialog.h"
#include "platform/classes/window_guards.h"
#include "server/editor_preferences.h"
#include "server/preference_checks.h"
#include "server/setting_rules.h"
#include "server/text_view.h"
#include "textsource/search_controls.h"

#include <memory>

// These names are the ones the form text's OnChange, OnClick, OnExit and OnCloseQuery entries use,
// so a renamed handler must be renamed in both places.
BEGIN_METHODS(TPrintForm)
    METHOD(TNotifyEvent, ChoosePrinterComboChange),
    METHOD(TNotifyEvent, SetupButtonClick),
    METHOD(TNotifyEvent, MarginEditExit),
    METHOD(TNotifyEvent, PrintButtonClick),
    METHOD(TCloseQueryEvent, FormCloseQuery),
END_METHODS

namespace {

using V = TEditorSettingValues;

// Ties a check box, by its name in the form text, to a bool member of the settings values, so one
// table drives copying in both directions.
struct TPrintSwitch {
    const char* Control;
    bool V::*Field;
};

// Each Control must name a check box in the print options form text; OptionsToControls and
// ControlsToOptions both walk this table, so a new switch needs an entry here and a box in the
// layout.
constexpr TPrintSwitch PrintSwitches[] = {
    {"HeaderCheck", &V::PrintHeader},
    {"LineNumbersCheck", &V::PrintLineNumbers},
    {"SyntaxPrintCheck", &V::PrintSyntax},
    {"UseColorCheck", &V::PrintInColour},
    {"ShowPrintProgress", &V::ShowPrintProgress},
    {"WrapLinesCheck", &V::WrapLinesForPrinting},
};

// Puts the printer current when the dialog opened back unless the dialog
// was confirmed, also when an exception passes.
class TPrinterIndexKept {
public:
    // The current printer index is read at construction, so the guard must exist before anything
    // can change the printer.
    TPrinterIndexKept() : Index(Printer()->GetPrinterIndex()) {}
    ~TPrinterIndexKept()
    {
        if (!Confirmed)
            Printer()->SetPrinterIndex(Index);
    }
    // Not copyable, so only one destructor puts the saved index back.
    TPrinterIndexKept(const TPrinterIndexKept&) = delete;
    TPrinterIndexKept& operator=(const TPrinterIndexKept&) = delete;
    // After Confirm the destructor leaves current whatever printer the dialog chose.
    void Confirm() { Confirmed = true; }

private:
    int Index;
    bool Confirmed = false;
};

} // namespace

void TPrintForm::AfterConstruction()
{
    // The base runs first. The three controls used outside the switch table are then looked up
    // once and kept, while the switch check boxes are found by name each time they are read or
    // written.
    TServerDialog::AfterConstruction();
    ChoosePrinterCombo = FindDialogControl<TComboBox>(*this, "ChoosePrinterCombo");
    PrintSelCheck = FindDialogControl<TCheckBox>(*this, "PrintSelCheck");
    MarginEdit = FindDialogControl<TEdit>(*this, "MarginEdit");
}

void TPrintForm::SetOptions(TTextEditorPreferences& APreferences, bool APrintSelection, const std::string& ATitle,
                            bool AHasSelection)
{
    // Only the address is kept, so the record must outlive the dialog; OptionsToControls and
    // ControlsToOptions dereference it, so SetOptions has to come first.
    Preferences = &APreferences;
    PrintSelection = APrintSelection;
    // substr leaves a shorter title whole and cuts a longer one at MaxSettingTextLength
    // characters.
    Title = ATitle.substr(0, MaxSettingTextLength);
    HasSelection = AHasSelection;
}

void TPrintForm::OptionsToControls()
{
    // Without a selection the box is greyed but still shows the PrintSelection passed in.
    PrintSelCheck->SetEnabled(HasSelection);
    PrintSelCheck->SetChecked(PrintSelection);
    for (const TPrintSwitch& s : PrintSwitches)
        FindDialogControl<TCheckBox>(*this, s.Control)->SetChecked(Preferences->*s.Field);
    FindDialogControl<TLabel>(*this, "lblFileName")->SetCaption(Title);
    MarginEdit->SetText(RealToText(Preferences->PrintIndent));
    // Cleared on each fill, so a Print press from an earlier showing is not carried over.
    PrintNow = false;
    FillPrinterList();
}

void TPrintForm::ControlsToOptions()
{
    PrintSelection = PrintSelCheck->GetChecked();
    for (const TPrintSwitch& s : PrintSwitches)
        Preferences->*s.Field = FindDialogControl<TCheckBox>(*this, s.Control)->GetChecked();
    // The result is not looked at here; on the OK path FormCloseQuery has already checked this
    // same text with ReadPrintIndent.
    ReadPrintIndent(MarginEdit->GetText(), Preferences->PrintIndent);
}

void TPrintForm::FillPrinterList()
{
    // The combo holds the printer names in the platform's order, so its item index and the printer
    // index are the same number; as a drop-down list it offers no other text to pick.
    ChoosePrinterCombo->GetItems()->Assign(Printer()->GetPrinters());
    ChoosePrinterCombo->SetItemIndex(Printer()->GetPrinterIndex());
}

void TPrintForm::ChoosePrinterComboChange(TObject* Sender)
{
    // Changes the platform's current printer at once, before OK; on cancel the guard in
    // ExecutePrintOptionsDialog undoes this.
    Printer()->SetPrinterIndex(ChoosePrinterCombo->GetItemIndex());
}

void TPrintForm::SetupButtonClick(TObject* Sender)
{
    // Declared first so it is destroyed last, after the setup dialog is freed and both window
    // guards end; the combo is refilled even when Execute throws.
    struct TRefill {
        TPrintForm& Form;
        ~TRefill() { Form.FillPrinterList(); }
    } refill{*this};
    // Both guards hold while the setup dialog runs and end in reverse order when the method
    // returns.
    const TWindowDisabled disabled(GetHandle());
    const TApplicationHandleSwap owner(GetHandle());
    const std::unique_ptr<TPrinterSetupDialog> dialog(NewObject<TPrinterSetupDialog>(this));
    dialog->Execute();
}

bool TPrintForm::MarginAccepted()
{
    // The text is parsed into a local, so checking the margin never changes the preferences
    // record.
    double inches = 0;
    if (ReadPrintIndent(MarginEdit->GetText(), inches))
        return true;
    ShowErrorMessage(SPrintMarginRefused);
    MarginEdit->SetFocus();
    return false;
}

void TPrintForm::MarginEditExit(TObject* Sender)
{
    // The result is dropped: leaving the field only warns and refocuses, and the close query runs
    // the deciding check again.
    MarginAccepted();
}

void TPrintForm::PrintButtonClick(TObject* Sender)
{
    // Print also carries ModalResult 1 in the form text, so after this the dialog closes through
    // FormCloseQuery just like OK.
    PrintNow = true;
}

void TPrintForm::FormCloseQuery(TObject* Sender, bool& CanClose)
{
    // Any result other than mrOk closes without the margin check; only an OK close needs a margin
    // that ReadPrintIndent accepts.
    if (GetModalResult() != mrOk || MarginAccepted())
        return;
    CanClose = false;
    // A refused close also drops the Print request, so a later plain OK does not print.
    PrintNow = false;
}

bool ExecutePrintOptionsDialog(TTextView* View, const std::string& Title, bool HasSelection, bool& PrintNow,
                               bool& PrintSelection, TTextEditorPreferences& Preferences)
{
    // Made before the dialog so the opening printer is saved before the combo can change it, and
    // destroyed after the dialog is freed.
    TPrinterIndexKept printer;
    const std::unique_ptr<TPrintForm> dialog(NewObject<TPrintForm>(View));
    dialog->SetOptions(Preferences, PrintSelection, Title, HasSelection);
    dialog->OptionsToControls();
    // On any other result nothing is copied back: the record, PrintNow and PrintSelection keep
    // their values and the guard restores the printer.
    if (dialog->ShowModal() != mrOk)
        return false;
    dialog->ControlsToOptions();
    PrintNow = dialog->GetPrintNow();
    PrintSelection = dialog->GetPrintSelection();
    // Confirmed last, so an exception in the copying above still puts the printer back.
    printer.Confirm();
    return true;
}

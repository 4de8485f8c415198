// The "Print Options" dialog: the printer, the printer's set-up, the print
// switches and left margin of one preferences record, and whether the
// whole file or the selected block is printed. OK keeps the options, Print
// keeps them and asks for printing at once; Cancel puts back the printer
// that was current when the dialog opened.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"

#include <string>

class TCheckBox;
class TComboBox;
class TEdit;
class TTextEditorPreferences;
class TTextView;

class TPrintForm : public TServerDialog {
    DECLARE_CLASS(TPrintForm, TServerDialog)
    DECLARE_METHODS(TPrintForm)
public:
    using TServerDialog::TServerDialog;
    void AfterConstruction() override;

    // What the dialog shows; Preferences is not owned. Title is cut at 255
    // characters.
    void SetOptions(TTextEditorPreferences& Preferences, bool PrintSelection, const std::string& Title,
                    bool HasSelection);
    void OptionsToControls();
    void ControlsToOptions();
    // The platform's printers in their order, the current one chosen.
    void FillPrinterList();

    bool GetPrintNow() const { return PrintNow; }
    bool GetPrintSelection() const { return PrintSelection; }

private:
    void ChoosePrinterComboChange(TObject* Sender);
    void SetupButtonClick(TObject* Sender);
    void MarginEditExit(TObject* Sender);
    void PrintButtonClick(TObject* Sender);
    // OK and Print close only with a margin the settings file takes.
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    // The message and the focus back in the margin field when it is not a
    // margin; false then.
    bool MarginAccepted();

    TTextEditorPreferences* Preferences = nullptr;
    bool PrintSelection = false;
    std::string Title;
    bool PrintNow = false;
    bool HasSelection = false;
    TComboBox* ChoosePrinterCombo = nullptr;
    TCheckBox* PrintSelCheck = nullptr;
    TEdit* MarginEdit = nullptr;
};

// Shows the dialog; on OK or Print the record, PrintNow and PrintSelection
// take what it shows and the answer is true. Otherwise they stay as they
// were and the printer current when it opened is current again. The dialog
// is freed in every case.
bool ExecutePrintOptionsDialog(TTextView* View, const std::string& Title, bool HasSelection, bool& PrintNow,
                               bool& PrintSelection, TTextEditorPreferences& Preferences);

void RegisterPrintOptionsForm();
void UnregisterPrintOptionsForm();

// The print option dialog the editor offers to applications: what to
// print, the print options as check boxes, the left margin and the
// printer setup. It edits a set of print options that OK rebuilds.
#pragma once

#include "foundation/print_options.h"
#include "platform/classes/form.h"
#include "platform/classes/method_table.h"

class TCheckBox;

class TMemoPrintForm : public TForm {
    DECLARE_CLASS(TMemoPrintForm, TForm)
    DECLARE_METHODS(TMemoPrintForm)
public:
    using TForm::TForm;

    TDCPrintOptions GetPrintOptions() const { return PrintOptions; }
    void SetPrintOptions(TDCPrintOptions Value) { PrintOptions = Value; }

private:
    // Texts from the string resources; Help is hidden and Setup, OK and
    // Cancel each move one place towards it.
    void FormCreate(TObject* Sender);
    // Ticks the option boxes from the options; the selection box is left
    // to the caller, who knows whether there is a selection.
    void FormShow(TObject* Sender);
    void OkButClick(TObject* Sender);
    void SetupButClick(TObject* Sender);

    TCheckBox* Box(TDCPrintOption Option) const;

    TDCPrintOptions PrintOptions;
};

// Registers the form's layout; the library's start-up list runs it.
void RegisterMemoPrintForm();

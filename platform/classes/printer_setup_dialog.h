// The printer setup dialog: the printers of the system in "PrinterList"
// with the current one selected; OK makes the selected one the printer's
// current printer.
#pragma once

#include "platform/classes/common_dialog.h"

class TPrinterSetupDialog : public TCommonDialog {
    DECLARE_CLASS(TPrinterSetupDialog, TCommonDialog)
public:
    using TCommonDialog::TCommonDialog;

    // The list is read afresh from the system each time it opens.
    bool Execute() override;
};

/*
 * Builds a modal form whose list box is filled from the printer list, with the current printer
 * selected. On OK the chosen name is looked up again in a freshly read list and selected if it is
 * still there; any other modal result returns false.
 */
#include "platform/classes/printer_setup_dialog.h"

#include "platform/classes/list_box.h"
#include "platform/classes/printer.h"

bool TPrinterSetupDialog::Execute()
{
    std::unique_ptr<TForm> form = MakeForm("PrinterSetupDialog", "Print Setup", 360, 240);
    auto* list = new TListBox(form.get());
    list->SetName("PrinterList");
    list->SetBounds(8, 8, 336, 150);
    list->SetParent(form.get());
    list->GetItems()->Assign(Printer()->GetPrinters());
    list->SetItemIndex(Printer()->GetPrinterIndex());
    if (form->ShowModal() != mrOk)
        return false;
    const int chosen = list->GetItemIndex();
    // The system's list may have changed while the dialog was open.
    const int index = Printer()->GetPrinters()->IndexOf(chosen < 0 ? std::string() : list->GetItems()->Get(chosen));
    // A name no longer listed, or no selection at all, leaves the printer unchanged but still
    // returns true.
    if (index >= 0)
        Printer()->SetPrinterIndex(index);
    return true;
}

// The printer: the list of printers, the current one, and print jobs whose
// pages are drawn on the printer's canvas. An exception during a job is the
// caller's cue to Abort; a printer destroyed mid-job aborts it.
#pragma once

#include "platform/classes/canvas.h"
#include "platform/classes/string_list.h"

#include <memory>
#include <string>

class TPrinter : public TObject {
    DECLARE_CLASS(TPrinter, TObject)
public:
    TPrinter();
    ~TPrinter() override;

    // Names in the system's order; may be empty.
    TStrings* GetPrinters();
    // -1 resolves to the default printer's index; -1 stays when there is none.
    int GetPrinterIndex();
    // -1 selects the default. EPrinter "Printer index out of range" or
    // "Printing in progress".
    void SetPrinterIndex(int Value);

    const std::string& GetTitle() const { return title; }
    void SetTitle(const std::string& Value) { title = Value; }
    bool GetPrinting() const { return printing; }
    bool GetAborted() const { return aborted; }
    int GetPageNumber() const { return pageNumber; }

    // EPrinter "There is no default printer currently selected" without
    // printers; "Printing in progress" during a job.
    void BeginDoc();
    void NewPage();
    void EndDoc();
    void Abort();

    TCanvas* GetCanvas();
    HDC GetHandle();
    int GetPageWidth();
    int GetPageHeight();

private:
    void CheckPrinting(bool Value);
    void FreeHandle();

    std::unique_ptr<TStringList> printers;
    std::unique_ptr<TCanvas> canvas;
    int index = -1;
    HDC handle = 0;
    std::string title;
    bool printing = false;
    bool aborted = false;
    int pageNumber = 0;
};

// The printer of this copy of the class library, made on first use.
TPrinter* Printer();

/*
 * Wraps one printer device context, created lazily from the selected printer's name and freed when
 * the selection changes or the printer is destroyed. A job runs BeginDoc, then NewPage between
 * pages, then EndDoc or Abort. The flags printing, aborted and pageNumber track that job, and
 * CheckPrinting guards each step against the wrong state. Each GetCanvas call points the canvas at
 * the current context.
 */
#include "platform/classes/printer.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"
#include "platform/system/printers.h"

TPrinter::TPrinter() : printers(std::make_unique<TStringList>()), canvas(std::make_unique<TCanvas>()) {}

TPrinter::~TPrinter()
{
    // A job still open is aborted before its context is deleted.
    if (printing)
        AbortDoc(handle);
    FreeHandle();
}

TStrings* TPrinter::GetPrinters()
{
    // The list is refilled from the system on each call, so an index is meaningful only against
    // the latest enumeration.
    printers->Clear();
    for (const TPrinterInfo& p : EnumPrinters())
        printers->Add(p.Name);
    return printers.get();
}

int TPrinter::GetPrinterIndex()
{
    const int count = GetPrinters()->GetCount();
    // A stored index outside the current list, including -1, falls back to the default printer, or
    // to -1 when the list is empty; e.g. index 3 with two printers becomes the default's index.
    if (index < 0 || index >= count)
        index = count > 0 ? GetDefaultPrinterIndex() : -1;
    return index;
}

void TPrinter::SetPrinterIndex(int Value)
{
    CheckPrinting(false);
    if (Value < -1 || Value >= GetPrinters()->GetCount())
        throw EPrinter(Consts::SPrinterIndexError);
    index = Value;
    // Dropping the context makes the next GetHandle create one for the newly selected printer.
    FreeHandle();
}

void TPrinter::CheckPrinting(bool Value)
{
    if (printing != Value)
        throw EPrinter(Value ? Consts::SNotPrinting : Consts::SPrinting);
}

void TPrinter::FreeHandle()
{
    // The canvas is detached first so it keeps no handle to a deleted context.
    canvas->SetHandle(0);
    if (handle)
        DeleteDC(handle);
    handle = 0;
}

HDC TPrinter::GetHandle()
{
    if (!handle) {
        const int i = GetPrinterIndex();
        if (i < 0)
            throw EPrinter(Consts::SNoDefaultPrinter);
        handle = CreatePrinterDC(printers->Get(i));
        if (!handle)
            throw EPrinter(Consts::SNoDefaultPrinter);
    }
    return handle;
}

TCanvas* TPrinter::GetCanvas()
{
    canvas->SetHandle(GetHandle());
    // Font sizes are scaled to the printer's vertical resolution rather than the screen's.
    canvas->GetFont()->SetPixelsPerInch(GetDeviceCaps(handle, LOGPIXELSY));
    return canvas.get();
}

int TPrinter::GetPageWidth()
{
    return GetDeviceCaps(GetHandle(), HORZRES);
}

int TPrinter::GetPageHeight()
{
    return GetDeviceCaps(GetHandle(), VERTRES);
}

void TPrinter::BeginDoc()
{
    CheckPrinting(false);
    const HDC dc = GetHandle();
    // A failure to start the document or its first page is reported with the no-default-printer
    // message, and printing stays false.
    if (StartDoc(dc, DOCINFO{title}) <= 0 || StartPage(dc) <= 0)
        throw EPrinter(Consts::SNoDefaultPrinter);
    printing = true;
    aborted = false;
    pageNumber = 1;
    // Attaches the canvas to the context so drawing can start on page 1.
    GetCanvas();
}

void TPrinter::NewPage()
{
    CheckPrinting(true);
    EndPage(handle);
    StartPage(handle);
    ++pageNumber;
}

void TPrinter::EndDoc()
{
    CheckPrinting(true);
    ::EndDoc(handle);
    printing = false;
    pageNumber = 0;
}

void TPrinter::Abort()
{
    CheckPrinting(true);
    AbortDoc(handle);
    printing = false;
    aborted = true;
    pageNumber = 0;
}

TPrinter* Printer()
{
    // Freed by the library's unload step, so a plug-in that is unloaded frees
    // its printer and the context it holds.
    static constinit TLibraryObject<TPrinter> printer;
    return printer.Get();
}

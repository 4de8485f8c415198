// One printed page: the clone moves on to the page's first row, paints into
// the metafile, which is stretched onto the page rectangle, and the header
// goes above it.
#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"

#include "platform/classes/format.h"
#include "platform/classes/metafile.h"
#include "platform/classes/printer.h"
#include "platform/system/dc.h"
#include "platform/system/messages.h"

void TMemoPrintRoom::PrintPage(Integer Index)
{
    TMemoPrintJob& job = *PrintJob;
    TCustomDCMemo* clone = job.Clone.get();
    job.ShowPage(Index + 1);
    job.Step();
    if (Index > 0) {
        const Integer rows = Memo.GetUseMonoFont() ? job.RowsPerPage : clone->RowsInHeight(job.Content.cy) + 1;
        clone->SetTopLine(clone->GetTopLine() + rows);
    }
    clone->PaintToMetafile(job.Metafile.get(), 0);
    job.Step();
    TPrinter* printer = Printer();
    TCanvas* canvas = printer->GetCanvas();
    canvas->StretchDraw(job.PageRect, job.Metafile.get());
    job.Step();
    if (PrintOptions.Contains(poPrintHeader)) {
        canvas->GetFont()->SetColor(clBlack);
        std::string title;
        Memo.DoBeforePrint(job.Title, ptTitle, title);
        canvas->TextOut(0, 0, title);
        std::string page;
        Memo.DoBeforePrint(Format("Page %d/%d", {Index + 1, job.PageCount}), ptPageNumber, page);
        const Integer width = canvas->TextWidth(page);
        const Integer gap = page.empty() ? 0 : width / static_cast<Integer>(page.size());
        canvas->TextOut(printer->GetPageWidth() - width - gap, 0, page);
    }
    job.Step();
}

void TCustomDCMemo::PaintToMetafile(TMetafile* Metafile, HDC RefDC)
{
    PaintToMetafileAt(Metafile, RefDC, 0);
}

// The control paints itself through WM_PAINT with the recording context, at
// the metafile's size and scrolled fully left.
void TCustomDCMemo::PaintToMetafileAt(TMetafile* Metafile, HDC RefDC, Integer YOffset)
{
    struct TRestore {
        TCustomDCMemo* Memo;
        Integer Left;
        ~TRestore()
        {
            Memo->PrintRoom->MetafilePainting = false;
            Memo->PrintRoom->MetafilePaintSize = TSize{};
            Memo->LeftColumn = Left;
        }
    };
    TMetafileCanvas canvas(Metafile, RefDC);
    TRestore restore{this, LeftColumn};
    PrintRoom->MetafilePaintSize = TSize{Metafile->GetWidth(), Metafile->GetHeight()};
    PrintRoom->MetafilePainting = true;
    LeftColumn = 0;
    SetViewportOrgEx(canvas.GetHandle(), 0, -YOffset, nullptr);
    HandleNeeded();
    Perform(WM_PAINT, static_cast<NativeUInt>(canvas.GetHandle()), 0);
}

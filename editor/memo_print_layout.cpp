// The print clone (a hidden copy of the control with the text to print)
// and the page layout: content size in screen pixels, the page rectangle in
// printer pixels, and the page count.
#include "editor/memo_print_job.h"
#include "editor/memo_print_room.h"

#include "foundation/memo_print_progress.h"
#include "platform/classes/arithmetic.h"
#include "platform/classes/label.h"
#include "platform/classes/metafile.h"
#include "platform/classes/path_text.h"
#include "platform/classes/printer.h"
#include "platform/classes/strings.h"
#include "platform/system/dc.h"

#include <algorithm>

TCustomDCMemo* TMemoPrintRoom::CreatePrintClone()
{
    // The unique_ptr owns the clone while the setters run, so an exception frees it; the caller
    // takes ownership on return.
    std::unique_ptr<TCustomDCMemo> clone(NewObject<TDCMemo>(nullptr));
    clone->SetVisible(false);
    // The clone gets a parent or parent window so that HandleNeeded below can create its handle.
    if (Memo.GetParent())
        clone->SetParent(Memo.GetParent());
    else
        clone->SetParentWindow(Memo.GetParentWindow());
    clone->SetPrintOptions(PrintOptions);
    clone->SetLineNumColor(Memo.GetLineNumColor());
    clone->SetLineNumAlign(Memo.GetLineNumAlign());
    clone->SetStringsOptions(Memo.GetStringsOptions());
    clone->SetSyntaxParser(Memo.GetSyntaxParser());
    clone->SetDelimeters(Memo.GetDelimeters());
    clone->SetSelColor(Memo.GetSelColor());
    clone->SetSelBackColor(Memo.GetSelBackColor());
    clone->SetMatchColor(Memo.GetMatchColor());
    clone->SetMatchBackColor(Memo.GetMatchBackColor());
    clone->SetBorderStyle(Memo.GetBorderStyle());
    const TMemoOptions memoOptions = Memo.GetOptions();
    TMemoOptions options = memoOptions;
    // The control's own indent wins. Without one, a nonzero PrintIndent turns the indent on for
    // the clone only.
    if (memoOptions.Contains(moLeftIndent)) {
        clone->SetLeftIndent(Memo.GetLeftIndent());
    } else if (PrintIndent != 0) {
        options.Include(moLeftIndent);
        clone->SetLeftIndent(PrintIndent);
    }
    clone->SetUseMonoFont(Memo.GetUseMonoFont());
    clone->SetTextStyles(Memo.GetTextStyles());
    clone->SetFont(UsePrinterFont ? PrinterFont.get() : Memo.GetFont());
    clone->SetColor(Memo.GetColor());
    // Margin, gutter and line numbers are always removed here. PreparePrintText adds line numbers
    // back when poLineNumbers is set.
    options.Exclude(moDrawMargin);
    options.Exclude(moDrawGutter);
    options.Exclude(moLineNumbers);
    clone->SetOptions(options);
    clone->SetHighlightUrls(Memo.GetHighlightUrls());
    clone->SetLineNumBackColor(Memo.GetLineNumBackColor());
    clone->SetLineNumColor(Memo.GetLineNumColor());
    // With poWrapLines the clone wraps, and the margin position is copied so that wrapping at the
    // margin follows the control's setting.
    if (PrintOptions.Contains(poWrapLines)) {
        clone->SetWordWrap(true);
        clone->SetMarginPos(Memo.GetMarginPos());
    }
    // The handle is created now so that CalcPrintLayout can measure the clone's canvas.
    clone->HandleNeeded();
    return clone.release();
}

void TMemoPrintRoom::PreparePrintText()
{
    TMemoPrintJob& job = *PrintJob;
    TCustomDCMemo* clone = job.Clone.get();
    TCustomMemoSource* source = Memo.GetTextSource();
    TCustomMemoSource* target = clone->GetTextSource();
    if (PrintOptions.Contains(poPrintSel))
        job.Title = "<Selected block>";
    else
        job.Title = source->GetObjectName().empty() ? "<Unknown>" : FileNameText(source->GetObjectName());
    // The clone prints on white with black line numbers, whatever the control's colors are.
    clone->SetColor(clWhite);
    clone->SetLineNumBackColor(clWhite);
    clone->SetLineNumColor(clBlack);
    // These options are applied below in one SetOptions call, together with line numbers when
    // those are asked for.
    TMemoOptions options = clone->GetOptions();
    options.Include(moColorSyntax);
    TStringsOptions stringsOptions = target->GetOptions();
    stringsOptions.Exclude(soBeyondFileEnd);
    target->SetOptions(stringsOptions);
    target->SetSyntaxParser(Memo.GetSyntaxParser());
    // Marks the clone as a print clone; its painting reads this through GetPrinting, PrintRowLimit
    // and PrintWidth.
    clone->GetPrintRoom().Printing = true;
    const bool inColor = PrintOptions.Contains(poInColor);
    TTextStyles* styles = clone->GetTextStyles();
    for (Integer i = 0; i < styles->GetCount(); ++i) {
        styles->GetItem(i)->SetUseMemoColor(true);
        // Without poInColor, every style and the base font print black.
        if (!inColor)
            styles->GetItem(i)->GetFont()->SetColor(clBlack);
    }
    if (!inColor)
        clone->GetFont()->SetColor(clBlack);
    if (PrintOptions.Contains(poPrintSel) && source->HasSelection()) {
        // The copy starts at the selection's first line. Line numbers are offset by that line, and
        // the source is parsed up to it so that the clone's parser starts in the state that line
        // starts in.
        const Integer first = source->GetTopLeft().Line;
        clone->SetLineNumberOffset(first);
        source->ParseToLine(first, false);
        if (const TStringItem* item = source->GetLineItem(first))
            target->SetDefaultParserState(item->StartState());
        source->CopyLinesTo(clone->GetLines(), true);
        TStrings* lines = clone->GetLines();
        // A trailing empty line in the copied selection is dropped, so it does not print as an
        // empty row.
        if (lines->GetCount() > 0 && lines->Get(lines->GetCount() - 1).empty())
            lines->Delete(lines->GetCount() - 1);
    } else {
        source->CopyLinesTo(clone->GetLines(), false);
    }
    if (PrintOptions.Contains(poLineNumbers)) {
        options.Include(moLineNumbers);
        clone->SetOptions(options);
        clone->UpdateLineNumberDigits();
    } else {
        clone->SetOptions(options);
    }
    // The clone's cursor goes to the start of its text.
    target->SetCursorPos(TTextPos{});
    if (job.Progress)
        job.Progress->GetLblFileName()->SetCaption(job.Title);
}

// A page holds the rows that fit the content height; every row is printed
// on exactly one page, and a text that fills k pages gives k pages.
void TMemoPrintRoom::CalcPrintLayout()
{
    TMemoPrintJob& job = *PrintJob;
    TCustomDCMemo* clone = job.Clone.get();
    TPrinter* printer = Printer();
    const HDC printerDc = printer->GetHandle();
    job.PrinterX = GetDeviceCaps(printerDc, LOGPIXELSX);
    job.PrinterY = GetDeviceCaps(printerDc, LOGPIXELSY);
    const HDC screenDc = clone->GetCanvas()->GetHandle();
    job.ScreenX = GetDeviceCaps(screenDc, LOGPIXELSX);
    job.ScreenY = GetDeviceCaps(screenDc, LOGPIXELSY);
    const Integer h = clone->GetLineHeight();
    const Integer w = clone->GetCharWidth();
    // The header is one screen row high, converted to printer pixels; for example, a 16-pixel row
    // at 96 screen DPI and 600 printer DPI gives 100.
    job.HeaderHeight = MulDiv(h, job.PrinterY, job.ScreenY);
    TFont* headerFont = printer->GetCanvas()->GetFont();
    headerFont->Assign(clone->GetFont());
    headerFont->SetStyle(headerFont->GetStyle() + TFontStyles{fsBold});

    const Integer pageWidth = printer->GetPageWidth();
    const Integer pageHeight = printer->GetPageHeight();
    // The page size in screen pixels, which is the size the clone paints at; for example, 4800
    // printer pixels at 600 DPI become 768 at 96 DPI.
    Integer width = MulDiv(pageWidth, job.ScreenX, job.PrinterX);
    Integer height = MulDiv(pageHeight, job.ScreenY, job.PrinterY);
    const bool mono = Memo.GetUseMonoFont();
    if (mono) {
        // With a mono font the content is trimmed to whole characters and whole rows, so no
        // partial row is painted at the bottom.
        width -= width % w;
        height -= height % h;
    }
    job.PageRect = TRect{0, h, pageWidth, pageHeight};
    // A header takes one row from the content height and moves the page rectangle's top down by
    // the header's height in printer pixels.
    if (PrintOptions.Contains(poPrintHeader)) {
        height -= h;
        job.PageRect.Top += job.HeaderHeight;
    }
    // The content is at least one row high, even on a very small page.
    height = std::max(height, h);
    job.Content = TSize{width, height};
    // The clone's painting reads this size through PrintRowLimit and PrintWidth.
    clone->GetPrintRoom().PaintClipSize = job.Content;
    job.Metafile->SetWidth(width);
    job.Metafile->SetHeight(height);
    // The clone paints a page as it paints its client area, so the page is
    // its client area; with poWrapLines its rows also break at that width.
    clone->SetClientWidth(width);
    clone->SetClientHeight(height);

    // Wrapped rows are counted once every line is wrapped; GetRowCount
    // answers the last row's index.
    if (clone->GetWordWrap())
        clone->EnsureWrapped(clone->GetTextSource()->GetLineCount() - 1);
    // A negative row index counts as 0, so an empty text still gives one page.
    const Integer lastRow = std::max(clone->GetRowCount(), 0);
    if (mono) {
        // Total row height divided by page height, rounded up, computed in 64 bits. For example, a
        // last row of 99 with h 16 and height 768 gives ceil(1600/768) = 3.
        job.PageCount = static_cast<Integer>((static_cast<Int64>(lastRow + 1) * h + height - 1) / height);
    } else {
        // PrintPage advances a page by the same step. With step 48 and a last row of 99, the tops
        // 0, 48 and 96 give 3 pages.
        const Integer step = clone->RowsInHeight(height) + 1;
        job.PageCount = 1;
        for (Integer top = 0; lastRow >= top + step; top += step)
            ++job.PageCount;
    }
    // PrintPage moves a mono clone on by this many rows per page; after trimming, height is a
    // multiple of h.
    job.RowsPerPage = height / h;
}

// The control's print settings, and what its painting asks of the print
// room: whether it paints as a print clone, and within what size.
#include "editor/dc_memo.h"
#include "editor/memo_print_room.h"

TMemoFont* TCustomDCMemo::GetPrinterFont() const
{
    return PrintRoom->PrinterFont.get();
}

void TCustomDCMemo::SetPrinterFont(TMemoFont* Value)
{
    // Copies Value into the room's own font, which the room keeps owning.
    PrintRoom->PrinterFont->Assign(Value);
}

bool TCustomDCMemo::GetUsePrinterFont() const
{
    return PrintRoom->UsePrinterFont;
}

void TCustomDCMemo::SetUsePrinterFont(bool Value)
{
    PrintRoom->UsePrinterFont = Value;
}

Integer TCustomDCMemo::GetPrintIndent() const
{
    return PrintRoom->PrintIndent;
}

void TCustomDCMemo::SetPrintIndent(Integer Value)
{
    PrintRoom->PrintIndent = Value;
}

TDCPrintOptions TCustomDCMemo::GetPrintOptions() const
{
    return PrintRoom->PrintOptions;
}

void TCustomDCMemo::SetPrintOptions(TDCPrintOptions Value)
{
    PrintRoom->PrintOptions = Value;
}

bool TCustomDCMemo::GetPrinting() const
{
    return PrintRoom->Printing;
}

bool TCustomDCMemo::GetMetafilePainting() const
{
    return PrintRoom->MetafilePainting;
}

TSize TCustomDCMemo::GetPaintClipSize() const
{
    return PrintRoom->PaintClipSize;
}

TSize TCustomDCMemo::GetMetafilePaintSize() const
{
    return PrintRoom->MetafilePaintSize;
}

bool TCustomDCMemo::PaintsStyleFonts() const
{
    // Style fonts are always painted on screen; a print clone paints them only with poPrintSyntax.
    return !PrintRoom->Printing || PrintRoom->PrintOptions.Contains(poPrintSyntax);
}

bool TCustomDCMemo::HasClipOverride() const
{
    const TMemoPrintRoom& print = *PrintRoom;
    // A zero size in either direction means no override, as after the size is reset when metafile
    // painting ends.
    return print.MetafilePainting && print.MetafilePaintSize.cx > 0 && print.MetafilePaintSize.cy > 0;
}

Integer TCustomDCMemo::PrintRowLimit() const
{
    // Zero outside a print clone; on a clone, the content height that the layout set.
    return PrintRoom->Printing ? PrintRoom->PaintClipSize.cy : 0;
}

Integer TCustomDCMemo::PrintWidth() const
{
    // Zero outside a print clone; on a clone, the content width that the layout set.
    return PrintRoom->Printing ? PrintRoom->PaintClipSize.cx : 0;
}

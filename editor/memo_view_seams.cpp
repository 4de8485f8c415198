// Display rows in their simplest form: one display row per text line. The
// wrapping aspect replaces these bodies.
#include "editor/dc_memo.h"

#include "editor/memo_display.h"

void TCustomDCMemo::MemoNavigate(TObject*, Integer&, Integer&) {}
void TCustomDCMemo::MemoGetLineHeight(TObject*, Integer, TStringItem*) {}

TPoint TCustomDCMemo::CursorToView(TTextPos Pos)
{
    return TPoint{Pos.Column.Value, Pos.Line};
}

TTextPos TCustomDCMemo::ViewToCursor(TPoint P)
{
    return TTextPos{TDisplayColumn(P.X), P.Y};
}

Integer TCustomDCMemo::GetLastRow()
{
    TCustomMemoSource* source = GetTextSource();
    const Integer last = source->GetLineCount() - 1;
    return HasCollapseColumn() ? source->LineToVisibleLine(last) : last;
}

Integer TCustomDCMemo::GetRowCount()
{
    const bool eofRow = Options.Contains(moDrawSpecialSymbols) && !SpecialSymbols->GetEOFString().empty();
    return GetLastRow() + (eofRow ? 1 : 0);
}

void TCustomDCMemo::TextToDisplayPos(TTextPos Pos, TPoint& DisplayPos)
{
    DisplayPos = TPoint{Pos.Column.Value, Pos.Line};
}

void TCustomDCMemo::DisplayToText(TPoint DisplayPos, bool, TTextPos& Pos)
{
    Pos = TTextPos{TDisplayColumn(DisplayPos.X), DisplayPos.Y};
}

Integer TCustomDCMemo::RowToLine(Integer Row, Integer& RowStartCol)
{
    RowStartCol = 0;
    return Row;
}

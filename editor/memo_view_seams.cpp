// Display rows in their simplest form: one display row per text line. The
// wrapping aspect replaces these bodies.
#include "editor/dc_memo.h"

#include "editor/memo_display.h"

// Both hooks do nothing here, so the navigate hook leaves its arguments as they are.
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
    // With a collapse column, the last line is counted in visible lines, so folded lines drop out
    // of the rows.
    return HasCollapseColumn() ? source->LineToVisibleLine(last) : last;
}

Integer TCustomDCMemo::GetRowCount()
{
    // The end-of-file marker takes one more row, but only when special symbols are drawn and its
    // string has text.
    const bool eofRow = Options.Contains(moDrawSpecialSymbols) && !SpecialSymbols->GetEOFString().empty();
    return GetLastRow() + (eofRow ? 1 : 0);
}

TDisplayPos TCustomDCMemo::TextToDisplayPos(TTextPos Pos)
{
    return TDisplayPos{Pos.Column.Value, Pos.Line};
}

void TCustomDCMemo::DisplayToText(TDisplayPos D, bool, TTextPos& Pos)
{
    Pos = TTextPos{TDisplayColumn(D.Column), D.Row};
}

Integer TCustomDCMemo::RowToLine(Integer Row, Integer& RowStartCol)
{
    RowStartCol = 0;
    return Row;
}

// Keeping the cursor in view: the display row of a position against the
// rows the window shows, and the columns against its width.
#include "editor/dc_memo.h"

#include <algorithm>

Integer TCustomDCMemo::VisibleRowOf(Integer Row)
{
    return HasCollapseColumn() ? GetTextSource()->LineToVisibleLine(Row) : Row;
}

// The page in rows: RowsInHeight answers a line number while the collapse
// column shows.
Integer TCustomDCMemo::PageRows()
{
    return VisibleRowOf(GetPageSize());
}

Integer TCustomDCMemo::CursorRow()
{
    const TDisplayPos display = TextToDisplayPos(GetTextSource()->GetCursor());
    return VisibleRowOf(display.Row);
}

bool TCustomDCMemo::IsPositionVisible(TTextPos P)
{
    const TDisplayPos display = TextToDisplayPos(P);
    const Int64 row = VisibleRowOf(display.Row);
    return row >= TopLine && row <= Int64(TopLine) + PageRows();
}

void TCustomDCMemo::ScrollPointIntoView(TTextPos P)
{
    const TDisplayPos display = TextToDisplayPos(P);
    const Integer row = VisibleRowOf(display.Row);
    if (row < TopLine) {
        TopLine = row;
    } else {
        // A proportional page depends on its top row, so it may take more
        // than one pass to settle.
        for (int pass = 0; pass < 10; ++pass) {
            const Integer page = PageRows();
            if (Int64(TopLine) + page >= row)
                break;
            TopLine = std::max(row - page, 0);
            if (UseMonoFont)
                break;
        }
    }
    const Integer x = TextToClientX(P);
    const Integer left = GetTextLeft();
    const Integer w = GetCharWidth();
    const Int64 right = Int64(x) + GetCaretWidth();
    if (x < left)
        LeftColumn = std::max<Integer>(0, LeftColumn - Integer((Int64(left) + w - x - 1) / w));
    else if (right > GetClientWidth())
        // Never so far that the position leaves on the left: a client too
        // narrow for one caret keeps it at the text's left edge.
        LeftColumn += Integer(std::min<Int64>((right - GetClientWidth() - 1) / w + 1, (x - left) / w));
    if (!UpdateCaret())
        PlaceCaret();
}

void TCustomDCMemo::ScrollCursorIntoView()
{
    ScrollPointIntoView(GetTextSource()->GetCursor());
}

void TCustomDCMemo::MakeCursorVisible()
{
    const TComponentState state = GetComponentState();
    if (state.Contains(csLoading) || state.Contains(csReading) || !HandleAllocated())
        return;
    TCustomMemoSource* source = GetTextSource();
    const TDisplayPos display = TextToDisplayPos(source->GetCursor());
    if (GetLineHighlight()->GetVisible() && display.Row != LastCursor.Y) {
        TTextPos oldPos, newPos;
        DisplayToText(TDisplayPos{LastCursor.X, LastCursor.Y}, true, oldPos);
        DisplayToText(display, true, newPos);
        RepaintLines(oldPos.Line, oldPos.Line, false);
        RepaintLines(newPos.Line, newPos.Line, false);
    }
    LastCursor = TPoint{display.Column, display.Row};
    ScrollCursorIntoView();
    // The last rows' heights are known only after the first pass.
    if (!UseMonoFont && source->GetCursor().Line >= source->GetLineCount() - 1)
        ScrollCursorIntoView();
}

void TCustomDCMemo::CenterCursorLine()
{
    MakeCursorVisible();
    const Int64 top = Int64(CursorRow()) - PageRows() / 2;
    if (top <= 0)
        SetTopLine(0);
    else
        ScrollLines(Integer(top - TopLine));
}

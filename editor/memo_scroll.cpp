// Scrolling by rows, pages and columns. TopLine counts display rows and
// LeftColumn character widths; both only grow through these functions, and
// the window's pixels move with them.
#include "editor/dc_memo.h"

#include "platform/classes/arithmetic.h"
#include "platform/system/paint.h"
#include "platform/system/scroll_window.h"

#include <algorithm>

namespace {

void InvalidateBand(HWND Window, TRect Band)
{
    ::InvalidateRect(Window, &Band, false);
}

} // namespace

void TCustomDCMemo::SetTopLine(Integer Value)
{
    if (Value != TopLine)
        ScrollLines(Saturated(Int64(Value) - TopLine));
}

void TCustomDCMemo::SetLeftColumn(Integer Value)
{
    if (Value != LeftColumn)
        ScrollColumns(Saturated(Int64(Value) - LeftColumn));
}

void TCustomDCMemo::ScrollLines(Integer Delta)
{
    Delta = std::max(Delta, -TopLine);
    if (!GetTextSource()->GetOptions().Contains(soBeyondFileEnd)) {
        // The last row, or the end-of-file mark's, may be the top row.
        const Integer last = GetRowCount();
        const Int64 target = Int64(TopLine) + Delta;
        if (target >= Int64(last) + 1 && !(last == -1 && target == 0))
            Delta = std::max(0, last - TopLine);
    }
    const Integer oldTop = TopLine;
    TopLine = Saturated(Int64(TopLine) + Delta);
    if (TopLine == oldTop)
        return;
    UpdateLineNumberDigits();
    ScrollContent(LeftColumn, oldTop);
    PlaceCaret();
    UpdateScrollPos();
    DoMemoScroll(ssVertical, TopLine - oldTop);
}

void TCustomDCMemo::ScrollColumns(Integer Delta)
{
    Delta = std::max(Delta, -LeftColumn);
    const Integer oldLeft = LeftColumn;
    LeftColumn = Saturated(Int64(LeftColumn) + Delta);
    if (LeftColumn == oldLeft)
        return;
    ScrollContent(oldLeft, TopLine);
    PlaceCaret();
    UpdateScrollPos();
    DoMemoScroll(ssHorizontal, LeftColumn - oldLeft);
}

void TCustomDCMemo::ScrollLineUp() { ScrollLines(-1); }
void TCustomDCMemo::ScrollLineDown() { ScrollLines(1); }
void TCustomDCMemo::ScrollPageUp() { ScrollLines(-(GetClientHeight() / GetLineHeight())); }
void TCustomDCMemo::ScrollPageDown() { ScrollLines(GetClientHeight() / GetLineHeight()); }
void TCustomDCMemo::ScrollColumnLeft() { ScrollColumns(-1); }
void TCustomDCMemo::ScrollColumnRight() { ScrollColumns(1); }
void TCustomDCMemo::ScrollPageLeft() { ScrollColumns((GetTextLeft() - GetClientWidth()) / GetCharWidth()); }
void TCustomDCMemo::ScrollPageRight() { ScrollColumns((GetClientWidth() - GetTextLeft()) / GetCharWidth()); }

// One column or one row moves the pixels and repaints the strip they
// uncover; anything else, or a background picture, repaints everything.
void TCustomDCMemo::ScrollContent(Integer OldColumn, Integer OldRow)
{
    if (!HandleAllocated())
        return;
    const Int64 dx = Int64(OldColumn) - LeftColumn;
    const Int64 dy = Int64(OldRow) - TopLine;
    const Integer width = GetClientWidth();
    const Integer height = GetClientHeight();
    if (GetMemoBackground()->HasBackground()) {
        Invalidate();
    } else if (dy == 0 && (dx == 1 || dx == -1)) {
        // The text area's pixels move one column; the scroll itself
        // invalidates the strip they uncover, and nothing else needs it.
        const Integer left = GetTextLeft();
        const Integer px = GetCharWidth() * Integer(dx);
        const TRect moved = px >= 1 ? TRect{left, 0, width - px, height} : TRect{left - px, 0, width, height};
        const TRect textArea{left, 0, width, height};
        ScrollWindow(GetHandle(), px, 0, &moved, &textArea);
        Update();
    } else if (dx == 0 && (dy == 1 || dy == -1)) {
        // The row entering at the top, or the one leaving there.
        Integer line = 0, startCol = 0;
        const Integer row = dy == 1 ? TopLine : OldRow;
        const Integer rowHeight = UseMonoFont ? GetLineHeight() : DisplayRowHeight(row, line, startCol);
        ScrollBy(0, rowHeight * Integer(dy));
        Update();
    } else {
        Invalidate();
    }
    const bool gutterPicture = GetGutterBackground()->HasBackground() && GetGutterWidth() > 0;
    if (gutterPicture || GetGutterBrush()->GetStyle() != bsSolid)
        InvalidateBand(GetHandle(), TRect{0, 0, GetGutterWidth(), height + 1});
}

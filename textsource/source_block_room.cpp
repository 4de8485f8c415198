// Where the selection lies: its corners, the columns it covers on a line and
// whether a position is inside it.
#include "textsource/source_block_room.h"

#include <utility>

// A stream is empty when its end comes before its start, or when both corners lie on one line with
// no column between them. A block is empty only when its lines or its columns are reversed, so a
// block with equal corners still covers one cell.
bool TSourceBlockRoom::SelectionIsEmpty() const
{
    switch (SelectionType) {
    case stStream:
        return BottomRight.Line < TopLeft.Line ||
               (BottomRight.Line == TopLeft.Line && TopLeft.Column >= BottomRight.Column);
    case stBlock:
        return BottomRight.Line < TopLeft.Line || BottomRight.Column < TopLeft.Column;
    case stNone:
        break;
    }
    return false;
}

bool TSourceBlockRoom::IsAtSelectionCorner(TTextPos P) const
{
    switch (SelectionType) {
    case stNone:
        // With no selection, every position counts as a corner.
        return true;
    case stStream:
        return P == TopLeft || P == BottomRight;
    case stBlock:
        return (P.Line == TopLeft.Line || P.Line == BottomRight.Line) &&
               (P.Column == TopLeft.Column || P.Column == BottomRight.Column);
    }
    return false;
}

// Lines outside the selection give 0 and 0. A stream's middle lines run from 0 to MaxInt. Reversed
// block columns are swapped: a left of 7 and a right of 2 yield 3 and 7.
void TSourceBlockRoom::GetSelectionOnLine(Integer Line, Integer& StartCol, Integer& EndCol) const
{
    StartCol = EndCol = 0;
    const Integer left = TopLeft.Column.Value, right = BottomRight.Column.Value;
    const Integer top = TopLeft.Line, bottom = BottomRight.Line;
    if (SelectionType == stBlock && Line >= top && Line <= bottom) {
        StartCol = left;
        EndCol = right + 1;
    } else if (SelectionType == stStream && Line >= top && Line <= bottom) {
        StartCol = Line == top ? left : 0;
        EndCol = Line == bottom ? right : MaxInt;
    }
    if (EndCol < StartCol)
        std::swap(StartCol, EndCol);
}

bool TSourceBlockRoom::IsInSelection(TTextPos P) const
{
    Integer start = 0, end = 0;
    GetSelectionOnLine(P.Line, start, end);
    // The range is half-open, so a position at EndCol is outside it; without a selection the range
    // is 0..0 and holds nothing.
    return start <= P.Column.Value && P.Column.Value < end;
}

#include "textsource/text_source.h"
#include "textsource/tracked_position.h"

#include <algorithm>
#include <utility>

void TCustomMemoSource::SetSelectionRect(TTextPos ATopLeft, TTextPos ABottomRight)
{
    TMemoUpdate update(*this, ChangeCode::SelectionRect);
    TopLeft = ATopLeft;
    BottomRight = ABottomRight;
    update.Close();
}

void TCustomMemoSource::SetSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight)
{
    TMemoUpdate update(*this, ChangeCode::SetSelection);
    PlaceSelection(Type, ATopLeft, ABottomRight);
    update.Close();
}

void TCustomMemoSource::SetSelectionType(TSelectionType Value)
{
    if (Value == SelectionType)
        return;
    TMemoUpdate update(*this, ChangeCode::SelectionType);
    SelectionType = Value;
    FilterSelectionType(SelectionType);
    update.Close();
}

void TCustomMemoSource::FilterSelectionType(TSelectionType& SelType)
{
    if (SelType != stNone) {
        switch (BlockOption) {
        case bkNone:
            SelType = stNone;
            break;
        case bkStreamSel:
            SelType = stStream;
            break;
        case bkBlockSel:
            SelType = stBlock;
            break;
        case bkBoth:
            break;
        }
    }
    OnGetSelectionType(this, SelType);
}

void TCustomMemoSource::SetBlockOption(TBlockOption Value)
{
    if (Value == BlockOption)
        return;
    BlockOption = Value;
    if (Value == bkBlockSel && SelectionType == stStream)
        SetSelectionType(stBlock);
    else if (Value == bkStreamSel && SelectionType == stBlock)
        SetSelectionType(stStream);
    else if (Value == bkNone)
        SetSelectionType(stNone);
}

void TCustomMemoSource::ExtendSelection(TSelectionType SelType)
{
    ExtendSelection(SelType, [] {});
}

void TCustomMemoSource::ExtendSelectionAround(TSelectionType SelType, TTextPos From, bool AtCorner)
{
    const TTextPos to = Cursor;
    Integer left = TopLeft.Column.Value, top = TopLeft.Line;
    Integer right = BottomRight.Column.Value, bottom = BottomRight.Line;
    if (AtCorner && SelectionType == stBlock) {
        const bool moveRight = left == right ? left < to.Column.Value : left < From.Column.Value;
        (moveRight ? right : left) = to.Column.Value;
        const bool moveBottom = top == bottom ? top < to.Line : top < From.Line;
        (moveBottom ? bottom : top) = to.Line;
    } else if (AtCorner) {
        if (From == TopLeft)
            left = to.Column.Value, top = to.Line;
        else
            right = to.Column.Value, bottom = to.Line;
        if (bottom < top || (bottom == top && right < left)) {
            std::swap(left, right);
            std::swap(top, bottom);
        }
    } else {
        left = right = From.Column.Value;
        top = bottom = From.Line;
        if (to.Line == From.Line)
            (From.Column < to.Column ? right : left) = to.Column.Value;
        else if (to.Line < From.Line)
            top = to.Line, left = to.Column.Value;
        else
            bottom = to.Line, right = to.Column.Value;
    }
    // A column block keeps its corners in order whichever way it grew.
    if (SelType == stBlock) {
        if (right < left)
            std::swap(left, right);
        if (bottom < top)
            std::swap(top, bottom);
    }
    SetSelectionRect({TDisplayColumn(left), top}, {TDisplayColumn(right), bottom});
    SelectionType = SelType;
}

bool TCustomMemoSource::IsAtSelectionCorner(TTextPos P) const
{
    switch (SelectionType) {
    case stNone:
        return true;
    case stStream:
        return P == TopLeft || P == BottomRight;
    case stBlock:
        return (P.Line == TopLeft.Line || P.Line == BottomRight.Line) &&
               (P.Column == TopLeft.Column || P.Column == BottomRight.Column);
    }
    return false;
}

void TCustomMemoSource::GetSelectionOnLine(Integer Line, Integer& StartCol, Integer& EndCol) const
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

bool TCustomMemoSource::IsInSelection(TTextPos P) const
{
    Integer start = 0, end = 0;
    GetSelectionOnLine(P.Line, start, end);
    return start <= P.Column.Value && P.Column.Value < end;
}

void TCustomMemoSource::ShiftPosition(TTextPos& P, bool IsTopLeft, TShiftKind Kind, TTextPos At,
                                      Integer Value) const
{
    if (P.Line < At.Line)
        return;
    Integer& column = P.Column.Value;
    const bool after = P.Line == At.Line && (IsTopLeft ? P.Column >= At.Column : P.Column > At.Column);
    switch (Kind) {
    case TShiftKind::skInsert:
        if (after)
            column += Value;
        break;
    case TShiftKind::skDelete:
        if (after)
            column = std::max(column - Value, At.Column.Value);
        break;
    case TShiftKind::skBreak:
        if (P.Line > At.Line) {
            ++P.Line;
        } else if (after) {
            ++P.Line;
            column -= At.Column.Value;
        }
        break;
    case TShiftKind::skJoin:
        if (P.Line == At.Line + 1) {
            column += At.Column.Value;
            P.Line = At.Line;
        } else if (P.Line > At.Line + 1) {
            --P.Line;
        } else if (P.Column >= At.Column) {
            P.Column = At.Column;
        }
        break;
    }
    column = std::max(column, 0);
    P.Line = std::max(P.Line, 0);
}

void TCustomMemoSource::ShiftPositions(TShiftKind Kind, TTextPos At, Integer Value)
{
    ForEachShiftedPosition([&](TTextPos& P, bool IsTopLeft) { ShiftPosition(P, IsTopLeft, Kind, At, Value); });
}

void TCustomMemoSource::ShiftPositionsForBreak(TTextPos P)
{
    ShiftPositions(TShiftKind::skBreak, P, 0);
}

void TCustomMemoSource::ShiftPositionsForJoin(TTextPos P)
{
    ShiftPositions(TShiftKind::skJoin, P, 0);
}

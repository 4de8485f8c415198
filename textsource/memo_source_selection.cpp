/*
 * This code keeps the selection corners and type in BlockRoom and updates them when the cursor
 * extends a selection or the text is edited. Each setter wraps its change in a TMemoUpdate that it
 * closes at the end. The selection type passes through FilterSelectionType, which makes it agree
 * with BlockOption and lets OnGetSelectionType have the last word. ExtendSelectionAround rebuilds
 * the corners from an anchor and the cursor. ShiftPosition moves each stored position, through
 * ForEachShiftedPosition, for inserts, deletes, line breaks and joins.
 */
#include "textsource/text_source.h"
#include "textsource/tracked_position.h"

#include <algorithm>
#include <utility>

void TCustomMemoSource::SetSelectionRect(TTextPos ATopLeft, TTextPos ABottomRight)
{
    TMemoUpdate update(*this, ChangeCode::SelectionRect);
    // Only the corners change here; the selection type is left as it is.
    BlockRoom.TopLeft = ATopLeft;
    BlockRoom.BottomRight = ABottomRight;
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
    // Returning early means no update notice is raised when the type does not change.
    if (Value == BlockRoom.SelectionType)
        return;
    TMemoUpdate update(*this, ChangeCode::SelectionType);
    BlockRoom.SelectionType = Value;
    FilterSelectionType(BlockRoom.SelectionType);
    update.Close();
}

void TCustomMemoSource::FilterSelectionType(TSelectionType& SelType)
{
    // stNone is never changed by the switch. Any other type is forced to the single kind that the
    // option allows, while bkBoth keeps it. The handler is called in every case.
    if (SelType != stNone) {
        switch (BlockRoom.BlockOption) {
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
    if (Value == BlockRoom.BlockOption)
        return;
    BlockRoom.BlockOption = Value;
    // Changing the option converts a selection that the new option forbids. Under bkBoth the
    // current type is kept.
    if (Value == bkBlockSel && BlockRoom.SelectionType == stStream)
        SetSelectionType(stBlock);
    else if (Value == bkStreamSel && BlockRoom.SelectionType == stBlock)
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
    Integer left = BlockRoom.TopLeft.Column.Value, top = BlockRoom.TopLeft.Line;
    Integer right = BlockRoom.BottomRight.Column.Value, bottom = BlockRoom.BottomRight.Line;
    // In a column block, each axis is handled on its own. If the block is collapsed on that axis,
    // the side toward the cursor moves. Otherwise the side that From lies on moves. For example,
    // with left 2, right 8, From column 8 and the cursor at column 5, the right side becomes 5.
    if (AtCorner && BlockRoom.SelectionType == stBlock) {
        const bool moveRight = left == right ? left < to.Column.Value : left < From.Column.Value;
        (moveRight ? right : left) = to.Column.Value;
        const bool moveBottom = top == bottom ? top < to.Line : top < From.Line;
        (moveBottom ? bottom : top) = to.Line;
    } else if (AtCorner) {
        // In a stream selection, the corner equal to From follows the cursor. If that corner
        // crosses the other, the two are swapped so that TopLeft stays first in text order.
        if (From == BlockRoom.TopLeft)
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
    // The type is stored directly, without passing through FilterSelectionType.
    BlockRoom.SelectionType = SelType;
}

void TCustomMemoSource::ShiftPosition(TTextPos& P, bool IsTopLeft, TShiftKind Kind, TTextPos At,
                                      Integer Value) const
{
    // Positions on lines before the edit are never moved.
    if (P.Line < At.Line)
        return;
    Integer& column = P.Column.Value;
    // At the edit column, a top-left corner counts as after the edit but a bottom-right corner
    // does not. So text inserted at the very start of a selection pushes it right, while text
    // inserted at its end stays outside it.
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
        // After a break, later lines move down one. On the broken line, a position after the break
        // moves to the new line: column 9 with a break at 4 becomes column 5.
        if (P.Line > At.Line) {
            ++P.Line;
        } else if (after) {
            ++P.Line;
            column -= At.Column.Value;
        }
        break;
    case TShiftKind::skJoin:
        // In a join, the line after At is appended to At, so its columns grow by At's column.
        // Lines further down move up one, and positions on At that are past the join point are
        // pulled back to it.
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
    // The final clamps keep the column and line from ever going below zero.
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

// Geometry: the visible rows and columns and the conversions between text
// positions and client pixels, in both modes. Monospace geometry is
// arithmetic on the cell size; proportional geometry measures within one
// row and walks rows from the top of the view. Divisions truncate toward
// zero, so the first cell left of the text start still answers column 0.
#include "editor/dc_memo.h"

#include "editor/memo_wrap_room.h"
#include "platform/classes/arithmetic.h"

#include <algorithm>

// In monospace mode, or when MonoWhenNoLength is set and the longest line is empty, one cell width
// is reserved for a partial column. For example, with client 500, w 8 and text left 40, (500 - 8 -
// 40) / 8 = 56. Proportional mode instead converts the text left and the client right to columns
// on the cursor's row.
Integer TCustomDCMemo::VisibleColumnsAt(bool MonoWhenNoLength)
{
    const Integer w = GetCharWidth();
    if (UseMonoFont || (MonoWhenNoLength && GetMaxLineLength() == 0))
        return (GetClientWidth() - w - GetTextLeft()) / w;
    const TTextPos cursor = GetTextSource()->GetCursor();
    TDisplayPos d;
    Integer rowStart = 0;
    // rowStart comes back as the row's first column counted from 0. ClientXToColumn counts its
    // start from 1, hence the + 1.
    TextToDisplay(cursor, d, rowStart);
    return ClientXToColumn(cursor.Line, rowStart + 1, false, GetClientWidth()) -
           ClientXToColumn(cursor.Line, rowStart + 1, false, GetTextLeft()) - 1;
}

Integer TCustomDCMemo::GetVisibleColumns()
{
    return VisibleColumnsAt(false);
}

Integer TCustomDCMemo::RowsInHeight(Integer Height)
{
    if (UseMonoFont) {
        // For example, 300 / 16 = 18 gives 17 rows. With a collapse column the count is mapped
        // through VisibleLineToLine.
        const Integer rows = std::max(0, Height / GetLineHeight() - 1);
        return HasCollapseColumn() ? GetTextSource()->VisibleLineToLine(rows) : rows;
    }
    Integer y = Height;
    Integer rowStart = 1;
    // ClientYToLine updates y and rowStart to the row that contains Height.
    const Integer line = ClientYToLine(y, rowStart, false);
    const Integer row = TextToDisplayPos(TTextPos{TDisplayColumn(rowStart - 1), line}).Row;
    return std::max(0, row - TopLine - 1);
}

TTextPos TCustomDCMemo::TopRowStart()
{
    TTextPos top;
    DisplayToText(TDisplayPos{0, TopLine}, true, top);
    if (HasCollapseColumn())
        top.Line = GetTextSource()->VisibleLineToLine(top.Line);
    return top;
}

Integer TCustomDCMemo::TextToClientY(TTextPos Pos)
{
    if (UseMonoFont) {
        if (HasCollapseColumn())
            Pos.Line = GetTextSource()->LineToVisibleLine(Pos.Line);
        // The product is taken in 64 bits and saturated. For example, row 30 with TopLine 10 and h
        // 16 gives 320, and rows above the top give negative values.
        return Saturated((Int64(TextToDisplayPos(Pos).Row) - TopLine) * GetLineHeight());
    }
    const TTextPos top = TopRowStart();
    const Integer c0 = top.Column.Value;
    const Integer l0 = top.Line;
    if (Pos == top)
        return 0;
    // Positions at or before the top row start are measured backwards from the top row.
    if (Pos.Line < l0 || (Pos.Line == l0 && Pos.Column.Value <= c0)) {
        Integer col = c0 + 1;
        Integer extent = 0;
        return Saturated(Int64(GetRowMetrics(l0, col, true, false, extent)) - GetLinesHeight(Pos.Line, l0 + 1, 1));
    }
    Int64 y = GetLinesHeight(l0, Pos.Line, c0 + 1);
    if (WordWrap && Pos.Column.Value > 0) {
        // The rows of Pos's line above the one that holds the column.
        const TWordWrapList& wrapList = WrapRoom->WrapList;
        const Integer rowsAbove = TextToDisplayPos(Pos).Row - wrapList.LineToRow(Pos.Line);
        const auto entries = wrapList.LineEntries(Pos.Line);
        for (Integer i = 0; i < rowsAbove; ++i) {
            // A row past the wrap entries takes the line's last row height, and a height of 0
            // falls back to GetRowHeight.
            const Integer height = i < static_cast<Integer>(entries.size())
                                       ? entries[static_cast<std::size_t>(i)].RowHeight
                                       : (wrapList.LastRowOf(Pos.Line) ? wrapList.LastRowOf(Pos.Line)->RowHeight : 0);
            y += height != 0 ? height : GetRowHeight(Pos.Line);
        }
    }
    return Saturated(y);
}

Integer TCustomDCMemo::TextToClientX(TTextPos Pos)
{
    TDisplayPos d;
    Integer rowStart = 0;
    TextToDisplay(Pos, d, rowStart);
    const Integer c = d.Column;
    const Integer w = GetCharWidth();
    // For example, text left 40, column 12, LeftColumn 2 and w 8 give 40 + 10 * 8 = 120.
    if (UseMonoFont)
        return Saturated(GetTextLeft() + (Int64(c) - LeftColumn) * w);
    Int64 width = 0;
    if (c > 0) {
        std::string_view text, colors;
        GetRowText(Pos, text, colors);
        // The length is capped at MaxInt - 1 so it fits in an Integer.
        const Integer length = static_cast<Integer>(std::min<std::size_t>(text.size(), MaxInt - 1));
        TPoint size;
        Integer extent = 0;
        MeasureText(text, colors, size, extent, std::min(c, length), 0);
        width = size.X;
        if (c > length)
            width += GetSpaceWidth(c - length, Pos);
    } else {
        width = GetSpaceWidth(c, Pos);
    }
    return Saturated(width + GetTextLeft() - Int64(w) * LeftColumn);
}

Integer TCustomDCMemo::ClientXToColumn(Integer Line, Integer StartCol, bool RowLimited, Integer X)
{
    const Integer w = GetCharWidth();
    const bool beyondWrap = X >= GetWrapRight();
    const Integer s = std::max(StartCol, 1);
    if (UseMonoFont) {
        const Int64 d = Int64(X) - GetTextLeft();
        // half rounds to the nearer cell boundary, except beyond the wrap right. With w = 8 and d
        // = 13, 2 * 5 > 8 gives column 2; with d = 11 the column is 1. For a negative d the
        // remainder is not positive, so half stays 0.
        const Integer half = !beyondWrap && w < 2 * (d % w) ? 1 : 0;
        if (RowLimited && WordWrap) {
            Integer next = s;
            const Integer e = GetRowWidth(Line, next, true);
            // A point past the row's extent e, or within half a cell of it when rounding up,
            // answers the column just before the one GetRowWidth left in next. An e of MaxInt
            // means the row has no limit.
            if (e != MaxInt && (d >= e || (half == 1 && d >= e - w / 2)))
                return next - 2;
        }
        return Saturated(Int64(s) + d / w + LeftColumn + half - 1);
    }
    // Proportional offsets add back the scrolled LeftColumn cell widths.
    const Int64 d = Int64(X) + Int64(w) * LeftColumn - GetTextLeft();
    if (d < 0 || (d == 0 && StartCol == 0))
        return Saturated(d / std::max(GetSpaceWidth(1, TTextPos{TDisplayColumn(0), Line}), 1));
    Integer next = MaxInt;
    if (WordWrap) {
        Integer start = s;
        const Integer e = GetRowWidth(Line, start, true);
        if (e != MaxInt) {
            next = start;
            if (d >= e)
                return next - 2;
        }
    }
    std::string_view text, colors;
    GetLineText(Line, text, colors);
    const auto from = static_cast<std::size_t>(s - 1);
    TRect r{0, 0, Saturated(d), 0};
    Integer extent = 0;
    // Both substrings are clamped to their string's size, so a start past the line end measures an
    // empty text.
    const Integer chars = CharsInWidth(Line, s, beyondWrap, r, extent, colors.substr(std::min(from, colors.size())),
                                       text.substr(std::min(from, text.size())));
    const Integer column = Saturated(Int64(chars) + s - 1);
    return next != MaxInt ? std::min(column, next - 2) : column;
}

void TCustomDCMemo::ClientToText(Integer X, Integer Y, TTextPos& Pos, bool StopAtLastLine)
{
    TCustomMemoSource* source = GetTextSource();
    if (WordWrap)
        X = std::min(X, GetWrapRight());
    // Stopping at the last row applies only when soBeyondFileEnd is off.
    const bool stop = StopAtLastLine && !source->GetOptions().Contains(soBeyondFileEnd);
    if (UseMonoFont) {
        Integer row = Saturated(Int64(Y) / GetLineHeight() + TopLine);
        if (stop)
            row = std::min(row, std::max(GetLastRow(), 0));
        Integer rowStart = 0;
        Integer line = RowToLine(row, rowStart);
        if (HasCollapseColumn())
            line = source->VisibleLineToLine(line);
        Pos.Line = line;
        Pos.Column = TDisplayColumn(ClientXToColumn(line, rowStart + 1, true, X));
        return;
    }
    Integer rowStart = 1;
    Integer line = ClientYToLine(Y, rowStart, StopAtLastLine);
    // Pos.Line keeps ClientYToLine's raw value; only the line used to compute the column is
    // clamped into the text.
    Pos.Line = line;
    line = std::max(line, 0);
    if (!source->GetOptions().Contains(soBeyondFileEnd) && line >= source->GetLineCount())
        line = std::max(source->GetLineCount() - 1, 0);
    Pos.Column = TDisplayColumn(ClientXToColumn(line, rowStart, true, X));
}

void TCustomDCMemo::ClientToTextClamped(Integer X, Integer Y, TTextPos& Pos, bool StopAtLastLine)
{
    ClientToText(X, Y, Pos, StopAtLastLine);
    // Only negative values are raised to 0; values past the text end stay.
    Pos.Line = std::max(Pos.Line, 0);
    Pos.Column = TDisplayColumn(std::max(Pos.Column.Value, 0));
}

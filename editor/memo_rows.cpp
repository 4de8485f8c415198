// Display rows: the mapping between text positions and display positions
// through the wrap list, the rows' heights and widths, and the line views
// that measuring reads.
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "editor/memo_wrap_room.h"
#include "textsource/string_item.h"

#include <algorithm>

void TCustomDCMemo::ReadItem(const TStringItem& Item, TLineView& View)
{
    const TCustomMemoSource* source = GetTextSource();
    const TTabStops& tabs = source->GetTabRack();
    // Colour bytes are read into the view only while the control colours its text.
    if (IsColoring())
        View.Read(tabs, Item.Text(), Item.ColorString(), source->GetStoreGeneration());
    else
        View.Read(tabs, Item.Text(), source->GetStoreGeneration());
}

void TCustomDCMemo::ReadLine(Integer Line, TLineView& View)
{
    TCustomMemoSource* source = GetTextSource();
    const TStringItem* item = source->GetLineItem(Line);
    // An unparsed line is parsed through first, and its item is fetched again rather than using
    // the earlier pointer.
    if (item && !item->HasFlag(lfParsed)) {
        source->ParseToLine(Line, true);
        item = source->GetLineItem(Line);
    }
    // With no item for the line, the view is left empty.
    if (item)
        ReadItem(*item, View);
    else
        View.Clear();
}

void TCustomDCMemo::GetLineText(Integer Line, std::string_view& Text, std::string_view& ColorStr)
{
    // Both views point into the shared MeasureRoom->RowLine, so the next read through it
    // invalidates them.
    ReadLine(Line, MeasureRoom->RowLine);
    Text = MeasureRoom->RowLine.Text();
    ColorStr = MeasureRoom->RowLine.Colors();
}

void TCustomDCMemo::GetRowText(TTextPos Pos, std::string_view& Text, std::string_view& ColorStr)
{
    GetLineText(Pos.Line, Text, ColorStr);
    if (!WordWrap)
        return;
    const TWrapDisplayPos d = WrapRoom->WrapList.TextToDisplay(Pos.Column.Value, Pos.Line);
    const auto start = static_cast<std::size_t>(d.RowStartCol);
    // Clamping to the lengths makes a row start past the text give empty views.
    Text = Text.substr(std::min(start, Text.size()));
    ColorStr = ColorStr.substr(std::min(start, ColorStr.size()));
}

void TCustomDCMemo::TextToDisplay(TTextPos Pos, TDisplayPos& D, Integer& RowStartCol)
{
    RowStartCol = 0;
    D = TDisplayPos{Pos.Column.Value, Pos.Line};
    if (!WordWrap)
        return;
    EnsureWrapped(Pos.Line);
    const TWrapDisplayPos w = WrapRoom->WrapList.TextToDisplay(Pos.Column.Value, Pos.Line);
    D = TDisplayPos{w.Column, w.Row};
    RowStartCol = w.RowStartCol;
    // With a mono font, a column past the row's capacity counts on in whole rows. For example,
    // WrapColumns 80 and column 250 give row + 3, column 0.
    if (UseMonoFont) {
        RefreshWrapColumns(false);
        // A position far beyond the row counts on in rows of the capacity.
        if (WrapRoom->WrapColumns + 1 < D.Column) {
            D.Row = static_cast<Integer>(std::min<Int64>(Int64(D.Row) + D.Column / WrapRoom->WrapColumns, MaxInt - 1));
            D.Column = 0;
        }
        return;
    }
    if (w.MoreRows || !HandleAllocated())
        return;
    // Beyond the last row: what the row shows is its text and the blanks
    // that still fit before the wrap edge.
    const TWrapEntry* last = WrapRoom->WrapList.LastRowOf(Pos.Line);
    const Integer rowWidth = last ? last->RowWidth : GetLinePixelWidth(Pos.Line);
    const Integer rowLength = static_cast<Integer>(DisplayView(Pos.Line).size()) - RowStartCol;
    const Integer room = GetWrapRight() - GetTextLeft() - rowWidth;
    const Integer spaces = room > 0 ? room / std::max(GetSpaceWidth(1, Pos), 1) : 0;
    // Example: a row of length 10 with 40 pixels of room and spaces 8 wide fits 5 blanks. Column
    // 16 exceeds 15, so the position moves to column 0 of the next row, unless the row would reach
    // MaxInt - 1.
    if (Int64(rowLength) + spaces < D.Column && D.Row < MaxInt - 1) {
        ++D.Row;
        D.Column = 0;
    }
}

TDisplayPos TCustomDCMemo::TextToDisplayPos(TTextPos Pos)
{
    TDisplayPos d;
    Integer start = 0;
    TextToDisplay(Pos, d, start);
    return d;
}

Integer TCustomDCMemo::RowToLine(Integer Row, Integer& RowStartCol)
{
    RowStartCol = 0;
    if (!WordWrap)
        return Row;
    EnsureWrapped(Row);
    const TWrapRowStart start = WrapRoom->WrapList.RowToLine(Row);
    RowStartCol = start.RowStartCol;
    return start.Line;
}

void TCustomDCMemo::DisplayToText(TDisplayPos D, bool, TTextPos& Pos)
{
    Integer start = 0;
    // Negative rows pass through as lines. The column gains the row's start and is clamped to
    // ±MaxInt.
    const Integer line = D.Row < 0 ? D.Row : RowToLine(D.Row, start);
    Pos = TTextPos{TDisplayColumn(static_cast<Integer>(std::clamp<Int64>(Int64(D.Column) + start, -MaxInt, MaxInt))),
                   line};
}

Integer TCustomDCMemo::GetLastRow()
{
    TCustomMemoSource* source = GetTextSource();
    // The result is the last row's index: one row per line, one more per wrap entry, less the
    // hidden lines. An empty source gives -1.
    Integer rows = source->GetLineCount() - 1;
    if (WordWrap)
        rows += WrapRoom->WrapList.GetCount();
    if (HasCollapseColumn())
        rows -= source->GetHiddenLines().Count();
    return rows;
}

Integer TCustomDCMemo::GetRowCount()
{
    const Integer last = GetLastRow();
    // One extra row holds the end-of-file mark while special symbols are drawn and that mark's
    // string is non-empty.
    return Options.Contains(moDrawSpecialSymbols) && !GetSpecialSymbols()->GetEOFString().empty() ? last + 1 : last;
}

// Sums the heights of Line's rows, from the row holding Col (or the next row when After) to the
// line's end, or that row alone when Single. Col and Extent end as those of the last row taken.
Integer TCustomDCMemo::GetRowMetrics(Integer Line, Integer& Col, bool After, bool Single, Integer& Extent)
{
    EnsureWrapped(Line);
    const auto entries = WordWrap ? WrapRoom->WrapList.LineEntries(Line) : std::span<const TWrapEntry>{};
    // The index of the last break at or before Col - 1; -1 before the first.
    const auto atOrBefore = std::ranges::upper_bound(entries, Col - 1, {}, &TWrapEntry::BreakCol);
    // Example: breaks at 20 and 45 with Col 30 give upper_bound of 29 at index 1, so k is 0. After
    // makes k 1.
    Integer k = static_cast<Integer>(atOrBefore - entries.begin()) - 1;
    if (After)
        ++k;
    const Integer count = static_cast<Integer>(entries.size());
    const Integer first = k;
    Int64 height = 0;
    bool took = false;
    for (; k >= 0 && k < count; ++k) {
        const TWrapEntry& e = entries[static_cast<std::size_t>(k)];
        Col = After ? e.BreakCol + 1 : e.BreakCol;
        Extent = e.RowExtent;
        // A mono font or a stored height of zero falls back to the line's row height.
        height += UseMonoFont || e.RowHeight == 0 ? GetRowHeight(Line) : e.RowHeight;
        took = true;
        if (Single)
            break;
    }
    // When no entry was taken, Col goes just past the line's display length for After, else to the
    // break before first, or 0.
    if (!took) {
        if (After)
            Col = static_cast<Integer>(DisplayView(Line).size()) + 1;
        else
            Col = first >= 1 && first - 1 < count ? entries[static_cast<std::size_t>(first - 1)].BreakCol : 0;
    }
    // The line's final row has no break entry, so it is added here unless a single row was already
    // taken. It uses the stored last row when there is one, else the line's height and extent.
    if (!(Single && took)) {
        const TWrapEntry* last = UseMonoFont || !WordWrap ? nullptr : WrapRoom->WrapList.LastRowOf(Line);
        if (last) {
            height += last->RowHeight != 0 ? last->RowHeight : GetRowHeight(Line);
            Extent = last->RowExtent;
        } else {
            height += GetRowHeight(Line);
            Extent = GetLineExtent(Line);
        }
    }
    return static_cast<Integer>(std::min<Int64>(height, MaxInt));
}

// Measures the row that starts at RowStartCol, or, when not Single, everything from the line's
// start through it. RowStartCol then moves past that row's break. The result is MaxInt when no
// break lies at or after RowStartCol or the width is zero.
Integer TCustomDCMemo::GetRowWidth(Integer Line, Integer& RowStartCol, bool Single)
{
    EnsureWrapped(Line);
    const auto entries = WordWrap ? WrapRoom->WrapList.LineEntries(Line) : std::span<const TWrapEntry>{};
    const auto k = std::ranges::upper_bound(entries, RowStartCol - 1, {}, &TWrapEntry::BreakCol);
    if (k == entries.end())
        return MaxInt;
    const Integer previous = k == entries.begin() ? 0 : std::prev(k)->BreakCol;
    Int64 width = 0;
    if (!UseMonoFont) {
        width = k->RowWidth;
        if (!Single)
            for (auto e = entries.begin(); e != k; ++e)
                width += e->RowWidth;
    } else {
        // For a mono font, width is character count times character width. Single counts only from
        // the previous break.
        width = Int64(Single ? k->BreakCol - previous : k->BreakCol) * GetCharWidth();
    }
    RowStartCol = k->BreakCol + 1;
    return width == 0 ? MaxInt : static_cast<Integer>(std::min<Int64>(width, MaxInt));
}

Integer TCustomDCMemo::GetLineTotalHeight(Integer Line)
{
    // Expanding tabs never empties a line, so the stored text answers.
    if (!WordWrap && !GetTextSource()->GetLineText(Line).empty())
        return GetRowHeight(Line);
    // Col 1 with After starts at the line's first row, so every row of the line is summed.
    Integer col = 1;
    Integer extent = 0;
    return GetRowMetrics(Line, col, true, false, extent);
}

Integer TCustomDCMemo::GetLinesHeight(Integer FirstRow, Integer EndRow, Integer StartCol)
{
    TCustomMemoSource* source = GetTextSource();
    const bool collapse = HasCollapseColumn();
    Int64 height = 0;
    // Lines in [FirstRow, EndRow) are summed, skipping hidden lines while collapsing. Only
    // FirstRow honours a StartCol above 1, and the sum stops at MaxInt.
    for (Integer line = FirstRow; line < EndRow; ++line) {
        if (collapse && !source->IsLineVisible(line))
            continue;
        if (line == FirstRow && StartCol > 1) {
            Integer col = StartCol;
            Integer extent = 0;
            height += GetRowMetrics(line, col, true, false, extent);
        } else {
            height += GetLineTotalHeight(line);
        }
        if (height >= MaxInt)
            return MaxInt;
    }
    return static_cast<Integer>(height);
}

TPoint TCustomDCMemo::CursorToView(TTextPos Pos)
{
    const TDisplayPos d = TextToDisplayPos(Pos);
    // The point's X is the display column and Y the display row, as ViewToCursor reads them back.
    return TPoint{d.Column, d.Row};
}

TTextPos TCustomDCMemo::ViewToCursor(TPoint P)
{
    TTextPos pos;
    DisplayToText(TDisplayPos{P.X, P.Y}, true, pos);
    return pos;
}

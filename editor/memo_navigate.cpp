// The two hooks the control sets in its text source: vertical cursor moves
// by display rows that keep the pixel x, and the measuring of each line as
// the source parses it (proportional mode).
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "editor/memo_navigate_room.h"
#include "textsource/string_item.h"

#include <algorithm>

void TCustomDCMemo::MemoGetLineHeight(TObject*, Integer Line, TStringItem* Item)
{
    if (!Item)
        return;
    if (KeepsNoLayout()) {
        // The print clone's rows come from its wrap: a side record per line
        // would cost the page count more than the wrap itself. Readers
        // measure the few lines they ask about (LineLayout).
        if (Item->LineHeight() != 0)
            Item->SetLayout(0, 0, 0);
        return;
    }
    Item->SetLayout(GetLineHeight(), 0, 0);
    if (UseMonoFont)
        return;
    // Opening a file measures every line: the styles are resolved once a
    // parse, not once a line.
    const TStyleWidthsPassLine passLine(MeasureRoom->StyleWidths, GetTextSource()->GetParsePass());
    const TLineLayout layout = MeasureLineLayout(*Item);
    Item->SetLayout(layout.Height, layout.Width, layout.Extent);
    NoteMeasuredLine(Line, layout.ByTable);
}

TCustomDCMemo::TLineLayout TCustomDCMemo::MeasureLineLayout(const TStringItem& Item)
{
    ReadItem(Item, MeasureRoom->LayoutLine);
    TPoint size;
    Integer extent = 0;
    const bool byTable =
        MeasureText(MeasureRoom->LayoutLine.Text(), MeasureRoom->LayoutLine.Colors(), size, extent, MaxInt, 0);
    return TLineLayout{size.Y, size.X, extent, byTable};
}

void TCustomDCMemo::MemoNavigate(TObject*, Integer& LineDelta, Integer& CharDelta)
{
    TCustomMemoSource* source = GetTextSource();
    if (source->GetManualPosition()) {
        NavigateRoom->NavigateXValid = false;
        return;
    }
    if (CharDelta != 0)
        NavigateRoom->NavigateXValid = false;
    const TTextPos cursor = source->GetCursor();
    const bool indent = WordWrap && source->GetMemoGetIndent();
    if (indent) {
        TDisplayPos d;
        Integer rowStart = 0;
        TextToDisplay(cursor, d, rowStart);
        if (rowStart > 0)
            CharDelta = rowStart;
    }
    const bool byRows = WordWrap && !indent;
    const bool vertical = CharDelta == 0;
    if (!byRows && !(vertical && (!UseMonoFont || source->GetOptions().Contains(soRetainColumn)))) {
        SkipHiddenLines(LineDelta);
        return;
    }
    // By text lines when wrapping is off or an indentation was asked for.
    const bool rows = byRows;
    const auto rowOf = [&](TTextPos P) {
        if (rows)
            return TextToDisplayPos(P);
        return TDisplayPos{P.Column.Value, HasCollapseColumn() ? source->LineToVisibleLine(P.Line) : P.Line};
    };
    const auto lineOf = [&](Integer Row, Integer& RowStart) {
        RowStart = 0;
        if (rows)
            return RowToLine(Row, RowStart);
        return HasCollapseColumn() ? source->VisibleLineToLine(Row) : Row;
    };
    const TDisplayPos from = rowOf(cursor);
    TTextPos target = cursor;
    const Integer targetRow = static_cast<Integer>(std::clamp<Int64>(Int64(from.Row) + LineDelta, -MaxInt, MaxInt - 1));
    if (vertical) {
        if (!NavigateRoom->NavigateXValid) {
            NavigateRoom->NavigateX = TextToClientX(cursor);
            NavigateRoom->NavigateLeftColumn = LeftColumn;
            NavigateRoom->NavigateXValid = true;
        }
        Integer rowStart = 0;
        const Integer line = targetRow < 0 ? -1 : lineOf(targetRow, rowStart);
        if (line < 0) {
            if (from.Row == 0) {
                LineDelta = 0;
                return;
            }
            target = TTextPos{cursor.Column, 0};
        } else {
            const Integer saved = LeftColumn;
            LeftColumn = NavigateRoom->NavigateLeftColumn;
            const Integer column = ClientXToColumn(line, rowStart + 1, true, NavigateRoom->NavigateX);
            LeftColumn = saved;
            target = TTextPos{TDisplayColumn(std::max(column, 0)), line};
        }
    } else {
        Integer rowStart = 0;
        const Integer line = lineOf(std::max(targetRow, 0), rowStart);
        target = TTextPos{TDisplayColumn(static_cast<Integer>(std::clamp<Int64>(
                              Int64(from.Column) + CharDelta + rowStart, -MaxInt, MaxInt))),
                          line};
    }
    if (!source->GetOptions().Contains(soBeyondFileEnd) && target.Line >= source->GetLineCount())
        target = TTextPos{cursor.Column, std::max(source->GetLineCount() - 1, 0)};
    LineDelta = target.Line - cursor.Line;
    CharDelta = target.Column.Value - cursor.Column.Value;
}

void TCustomDCMemo::SkipHiddenLines(Integer& LineDelta)
{
    if (!HasCollapseColumn())
        return;
    TCustomMemoSource* source = GetTextSource();
    const Integer line = source->GetCursor().Line;
    const Integer target = source->VisibleLineToLine(source->LineToVisibleLine(line) + LineDelta);
    LineDelta = target - line;
    const Integer last = source->GetLineCount() - 1;
    if (target != line && !source->GetOptions().Contains(soBeyondFileEnd) && target >= last &&
        !source->IsLineVisible(last))
        LineDelta = 0;
}

// Proportional measuring: text widths through the run routine, the
// characters that fit a width, and the display row at a client y, found by
// walking row heights from the top of the view.
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "editor/memo_wrap_room.h"
#include "foundation/font_manager.h"
#include "platform/classes/arithmetic.h"
#include "textsource/source_strings.h"
#include "textsource/string_item.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Moves Row and Top down over the lines that end at or above Y, reading each
// measured line's height where its record lies; for views whose rows are
// their lines. Stops at a line not measured yet, which the caller measures.
void SkipMeasuredLines(const TLineStore& Store, Integer DefaultHeight, Int64 Y, Integer& Row, Int64& Top)
{
    // Row and Top change in place; a line with no stored height counts DefaultHeight. With
    // DefaultHeight 16, Y 40 and heights 0 and 20, Top goes 16 then 36, and the next 16-high line
    // stops the walk because 52 passes 40.
    Store.VisitRange(Row, MaxInt - 2, [&](const TStringItem& Item) {
        if (!Item.HasFlag(lfParsed))
            return false;
        const Integer stored = Item.LineHeight();
        const Integer height = stored != 0 ? stored : DefaultHeight;
        if (Top + height > Y)
            return false;
        Top += height;
        ++Row;
        return true;
    });
}

} // namespace

// Size and Extent are zeroed first, so a call without a handle reports an empty size; true means
// the table walk measured the text, false means the run routine did it or nothing was measured.
bool TCustomDCMemo::MeasureText(std::string_view Text, std::string_view ColorStr, TPoint& Size, Integer& Extent,
                                Integer Count, Integer Start)
{
    Size = TPoint{};
    Extent = 0;
    if (!HandleAllocated())
        return false;
    if (MeasureTextFast(Text, ColorStr, Size, Extent, Count, Start))
        return true;
    TRunRequest q;
    q.Text = Text;
    q.ColorStr = ColorStr;
    q.Start = Start;
    q.Count = Count;
    q.Measuring = true;
    ComputeRuns(q, TRect{}, MeasureRoom->MeasureLayout);
    Size = TPoint{MeasureRoom->MeasureLayout.Right, MeasureRoom->MeasureLayout.Bottom};
    Extent = MeasureRoom->MeasureLayout.Extent;
    return false;
}

Integer TCustomDCMemo::CharsInWidth(Integer Line, Integer, bool Truncate, TRect& R, Integer& Extent,
                                    std::string_view ColorStr, std::string_view Text)
{
    Extent = 0;
    if (!HandleAllocated() || R.Right <= 0)
        return 0;
    // Empty text counts the width in blanks: R.Right 100 with a space width of 8 gives 12; the max
    // keeps the divisor at least 1.
    if (Text.empty())
        return R.Right / std::max(GetSpaceWidth(1, TTextPos{TDisplayColumn(0), Line}), 1);
    const Integer limit = R.Right;
    TRunRequest q;
    q.Text = Text;
    q.ColorStr = ColorStr;
    q.Measuring = true;
    q.StopAtRight = true;
    R.Bottom = 0;
    ComputeRuns(q, TRect{0, 0, limit, 0}, MeasureRoom->MeasureLayout);
    // Handled is how many characters the run routine took before the right edge.
    const Integer n = MeasureRoom->MeasureLayout.Handled;
    R.Right = MeasureRoom->MeasureLayout.Right;
    R.Bottom = MeasureRoom->MeasureLayout.Bottom;
    Extent = MeasureRoom->MeasureLayout.Extent;
    if (MeasureRoom->MeasureLayout.Runs.empty() && !MeasureRoom->MeasureLayout.Straddled)
        return n;
    const Integer length = static_cast<Integer>(std::min<std::size_t>(Text.size(), MaxInt - 1));
    // The text ran out before the limit, so the rest is filled with blanks. Limit 100, R.Right 70
    // and space 8 give rest 30 and e 3; without Truncate, 30 is 2 from 32 against 6 from 24, so e
    // becomes 4.
    if (!MeasureRoom->MeasureLayout.Straddled || n == length) {
        // Past the text the width counts in blanks.
        const Integer rest = limit - R.Right;
        const Integer sp = std::max(GetSpaceWidth(1, TTextPos{TDisplayColumn(length - 1), Line}), 1);
        Integer e = rest / sp;
        if (!Truncate && std::abs(rest - sp * (e + 1)) < std::abs(rest % sp))
            ++e;
        return Saturated(Int64(n) + e);
    }
    // The straddling run crosses the limit; its own characters are searched for the one at the
    // remaining width, upper-cased into MeasureScratch first when the run paints upper case, so
    // widths match what is drawn.
    const TMemoRun& straddle = MeasureRoom->MeasureLayout.Straddle;
    std::string_view rest = Text.substr(static_cast<std::size_t>(straddle.Start),
                                        static_cast<std::size_t>(straddle.Count));
    if (straddle.UpperCase) {
        rest = UpperCasedInto(rest, MeasureRoom->MeasureScratch);
    }
    Integer charX = 0;
    const Integer index =
        FontCharIndexAtX(straddle.Font->GetHandle(), rest, charX, Truncate, false, limit - R.Right);
    // Saturated keeps the total inside Integer.
    return Saturated(Int64(n) + index);
}

// With a collapse column, rows are visible lines; without word wrap or with a mono font a row is
// its line; when wrapping, the row's place in its line picks the entry, so first row 10 and Row 12
// read entry 2.
Integer TCustomDCMemo::DisplayRowHeight(Integer Row, Integer& Line, Integer& RowStartCol)
{
    RowStartCol = 0;
    if (HasCollapseColumn()) {
        Line = GetTextSource()->VisibleLineToLine(Row);
        return GetRowHeight(Line);
    }
    Line = RowToLine(Row, RowStartCol);
    if (!WordWrap || UseMonoFont)
        return GetRowHeight(Line);
    const auto entries = WrapRoom->WrapList.LineEntries(Line);
    const auto index = static_cast<std::size_t>(std::max(Row - WrapRoom->WrapList.LineToRow(Line), 0));
    const TWrapEntry* last = WrapRoom->WrapList.LastRowOf(Line);
    // A row past the stored entries takes the last row's height, and a zero height falls back to
    // GetRowHeight.
    const Integer height = index < entries.size() ? entries[index].RowHeight : (last ? last->RowHeight : 0);
    return height != 0 ? height : GetRowHeight(Line);
}

// Y is in and out: the line at the client y is returned and Y is set to the top of that row, with
// RowStartCol counting from 1.
Integer TCustomDCMemo::ClientYToLine(Integer& Y, Integer& RowStartCol, bool StopAtLastLine)
{
    const Integer h = GetLineHeight();
    Integer line = 0;
    Integer start = 0;
    if (UseMonoFont) {
        // One division finds the row: h 16, Y 50 and TopLine 5 give row 8. Y is left as it came on
        // this path.
        const Integer row = Saturated(Int64(Y) / h + TopLine);
        line = HasCollapseColumn() ? GetTextSource()->VisibleLineToLine(row) : RowToLine(row, start);
        RowStartCol = start + 1;
        return line;
    }
    const Integer lastRow = GetLastRow();
    // Stopping at the last row applies only when wrapping and soBeyondFileEnd is off.
    const bool stopAtLast =
        StopAtLastLine && WordWrap && !GetTextSource()->GetOptions().Contains(soBeyondFileEnd);
    Integer row = TopLine;
    Int64 top = 0;
    if (Y >= 0) {
        // Pages are walked on every caret move: rows that are whole lines
        // are read in one pass over the line records.
        const TLineStore* lines =
            !WordWrap && !HasCollapseColumn() ? &GetTextSource()->GetInternalStrings()->GetStore() : nullptr;
        for (;;) {
            if (lines)
                SkipMeasuredLines(*lines, h, Y, row, top);
            if (row > lastRow && !stopAtLast) {
                // Below the text every row is one line tall.
                const Int64 skip = (Y - top) / h;
                row = Saturated(row + skip);
                top += skip * h;
                DisplayRowHeight(row, line, start);
                break;
            }
            const Integer height = DisplayRowHeight(row, line, start);
            // MaxInt - 1 ends the walk so ++row cannot overflow.
            if (top + height > Y || (stopAtLast && row >= lastRow) || row == MaxInt - 1)
                break;
            top += height;
            ++row;
        }
    } else {
        for (;;) {
            if (row <= 0) {
                // Above the first row every row counts h high, rounded up: top 0, Y -20 and h 16
                // give k 2, row -2 and top -32, and the negative row is returned as the line.
                const Int64 k = (top - Y + h - 1) / h;
                row = Saturated(-k);
                line = row;
                start = 0;
                top -= k * h;
                break;
            }
            --row;
            // Walks up until the row's top is at or above Y.
            top -= DisplayRowHeight(row, line, start);
            if (top <= Y)
                break;
        }
    }
    // Saturated brings the 64-bit top back into Y's range.
    Y = Saturated(top);
    RowStartCol = start + 1;
    return line;
}

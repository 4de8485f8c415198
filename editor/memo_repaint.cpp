// Invalidating the band of the window that shows changed lines.
#include "editor/dc_memo.h"

#include "platform/system/paint.h"

#include <algorithm>

// Invalidates the band of rows that show lines FirstLine..LastLine, clipped to the window. A
// LastLine of MaxInt or -MaxInt stretches the band to the client's bottom. Force only parses up to
// the last visible line and invalidates nothing.
void TCustomDCMemo::RepaintLines(Integer FirstLine, Integer LastLine, bool Force)
{
    if (!HandleAllocated())
        return;
    TCustomMemoSource* source = GetTextSource();
    const TTextPos top = TopRowStart();
    const auto lastVisible = [&] {
        // The page size past the top line, plus one, is summed in 64 bits so that it stops at
        // MaxInt.
        return static_cast<Integer>(std::min<Int64>(Int64(GetPageSize()) + top.Line + 1, MaxInt));
    };
    Integer d = lastVisible();
    const bool toBottom = LastLine == -MaxInt || LastLine == MaxInt;
    if (LastLine == -MaxInt)
        LastLine = d;
    if (Force) {
        source->ParseToLine(std::min(LastLine, d), true);
        return;
    }
    const Integer first = std::max(top.Line, FirstLine);
    if (IsColoring()) {
        // Parsing can change colours past LastLine, so the band grows to the line that ParseToLine
        // returns.
        const Integer changed = source->ParseToLine(std::min(LastLine, d), true);
        LastLine = std::max(LastLine, changed);
        if (!UseMonoFont)
            d = lastVisible();
    }
    const Integer end = std::min(LastLine, d);
    // Lines below the window: their band would start under it.
    if ((!toBottom && end < first) || first > d)
        return;
    // The band's top is the height of the rows from the top row's start down to first.
    const Integer y = GetLinesHeight(top.Line, first, top.Column.Value + 1);
    const bool empty = source->GetLineCount() == 0;
    const Integer bottom = toBottom || empty
                               ? GetClientHeight()
                               : static_cast<Integer>(std::min<Int64>(Int64(y) + GetLinesHeight(first, end + 1, 1), MaxInt));
    const TRect band{0, y, GetClientWidth(), bottom};
    // False leaves the background unerased.
    InvalidateRect(GetHandle(), &band, false);
}

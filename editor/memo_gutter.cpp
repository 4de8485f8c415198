// The gutter's layout: the line-number digits and width, the size of an
// image on a row, and which image lies under a click. Drawing walks the
// same layout (memo_gutter_paint.cpp).
#include "editor/dc_memo.h"

#include "editor/memo_display.h"
#include "editor/memo_gutter_room.h"
#include "platform/classes/arithmetic.h"

#include <algorithm>

namespace {

// Upper bound for a handler's digit count; it is more than the 19 digits the largest Int64 needs.
constexpr Integer MaxLineNumberDigits = 20;

// Counts decimal digits by dividing by ten: 0 to 9 give 1, 10 gives 2 and 999 gives 3. Any value
// below 10, a negative one included, gives 1.
Integer DecimalDigits(Int64 Value)
{
    Integer digits = 1;
    for (; Value >= 10; Value /= 10)
        ++digits;
    return digits;
}

} // namespace

bool TCustomDCMemo::UpdateLineNumberDigits()
{
    if (!Options.Contains(moLineNumbers))
        return false;
    TCustomMemoSource* source = GetTextSource();
    Int64 highest = source->GetLineCount();
    if (!Options.Contains(moLimitLineNumbers) && source->GetOptions().Contains(soBeyondFileEnd)) {
        Integer startCol = 0;
        highest = std::max(highest, Int64(RowToLine(TopLine, startCol)) + GetPageSize() + 2);
    }
    // Never below the largest count an earlier pass reached, so the numbers do not narrow when the
    // text shrinks.
    Integer digits = std::max(DecimalDigits(highest), GutterRoom->LineNumberDigitsMax);
    std::string empty;
    // Called with empty text, the handler may raise or lower the count before the clamp.
    OnGetLineNumber(this, empty, digits);
    // A handler's count outside what a line number can need is clamped.
    digits = std::clamp(digits, 1, MaxLineNumberDigits);
    GutterRoom->LineNumberDigitsMax = std::max(GutterRoom->LineNumberDigitsMax, digits);
    if (digits == GutterRoom->LineNumberDigits)
        return false;
    GutterRoom->LineNumberDigits = digits;
    // Without a window handle only the count is stored; width, wrapping, background and repaint
    // follow once one exists.
    if (HandleAllocated()) {
        UpdateLineNumberWidth();
        if (WordWrap)
            WrapLines(0, MaxInt);
        GutterRoom->GutterBackground->Changed();
        Invalidate();
    }
    return true;
}

void TCustomDCMemo::UpdateLineNumberWidth()
{
    const Integer digits = GutterRoom->LineNumberDigits;
    // One character of room beyond the digits: 4 digits at 8 pixels per character give 40 pixels.
    // A count of 0 gives no width.
    GutterRoom->LineNumberWidth = digits > 0 ? GetCharWidth() * (digits + 1) : 0;
}

// Fits image Index into a row. The height is capped at one less than the line height and the width
// is scaled to match, so a 16x16 glyph on 13-pixel lines becomes 12x12. A glyph within the cap,
// zero height included, keeps its width, so MulDiv is never reached with a zero divisor.
TSize TCustomDCMemo::GetGutterImageSize(Integer Index)
{
    const TBitmap* glyph = GutterRoom->GutterImgs->GetItem(Index)->GetGlyph();
    const Integer glyphHeight = glyph->GetHeight();
    const Integer height = std::max(std::min(glyphHeight, GetLineHeight() - 1), 0);
    if (height == glyphHeight)
        return TSize{glyph->GetWidth(), height};
    return TSize{std::max(MulDiv(glyph->GetWidth(), height, glyphHeight), 0), height};
}

// Returns the line-state image of Line whose span holds client x X, or -1. It walks the first 16
// images as DrawGutterImages places them: each present image takes its width plus a pixel,
// rightwards from x 1 or leftwards from the usable width's end. One that does not fit is skipped,
// but later narrower ones may still fit. Bookmark images are not hit-tested.
Integer TCustomDCMemo::GutterImageAt(Integer Line, Integer X)
{
    TCustomMemoSource* source = GetTextSource();
    const Integer usable = GetGutterWidth() - 3;
    const bool fromRight = GutterRoom->GutterImgsAlign == iaRight;
    Integer x = fromRight ? usable - 1 : 1;
    const Integer count = std::min<Integer>(GutterRoom->GutterImgs->GetCount(), 16);
    for (Integer i = 0; i < count; ++i) {
        if (!source->HasLineState(Line, i))
            continue;
        const Integer width = GetGutterImageSize(i).cx;
        Integer left = x;
        if (fromRight) {
            left = x - (width + 1);
            if (left < 0)
                continue;
            x = left;
        } else {
            if (x + width + 1 > usable)
                continue;
            x += width + 1;
        }
        if (X >= left && X < left + width)
            return i;
    }
    return -1;
}

// Proportional measuring without runs. Measuring needs only widths and the
// tallest font, and those do not depend on where runs are cut: a character
// is as wide in a run of one as in a run of 512, and styles that share a
// run share its font. So when no handler can change a style per
// character, a row is measured by reading each character's width from its
// style's table, and a row end is found in the same walk.
#include "editor/dc_memo.h"

#include "editor/wrap_breaks.h"
#include "foundation/simple_parser.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

struct TCustomDCMemo::TWidthWalk {
    Int64 Width = 0;  // of the characters before Stop
    Integer Ascent = 0;
    Integer Descent = 0;
    std::size_t Stop = 0;  // the first character passing the limit, else the end
    std::size_t Rise = 0;  // where the ascent or descent last grew
};

namespace {

constexpr std::size_t PieceLength = 64;

Integer Saturated(Int64 Value)
{
    return static_cast<Integer>(std::min<Int64>(Value, MaxInt));
}

// The first index from From on whose style byte is not Style (or End),
// comparing eight bytes at a time.
std::size_t SameStyleEnd(std::string_view Colors, std::size_t From, std::size_t End, Integer Style)
{
    const std::uint64_t eight = static_cast<std::uint64_t>(Style) * 0x0101010101010101u;
    std::size_t k = From;
    for (; k + 8 <= End; k += 8) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, Colors.data() + k, 8);
        if (bytes != eight)
            break;
    }
    while (k < End && static_cast<unsigned char>(Colors[k]) == Style)
        ++k;
    return k;
}

// Four sums side by side, so the table reads do not wait on one another.
Int64 SumWidths(const Integer* Widths, const char* First, const char* Last)
{
    Int64 a = 0, b = 0, c = 0, d = 0;
    for (; Last - First >= 4; First += 4) {
        a += Widths[static_cast<unsigned char>(First[0])];
        b += Widths[static_cast<unsigned char>(First[1])];
        c += Widths[static_cast<unsigned char>(First[2])];
        d += Widths[static_cast<unsigned char>(First[3])];
    }
    for (; First < Last; ++First)
        a += Widths[static_cast<unsigned char>(*First)];
    return a + b + c + d;
}

Integer StyleByte(std::string_view Colors, std::size_t Index)
{
    return Colors.empty() ? -1 : static_cast<unsigned char>(Colors[Index]);
}

} // namespace

bool TCustomDCMemo::MeasuresByTable(std::string_view Colors, std::size_t End)
{
    // URL-only colouring maps styles per character, and colours shorter
    // than the text leave characters whose font depends on their run.
    const bool styled = (GetSyntaxParser() && Options.Contains(moColorSyntax)) || !GetHighlightUrls();
    return styled && !OnGetColorStyle.Assigned() && (Colors.empty() || Colors.size() >= End) && HandleAllocated();
}

const TStyleWidths::TLook& TCustomDCMemo::MeasureLook(Integer Style)
{
    if (const TStyleWidths::TLook* look = StyleWidths.Find(Style))
        return *look;
    // The run routine's own choice of font, so both ways measure alike.
    TMemoRun run;
    ResolveRunStyle(Style, TRunRequest{}, false, run);
    return StyleWidths.Store(Style, run.Font->GetHandle(), run.UpperCase);
}

bool TCustomDCMemo::WalkWidths(std::string_view Text, std::string_view Colors, std::size_t From, std::size_t End,
                               Int64 Limit, TWidthWalk& Walk)
{
    Walk = TWidthWalk{0, 0, 0, End, From};
    if (From >= End)
        return true;
    Integer style = StyleByte(Colors, From);
    const TStyleWidths::TLook* look = &MeasureLook(style);
    if (look->Overhang != 0)
        return false;
    // Kept in locals: the loop must not go through memory for its sum.
    Integer ascent = look->Ascent;
    Integer descent = look->Descent;
    std::size_t rise = From;
    const Integer* widths = look->Widths->data();
    Int64 width = 0;
    std::size_t k = From;
    const bool coloured = !Colors.empty();
    for (;;) {
        // A piece of one style byte is summed whole; only the piece that
        // passes the limit is looked at character by character. Pieces
        // are short, so a row of a long run costs only its own length.
        const std::size_t pieceEnd = std::min(End, k + PieceLength);
        std::size_t runEnd = pieceEnd;
        if (coloured)
            runEnd = SameStyleEnd(Colors, k + 1, pieceEnd, style);
        const Int64 sum = SumWidths(widths, Text.data() + k, Text.data() + runEnd);
        if (width + sum > Limit) {
            for (;; ++k) {
                const Integer w = widths[static_cast<unsigned char>(Text[k])];
                if (width + w > Limit)
                    break;
                width += w;
            }
            break;
        }
        width += sum;
        k = runEnd;
        if (k >= End)
            break;
        if (!coloured || static_cast<unsigned char>(Colors[k]) == style)
            continue;
        style = static_cast<unsigned char>(Colors[k]);
        look = &MeasureLook(style);
        if (look->Overhang != 0)
            return false;
        if (look->Ascent > ascent || look->Descent > descent) {
            ascent = std::max(ascent, look->Ascent);
            descent = std::max(descent, look->Descent);
            rise = k;
        }
        widths = look->Widths->data();
    }
    Walk = TWidthWalk{width, ascent, descent, k, rise};
    return true;
}

bool TCustomDCMemo::MeasureTextFast(std::string_view Text, std::string_view Colors, TPoint& Size, Integer& Extent,
                                    Integer Count, Integer Start)
{
    const Integer length = static_cast<Integer>(std::min<std::size_t>(Text.size(), MaxInt - 1));
    const Integer end = Count >= length - Start ? length : Start + std::max(Count, 0);
    if (Start < 0 || !MeasuresByTable(Colors, static_cast<std::size_t>(end)))
        return false;
    StyleWidths.StartMeasuring();
    TWidthWalk walk;
    if (!WalkWidths(Text, Colors, static_cast<std::size_t>(Start), static_cast<std::size_t>(std::max(end, Start)),
                    std::numeric_limits<Int64>::max(), walk))
        return false;
    Size = TPoint{Saturated(walk.Width), walk.Ascent + walk.Descent};
    Extent = walk.Ascent;
    return true;
}

bool TCustomDCMemo::FitByTable(std::string_view Text, std::string_view Colors, Int64 Limit, Integer& Count,
                              Int64& Width)
{
    const auto length = std::min<std::size_t>(Text.size(), MaxInt - 1);
    if (!MeasuresByTable(Colors, length))
        return false;
    StyleWidths.StartMeasuring();
    TWidthWalk walk;
    if (!WalkWidths(Text, Colors, 0, length, Limit, walk))
        return false;
    Count = static_cast<Integer>(walk.Stop);
    Width = walk.Width;
    return true;
}

bool TCustomDCMemo::NextRowStartFast(std::string_view Text, std::string_view Colors, Integer Col, Integer Room,
                                     const TDelimiterSet& Delimiters, TRect& Size, Integer& Extent, Integer& Next)
{
    const auto length = std::min<std::size_t>(Text.size(), MaxInt - 1);
    const auto from = static_cast<std::size_t>(std::max(Col, 1) - 1);
    if (from >= length)
        return false;
    StyleWidths.StartMeasuring();
    // As many characters as fit, less one; at least one.
    Integer capacity = 1;
    const Integer room = Room;
    TWidthWalk fit;
    if (room > 0) {
        if (!WalkWidths(Text, Colors, from, length, room, fit))
            return false;
        capacity = fit.Stop == length ? MaxInt : std::max(static_cast<Integer>(fit.Stop - from) - 1, 1);
    }
    const Integer next = FindRowEnd(Text, Col, capacity, Delimiters);
    const std::size_t end = std::min(static_cast<std::size_t>(next - 1), length);
    TWidthWalk row;
    if (room > 0 && end <= fit.Stop && fit.Rise < end) {
        // The row is what fitted less the part of a word after its end;
        // its tallest font came before that part.
        TWidthWalk tail;
        if (!WalkWidths(Text, Colors, end, fit.Stop, std::numeric_limits<Int64>::max(), tail))
            return false;
        row = fit;
        row.Width -= tail.Width;
    } else if (!WalkWidths(Text, Colors, from, end, std::numeric_limits<Int64>::max(), row)) {
        return false;
    }
    Next = next;
    Size = TRect{0, 0, Saturated(row.Width), row.Ascent + row.Descent};
    Extent = row.Ascent;
    return true;
}

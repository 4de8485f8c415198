// Proportional measuring without runs. Measuring needs only widths and the
// tallest font, and those do not depend on where runs are cut: a character
// is as wide in a run of one as in a run of 512, and styles that share a
// run share its font. So when no handler can change a style per
// character, a row is measured by reading each character's width from its
// style's table, and a row end is found in the same walk.
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "editor/style_runs.h"
#include "editor/width_sums.h"
#include "editor/wrap_breaks.h"
#include "foundation/simple_parser.h"
#include "platform/classes/arithmetic.h"

#include <algorithm>
#include <limits>

struct TCustomDCMemo::TWidthWalk {
    Int64 Width = 0;  // of the characters before Stop
    Integer Ascent = 0;
    Integer Descent = 0;
    std::size_t Stop = 0;  // the first character passing the limit, else the end
    std::size_t Rise = 0;  // where the ascent or descent last grew
    // The look of the last style read, and where that style's stretch began.
    const TStyleWidths::TLook* Look = nullptr;
    std::size_t Since = 0;
};

namespace {

constexpr std::size_t PieceLength = 128;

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
    if (const TStyleWidths::TLook* look = MeasureRoom->StyleWidths.Find(Style))
        return *look;
    // The run routine's own choice of font, so both ways measure alike.
    TMemoRun run;
    ResolveRunStyle(Style, TRunRequest{}, false, run);
    return MeasureRoom->StyleWidths.Store(Style, run.Font->GetHandle(), run.UpperCase);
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
    std::size_t since = From;
    Int64 width = 0;
    std::size_t k = From;
    const bool coloured = !Colors.empty();
    for (;;) {
        // Colours are compared a piece at a time, so finding where a style
        // ends never reads far past the row. Without colours the whole rest
        // is one style.
        std::size_t runEnd = End;
        if (coloured)
            runEnd = SameStyleEnd(Colors, k, std::min(End, k + PieceLength), Byte(style));
        const char* fitted =
            FitWidths(look->Widths->data(), look->Bytes, Text.data() + k, Text.data() + runEnd, Limit, width);
        k = static_cast<std::size_t>(fitted - Text.data());
        if (k < runEnd || k >= End)
            break;
        if (static_cast<unsigned char>(Colors[k]) == style)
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
        since = k;
    }
    Walk = TWidthWalk{width, ascent, descent, k, rise, look, since};
    return true;
}

bool TCustomDCMemo::MeasureTextFast(std::string_view Text, std::string_view Colors, TPoint& Size, Integer& Extent,
                                    Integer Count, Integer Start)
{
    const Integer length = static_cast<Integer>(std::min<std::size_t>(Text.size(), MaxInt - 1));
    const Integer end = Count >= length - Start ? length : Start + std::max(Count, 0);
    if (Start < 0 || !MeasuresByTable(Colors, static_cast<std::size_t>(end)))
        return false;
    MeasureRoom->StyleWidths.StartMeasuring();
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
    MeasureRoom->StyleWidths.StartMeasuring();
    TWidthWalk walk;
    if (!WalkWidths(Text, Colors, 0, length, Limit, walk))
        return false;
    Count = static_cast<Integer>(walk.Stop);
    Width = walk.Width;
    return true;
}

bool TCustomDCMemo::FitsUncoloured(std::string_view Text, Integer Room)
{
    if (Room <= 0)
        return false;
    MeasureRoom->StyleWidths.StartMeasuring();
    const TStyleWidths::TLook& look = MeasureLook(StyleByte({}, 0));
    return look.Overhang == 0 && SumWidths(look.Widths->data(), Text.data(), Text.data() + Text.size()) <= Room;
}

bool TCustomDCMemo::NextRowStartFast(std::string_view Text, std::string_view Colors, Integer Col, Integer Room,
                                     const TDelimiterSet& Delimiters, TRect& Size, Integer& Extent, Integer& Next)
{
    const auto length = std::min<std::size_t>(Text.size(), MaxInt - 1);
    const auto from = static_cast<std::size_t>(std::max(Col, 1) - 1);
    if (from >= length)
        return false;
    MeasureRoom->StyleWidths.StartMeasuring();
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
        // its tallest font came before that part. That part is mostly in
        // the style the walk ended in, whose table is at hand.
        row = fit;
        Int64 tail = 0;
        if (end >= fit.Since) {
            tail = SumWidths(fit.Look->Widths->data(), Text.data() + end, Text.data() + fit.Stop);
        } else {
            TWidthWalk back;
            if (!WalkWidths(Text, Colors, end, fit.Stop, std::numeric_limits<Int64>::max(), back))
                return false;
            tail = back.Width;
        }
        row.Width -= tail;
    } else if (!WalkWidths(Text, Colors, from, end, std::numeric_limits<Int64>::max(), row)) {
        return false;
    }
    Next = next;
    Size = TRect{0, 0, Saturated(row.Width), row.Ascent + row.Descent};
    Extent = row.Ascent;
    return true;
}

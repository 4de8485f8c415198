/*
 * Converts between stored line text and its display form under a rack of tab stops, where a tab
 * stretches to the next stop. NextStop is the core: explicit stops first, then a period repeated
 * past the last one. Width builds on NextStop, and every expander and position converter walks the
 * text char by char through Width, tracking the display column. Racks come in as text:
 * TabRackItems splits it, ParseTabRack turns the items into numbers, and Assign checks the list
 * before it replaces the stops.
 */
#include "textsource/tab_stops.h"

#include "platform/classes/exception.h"
#include "platform/classes/int_scan.h"
#include "textsource/text_consts.h"

#include <algorithm>

namespace {

// Clamps from above only, so column sums near the top of Integer stop at MaxInt instead of
// wrapping.
Integer Saturate(Int64 V)
{
    return static_cast<Integer>(std::min<Int64>(V, MaxInt));
}

} // namespace

// "9,17" gives stops 9 and 17, and past 17 a repeating period of 8.
TTabStops::TTabStops() : List(ParseTabRack(DefaultRack)) {}

void TTabStops::Assign(const std::vector<Integer>& Stops)
{
    // Starting at 0 makes a first stop of 0 or less fail the strict-ascent test, and the whole
    // list is checked before List is touched.
    Integer previous = 0;
    for (Integer stop : Stops) {
        if (stop <= previous || stop > MaxStop)
            throw Exception(TextConsts::SInvalidTabRack);
        previous = stop;
    }
    List = Stops.empty() ? std::vector<Integer>{8} : Stops;
}

TDisplayColumn TTabStops::NextStop(TDisplayColumn Column) const
{
    // upper_bound finds the first stop strictly greater, so a column on a stop moves on to the
    // next one.
    auto it = std::upper_bound(List.begin(), List.end(), Column.Value);
    if (it != List.end())
        return TDisplayColumn(*it);
    const Integer last = List.back();
    // The period is the gap between the last two stops, or the only stop itself; with 9,17, column
    // 20 gives steps (20-17)/8+1 = 1, so 25, and column 17 also gives 25.
    const Integer width = List.size() == 1 ? List[0] : last - List[List.size() - 2];
    // Computed in 64 bits so a large column cannot overflow before Saturate clamps it.
    const Int64 steps = (Int64(Column.Value) - last) / width + 1;
    return TDisplayColumn(Saturate(last + steps * width));
}

Integer TTabStops::Width(Integer Column, char C) const
{
    return C == '\t' ? NextStop(TDisplayColumn(Column)).Value - Column : 1;
}

std::string TTabStops::Expand(std::string_view Text) const
{
    std::string out;
    ExpandInto(Text, out);
    return out;
}

void TTabStops::ExpandInto(std::string_view Text, std::string& Out) const
{
    Out.clear();
    // A line without tabs is copied as it is, with no per-char walk.
    if (Text.find('\t') == std::string_view::npos) {
        Out.assign(Text);
        return;
    }
    Out.reserve(Text.size() + 16);
    // Out.size() serves as the current display column, since each byte added counts as one column.
    for (char c : Text) {
        if (c == '\t')
            Out.append(std::size_t(Width(Integer(Out.size()), c)), ' ');
        else
            Out += c;
    }
}

std::string TTabStops::ExpandColors(std::string_view Text, std::string_view Colors) const
{
    std::string out;
    ExpandColorsInto(Text, Colors, out);
    return out;
}

void TTabStops::ExpandColorsInto(std::string_view Text, std::string_view Colors, std::string& Out) const
{
    Out.clear();
    Out.reserve(Colors.size());
    Integer column = 0;
    // The loop runs over Colors, not Text: colour bytes past the text's end are copied once each,
    // and text beyond the colours gets none.
    for (std::size_t i = 0; i < Colors.size(); ++i) {
        const Integer width = i < Text.size() ? Width(column, Text[i]) : 1;
        Out.append(std::size_t(width), Colors[i]);
        column = Saturate(Int64(column) + width);
    }
}

std::string TTabStops::DisplayLine(std::string_view Text, char TabChar, char SpaceChar) const
{
    std::string out;
    out.reserve(Text.size());
    for (char c : Text) {
        if (c != '\t') {
            out += c == ' ' && SpaceChar ? SpaceChar : c;
            continue;
        }
        const Integer width = Width(Integer(out.size()), c);
        const std::size_t start = out.size();
        out.append(std::size_t(width), ' ');
        // The symbol goes at offset width/2-1 within the expansion, clamped to 0: a width of 8
        // puts it at the fourth blank, a width of 1 or 2 at the first.
        if (TabChar)
            out[start + std::size_t(std::max(width / 2 - 1, 0))] = TabChar;
    }
    return out;
}

TCharIndex TTabStops::DisplayPosToCharPos(std::string_view Text, TDisplayColumn Pos) const
{
    Integer column = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const Integer width = Width(column, Text[i]);
        // With "\tx" and stops 9,17, Pos 0 gives 0 (the tab), Pos 4 gives 1 (inside the tab, so
        // the next char), and Pos 12 falls past the end, giving 2 + (12-10) = 4.
        if (Int64(Pos.Value) < Int64(column) + width)
            return TCharIndex(Integer(Pos.Value == column ? i : i + 1));
        column = Saturate(Int64(column) + width);
    }
    return TCharIndex(Saturate(Int64(Text.size()) + std::max(Pos.Value - column, 0)));
}

bool TTabStops::TabExpansionAt(std::string_view Text, TDisplayColumn Column, TDisplayColumn& Start,
                               TDisplayColumn& End) const
{
    Integer column = 0;
    for (char c : Text) {
        // Once the walk has passed Column, no later tab can cover it.
        if (column > Column.Value)
            break;
        const Integer next = Saturate(Int64(column) + Width(column, c));
        // With "a\tb" and stops 9,17, Column 5 lies in the tab spanning 1..9, so Start is 1 and
        // End is 9.
        if (c == '\t' && Column.Value >= column && Column.Value < next) {
            Start = TDisplayColumn(column);
            End = TDisplayColumn(next);
            return true;
        }
        column = next;
    }
    return false;
}

std::vector<std::string_view> TabRackItems(std::string_view Text)
{
    // Every byte up to the space counts as a blank, control bytes included, compared as unsigned.
    const auto isBlank = [&](std::size_t k) { return static_cast<unsigned char>(Text[k]) <= ' '; };
    const auto skipBlanks = [&](std::size_t k) {
        while (k < Text.size() && isBlank(k))
            ++k;
        return k;
    };
    std::vector<std::string_view> items;
    std::size_t i = skipBlanks(0);
    while (i < Text.size()) {
        const std::size_t start = i;
        while (i < Text.size() && !isBlank(i) && Text[i] != ',')
            ++i;
        items.push_back(Text.substr(start, i - start));
        i = skipBlanks(i);
        // A trailing comma needs its empty item pushed here, as the loop ends before reading
        // another item.
        if (i < Text.size() && Text[i] == ',') {
            if (i + 1 == Text.size())
                items.emplace_back();
            i = skipBlanks(i + 1);
        }
    }
    return items;
}

std::vector<Integer> ParseTabRack(std::string_view Text)
{
    std::vector<Integer> stops;
    // Order and range are not checked here; Assign does that.
    for (const std::string_view item : TabRackItems(Text))
        if (!item.empty())
            stops.push_back(StrToInt(item));
    return stops;
}

/*
 * Finds the bracket that pairs with the one at a position, reading lines through TBracketText.
 * BracketAt decides what bracket, if any, a position holds. The two Find functions look its kind
 * up in Openers or Closers and hand the pair to Search, which walks character by character and
 * line by line, counting nesting depth. Unless IgnoreStyles is set, characters whose colour byte
 * is 1 or 2 are passed over in every step.
 */
#include "textsource/bracket_match.h"

#include <string_view>

namespace {

// The two strings are index-aligned: the kind found in one names its partner at the same index in
// the other, so "<" pairs with ">".
constexpr std::string_view Openers = "([{<";
constexpr std::string_view Closers = ")]}>";

bool IsQuotedStyle(const std::string& Colors, std::size_t Index)
{
    // An index past the colour string's end counts as unquoted, so on a line without colour bytes
    // every bracket counts.
    return Index < Colors.size() && (Colors[Index] == 1 || Colors[Index] == 2);
}

// One line as the search sees it; indexes are 0-based character positions.
struct TScanLine {
    std::string Text;
    std::string Colors;
    bool IgnoreStyles;

    // Only characters equal to C count, so brackets of other kinds never change the depth.
    bool Counts(std::size_t I, char C) const { return Text[I] == C && (IgnoreStyles || !IsQuotedStyle(Colors, I)); }

    // First occurrence of C after From (npos for "before the line start").
    std::size_t After(std::size_t From, char C) const
    {
        for (std::size_t i = From == std::string::npos ? 0 : From + 1; i < Text.size(); ++i)
            if (Counts(i, C))
                return i;
        return std::string::npos;
    }
    // Last occurrence of C before From.
    std::size_t Before(std::size_t From, char C) const
    {
        // From is clamped to the line length, so passing the text size scans the whole line; "i--
        // > 0" stops after index 0 without wrapping.
        for (std::size_t i = std::min(From, Text.size()); i-- > 0;)
            if (Counts(i, C))
                return i;
        return std::string::npos;
    }
};

TScanLine Load(const TBracketText& Text, Integer Line, bool IgnoreStyles)
{
    return {Text.DisplayLine(Line), Text.DisplayColors(Line), IgnoreStyles};
}

// Same is the bracket at Start, Partner the one that closes it; the search
// runs towards the end (Step 1) or the start (Step -1) of the document.
bool Search(const TBracketText& Text, TTextPos Start, bool IgnoreStyles, char Same, char Partner, int Step,
            TTextPos& Match)
{
    Integer line = Start.Line;
    TScanLine scan = Load(Text, line, IgnoreStyles);
    // Display columns serve as character indexes. After starts at p + 1 and Before below p, so the
    // bracket at Start is never counted again.
    std::size_t p = std::size_t(Start.Column.Value);
    // Depth 1 stands for the bracket at Start; each Same found deepens it and each Partner closes
    // one level.
    int depth = 1;
    while (true) {
        const std::size_t same = Step > 0 ? scan.After(p, Same) : scan.Before(p, Same);
        const std::size_t partner = Step > 0 ? scan.After(p, Partner) : scan.Before(p, Partner);
        // Of the nearest Same and Partner in the search direction, the nearer wins. For example,
        // forward from column 1 of "f(a, (b))", the "(" at 5 comes before the ")" at 7, so depth
        // rises to 2.
        const bool partnerFirst = partner != std::string::npos &&
                                  (same == std::string::npos || (Step > 0 ? partner < same : partner > same));
        if (partnerFirst) {
            p = partner;
            if (--depth == 0) {
                Match = {TDisplayColumn(Integer(p)), line};
                return true;
            }
        } else if (same != std::string::npos) {
            p = same;
            ++depth;
        } else {
            line += Step;
            // Running off either end of the document fails and leaves Match unchanged.
            if (line < 0 || line >= Text.LineCount())
                return false;
            scan = Load(Text, line, IgnoreStyles);
            // On a new line, a forward search begins before column 0 and a backward one after the
            // last character.
            p = Step > 0 ? std::string::npos : scan.Text.size();
        }
    }
}

} // namespace

char BracketAt(const TBracketText& Text, TTextPos Pos, bool IgnoreStyles)
{
    // A position outside the lines or at a negative column gives 0 rather than reading outside the
    // text.
    if (Pos.Line < 0 || Pos.Line >= Text.LineCount() || Pos.Column.Value < 0)
        return 0;
    const TScanLine scan = Load(Text, Pos.Line, IgnoreStyles);
    const std::size_t i = std::size_t(Pos.Column.Value);
    if (i >= scan.Text.size() || (!IgnoreStyles && IsQuotedStyle(scan.Colors, i)))
        return 0;
    const char c = scan.Text[i];
    return Openers.find(c) != std::string_view::npos || Closers.find(c) != std::string_view::npos ? c : 0;
}

bool FindBracketForward(const TBracketText& Text, TTextPos Start, bool IgnoreStyles, TTextPos& Match)
{
    // BracketAt answers 0 for no bracket, which neither string contains, so find fails and Search
    // is never entered.
    const std::size_t kind = Openers.find(BracketAt(Text, Start, IgnoreStyles));
    return kind != std::string_view::npos &&
           Search(Text, Start, IgnoreStyles, Openers[kind], Closers[kind], 1, Match);
}

bool FindBracketBackward(const TBracketText& Text, TTextPos Start, bool IgnoreStyles, TTextPos& Match)
{
    const std::size_t kind = Closers.find(BracketAt(Text, Start, IgnoreStyles));
    return kind != std::string_view::npos &&
           Search(Text, Start, IgnoreStyles, Closers[kind], Openers[kind], -1, Match);
}

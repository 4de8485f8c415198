#include "foundation/line_search.h"

#include "foundation/exact_scan.h"
#include "foundation/substring_scan.h"

#include "platform/classes/strings.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t ShortHaystack = 256;

Integer Length(std::string_view S) { return static_cast<Integer>(S.size()); }

std::string_view WithoutTrailingBlanks(std::string_view S)
{
    while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ')
        S.remove_suffix(1);
    return S;
}

std::string Folded(std::string_view S)
{
    const auto& map = UpperCaseMap();
    std::string folded(S.size(), '\0');
    for (std::size_t i = 0; i < S.size(); ++i)
        folded[i] = static_cast<char>(map[static_cast<unsigned char>(S[i])]);
    return folded;
}

// The bytes a whole-word test stops at: a search without case compares the
// line as if upper-cased, so a byte stops a word when its upper case is a
// delimiter, as it would in an upper-cased copy of the line.
TSysCharSet WordStops(const TSysCharSet& Delimiters, bool Fold)
{
    if (!Fold)
        return Delimiters;
    const auto& map = UpperCaseMap();
    TSysCharSet stops;
    for (unsigned c = 0; c < 256; ++c)
        if (Delimiters.Contains(map[c]))
            stops.Include(static_cast<unsigned char>(c));
    return stops;
}

} // namespace

// One search: the text (upper-cased for a plain search without case) and
// the options. A plain search without case reads the lines as they are
// through a substring scan, whole words or not: no line is folded, so a
// look costs what it reads of the line, not the line's length, and a
// replace-all that looks again after every match of a long line stays
// linear in it. Any other plain search skips through each line with an
// exact scan; a per-line find would stop at every occurrence of the text's
// first byte, which in a netlist is most words.
class TLineScan {
public:
    TLineScan(std::string_view Text, TLineSearchOptions Options, const TSysCharSet& Delimiters,
              const TSearchMatcher& Matcher)
        : Fold(!Matcher && !Options.Contains(lsoCaseSensitive)), WholeWords(Options.Contains(lsoWholeWords)),
          Stops(WholeWords ? WordStops(Delimiters, Fold) : TSysCharSet()), Matcher(Matcher),
          FoldedText(Fold ? Folded(Text) : std::string()), Text(Fold ? std::string_view(FoldedText) : Text),
          Scan(Fold ? this->Text : std::string_view()),
          Exact(Fold || Matcher ? std::string_view() : this->Text, Options.Contains(lsoBackward))
    {
    }

    bool Forward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen);
    bool Backward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen);

private:
    // Inlined: it runs once per line.
    [[gnu::always_inline]] bool Find(std::string_view Line, TSearchPos& Pos, Integer& FoundLen, bool Forward) const;
    // The 1-based first character of the word that holds position X, and
    // its last, looked for no further than Limit. Each walks only the word
    // it stands in, which a miss passes over.
    Integer WordStart(std::string_view Line, Integer X) const;
    Integer WordEnd(std::string_view Line, Integer X, Integer Limit) const;
    // Whether the word around X begins at X: only the character before it is read.
    bool StartsWord(std::string_view Line, Integer X) const
    {
        return X <= 1 || X - 2 >= Length(Line) || Stops.Contains(Line[X - 2]);
    }
    bool LineForward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen);
    bool LineBackward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen);

    bool Fold;
    bool WholeWords;
    TSysCharSet Stops;
    const TSearchMatcher& Matcher;
    std::string FoldedText;
    std::string_view Text;
    TSubstringScan Scan;
    TExactScan Exact;
};

inline bool TLineScan::Find(std::string_view Line, TSearchPos& Pos, Integer& FoundLen, bool Forward) const
{
    if (Matcher)
        return Matcher(Line, Pos, FoundLen, Forward) || Pos.X != 0;
    // Forward from Pos.X, or backward to a start at Pos.X at the latest.
    const std::size_t from = Pos.X < 1 ? 0 : std::size_t(Pos.X) - (Forward ? 1 : 0);
    const std::size_t at = Fold ? (Forward ? Scan.Find(Line, from) : Scan.FindLast(Line, from))
                                : (Forward ? Exact.Find(Line, from) : Exact.FindLast(Line, from));
    Pos.X = at == std::string_view::npos ? 0 : Integer(at) + 1;
    return Pos.X != 0;
}

Integer TLineScan::WordStart(std::string_view Line, Integer X) const
{
    const Integer n = Length(Line);
    Integer first = X;
    while (first > 1 && first - 2 < n && !Stops.Contains(Line[first - 2]))
        --first;
    return first;
}

Integer TLineScan::WordEnd(std::string_view Line, Integer X, Integer Limit) const
{
    const Integer n = Length(Line), stop = std::min(n, Limit);
    Integer last = X;
    while (last >= 1 && last < stop && !Stops.Contains(Line[last]))
        ++last;
    return last;
}

// A match is a whole word when the word around its start begins there and
// is as long as the match. A miss resumes in the same line past that word;
// the resume point always moves past where this look started, whatever the
// matcher answered, so that no match can be visited twice. Forward only the
// character before the match is read for its start; backward the word's end
// is looked for no further than one past the match.
bool TLineScan::LineForward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen)
{
    while (Length(Line) >= Pos.X || (Line.empty() && Pos.X == 1 && Matcher)) {
        const Integer from = Pos.X;
        if (!Find(Line, Pos, FoundLen, true))
            return false;
        const Integer x = Pos.X;
        if (!WholeWords || Line.empty() || x == 0)
            return true;
        const Integer last = WordEnd(Line, x, MaxInt);
        if (StartsWord(Line, x) && last - x + 1 == FoundLen)
            return true;
        Pos.X = std::max(last == x ? last + 1 : last, from + 1);
    }
    return false;
}

bool TLineScan::LineBackward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen)
{
    while (Pos.X > 0 || (Line.empty() && Pos.X == 0 && Matcher)) {
        Pos.X = std::min(Pos.X, Length(Line));
        const Integer from = Pos.X;
        if (!Find(Line, Pos, FoundLen, false))
            return false;
        const Integer x = Pos.X;
        if (!WholeWords || Line.empty() || x == 0)
            return true;
        const Integer first = WordStart(Line, x);
        if (first == x && WordEnd(Line, x, x + FoundLen) - x + 1 == FoundLen)
            return true;
        Pos.X = std::min(first - 1, from - 1);
    }
    return false;
}

bool TLineScan::Forward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen)
{
    if (Pos.Y < 0)
        Pos = {1, 0};
    for (const Integer count = Lines.GetCount(); Pos.Y < count; ++Pos.Y, Pos.X = 1) {
        if (LineForward(Lines.GetLine(Pos.Y), Pos, FoundLen))
            return true;
    }
    return false;
}

bool TLineScan::Backward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen)
{
    // Each line before the first is searched from its end, trailing blanks
    // included in the position but not in the text searched.
    bool fromEnd = false;
    if (Pos.Y >= Lines.GetCount()) {
        Pos.Y = Lines.GetCount() - 1;
        fromEnd = true;
    }
    for (; Pos.Y >= 0; --Pos.Y, fromEnd = true) {
        const std::string_view line = Lines.GetLine(Pos.Y);
        if (fromEnd)
            Pos.X = Length(line);
        if (LineBackward(WithoutTrailingBlanks(line), Pos, FoundLen))
            return true;
    }
    return false;
}

Integer TStringsSearchLines::GetCount() const { return Strings.GetCount(); }

std::string_view TStringsSearchLines::GetLine(Integer Index) const
{
    Current = Strings.Get(Index);
    return Current;
}

bool SearchInStrings(std::string_view Text, const TSearchLines& Lines, TLineSearchOptions Options,
                     const TSysCharSet& Delimiters, TSearchPos& Pos, Integer& FoundLen,
                     const TSearchMatcher& Matcher)
{
    FoundLen = Length(Text);
    if (Lines.GetCount() == 0 || Text.empty())
        return false;
    TLineScan scan(Text, Options, Delimiters, Matcher);
    return Options.Contains(lsoBackward) ? scan.Backward(Lines, Pos, FoundLen)
                                         : scan.Forward(Lines, Pos, FoundLen);
}

TPreparedLineSearch::TPreparedLineSearch(std::string_view Text, TLineSearchOptions Options,
                                         const TSysCharSet& Delimiters)
    : Text(Text), Options(Options), Delimiters(Delimiters),
      Scan(Text.empty() ? nullptr : std::make_unique<TLineScan>(this->Text, Options, this->Delimiters, NoMatcher))
{
}

TPreparedLineSearch::~TPreparedLineSearch() = default;

bool TPreparedLineSearch::Serves(std::string_view Text, TLineSearchOptions Options,
                                 const TSysCharSet& Delimiters) const
{
    return Text == this->Text && Options == this->Options && Delimiters == this->Delimiters;
}

bool TPreparedLineSearch::Search(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen)
{
    FoundLen = Length(Text);
    if (Lines.GetCount() == 0 || !Scan)
        return false;
    return Options.Contains(lsoBackward) ? Scan->Backward(Lines, Pos, FoundLen) : Scan->Forward(Lines, Pos, FoundLen);
}

bool SearchInStrings(std::string_view Text, const TStrings& Strings, TLineSearchOptions Options,
                     const TSysCharSet& Delimiters, TSearchPos& Pos, Integer& FoundLen,
                     const TSearchMatcher& Matcher)
{
    return SearchInStrings(Text, TStringsSearchLines(Strings), Options, Delimiters, Pos, FoundLen,
                           Matcher);
}

bool SearchText(std::string_view Text, const TStrings& Strings, bool CaseSensitive, TSearchPos& Pos,
                Integer& FoundLen, const TSearchMatcher& Matcher)
{
    const TLineSearchOptions options = CaseSensitive ? TLineSearchOptions{lsoCaseSensitive}
                                                     : TLineSearchOptions{};
    return SearchInStrings(Text, Strings, options, TSysCharSet(), Pos, FoundLen, Matcher);
}

bool SearchInStringsFromStart(std::string_view Text, const TStrings& Strings, bool CaseSensitive,
                              TSearchPos& Pos, Integer& FoundLen, const TSearchMatcher& Matcher)
{
    Pos = {1, 0};
    return SearchText(Text, Strings, CaseSensitive, Pos, FoundLen, Matcher);
}

Integer PosFrom(std::string_view SubStr, std::string_view S, Integer Offset)
{
    if (SubStr.empty() || S.size() < SubStr.size())
        return 0;
    const std::size_t from = Offset < 1 ? 0 : static_cast<std::size_t>(Offset) - 1;
    if (from > S.size() - SubStr.size())
        return 0;
    // memmem prepares the text on every call, which costs more than the
    // whole scan of a typical short line; there the first-character scan of
    // find is faster, and its quadratic worst case stays small. Long lines get
    // memmem's linear bound.
    if (S.size() - from <= ShortHaystack) {
        const std::size_t at = S.find(SubStr, from);
        return at == std::string_view::npos ? 0 : static_cast<Integer>(at) + 1;
    }
    const void* hit = memmem(S.data() + from, S.size() - from, SubStr.data(), SubStr.size());
    return hit ? static_cast<Integer>(static_cast<const char*>(hit) - S.data()) + 1 : 0;
}

Integer BackPos(std::string_view SubStr, std::string_view S, Integer Offset)
{
    if (SubStr.empty() || S.size() < SubStr.size() || Offset < 1)
        return 0;
    // Candidates are the starts in [0, limit): the first character found from
    // the right, then the rest compared.
    std::size_t limit = std::min(static_cast<std::size_t>(Offset), S.size() - SubStr.size() + 1);
    while (limit > 0) {
        const void* hit = memrchr(S.data(), SubStr.front(), limit);
        if (!hit)
            return 0;
        const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(hit) - S.data());
        if (std::memcmp(S.data() + at + 1, SubStr.data() + 1, SubStr.size() - 1) == 0)
            return static_cast<Integer>(at) + 1;
        limit = at;
    }
    return 0;
}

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

void FoldInto(std::string_view S, std::string& Out)
{
    const auto& map = UpperCaseMap();
    Out.resize(S.size());
    for (std::size_t i = 0; i < S.size(); ++i)
        Out[i] = static_cast<char>(map[static_cast<unsigned char>(S[i])]);
}

std::string_view WithoutTrailingBlanks(std::string_view S)
{
    while (!S.empty() && static_cast<unsigned char>(S.back()) <= ' ')
        S.remove_suffix(1);
    return S;
}

// 1-based first and last positions of the word around a position.
struct TWordSpan {
    Integer First;
    Integer Last;
};

TWordSpan WordAround(std::string_view Line, Integer X, const TSysCharSet& Delimiters)
{
    const Integer n = Length(Line);
    TWordSpan w{X, X};
    while (w.First > 1 && w.First - 2 < n && !Delimiters.Contains(Line[w.First - 2]))
        --w.First;
    while (w.Last >= 1 && w.Last < n && !Delimiters.Contains(Line[w.Last]))
        ++w.Last;
    return w;
}

std::string Folded(std::string_view S)
{
    std::string folded;
    FoldInto(S, folded);
    return folded;
}

} // namespace

// One search: the text (upper-cased for a plain search without case), the
// options and a buffer that holds each upper-cased line in turn. A plain
// search without case reads the lines as they are through a substring scan
// instead, unless it looks for whole words: the word test reads the
// upper-cased line. Any other plain search skips through each line with an
// exact scan; a per-line find would stop at every occurrence of the text's
// first byte, which in a netlist is most words.
class TLineScan {
public:
    TLineScan(std::string_view Text, TLineSearchOptions Options, const TSysCharSet& Delimiters,
              const TSearchMatcher& Matcher)
        : Fold(!Matcher && !Options.Contains(lsoCaseSensitive)),
          WholeWords(Options.Contains(lsoWholeWords)),
          Direct(Fold && !WholeWords), Delimiters(Delimiters), Matcher(Matcher),
          FoldedText(Fold ? Folded(Text) : std::string()), Text(Fold ? std::string_view(FoldedText) : Text),
          Scan(Direct ? Text : std::string_view()),
          Exact(Direct || Matcher ? std::string_view() : this->Text, Options.Contains(lsoBackward))
    {
    }

    bool Forward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen);
    bool Backward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen);

private:
    std::string_view Prepared(std::string_view Line);
    // Inlined: it runs once per line.
    [[gnu::always_inline]] bool Find(std::string_view Line, TSearchPos& Pos, Integer& FoundLen, bool Forward) const;
    bool IsWholeWord(std::string_view Line, Integer X, Integer FoundLen, TWordSpan& Word) const;
    bool LineForward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen);
    bool LineBackward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen);

    bool Fold;
    bool WholeWords;
    bool Direct;
    const TSysCharSet& Delimiters;
    const TSearchMatcher& Matcher;
    std::string FoldedText;
    std::string_view Text;
    TSubstringScan Scan;
    TExactScan Exact;
    std::string FoldedLine;
};

std::string_view TLineScan::Prepared(std::string_view Line)
{
    if (!Fold || Direct)
        return Line;
    FoldInto(Line, FoldedLine);
    return FoldedLine;
}

inline bool TLineScan::Find(std::string_view Line, TSearchPos& Pos, Integer& FoundLen, bool Forward) const
{
    if (Matcher)
        return Matcher(Line, Pos, FoundLen, Forward) || Pos.X != 0;
    // Forward from Pos.X, or backward to a start at Pos.X at the latest.
    const std::size_t from = Pos.X < 1 ? 0 : std::size_t(Pos.X) - (Forward ? 1 : 0);
    const std::size_t at = Direct ? (Forward ? Scan.Find(Line, from) : Scan.FindLast(Line, from))
                                  : (Forward ? Exact.Find(Line, from) : Exact.FindLast(Line, from));
    Pos.X = at == std::string_view::npos ? 0 : Integer(at) + 1;
    return Pos.X != 0;
}

bool TLineScan::IsWholeWord(std::string_view Line, Integer X, Integer FoundLen, TWordSpan& Word) const
{
    if (!WholeWords || Line.empty() || X == 0)
        return true;
    Word = WordAround(Line, X, Delimiters);
    return Word.First == X && Word.Last - Word.First + 1 == FoundLen;
}

// A whole-word miss resumes in the same line past that word; the resume point
// always moves past where this look started, whatever the matcher answered,
// so that no match can be visited twice.
bool TLineScan::LineForward(std::string_view Line, TSearchPos& Pos, Integer& FoundLen)
{
    while (Length(Line) >= Pos.X || (Line.empty() && Pos.X == 1 && Matcher)) {
        const Integer from = Pos.X;
        if (!Find(Line, Pos, FoundLen, true))
            return false;
        TWordSpan word{};
        if (IsWholeWord(Line, Pos.X, FoundLen, word))
            return true;
        Pos.X = std::max(word.Last == Pos.X ? word.Last + 1 : word.Last, from + 1);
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
        TWordSpan word{};
        if (IsWholeWord(Line, Pos.X, FoundLen, word))
            return true;
        Pos.X = std::min(word.First - 1, from - 1);
    }
    return false;
}

bool TLineScan::Forward(const TSearchLines& Lines, TSearchPos& Pos, Integer& FoundLen)
{
    if (Pos.Y < 0)
        Pos = {1, 0};
    for (const Integer count = Lines.GetCount(); Pos.Y < count; ++Pos.Y, Pos.X = 1) {
        if (LineForward(Prepared(Lines.GetLine(Pos.Y)), Pos, FoundLen))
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
        if (LineBackward(Prepared(WithoutTrailingBlanks(line)), Pos, FoundLen))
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

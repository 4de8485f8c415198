/*
 * Finds delimiters and word bounds on one line. TDelimiterSet holds control characters, space and
 * any extra characters. GetWordBounds walks 1-based positions through IsDelimiter, and WordOf cuts
 * the inclusive span out.
 */
#include "textsource/delimiters.h"

#include <algorithm>

void TDelimiterSet::Assign(std::string_view Extra)
{
    // Each call replaces the extras set by the one before.
    Set = TSysCharSet::Range(0, ' ') + TSysCharSet(Extra);
}

bool TDelimiterSet::IsDelimiter(std::string_view S, Integer Pos) const
{
    // Pos is 1-based; any position outside 1..size counts as a delimiter.
    return Pos < 1 || std::size_t(Pos) > S.size() || Contains(static_cast<unsigned char>(S[Pos - 1]));
}

TWordBounds GetWordBounds(std::string_view Line, Integer CharPos, TWordSelectionType Kind,
                          const TDelimiterSet& Delimiters)
{
    const Integer n = static_cast<Integer>(std::min<std::size_t>(Line.size(), MaxInt));
    if (n == 0)
        return {};
    // T(i) is 1-based; every index is checked against 1..n before it is read.
    auto delim = [&](Integer i) { return Delimiters.IsDelimiter(Line, i); };
    // The 0-based CharPos becomes a 1-based index clamped into the line, so 99 on a 7-character
    // line gives 7.
    Integer i = std::clamp(CharPos, 0, n - 1) + 1;
    TWordBounds b{i, 0};
    while (i > 0 && delim(i))
        --i;
    while (i >= 2 && !delim(i - 1))
        --i;
    // i reaches 0 only when nothing up to the caret is a word character; the search then goes
    // forward from the caret.
    if (i == 0)
        i = b.Start;
    while (i <= n && delim(i))
        ++i;
    if (i > n)
        return b;
    b.Start = i;
    while (i < n && !delim(i + 1))
        ++i;
    // wsWordWithSpace takes at most one following space, while wsUntilNextWord takes every
    // delimiter up to the next word.
    if (Kind == wsWordWithSpace && i < n && Line[i] == ' ')
        ++i;
    else if (Kind == wsUntilNextWord)
        while (i < n && delim(i + 1))
            ++i;
    b.End = i;
    return b;
}

std::string WordOf(std::string_view Line, const TWordBounds& Bounds)
{
    if (Bounds.Start < 1 || Bounds.End < Bounds.Start || std::size_t(Bounds.End) > Line.size())
        return {};
    return std::string(Line.substr(std::size_t(Bounds.Start - 1), std::size_t(Bounds.End - Bounds.Start + 1)));
}

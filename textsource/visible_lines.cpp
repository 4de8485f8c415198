/*
 * Keeps Hidden ascending and free of duplicates, so every lookup is a binary search. RemoveLines
 * and InsertLines mirror each other, and lines map to visible lines by counting the hidden lines
 * at or below them.
 */
#include "textsource/visible_lines.h"

#include <algorithm>

void TVisibleLinesList::Add(Integer Line)
{
    const auto at = std::lower_bound(Hidden.begin(), Hidden.end(), Line);
    if (at == Hidden.end() || *at != Line)
        Hidden.insert(at, Line);
}

void TVisibleLinesList::Remove(Integer Line)
{
    const auto at = std::lower_bound(Hidden.begin(), Hidden.end(), Line);
    if (at != Hidden.end() && *at == Line)
        Hidden.erase(at);
}

bool TVisibleLinesList::Contains(Integer Line) const
{
    return std::binary_search(Hidden.begin(), Hidden.end(), Line);
}

void TVisibleLinesList::Shift(Integer Line, Integer Delta)
{
    // upper_bound leaves Line itself in place and moves only the indexes above it.
    const auto from = std::upper_bound(Hidden.begin(), Hidden.end(), Line);
    for (auto it = from; it != Hidden.end(); ++it)
        *it += Delta;
    // Only a negative Delta can bring a moved index onto the one before it; unique drops those
    // adjacent copies.
    if (Delta < 0)
        Hidden.erase(std::unique(Hidden.begin(), Hidden.end()), Hidden.end());
}

std::vector<Integer> TVisibleLinesList::RemoveLines(Integer Line, Integer Count)
{
    const auto from = std::lower_bound(Hidden.begin(), Hidden.end(), Line);
    // The run covers Line..Line+Count inclusive. Example: {3,5,9} with RemoveLines(4,2) answers
    // {5}, moves 9 to 7 and hides 4, giving {3,4,7}.
    const auto to = std::upper_bound(from, Hidden.end(), Line + Count);
    std::vector<Integer> inside(from, to);
    for (auto it = to; it != Hidden.end(); ++it)
        *it -= Count;
    const auto rest = Hidden.erase(from, to);
    if (!inside.empty())
        Hidden.insert(rest, Line);
    return inside;
}

void TVisibleLinesList::InsertLines(Integer Line, Integer Count, const std::vector<Integer>& Inside)
{
    // Example: {3,4,7} with InsertLines(4,2,{5}) becomes {3,7}, then {3,9}, then {3,5,9}.
    Remove(Line);
    Shift(Line, Count);
    const auto at = std::upper_bound(Hidden.begin(), Hidden.end(), Line);
    Hidden.insert(at, Inside.begin(), Inside.end());
}

Integer TVisibleLinesList::LineToVisibleLine(Integer Line) const
{
    const auto hiddenUpTo = std::upper_bound(Hidden.begin(), Hidden.end(), Line) - Hidden.begin();
    return Line - Integer(hiddenUpTo);
}

// The visible lines before hidden line k are Hidden[k] - k, a value that
// never decreases along the list; the line wanted lies after every hidden
// line whose count is at most VisibleLine.
Integer TVisibleLinesList::VisibleLineToLine(Integer VisibleLine) const
{
    Integer lo = 0, hi = Count();
    while (lo < hi) {
        const Integer mid = (lo + hi) / 2;
        if (Hidden[std::size_t(mid)] - mid <= VisibleLine)
            lo = mid + 1;
        else
            hi = mid;
    }
    return VisibleLine + lo;
}

/*
 * Wraps a compiled mask and its matcher to find where the mask matches in one line. Search tries
 * 1-based start positions forward or backward, sharing one step budget across all starts. Match
 * turns Search's end position into a length and treats a lone "$" as matching after the line's
 * end.
 */
#include "foundation/reg_expr.h"

#include <algorithm>

// Compiled is declared before Matcher, which is built from it; the Mask parameter is compiled
// before the member takes it by move, since Mask is declared last.
TRegExpr::TRegExpr(std::string Mask, bool CaseSensitive)
    : Compiled(CompileMask(Mask, CaseSensitive)), Matcher(Compiled, CaseSensitive),
      CaseSensitive(CaseSensitive), Mask(std::move(Mask))
{
}

bool TRegExpr::Search(std::string_view Line, TSearchPos& Pos, Integer& EndPos, bool Forward)
{
    EndPos = 0;
    const auto n = static_cast<Integer>(Line.size());
    Pos.X = std::min(Pos.X, n);
    if (n == 0) {
        if (IsLineAnchorMask(Mask))
            return true;
        Pos.X = 0;
        return false;
    }
    Integer budget = MaxSteps;
    // Positions are 1-based and 0 means 1: for "abc", forward from 0 tries 1, 2, 3; backward from
    // 3 tries 3, 2, 1.
    const Integer first = std::max(Pos.X, 1);
    const Integer last = Forward ? n : 1;
    const Integer step = Forward ? 1 : -1;
    bool found = false;
    for (Integer start = first;; start += step) {
        found = Matcher.MatchAt(Line, start - 1, EndPos, budget);
        if (found)
            Pos.X = start;
        // One budget spans all starts, so a long line can stop early as not found.
        if (found || start == last || budget <= 0)
            break;
    }
    Matcher.Release();
    if (!found) {
        Pos.X = 0;
        EndPos = 0;
    }
    return found;
}

bool TRegExpr::Match(std::string_view Line, TSearchPos& Pos, Integer& Len, bool Forward)
{
    Len = 0;
    const auto n = static_cast<Integer>(Line.size());
    // A lone "$" matches at n + 1 with length 0 going forward, or backward only from the line's
    // end.
    if (Mask == "$" && (Forward || Pos.X == n)) {
        Pos.X = n + 1;
        return true;
    }
    Integer endPos = 0;
    if (!Search(Line, Pos, endPos, Forward))
        return false;
    // Example: a match starting at 3 with EndPos 5 has length 3.
    Len = endPos > 0 ? endPos + 1 - Pos.X : 0;
    return true;
}

bool IsLineAnchorMask(std::string_view Mask)
{
    return Mask == "^" || Mask == "$" || Mask == "^$";
}

/*
 * Runs one search of the search options' text through a list of lines. FindInLines first moves Pos
 * to the scope's start on the first search of an entire-scope search and clears FirstSearch. It
 * then takes one of three paths: a regular-expression search through FindMask, a plain search made
 * for this call only, or a plain search kept in the caller's Prepared for later calls. The
 * TStrings overload wraps the list in TStringsSearchLines and uses no prepared search.
 */
#include "textsource/find_in_lines.h"

#include "foundation/reg_expr.h"
#include "textsource/search_options.h"

// Each option that is set adds one flag, and a forward direction adds none, so an empty set asks
// for a case-insensitive forward search of any substring.
TLineSearchOptions LineSearchFlags(const TSearchOptions& Options)
{
    TLineSearchOptions flags;
    if (Options.GetCaseSensitive())
        flags.Include(lsoCaseSensitive);
    if (Options.GetWholeWordsOnly())
        flags.Include(lsoWholeWords);
    if (Options.GetDirection() == sdBackward)
        flags.Include(lsoBackward);
    return flags;
}

namespace {

// An empty match where the search started would be found again by the next
// search from there, so the position moves on by one.
void StepPastEmptyMatch(const TSearchLines& Lines, TSearchPos& Pos)
{
    // A column up to one past the line's last character moves right: on the line "ab", X 2 becomes
    // 3, and X 3 becomes column 0 of the next line. Past the end of the last line, Pos stays where
    // it is.
    if (Pos.X <= Integer(Lines.GetLine(Pos.Y).size()))
        ++Pos.X;
    else if (Pos.Y + 1 < Lines.GetCount())
        Pos = {0, Pos.Y + 1};
}

bool FindMask(const TSearchLines& Lines, TSearchOptions& Options, TSearchPos& Pos, const TSysCharSet& Delimiters,
              Integer& FoundLen)
{
    const bool forward = Options.GetDirection() == sdForward;
    // The expression is built once per call and bound into the matcher that the line search calls
    // on each line.
    TRegExpr expr(Options.GetTextToFind(), Options.GetCaseSensitive());
    // An anchor alone would match again where the last search left the
    // cursor, at the line's start or end.
    if (IsLineAnchorMask(Options.GetTextToFind()))
        Pos.X += forward ? 1 : -1;
    // Kept to tell an empty match at the starting position from one found further on.
    const TSearchPos start = Pos;
    const bool found = SearchInStrings(Options.GetTextToFind(), Lines, LineSearchFlags(Options), Delimiters, Pos,
                                       FoundLen, TSearchMatcher::Bind<&TRegExpr::Match>(&expr));
    // Only a forward search is stepped on, and only for an empty match found exactly where it
    // started.
    if (found && forward && FoundLen == 0 && Pos == start)
        StepPastEmptyMatch(Lines, Pos);
    return found;
}

} // namespace

bool FindInLines(const TSearchLines& Lines, TSearchOptions& Options, TSearchPos& Pos,
                 const TSysCharSet& Delimiters, Integer& FoundLen, std::unique_ptr<TPreparedLineSearch>* Prepared)
{
    const Integer count = Lines.GetCount();
    if (count == 0)
        return false;
    if (Options.GetFirstSearch() && Options.GetOrigin() == soEntireScope)
        Pos = Options.GetDirection() == sdForward ? TSearchPos{1, 0}
                                                  : TSearchPos{Integer(Lines.GetLine(count - 1).size()), count - 1};
    Options.SetFirstSearch(false);
    if (Options.GetRegularExpr())
        return FindMask(Lines, Options, Pos, Delimiters, FoundLen);
    const TLineSearchOptions flags = LineSearchFlags(Options);
    // Without Prepared, every call builds its search anew.
    if (!Prepared)
        return SearchInStrings(Options.GetTextToFind(), Lines, flags, Delimiters, Pos, FoundLen);
    // A search is rebuilt when there is none yet or when the text, the flags or the delimiters
    // differ from those it was made for.
    if (!*Prepared || !(*Prepared)->Serves(Options.GetTextToFind(), flags, Delimiters))
        *Prepared = std::make_unique<TPreparedLineSearch>(Options.GetTextToFind(), flags, Delimiters);
    return (*Prepared)->Search(Lines, Pos, FoundLen);
}

bool FindInLines(const TStrings& Lines, TSearchOptions& Options, TSearchPos& Pos, const TSysCharSet& Delimiters,
                 Integer& FoundLen)
{
    return FindInLines(TStringsSearchLines(Lines), Options, Pos, Delimiters, FoundLen);
}

// A backward replace-all's matches on one line, replaced as one run. A
// replacement changes nothing before its match, and a backward search goes
// on from the match's start: the next match is the last one before it in
// the line as it stands, unless a match could start short of the replaced
// match and read into its replacement (or, for whole words, read the
// replacement's first character as what follows it). The run looks for such
// a match in the few characters around each replaced match, as the line
// reads once it is replaced, and stops there, leaving it to the next search
// step; every other match is found in the line as it stands. Match by match,
// each replacement would move the rest of the line and each undo and redo
// move it back.
#include "foundation/line_search.h"
#include "textsource/find_in_lines.h"
#include "textsource/scoped_search_state.h"
#include "textsource/search_options.h"
#include "textsource/text_source.h"

#include <algorithm>

namespace {

// A search that reads one text, as line 0 and nothing before it: a look
// that finds nothing there does not go on through the lines above.
class TOnlyLine final : public TSearchLines {
public:
    explicit TOnlyLine(std::string_view Text) : Text(Text) {}
    Integer GetCount() const override { return 1; }
    std::string_view GetLine(Integer Index) const override { return Index == 0 ? Text : std::string_view(); }

private:
    std::string_view Text;
};

// The last match in Text starting before Before (characters), if any.
bool FindBefore(TPreparedLineSearch& Search, std::string_view Text, Integer Before, Integer& Start)
{
    if (Before <= 0)
        return false;
    // Columns count from 1 for the scan; backward it finds a start before the column.
    TSearchPos pos{Before, 0};
    Integer length = 0;
    if (!Search.Search(TOnlyLine(Text), pos, length) || pos.Y != 0 || pos.X < 1)
        return false;
    Start = pos.X - 1;
    return true;
}

} // namespace

// Backward, a run takes a plain search of the whole text, the line's
// record serving its matches (ServesBackward), for a text that holds no
// blank: a search cuts a line's trailing blanks, which cut no match that
// ends in another character, wherever the line ends.
bool TCustomMemoSource::RunsBackward(const TSearchOptions& Search) const
{
    const std::string& text = Search.GetTextToFind();
    return Search.GetDirection() == sdBackward && ServesBackward(Search) && !text.empty() &&
           std::none_of(text.begin(), text.end(), [](char C) { return Byte(C) <= Byte(' '); }) &&
           SearchRoom.RunSearch && SearchRoom.RunSearch->Serves(text, LineSearchFlags(Search), TabsRoom.DelimiterSet.Chars());
}

void TCustomMemoSource::ReplaceBackwardRun(const TMatch& First)
{
    const Integer line = First.Start.Line, found = First.Length;
    const std::string_view text = GetLineText(line);
    const std::string& replacement = GetSearchOptions()->GetReplaceWith();
    TPreparedLineSearch& search = *SearchRoom.RunSearch;
    std::vector<Integer>& starts = SearchRoom.RunStarts;
    starts.assign(1, First.Start.Column.Value);
    {
        THourGlass busy;
        // The line's characters from the last replaced match on, as they read
        // once it is replaced: as many as a match that starts before it reads.
        const std::size_t reach = std::size_t(found) + 1;
        std::string ahead = replacement, around;
        ahead.append(text.substr(std::size_t(starts.back() + found)));
        ahead.resize(std::min(ahead.size(), reach));
        for (;;) {
            const Integer at = starts.back(), from = std::max<Integer>(at - found, 0);
            around.assign(text.substr(std::size_t(from), std::size_t(at - from)));
            around.append(ahead);
            Integer start = 0;
            // A match that would read the replacement, or ends where it starts.
            if (FindBefore(search, around, at - from, start))
                break;
            if (!FindBefore(search, text, at - found, start))
                break;
            // Only the first characters between the two matches can be read.
            std::string next = replacement;
            next.append(text.substr(std::size_t(start + found), std::min(std::size_t(at - start - found), reach)));
            next.append(ahead);
            next.resize(std::min(next.size(), reach));
            ahead.swap(next);
            starts.push_back(start);
        }
    }
    // The text a run writes is built from its matches in the line's order.
    std::reverse(starts.begin(), starts.end());
    SearchRoom.RunLengths.assign(starts.size(), found);
    WriteRunText(line);
    const TSourceSearchRoom::TRunText run{starts.front(), starts.back() + found - starts.front(),
                                          SearchRoom.RunText};
    const Integer width = Integer(replacement.size());
    Integer before = Integer(text.size());
    // A replacement moves nothing before it: each match stands where it was found.
    for (std::size_t i = starts.size(); i-- > 0;) {
        const TMatch match{{TDisplayColumn(starts[i]), line}, found};
        const bool last = i + 1 == starts.size();
        const TSourceSearchRoom::TRunStep step{before, last ? &run : nullptr};
        if (!last)
            MarkFound(match);
        ReplaceMatch(match, true, &step);
        before += width - found;
    }
    RemeasureLine(line);
}

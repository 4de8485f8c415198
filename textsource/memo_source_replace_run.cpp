// A replace-all's matches on one line without a tab, replaced as one run:
// the matches are found in the line as it stands, its new text is written
// once, with the first match, each match then writes its records and moves
// the cursor and the marks as replacing it alone does, and the line is
// parsed and measured once, after the last. Match by match, each
// replacement would move the rest of the line, and a view measuring each
// edited line would parse and measure it again: a line with many matches
// would take time that grows with its length squared.
#include "textsource/scoped_search_state.h"
#include "textsource/search_options.h"
#include "textsource/source_search_lines.h"
#include "textsource/text_source.h"

// Found, a match the line's record joins (JoinsLineRecord), starts a run on
// a line whose colours are not document data; the matches after it on its
// line are joined as well.
bool TCustomMemoSource::RunsOnLine(const TMatch&) const
{
    return !StoresColors();
}

void TCustomMemoSource::ReplaceLineRun(const TMatch& First, TSourceSearchRoom::TLookAhead& Ahead)
{
    const Integer line = First.Start.Line, length = Integer(GetLineText(line).size());
    const Integer found = First.Length;
    const std::string& replacement = GetSearchOptions()->GetReplaceWith();
    const Integer grows = Integer(replacement.size()) - found;
    // The search goes on after each match, as it goes on after each
    // replacement; the match it finds on a later line (or that there is
    // none) is kept for the next step.
    std::vector<Integer>& starts = SearchRoom.RunStarts;
    starts.assign(1, First.Start.Column.Value);
    {
        THourGlass busy;
        for (;;) {
            // Columns count from 1 for the scan.
            TSearchPos pos{starts.back() + found + 1, line};
            Integer foundLength = 0;
            const bool more = SearchRoom.RunSearch->Search(TSourceSearchLines(*this), pos, foundLength);
            if (!more || pos.Y != line) {
                Ahead = {true, more, {{TDisplayColumn(pos.X - 1), pos.Y}, foundLength}};
                break;
            }
            starts.push_back(pos.X - 1);
        }
    }
    const std::string_view text = GetLineText(line);
    std::string& written = SearchRoom.RunText;
    written.assign(replacement);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const Integer between = starts[i - 1] + found;
        written.append(text.substr(std::size_t(between), std::size_t(starts[i] - between)));
        written.append(replacement);
    }
    const TSourceSearchRoom::TRunText run{starts.front(), starts.back() + found - starts.front(), written};
    Integer before = length;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const TMatch match{{TDisplayColumn(starts[i] + Integer(i) * grows), line}, found};
        const TSourceSearchRoom::TRunStep step{before, i == 0 ? &run : nullptr};
        MarkFound(match);
        ReplaceMatch(match, true, &step);
        before += grows;
    }
    // The line is parsed and measured once, as its last match leaves it.
    // The widest line's length comes out as match by match; of lines as
    // wide as each other, the one named the widest may be another.
    RemeasureLine(line);
}

// A replace-all's matches on one line, replaced as one run: the matches
// are found in the line as it stands, its new text is written once, with
// the first match, each match then writes its records and moves the cursor
// and the marks as replacing it alone does, and the line is parsed and
// measured once, after the last. Match by match, each replacement would
// move the rest of the line, a line with tabs would be expanded and walked
// again, and a view measuring each edited line would parse and measure it
// again: a line with many matches would take time that grows with its
// length squared.
#include "foundation/reg_expr.h"
#include "textsource/scoped_search_state.h"
#include "textsource/search_options.h"
#include "textsource/source_search_lines.h"
#include "textsource/tab_run_widths.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <optional>

namespace {

// One line as it is stored, for a search that stays on it: without a blank
// in the text searched for, a match in the stored line is one in the
// expanded line, character for character.
class TStoredLine final : public TSearchLines {
public:
    TStoredLine(Integer Line, std::string_view Text) : Line(Line), Text(Text) {}
    Integer GetCount() const override { return Line + 1; }
    std::string_view GetLine(Integer Index) const override { return Index == Line ? Text : std::string_view(); }

private:
    Integer Line;
    std::string_view Text;
};

} // namespace


// End: the search stays on the line, in its characters before End (the
// selection's part of it, or a mask's whole line), and the next step looks
// for the next match itself. A mask's matches may differ in length.
void TCustomMemoSource::ReplaceLineRun(const TMatch& First, TSourceSearchRoom::TLookAhead& Ahead, Integer End)
{
    const Integer line = First.Start.Line;
    const TSearchOptions& options = *GetSearchOptions();
    // The search goes on after each match, as it goes on after each
    // replacement; the match it finds on a later line (or that there is
    // none) is kept for the next step.
    std::vector<Integer>& starts = SearchRoom.RunStarts;
    std::vector<Integer>& lengths = SearchRoom.RunLengths;
    starts.assign(1, First.Start.Column.Value);
    lengths.assign(1, First.Length);
    {
        THourGlass busy;
        const std::string_view text = GetLineText(line);
        const TStoredLine part(line, text.substr(0, std::size_t(std::clamp<Integer>(End, 0, Integer(text.size())))));
        std::optional<TRegExpr> mask;
        if (options.GetRegularExpr())
            mask.emplace(options.GetTextToFind(), options.GetCaseSensitive());
        for (;;) {
            // Columns count from 1 for the scan.
            TSearchPos pos{starts.back() + lengths.back() + 1, line};
            Integer foundLength = 0;
            if (mask) {
                // A mask reads no character before where it starts, so the
                // replacements before it change none of its matches; an
                // empty match is left to the next step.
                if (!mask->Match(part.GetLine(line), pos, foundLength, true) || foundLength == 0)
                    break;
            } else if (End >= 0) {
                if (!SearchRoom.RunSearch->Search(part, pos, foundLength) || pos.Y != line)
                    break;
            } else if (const bool more = SearchRoom.RunSearch->Search(TSourceSearchLines(*this), pos, foundLength);
                       !more || pos.Y != line) {
                Ahead = {true, more, {{TDisplayColumn(pos.X - 1), pos.Y}, foundLength}};
                break;
            }
            starts.push_back(pos.X - 1);
            lengths.push_back(foundLength);
        }
    }
    WriteRunText(line);
    // Where colours are document data, the line's record serves only a
    // line whose colours cover its text (ServesLineRecord).
    const bool colored = StoresColors();
    if (colored)
        WriteRunColors(line);
    const Integer width = Integer(options.GetReplaceWith().size());
    const TSourceSearchRoom::TRunText run{starts.front(), starts.back() + lengths.back() - starts.front(),
                                          SearchRoom.RunText, colored ? &SearchRoom.RunColors : nullptr};
    Integer before = Integer(GetLineText(line).size()), moved = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const TMatch match{{TDisplayColumn(starts[i] + moved), line}, lengths[i]};
        const TSourceSearchRoom::TRunStep step{before, i == 0 ? &run : nullptr};
        if (i > 0)
            MarkFound(match);
        ReplaceMatch(match, true, &step);
        before += width - lengths[i];
        moved += width - lengths[i];
    }
    // The widest line's length comes out as match by match; of lines as
    // wide as each other, the one named the widest may be another.
    RemeasureLine(line);
}

// A mask's matches on a line a record serves are one run over the line,
// but not for whole words, whose test reads the character before a match.
bool TCustomMemoSource::RunsOnMask(const TSearchOptions& Search) const
{
    return Search.GetRegularExpr() && !Search.GetWholeWordsOnly() && Search.GetScope() == ssGlobal;
}

// Inside a stream selection of lines without a tab, a match the line's
// record joins starts a run over the rest of the line's selected part: the
// matches are found in the line as it stands, cut where the selection ends
// (as the selection's text is cut), and the selection's end moves with
// each replacement as it does match by match. A plain search is prepared
// for the run, as a search of the whole text prepares it.
bool TCustomMemoSource::RunsInSelection(const TSearchOptions& Search, const TMatch& Found)
{
    if (Search.GetScope() != ssSelectedText || Search.GetRegularExpr() || BlockRoom.SelectionType != stStream ||
        Found.Start.Line < BlockRoom.TopLeft.Line || Found.Start.Line > BlockRoom.BottomRight.Line ||
        LineHoldsTab(Found.Start.Line))
        return false;
    const TLineSearchOptions flags = LineSearchFlags(Search);
    const TSysCharSet& delimiters = TabsRoom.DelimiterSet.Chars();
    if (!SearchRoom.RunSearch || !SearchRoom.RunSearch->Serves(Search.GetTextToFind(), flags, delimiters))
        SearchRoom.RunSearch = std::make_unique<TPreparedLineSearch>(Search.GetTextToFind(), flags, delimiters);
    return true;
}

// The text a run writes over its line's characters from its first match to
// the end of its last (RunStarts and RunLengths, character indices): each
// match's replacement and the characters between them.
void TCustomMemoSource::WriteRunText(Integer Line)
{
    const std::string_view text = GetLineText(Line);
    const std::string& replacement = GetSearchOptions()->GetReplaceWith();
    const std::vector<Integer>& starts = SearchRoom.RunStarts;
    const std::vector<Integer>& lengths = SearchRoom.RunLengths;
    std::string& written = SearchRoom.RunText;
    written.assign(replacement);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        const Integer between = starts[i - 1] + lengths[i - 1];
        written.append(text.substr(std::size_t(between), std::size_t(starts[i] - between)));
        written.append(replacement);
    }
}

// The colours a run leaves on its line: each replacement takes the colour
// of its match's first character, as an insertion where the match began
// takes it (ReplaceMatch's default attribute), and the rest keep theirs.
void TCustomMemoSource::WriteRunColors(Integer Line)
{
    const std::string_view colors = GetLineItem(Line)->ColorString();
    const std::size_t width = GetSearchOptions()->GetReplaceWith().size();
    const std::vector<Integer>& starts = SearchRoom.RunStarts;
    const std::vector<Integer>& lengths = SearchRoom.RunLengths;
    std::string& written = SearchRoom.RunColors;
    written.assign(colors.substr(0, std::size_t(starts.front())));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t start = std::size_t(starts[i]);
        if (i > 0) {
            const std::size_t between = std::size_t(starts[i - 1] + lengths[i - 1]);
            written.append(colors.substr(between, start - between));
        }
        written.append(width, colors[start]);
    }
    written.append(colors.substr(std::size_t(starts.back() + lengths.back())));
}

// On a line with tabs a run starts at any match the search's move has
// placed (PlaceMatch), where the line's record would serve the match but
// for the tabs, and the text searched for holds no blank: no match then
// lies in a tab's expansion, nor stops matching when a replacement before
// it moves the tabs.
bool TCustomMemoSource::RunsOnTabLine(const TSearchOptions& Search, const TMatch& Found) const
{
    const Integer line = Found.Start.Line;
    return !StoresColors() && LineHoldsTab(line) && UndoRoom.AllowUndo && !UndoRoom.UndoSwapped &&
           UndoRoom.Absorb == TAbsorb::None && SearchRoom.ReplaceLevels > 0 && !Search.GetPromptOnReplace() &&
           Search.GetDirection() == sdForward && Found.Length > 0 && LineEditable(line) &&
           Search.GetTextToFind().find_first_of(" \t") == std::string::npos;
}

// The matches are found in the stored line; each one's display columns, and
// the line's display length before it, after its deletion and after its
// insertion, are worked out as the line's new text would show them
// (TTabRunWidths), before the text is written. The first match is replaced
// as a placed match is, starting the line's record; the others join it.
// The search goes on from the cursor after the run.
void TCustomMemoSource::ReplaceTabLineRun(const TMatch& First)
{
    const Integer line = First.Start.Line, found = First.Length;
    const std::string_view text = GetLineText(line);
    const std::string& replacement = GetSearchOptions()->GetReplaceWith();
    std::vector<Integer>& starts = SearchRoom.RunStarts;
    starts.assign(1, LineCharPos(line, First.Start.Column).Value);
    {
        THourGlass busy;
        const TStoredLine stored(line, text);
        for (;;) {
            TSearchPos pos{starts.back() + found + 1, line};
            Integer foundLength = 0;
            if (!SearchRoom.RunSearch->Search(stored, pos, foundLength) || pos.Y != line)
                break;
            starts.push_back(pos.X - 1);
        }
    }
    const TTabRunWidths widths(TabsRoom.TabRack, text);
    std::vector<TLineEditOp>& edits = SearchRoom.RunEdits;
    std::vector<Integer>& ends = SearchRoom.RunEnds;
    edits.clear();
    ends.clear();
    Integer column = First.Start.Column.Value;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t start = std::size_t(starts[i]), end = start + std::size_t(found);
        if (i > 0) {
            const std::size_t last = std::size_t(starts[i - 1] + found);
            column = widths.Walk(text.substr(last, start - last), ends.back());
        }
        const Integer after = widths.Walk(replacement, column);
        const Integer before = widths.LengthFrom(start, column), deleted = widths.LengthFrom(end, column),
                      inserted = widths.LengthFrom(end, after);
        edits.push_back({column, before - deleted, after - column, found, inserted - deleted});
        ends.push_back(after);
    }
    // The line's length as it stands, and after each match.
    Integer before = widths.LengthFrom(std::size_t(starts.front()), edits.front().Column);
    SearchRoom.RunLengths.assign(starts.size(), found);
    WriteRunText(line);
    const TSourceSearchRoom::TRunText run{starts.front(), starts.back() + found - starts.front(),
                                          SearchRoom.RunText};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const TMatch match{{TDisplayColumn(edits[i].Column), line}, found};
        const TSourceSearchRoom::TRunStep step{before, i == 0 ? &run : nullptr, &edits[i], ends[i]};
        if (i > 0)
            MarkFound(match);
        ReplaceMatch(match, i > 0, &step);
        before += edits[i].Grew - edits[i].Deleted;
    }
    RemeasureLine(line);
}

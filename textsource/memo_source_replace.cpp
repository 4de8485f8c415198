// Replacing in a text source: a replace run replaces the next match,
// prompting or not, or every match as one undoable update.
#include "platform/classes/format.h"
#include "platform/classes/message_dialog.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/first_failure.h"
#include "textsource/find_in_lines.h"
#include "textsource/scoped_search_state.h"
#include "textsource/scoped_value.h"
#include "textsource/search_options.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"
#include "textsource/text_consts.h"
#include "textsource/text_source.h"
#include "textsource/undo_line_edit.h"

#include <optional>
#include <utility>

namespace {

// How many stored characters a match of display columns [Start, End) covers
// from its start. A match that starts inside a tab's expansion begins at the
// tab once the deletion has split it into blanks and a shorter tab; a tab
// whose expansion reaches past the match's end stays, so nothing after the
// match is ever deleted.
Integer MatchedChars(const TTabStops& Tabs, std::string_view Text, TDisplayColumn Start, TDisplayColumn End)
{
    TDisplayColumn tabStart, tabEnd;
    Integer last = Tabs.DisplayPosToCharPos(Text, End).Value;
    if (Tabs.TabExpansionAt(Text, End, tabStart, tabEnd) && tabStart != End)
        --last;
    Integer first = Tabs.DisplayPosToCharPos(Text, Start).Value;
    if (Tabs.TabExpansionAt(Text, Start, tabStart, tabEnd) && tabStart != Start)
        --first;
    return std::max(last - first, 0);
}

// Whether display columns [Start, End) show a character other than a tab.
bool ShowsText(const TTabStops& Tabs, std::string_view Text, TDisplayColumn Start, TDisplayColumn End)
{
    Integer column = 0;
    for (const char c : Text) {
        if (column >= End.Value)
            return false;
        if (c != '\t' && column >= Start.Value)
            return true;
        column = c == '\t' ? Tabs.NextStop(TDisplayColumn(column)).Value : column + 1;
    }
    return false;
}

// A match on a line with a tab that shows only what tabs show, the blanks
// of their expansions, is no match of the text: a tab is kept as a tab,
// neither asked about nor replaced (nor split into blanks), and the run goes
// on after it.
bool InTabBlanks(const TCustomMemoSource& Source, const TSourceSearchRoom::TMatch& Found)
{
    return Found.Length > 0 && !ShowsText(Source.GetTabRack(), Source.GetLineText(Found.Start.Line),
                                          Found.Start.Column, TDisplayColumn(Found.Start.Column.Value + Found.Length));
}

} // namespace

bool TCustomMemoSource::ReplaceText()
{
    TSearchOptions& options = *GetSearchOptions();
    options.SetFirstSearch(true);
    options.SetInReplace(true);
    options.SetShowNotFound(true);
    return ReplaceRun();
}

bool TCustomMemoSource::ReplaceRun()
{
    SearchRoom.ReplacedCount = 0;
    if (ReadOnly)
        return false;
    TSearchOptions& options = *GetSearchOptions();
    {
        const TScopedValue held(SearchRoom.RunOptions, &options);
        // The next search starts where the cursor stands: moved off a match
        // in a tab's blanks onto the tab's start, it would find that match
        // again and again.
        const TScopedValue exact(ExactCursor, true);
        const TCleanupOnThrow close([this] {
            SearchRoom.RunSearch.reset();
            if (StoresColors())
                ColorRoom.DefaultAttribute = -1;
            CloseReplaceLevels();
        });
        TScopedRaise skip(BlockRoom.SkipClearSelection);
        DoBeforeFindReplace(true);
        if (options.GetReplaceAll()) {
            ReplaceAllMatches();
        } else {
            const bool more = ReplaceOne();
            options.SetShowNotFound(false);
            if (more && options.GetReplaceAll())
                ReplaceAllMatches();
        }
    }
    SearchRoom.RunSearch.reset();
    if (StoresColors())
        ColorRoom.DefaultAttribute = -1;
    // The run over, a cursor left inside a tab's expansion goes to one of its ends.
    if (Options.Contains(soCursorAlwaysOnTabs))
        MoveCursor(0, 0);
    return SearchRoom.ReplacedCount > 0;
}

void TCustomMemoSource::ReplaceAllMatches()
{
    TSearchOptions& options = *GetSearchOptions();
    std::optional<THourGlass> busy;
    if (!options.GetPromptOnReplace()) {
        BeginUpdate(ChangeCode::Replace);
        ++SearchRoom.ReplaceLevels;
        busy.emplace();
    }
    // Only a replace-all that finds nothing at all reports it.
    bool more = ReplaceOne();
    options.SetShowNotFound(false);
    TSourceSearchRoom::TLookAhead ahead;
    while (more) {
        if (ScansOnUnseen(options)) {
            more = ReplaceNextUnseen(options, ahead);
        } else {
            ahead = {};
            more = ReplaceOne();
        }
    }
    if (!options.GetPromptOnReplace()) {
        SearchRoom.FoundRect = {};
        CloseReplaceLevels();
    }
}

// Only the levels the replace run opened: a caller's own update stays open.
// Each is closed whatever a view does with the notice; the first failure is
// raised after.
void TCustomMemoSource::CloseReplaceLevels()
{
    TFirstFailure failure;
    for (; SearchRoom.ReplaceLevels > 0; --SearchRoom.ReplaceLevels)
        failure.Run([this] { EndUpdate(); });
    failure.Raise();
}

// Inside a replace-all that asks nothing, nobody sees the cursor between
// two matches: where the line's record takes the move (JoinsLineRecord), the
// cursor goes straight to a match's start (forward, instead of to its end
// and back), and the found text, where it is selected, is selected there
// (ReplaceMatch). Backward, only where the line's record serves the matches.
bool TCustomMemoSource::ReplacesUnseen(const TSearchOptions& Search) const
{
    return SearchRoom.ReplaceLevels > 0 && !Search.GetPromptOnReplace() && Search.GetReplaceAll() &&
           (Search.GetDirection() == sdForward || ServesBackward(Search));
}

// After the first match of such a replace-all, a plain search of the whole
// text that no handler watches before each step (OnBeforeFindReplace) is
// the run's prepared scan going on from the cursor: the search step's
// set-up would only do again what the run has done (the update, the first
// search's start, the checks of the scope and the options). Whole words
// alike: the text searched for then holds no delimiter, so no match starts
// where the one before it ended, and the word test of a later match reads
// the same neighbours whether the matches before it are replaced or not.
bool TCustomMemoSource::ScansOnUnseen(const TSearchOptions& Search) const
{
    return !ReadOnly && ReplacesUnseen(Search) && Search.GetDirection() == sdForward &&
           !OnBeforeFindReplace.Assigned() && !Search.GetFirstSearch() &&
           !Search.GetShowNotFound() && Search.GetScope() == ssGlobal && !Search.GetRegularExpr() &&
           SearchRoom.RunSearch &&
           SearchRoom.RunSearch->Serves(Search.GetTextToFind(), LineSearchFlags(Search), TabsRoom.DelimiterSet.Chars());
}

// What ReplaceOne does on that path, the search step being the scan alone,
// or the match a line's run found after its last (Ahead).
bool TCustomMemoSource::ReplaceNextUnseen(const TSearchOptions& Search, TSourceSearchRoom::TLookAhead& Ahead)
{
    TMatch found;
    if (Ahead.Looked) {
        const TSourceSearchRoom::TLookAhead ahead = std::exchange(Ahead, {});
        if (!ahead.Found)
            return false;
        found = ahead.Match;
    } else {
        // Columns count from 1 for the scan.
        TSearchPos pos{Cursor.Column.Value + 1, Cursor.Line};
        {
            THourGlass busy;
            if (!SearchRoom.RunSearch->Search(TSourceSearchLines(*this), pos, found.Length))
                return false;
        }
        found.Start = {TDisplayColumn(pos.X - 1), pos.Y};
    }
    MarkFound(found);
    const bool joined = JoinsLineRecord(Search, found);
    // A line's first match is replaced alone, as most lines have one; a
    // second, on the line where the cursor was left, starts a run over the
    // rest of its matches. On a line with tabs, where replacing a match
    // alone walks the whole line, the first match starts the run.
    if (found.Start.Line == Cursor.Line && joined) {
        ReplaceLineRun(found, Ahead);
        return true;
    }
    if (!joined && RunsOnTabLine(Search, found)) {
        PlaceMatch(found);
        ReplaceTabLineRun(found);
        return true;
    }
    if (!joined)
        PlaceMatch(found);
    ReplaceMatch(found, joined);
    return true;
}

bool TCustomMemoSource::ReplaceOne()
{
    TSearchOptions& options = *GetSearchOptions();
    TMatch found;
    if (ReadOnly)
        return false;
    if (ReplacesUnseen(options)) {
        if (!SearchStep(found, false))
            return false;
        const bool joined = JoinsLineRecord(options, found);
        // A second match on the cursor's line starts a run over the rest
        // of the line, as on the scan's path (ReplaceNextUnseen), where no
        // handler watches each search step.
        const bool runs = found.Start.Line == Cursor.Line && joined && !OnBeforeFindReplace.Assigned();
        if (runs && RunsBackward(options)) {
            ReplaceBackwardRun(found);
            return true;
        }
        if (runs && (RunsOnMask(options) || RunsInSelection(options, found))) {
            TSourceSearchRoom::TLookAhead none;
            const bool cut = options.GetScope() == ssSelectedText && found.Start.Line == BlockRoom.BottomRight.Line;
            ReplaceLineRun(found, none, cut ? BlockRoom.BottomRight.Column.Value : MaxInt);
            return true;
        }
        if (!joined)
            PlaceMatch(found);
        ReplaceMatch(found, joined);
        return true;
    }
    if (!SearchStep(found))
        return false;
    if (options.GetPromptOnReplace() && !(LineHoldsTab(found.Start.Line) && InTabBlanks(*this, found))) {
        const int answer = MessageDlg(Format(TextConsts::SReplaceOccurence, {options.GetDisplayTextToFind()}),
                                      mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel, mbAll}, 0);
        if (answer == mrNo)
            return true;
        if (answer == mrAll) {
            options.SetPromptOnReplace(false);
            options.SetReplaceAll(true);
            BeginUpdate(ChangeCode::Replace);
            ++SearchRoom.ReplaceLevels;
        } else if (answer != mrYes) {
            return false;
        }
    }
    ReplaceMatch(found);
    return true;
}

// Joined: the cursor has not been moved to the match, and the line's record
// takes that move (JoinsLineRecord). Step: the match is one of a line's run
// (ReplaceLineRun), which writes the line's text at its first match.
void TCustomMemoSource::ReplaceMatch(const TMatch& Found, bool Joined, const TSourceSearchRoom::TRunStep* Step)
{
    const Integer line = Found.Start.Line;
    // A match in the blanks that pad a column block beyond the line's end,
    // or in those a tab shows, holds no text to replace. A joined match lies
    // in its line's text, which holds no tab.
    const bool tabbed = !Joined && LineHoldsTab(line);
    if (!Joined && (Found.Start.Column.Value >= DisplayLength(line) || (tabbed && InTabBlanks(*this, Found))))
        return;
    const TSearchOptions& options = *GetSearchOptions();
    const bool forward = options.GetDirection() == sdForward;
    const std::string& replacement = options.GetReplaceWith();
    struct TRestore {
        bool& Flag;
        bool Was;
        ~TRestore() { Flag = Was; }
    } manual{ManualPosition, std::exchange(ManualPosition, true)};
    TMemoUpdate update(*this, ChangeCode::Replace);
    // Joined, the match was not placed: its text is selected as placing it
    // selects it (PlaceMatch), for the replacement to move the selection.
    if (Joined && Options.Contains(soSelectFoundText) && (!HasSelection() || options.GetScope() == ssGlobal))
        SetSelection(stStream, Found.Start, {TDisplayColumn(Found.Start.Column.Value + Found.Length), line});
    // Without a tab a column is a character index.
    const Integer count = tabbed ? MatchedChars(TabsRoom.TabRack, GetLineText(line), Found.Start.Column,
                                                TDisplayColumn(Found.Start.Column.Value + Found.Length))
                                 : std::max(Found.Length, 0);
    if (forward && StoresColors()) {
        const std::string_view colors = GetLineItem(line)->ColorString();
        const Integer at = LineCharPos(line, Found.Start.Column).Value - (Found.Length == 0 ? 1 : 0);
        if (at >= 0 && at < Integer(colors.size()))
            ColorRoom.DefaultAttribute = Byte(colors[std::size_t(at)]);
    }
    // Inside a replace-all the primitives' records go into one per line.
    // A run on a line with tabs has checked what its record needs.
    bool asLine = true;
    if (Joined)
        JoinLineRecord(line);
    else
        asLine = (Step ? &StartLineRecord(line) : LineEditRecord(options, line, count)) != nullptr;
    // Once the line's record holds the text to put back.
    if (Step && Step->Write) {
        Store().ReplaceChars(line, std::size_t(Step->Write->Start), std::size_t(Step->Write->Span),
                             Step->Write->Text);
        if (Step->Write->Colors)
            Store().SetColors(line, *Step->Write->Colors);
    }
    {
        const TScopedValue absorb(UndoRoom.Absorb, asLine ? TAbsorb::Weigh : UndoRoom.Absorb);
        {
            // Joined, the move back from the match's end weighs as it would
            // have; backward the search's move ends at the match's start.
            if (Joined && forward)
                UndoRoom.WeighAbsorbed(1);
            const TScopedValue drop(UndoRoom.Absorb, Joined ? TAbsorb::Drop : UndoRoom.Absorb);
            // Along a line with tabs, to a character's start: the move only
            // weighs, and no rule of the cursor's holds it elsewhere.
            if (Joined && Step && Step->Tabbed)
                Cursor = Found.Start;
            else
                SetCursorPos(Found.Start);
        }
        const Integer column = Cursor.Column.Value,
                      before = Step ? Step->Before : Integer(GetLineText(line).size());
        const bool inPlace = asLine && (Step ? Cursor.Line == line && column < before : CanReplaceInPlace(line, before));
        Integer after = before - std::min(count, before - column);
        if (inPlace) {
            ReplaceCharsAt(count, replacement, before, Step);
        } else {
            DeleteChars(count);
            after = Integer(GetLineText(line).size());
        }
        if (!replacement.empty()) {
            if (!inPlace)
                InsertText(replacement);
            if (forward && Joined && inPlace && Cursor == Found.Start) {
                // Along a line without a tab, to a column the line has: the
                // move only weighs, and nobody follows it.
                UndoRoom.WeighAbsorbed(1);
                Cursor.Column.Value = Step && Step->Tabbed ? Step->After
                                                           : Cursor.Column.Value + Integer(replacement.size());
            } else if (forward) {
                SetCursorPos({ColumnAfter(line, Found.Start.Column, replacement.size()), line});
            }
        }
        // In place, the line is the replacement longer.
        if (asLine && Step && Step->Tabbed)
            AddLineEditOp(UndoRoom.CurrentUndo(), *Step->Tabbed);
        else if (asLine)
            AddLineEditOp(UndoRoom.CurrentUndo(),
                          {column, before - after,
                           inPlace ? Integer(replacement.size()) : Integer(GetLineText(line).size()) - after});
    }
    ++SearchRoom.ReplacedCount;
    update.Close();
}

// Where a line record serves the match, an uncoloured line that is not the
// widest and is measured by its text takes the deletion and the insertion
// as one edit (ReplaceCharsAt), with the cursor on text to delete, short of
// the line's Length.
bool TCustomMemoSource::CanReplaceInPlace(Integer Line, Integer Length) const
{
    return !StoresColors() && !OnGetLineHeight.Assigned() && !(LongestLineRoom.NeedMaxLineLength && LongestLineRoom.MaxLineIndex == Line) &&
           Cursor.Line == Line && Cursor.Column.Value < Length;
}

// What DeleteChars(Count) and then InsertText(With) at the cursor do on
// such a line, of Before characters, whose text and the replacement hold no
// tab, the records they write being absorbed into the line's own: the text
// changes once and the line is marked and measured once. Step: the match is
// one of a line's run, which has written the text already and marks,
// parses and measures the line once, after its last match; on a line with
// tabs, the run has worked out how far the insertion moves what follows.
void TCustomMemoSource::ReplaceCharsAt(Integer Count, std::string_view With, Integer Before,
                                       const TSourceSearchRoom::TRunStep* Step)
{
    const TTextPos at = Cursor;
    const Integer cl = at.Line, column = at.Column.Value;
    const Integer n = std::min(Count, Before - column);
    const Integer m = Integer(With.size());
    const Integer moved = Step && Step->Tabbed ? Step->Tabbed->Grew : m;
    if (!Step)
        Store().ReplaceChars(cl, std::size_t(column), std::size_t(n), With);
    NewUndoRecord(ukDelete);
    MarkRoom.Bookmarks.ShiftForDelete(cl, column, n);
    InsertedLength = With.find('\t') != std::string_view::npos ? moved : m;
    if (m > 0) {
        NewUndoRecord(ukInsert);
        MarkRoom.Bookmarks.ShiftForInsert(cl, column, moved);
    }
    // Each position moves for the deletion and then for the insertion, in one pass.
    ForEachShiftedPosition([&](TTextPos& P, bool IsTopLeft) {
        ShiftPosition(P, IsTopLeft, TShiftKind::skDelete, at, n);
        if (m > 0)
            ShiftPosition(P, IsTopLeft, TShiftKind::skInsert, at, moved);
    });
    if (Step)
        return;
    MarkTextChanged(cl, cl);
    ReparseEditedLine(cl);
    // Measured by its text, which holds no tab.
    if (m > 0)
        UpdateMaxLineAfterInsert(cl, false, Before - n + m);
}

// The display column Count characters after the one at Column, no further
// than the line's end.
TDisplayColumn TCustomMemoSource::ColumnAfter(Integer Line, TDisplayColumn Column, std::size_t Count) const
{
    const std::string_view text = GetLineText(Line);
    const std::size_t end = std::min(std::size_t(LineCharPos(Line, Column).Value) + Count, text.size());
    if (!LineHoldsTab(Line))
        return TDisplayColumn(Integer(end));
    return TDisplayColumn(Integer(TabsRoom.TabRack.Expand(text.substr(0, end)).size()));
}

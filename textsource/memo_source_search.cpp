// Searching a text source: one search step from the cursor (or the scope's
// start) through the display lines or the selection, the commands that run
// it, and how search errors reach the user.
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/screen.h"
#include "textsource/find_in_lines.h"
#include "textsource/scoped_search_state.h"
#include "textsource/search_options.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"
#include "textsource/text_consts.h"
#include "textsource/text_source.h"

#include <algorithm>

// Saves the screen cursor and sets the hourglass only if it was not already showing, so a nested
// hourglass (a run's search inside a replace-all) changes nothing and only the outermost one puts
// the saved cursor back.
THourGlass::THourGlass() : Saved(Screen->GetCursor()), Changed(Saved != crHourGlass)
{
    if (Changed)
        Screen->SetCursor(crHourGlass);
}

THourGlass::~THourGlass()
{
    if (Changed)
        Screen->SetCursor(Saved);
}

TSearchOptions* TCustomMemoSource::GetSearchOptions() const
{
    // While a run's own options (RunOptions) are set, they are used in place of the global search
    // options.
    return SearchRoom.RunOptions ? SearchRoom.RunOptions : GlobalSearchOptions();
}

bool TCustomMemoSource::FindNext()
{
    TSearchOptions& options = *GetSearchOptions();
    // A first search lets FindMatch and SearchLines report a missing block or a cursor outside it.
    // Clearing InReplace makes SearchAgain repeat a find, not a replace.
    options.SetFirstSearch(true);
    options.SetInReplace(false);
    options.SetShowNotFound(true);
    TMatch found;
    return SearchStep(found);
}

bool TCustomMemoSource::SearchAgain()
{
    TSearchOptions& options = *GetSearchOptions();
    options.SetShowNotFound(true);
    // Without a selection, a repeated search cannot stay in selected text, so it falls back to the
    // whole text.
    if (!HasSelection())
        options.SetScope(ssGlobal);
    // Nothing has been searched yet, so there is nothing to repeat.
    if (options.GetFirstSearch())
        return false;
    if (options.GetInReplace())
        return ReplaceRun();
    TMatch found;
    return SearchStep(found);
}

void TCustomMemoSource::ToggleCaseSensitive()
{
    TSearchOptions& options = *GetSearchOptions();
    options.SetCaseSensitive(!options.GetCaseSensitive());
}

void TCustomMemoSource::ToggleRegularExpr()
{
    TSearchOptions& options = *GetSearchOptions();
    options.SetRegularExpr(!options.GetRegularExpr());
}

bool TCustomMemoSource::HandleSearchException(const Exception& Error)
{
    bool handled = false;
    // Handled stays false unless the handler sets it, and the caller then reports the error
    // itself.
    OnSearchException(this, Error, handled);
    return handled;
}

void TCustomMemoSource::DoBeforeFindReplace(bool IsReplace)
{
    OnBeforeFindReplace(this, IsReplace);
}

// The program may show the message its own way; otherwise the block errors
// are raised and the rest shown in an information box.
void TCustomMemoSource::ReportSearchError(const std::string& Message, bool Raise)
{
    Exception error(Message);
    if (HandleSearchException(error))
        return;
    if (Raise)
        throw error;
    MessageDlg(Message, mtInformation, TMsgDlgButtons{mbOK}, 0);
}

std::string_view TCustomMemoSource::GetSearchLine(Integer Line) const
{
    const TStringItem* item = LineStore.Item(Line);
    if (!item)
        return {};
    // A line without a tab is searched in its stored text. A line with one is read through
    // LineCopy, built with the tab rack.
    if (!TLineStore::HoldsTab(*item))
        return item->Text();
    return SearchRoom.LineCopy.Get(LineStore, Line, TabsRoom.TabRack);
}

bool TCustomMemoSource::SearchStep(TMatch& Found, bool Place)
{
    // The raise holds for the whole step, the before-find event included, and ends on return or
    // exception.
    TScopedRaise skip(BlockRoom.SkipClearSelection);
    DoBeforeFindReplace(false);
    return FindMatch(Found, Place);
}

// Without Place the match is only marked found: a replace-all that asks
// nothing moves the cursor to it itself.
bool TCustomMemoSource::FindMatch(TMatch& Found, bool Place)
{
    // A failed search leaves no stale length behind.
    Found.Length = 0;
    TSearchOptions& options = *GetSearchOptions();
    TScopedRaise skip(BlockRoom.SkipClearSelection);
    if (options.GetScope() == ssSelectedText && !HasSelection()) {
        // Only a first search raises the block error; a repeat just finds nothing.
        if (options.GetFirstSearch())
            ReportSearchError(TextConsts::SInvalidBlock, true);
        return false;
    }
    TMemoUpdate update(*this, ChangeCode::Search);
    // A text with a delimiter in it can never be one whole word.
    const std::string& text = options.GetTextToFind();
    // Whole-words is switched off in the options themselves, so later searches keep it off. For
    // example, "a b" with a blank as delimiter.
    if (options.GetWholeWordsOnly() && !options.GetRegularExpr() &&
        std::any_of(text.begin(), text.end(), [&](char C) { return TabsRoom.DelimiterSet.Contains(Byte(C)); }))
        options.SetWholeWordsOnly(false);
    const bool found = SearchLines(Found);
    if (found && Place)
        PlaceMatch(Found);
    else if (found)
        MarkFound(Found);
    update.Close();
    return found;
}

bool TCustomMemoSource::SearchLines(TMatch& Found)
{
    TSearchOptions& options = *GetSearchOptions();
    const bool inSelection = options.GetScope() == ssSelectedText;
    // A cursor at a selection corner counts as inside.
    if (inSelection && options.GetFirstSearch() && options.GetOrigin() == soFromCursor && !IsInSelection(Cursor) &&
        !IsAtSelectionCorner(Cursor)) {
        ReportSearchError(TextConsts::SCursorOutsideBlock, true);
        return false;
    }
    // The selection's lines count from its top, and its columns from its
    // left where a line starts at the selection's left edge.
    const auto fromLeft = [&](Integer RelativeLine) { return BlockRoom.SelectionType == stBlock || RelativeLine == 0; };
    TSearchPos pos{Cursor.Column.Value, Cursor.Line};
    if (inSelection) {
        pos.Y -= BlockRoom.TopLeft.Line;
        if (fromLeft(pos.Y))
            pos.X -= BlockRoom.TopLeft.Column.Value;
    }
    // Scan columns count from 1. Forward, the scan starts at the cursor's own character. Backward,
    // the unchanged 0-based column makes it look for a start before the cursor.
    if (options.GetDirection() == sdForward)
        ++pos.X;
    bool found = false;
    try {
        THourGlass busy;
        // A prepared search is kept in RunSearch only during a run; otherwise FindInLines is given
        // none.
        std::unique_ptr<TPreparedLineSearch>* prepared = SearchRoom.RunOptions ? &SearchRoom.RunSearch : nullptr;
        if (inSelection)
            found = FindInLines(TSelectionSearchLines(*SelectionStrings), options, pos, TabsRoom.DelimiterSet.Chars(),
                                Found.Length, prepared);
        else
            found = FindInLines(TSourceSearchLines(*this), options, pos, TabsRoom.DelimiterSet.Chars(), Found.Length,
                                prepared);
    } catch (const Exception& Error) {
        // A search error is shown as information unless the handler takes it, and the step finds
        // nothing.
        if (!HandleSearchException(Error))
            MessageDlg(Error.GetMessage(), mtInformation, TMsgDlgButtons{mbOK}, 0);
        return false;
    }
    if (!found) {
        // Not-found is reported without raising, and only when ShowNotFound is set.
        if (options.GetShowNotFound())
            ReportSearchError(Format(TextConsts::SSearchNotFound, {options.GetDisplayTextToFind()}), false);
        return false;
    }
    if (inSelection) {
        if (fromLeft(pos.Y))
            pos.X += BlockRoom.TopLeft.Column.Value;
        pos.Y += BlockRoom.TopLeft.Line;
    }
    // Back to 0-based columns; a column of 0 stays 0.
    if (pos.X > 0)
        --pos.X;
    Found.Start = {TDisplayColumn(pos.X), pos.Y};
    return true;
}

void TCustomMemoSource::MarkFound(const TMatch& Found)
{
    // The found rectangle covers one line, from the match's start to start plus length.
    SearchRoom.FoundRect = {Found.Start.Column.Value, Found.Start.Line, Found.Start.Column.Value + Found.Length,
                            Found.Start.Line + 1};
}

void TCustomMemoSource::PlaceMatch(const TMatch& Found)
{
    const TSearchOptions& options = *GetSearchOptions();
    const TTextPos end{TDisplayColumn(Found.Start.Column.Value + Found.Length), Found.Start.Line};
    MarkFound(Found);
    // A search inside a selection leaves that selection in place; the found text is selected only
    // when there is no selection or the scope is global.
    if (Options.Contains(soSelectFoundText) && (!HasSelection() || options.GetScope() == ssGlobal))
        SetSelection(stStream, Found.Start, end);
    // Forward, the cursor goes after the match and backward to its start, so the next step moves
    // past it.
    SetCursorPos(options.GetDirection() == sdForward ? end : Found.Start);
}

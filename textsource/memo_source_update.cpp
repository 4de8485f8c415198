/*
 * Brackets every change to a memo source in a counted update. The outermost BeginUpdate snapshots
 * the line count, cursor, selection, found match and modified flag, and nested calls only raise
 * the count. The last EndUpdate compares the source against that snapshot, sets the state bits,
 * widens the changed line range and notifies the views once. TMemoUpdate ties an update to a
 * scope: Close ends it normally, and the destructor ends it when an exception unwinds. A safe
 * update also saves the selection and cursor and puts them back just before the last EndUpdate, so
 * whatever the update did to them is not reported.
 */
#include "textsource/text_source.h"

#include <algorithm>

// Opens the update at once, so a nested TMemoUpdate only raises the count and the outermost one's
// snapshot stays in force.
TMemoUpdate::TMemoUpdate(TCustomMemoSource& Source, Integer Code, bool Safe) : Source(&Source)
{
    if (Safe)
        Source.BeginSafeUpdate(Code);
    else
        Source.BeginUpdate(Code);
}

TMemoUpdate::~TMemoUpdate()
{
    if (!Source)
        return;
    // Only reached without Close() when an exception unwinds: the update is
    // closed, and a failing notice must not replace the one in flight.
    try {
        Source->EndUpdate();
    } catch (...) {
    }
}

void TMemoUpdate::Close()
{
    // Source is nulled before EndUpdate runs, so if EndUpdate throws here the destructor will not
    // try to end the update a second time.
    if (TCustomMemoSource* source = std::exchange(Source, nullptr))
        source->EndUpdate();
}

void TCustomMemoSource::BeginUpdate(Integer Code)
{
    // In a nested update only the count grows, so EndUpdate compares against the state from before
    // the whole group.
    if (UpdateRoom.UpdateCount > 0) {
        ++UpdateRoom.UpdateCount;
        return;
    }
    UpdateRoom.OldLineCount = GetLineCount();
    UpdateRoom.UpdateState = {};
    // The match is moved aside and cleared, so it survives the update only if something sets it
    // again; ReportFoundTextChange compares the two.
    SearchRoom.OldFoundRect = SearchRoom.FoundRect;
    SearchRoom.FoundRect = {};
    // The range starts inverted (first above last) until the first MarkChanged call.
    UpdateRoom.FirstChangedLine = MaxInt;
    UpdateRoom.LastChangedLine = -MaxInt;
    ColorRoom.ParseChangedLine = -1;
    UpdateRoom.ChangeCode = Code;
    UpdateRoom.OldModified = Modified;
    UpdateRoom.OldTopLeft = BlockRoom.TopLeft;
    UpdateRoom.OldBottomRight = BlockRoom.BottomRight;
    UpdateRoom.OldSelectionType = BlockRoom.SelectionType;
    UpdateRoom.OldCursor = Cursor;
    UndoRoom.FirstRecord = true;
    UpdateRoom.UpdateCount = 1;
    ClearTempHighlight();
}

void TCustomMemoSource::BeginSafeUpdate(Integer Code)
{
    // Saves only at the outermost level. A safe update nested in a normal one saves nothing and
    // leaves SafeUpdate unset.
    if (UpdateRoom.UpdateCount == 0) {
        UpdateRoom.SavedSelectionType = BlockRoom.SelectionType;
        UpdateRoom.SavedTopLeft = BlockRoom.TopLeft;
        UpdateRoom.SavedBottomRight = BlockRoom.BottomRight;
        UpdateRoom.SavedCursor = Cursor;
        UpdateRoom.SafeUpdate = true;
    }
    BeginUpdate(Code);
}

void TCustomMemoSource::RestoreSafeUpdate()
{
    BlockRoom.SelectionType = UpdateRoom.SavedSelectionType;
    BlockRoom.TopLeft = UpdateRoom.SavedTopLeft;
    BlockRoom.BottomRight = UpdateRoom.SavedBottomRight;
    Cursor = UpdateRoom.SavedCursor;
    UpdateRoom.SafeUpdate = false;
}

void TCustomMemoSource::ReportSelectionChange()
{
    TSourceBlockRoom& now = BlockRoom;
    const TSourceUpdateRoom& was = UpdateRoom;
    const bool typeChanged = now.SelectionType != was.OldSelectionType;
    const bool topMoved = now.TopLeft != was.OldTopLeft;
    const bool bottomMoved = now.BottomRight != was.OldBottomRight;
    const auto markWhole = [&] {
        MarkChanged(std::min(was.OldTopLeft.Line, now.TopLeft.Line),
                    std::max(was.OldBottomRight.Line, now.BottomRight.Line));
    };
    if (typeChanged || (now.SelectionType != stNone && (topMoved || bottomMoved))) {
        UpdateRoom.UpdateState.Include(msRepaintLines);
        const bool sameColumns =
            now.TopLeft.Column == was.OldTopLeft.Column && now.BottomRight.Column == was.OldBottomRight.Column;
        if (typeChanged || (now.SelectionType == stBlock && !sameColumns))
            return markWhole();
        if (topMoved)
            MarkChanged(std::min(was.OldTopLeft.Line, now.TopLeft.Line),
                        std::max(was.OldTopLeft.Line, now.TopLeft.Line));
        if (bottomMoved)
            MarkChanged(std::min(was.OldBottomRight.Line, now.BottomRight.Line),
                        std::max(was.OldBottomRight.Line, now.BottomRight.Line));
        return;
    }
    // The cursor moved but the selection did not, so a non-persistent selection is dropped unless
    // SkipClearSelection holds it.
    if (now.SelectionType != stNone && !Options.Contains(soPersistentBlocks) &&
        was.UpdateState.Contains(msCursorMoved) && now.SkipClearSelection == 0) {
        now.SelectionType = stNone;
        UpdateRoom.UpdateState.Include(msRepaintLines);
        markWhole();
    }
}

// The match's lines are repainted, the old one's when it went, both when it
// moved; Bottom is the line after the match, so one extra line is included.
void TCustomMemoSource::ReportFoundTextChange()
{
    const TRect& found = SearchRoom.FoundRect;
    const TRect& old = SearchRoom.OldFoundRect;
    if (found == old)
        return;
    UpdateRoom.UpdateState.Include(msFoundText);
    const bool isSet = found.Bottom > found.Top;
    const bool wasSet = old.Bottom > old.Top;
    if (isSet && wasSet)
        MarkChanged(std::min(found.Top, old.Top), std::max(found.Bottom, old.Bottom));
    else if (isSet || wasSet)
        MarkChanged((isSet ? found : old).Top, (isSet ? found : old).Bottom);
}

void TCustomMemoSource::EndUpdate()
{
    // The restore runs before the count drops. The saved values were taken together with the Old
    // ones, so a restored cursor and selection report no movement.
    if (UpdateRoom.SafeUpdate && UpdateRoom.UpdateCount == 1)
        RestoreSafeUpdate();
    // An EndUpdate without a matching begin does nothing.
    if (UpdateRoom.UpdateCount == 0 || --UpdateRoom.UpdateCount > 0)
        return;
    // A bookmark jump counts as a move even when the cursor lands where it was.
    if (Cursor != UpdateRoom.OldCursor || GotoBookmarkFlag)
        UpdateRoom.UpdateState.Include(msCursorMoved);
    // An empty selection becomes stNone here, before ReportSelectionChange, so that change is
    // reported as a type change.
    if (BlockRoom.SelectionIsEmpty())
        BlockRoom.SelectionType = stNone;
    // Moving or editing outside an undo or redo invalidates the redo list.
    if ((UpdateRoom.UpdateState.Contains(msCursorMoved) || UpdateRoom.UpdateState.Contains(msTextChanged)) &&
        !UpdateRoom.UpdateState.Contains(msUndoRedo))
        ClearRedo();
    // This needs msCursorMoved, which is set above, to decide whether to drop the selection.
    ReportSelectionChange();
    ReportFoundTextChange();
    if (GetLineCount() != UpdateRoom.OldLineCount)
        UpdateRoom.UpdateState.Include(msLineCount);
    // Colouring restarts from the first changed line.
    if (UpdateRoom.UpdateState.Contains(msTextChanged)) {
        Modified = true;
        ColorRoom.FirstUnparsedLine = std::min(ColorRoom.FirstUnparsedLine, UpdateRoom.FirstChangedLine);
    }
    // This comes after the text check, so a full reparse overrides the range with 0..MaxInt.
    if (UpdateRoom.UpdateState.Contains(msReparseAll)) {
        ColorRoom.FirstUnparsedLine = 0;
        UpdateRoom.FirstChangedLine = 0;
        UpdateRoom.LastChangedLine = MaxInt;
    }
    // Modified is set above on a text change, so the first edit reports msModified.
    if (Modified != UpdateRoom.OldModified)
        UpdateRoom.UpdateState.Include(msModified);
    // A marked range with no state bit notifies nobody.
    if (!UpdateRoom.UpdateState.Empty())
        NotifyViews(UpdateRoom.FirstChangedLine, UpdateRoom.LastChangedLine);
}

void TCustomMemoSource::NotifyViews(Integer FirstLine, Integer LastLine)
{
    Notifiers->Notify(this, FirstLine, LastLine);
}

void TCustomMemoSource::MarkChanged(Integer First, Integer Last)
{
    UpdateRoom.MarkChanged(First, Last);
}

void TCustomMemoSource::MarkTextChanged(Integer First, Integer Last)
{
    MarkChanged(First, Last);
    UpdateRoom.UpdateState.Include(msTextChanged);
}

void TCustomMemoSource::AddNotifier(bool Refresh, const TNotifierProc& Handler)
{
    Notifiers->Add(Handler);
    // A component handler is registered for free notification.
    if (auto* component = dynamic_cast<TComponent*>(Handler.Object()))
        FreeNotification(component);
    if (!Refresh)
        return;
    // Closed with Close rather than by the destructor, so a failure in EndUpdate reaches the
    // caller. The states are assigned rather than included, which replaces every earlier bit.
    TMemoUpdate update(*this, ChangeCode::AddNotifier);
    MarkChanged(0, MaxInt);
    UpdateRoom.UpdateState = FullRefreshStates;
    update.Close();
}

void TCustomMemoSource::RemoveNotifier(const TNotifierProc& Handler)
{
    // Notifiers is tested first because it can be null here.
    if (Notifiers)
        Notifiers->Remove(Handler);
}

void TCustomMemoSource::ClearUndoLists() noexcept
{
    ClearUndo();
    ClearRedo();
}

// Clearing the saved values too means an enclosing safe update restores the dropped state, not the
// old selection.
void TCustomMemoSource::DropSelectionAndCursor()
{
    PlaceSelection(stNone, {}, {});
    Cursor = {};
    UpdateRoom.SavedSelectionType = stNone;
    UpdateRoom.SavedCursor = {};
}

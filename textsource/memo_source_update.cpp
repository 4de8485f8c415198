#include "textsource/text_source.h"

#include <algorithm>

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
    if (TCustomMemoSource* source = std::exchange(Source, nullptr))
        source->EndUpdate();
}

void TCustomMemoSource::BeginUpdate(Integer Code)
{
    if (UpdateRoom.UpdateCount > 0) {
        ++UpdateRoom.UpdateCount;
        return;
    }
    UpdateRoom.OldLineCount = GetLineCount();
    UpdateRoom.UpdateState = {};
    SearchRoom.OldFoundRect = SearchRoom.FoundRect;
    SearchRoom.FoundRect = {};
    UpdateRoom.FirstChangedLine = MaxInt;
    UpdateRoom.LastChangedLine = -MaxInt;
    ParseChangedLine = -1;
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
    const bool typeChanged = BlockRoom.SelectionType != UpdateRoom.OldSelectionType;
    const bool topMoved = BlockRoom.TopLeft != UpdateRoom.OldTopLeft;
    const bool bottomMoved = BlockRoom.BottomRight != UpdateRoom.OldBottomRight;
    const auto markWhole = [&] {
        MarkChanged(std::min(UpdateRoom.OldTopLeft.Line, BlockRoom.TopLeft.Line), std::max(UpdateRoom.OldBottomRight.Line, BlockRoom.BottomRight.Line));
    };
    if (typeChanged || (BlockRoom.SelectionType != stNone && (topMoved || bottomMoved))) {
        UpdateRoom.UpdateState.Include(msRepaintLines);
        const bool sameColumns =
            BlockRoom.TopLeft.Column == UpdateRoom.OldTopLeft.Column && BlockRoom.BottomRight.Column == UpdateRoom.OldBottomRight.Column;
        if (typeChanged || (BlockRoom.SelectionType == stBlock && !sameColumns))
            return markWhole();
        if (topMoved)
            MarkChanged(std::min(UpdateRoom.OldTopLeft.Line, BlockRoom.TopLeft.Line), std::max(UpdateRoom.OldTopLeft.Line, BlockRoom.TopLeft.Line));
        if (bottomMoved)
            MarkChanged(std::min(UpdateRoom.OldBottomRight.Line, BlockRoom.BottomRight.Line),
                        std::max(UpdateRoom.OldBottomRight.Line, BlockRoom.BottomRight.Line));
        return;
    }
    if (BlockRoom.SelectionType != stNone && !Options.Contains(soPersistentBlocks) && UpdateRoom.UpdateState.Contains(msCursorMoved) &&
        BlockRoom.SkipClearSelection == 0) {
        BlockRoom.SelectionType = stNone;
        UpdateRoom.UpdateState.Include(msRepaintLines);
        markWhole();
    }
}

// The match's lines are repainted, the old one's when it went, both when it
// moved; Bottom is the line after the match, so one extra line is included.
void TCustomMemoSource::ReportFoundTextChange()
{
    if (SearchRoom.FoundRect == SearchRoom.OldFoundRect)
        return;
    UpdateRoom.UpdateState.Include(msFoundText);
    const bool isSet = SearchRoom.FoundRect.Bottom > SearchRoom.FoundRect.Top;
    const bool wasSet = SearchRoom.OldFoundRect.Bottom > SearchRoom.OldFoundRect.Top;
    if (isSet && wasSet)
        MarkChanged(std::min(SearchRoom.FoundRect.Top, SearchRoom.OldFoundRect.Top), std::max(SearchRoom.FoundRect.Bottom, SearchRoom.OldFoundRect.Bottom));
    else if (isSet || wasSet)
        MarkChanged((isSet ? SearchRoom.FoundRect : SearchRoom.OldFoundRect).Top, (isSet ? SearchRoom.FoundRect : SearchRoom.OldFoundRect).Bottom);
}

void TCustomMemoSource::EndUpdate()
{
    if (UpdateRoom.SafeUpdate && UpdateRoom.UpdateCount == 1)
        RestoreSafeUpdate();
    if (UpdateRoom.UpdateCount == 0 || --UpdateRoom.UpdateCount > 0)
        return;
    if (Cursor != UpdateRoom.OldCursor || GotoBookmarkFlag)
        UpdateRoom.UpdateState.Include(msCursorMoved);
    if (BlockRoom.SelectionIsEmpty())
        BlockRoom.SelectionType = stNone;
    if ((UpdateRoom.UpdateState.Contains(msCursorMoved) || UpdateRoom.UpdateState.Contains(msTextChanged)) &&
        !UpdateRoom.UpdateState.Contains(msUndoRedo))
        ClearRedo();
    ReportSelectionChange();
    ReportFoundTextChange();
    if (GetLineCount() != UpdateRoom.OldLineCount)
        UpdateRoom.UpdateState.Include(msLineCount);
    if (UpdateRoom.UpdateState.Contains(msTextChanged)) {
        Modified = true;
        FirstUnparsedLine = std::min(FirstUnparsedLine, UpdateRoom.FirstChangedLine);
    }
    if (UpdateRoom.UpdateState.Contains(msReparseAll)) {
        FirstUnparsedLine = 0;
        UpdateRoom.FirstChangedLine = 0;
        UpdateRoom.LastChangedLine = MaxInt;
    }
    if (Modified != UpdateRoom.OldModified)
        UpdateRoom.UpdateState.Include(msModified);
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
    if (auto* component = dynamic_cast<TComponent*>(Handler.Object()))
        FreeNotification(component);
    if (!Refresh)
        return;
    TMemoUpdate update(*this, ChangeCode::AddNotifier);
    MarkChanged(0, MaxInt);
    UpdateRoom.UpdateState = FullRefreshStates;
    update.Close();
}

void TCustomMemoSource::RemoveNotifier(const TNotifierProc& Handler)
{
    if (Notifiers)
        Notifiers->Remove(Handler);
}

void TCustomMemoSource::ClearUndoLists() noexcept
{
    ClearUndo();
    ClearRedo();
}

void TCustomMemoSource::DropSelectionAndCursor()
{
    PlaceSelection(stNone, {}, {});
    Cursor = {};
    UpdateRoom.SavedSelectionType = stNone;
    UpdateRoom.SavedCursor = {};
}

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
    if (UpdateCount > 0) {
        ++UpdateCount;
        return;
    }
    OldLineCount = GetLineCount();
    UpdateState = {};
    FirstChangedLine = MaxInt;
    LastChangedLine = -MaxInt;
    ParseChangedLine = -1;
    ChangeCode = Code;
    OldModified = Modified;
    OldTopLeft = TopLeft;
    OldBottomRight = BottomRight;
    OldSelectionType = SelectionType;
    OldCursor = Cursor;
    FirstRecord = true;
    UpdateCount = 1;
    ClearTempHighlight();
}

void TCustomMemoSource::BeginSafeUpdate(Integer Code)
{
    if (UpdateCount == 0) {
        SavedSelectionType = SelectionType;
        SavedTopLeft = TopLeft;
        SavedBottomRight = BottomRight;
        SavedCursor = Cursor;
        SafeUpdate = true;
    }
    BeginUpdate(Code);
}

void TCustomMemoSource::RestoreSafeUpdate()
{
    SelectionType = SavedSelectionType;
    TopLeft = SavedTopLeft;
    BottomRight = SavedBottomRight;
    Cursor = SavedCursor;
    SafeUpdate = false;
}

bool TCustomMemoSource::SelectionIsEmpty() const
{
    switch (SelectionType) {
    case stStream:
        return BottomRight.Line < TopLeft.Line ||
               (BottomRight.Line == TopLeft.Line && TopLeft.Column >= BottomRight.Column);
    case stBlock:
        return BottomRight.Line < TopLeft.Line || BottomRight.Column < TopLeft.Column;
    case stNone:
        break;
    }
    return false;
}

void TCustomMemoSource::ReportSelectionChange()
{
    const bool typeChanged = SelectionType != OldSelectionType;
    const bool topMoved = TopLeft != OldTopLeft;
    const bool bottomMoved = BottomRight != OldBottomRight;
    const auto markWhole = [&] {
        MarkChanged(std::min(OldTopLeft.Line, TopLeft.Line), std::max(OldBottomRight.Line, BottomRight.Line));
    };
    if (typeChanged || (SelectionType != stNone && (topMoved || bottomMoved))) {
        UpdateState.Include(msRepaintLines);
        const bool sameColumns =
            TopLeft.Column == OldTopLeft.Column && BottomRight.Column == OldBottomRight.Column;
        if (typeChanged || (SelectionType == stBlock && !sameColumns))
            return markWhole();
        if (topMoved)
            MarkChanged(std::min(OldTopLeft.Line, TopLeft.Line), std::max(OldTopLeft.Line, TopLeft.Line));
        if (bottomMoved)
            MarkChanged(std::min(OldBottomRight.Line, BottomRight.Line),
                        std::max(OldBottomRight.Line, BottomRight.Line));
        return;
    }
    if (SelectionType != stNone && !Options.Contains(soPersistentBlocks) && UpdateState.Contains(msCursorMoved) &&
        SkipClearSelection == 0) {
        SelectionType = stNone;
        UpdateState.Include(msRepaintLines);
        markWhole();
    }
}

void TCustomMemoSource::EndUpdate()
{
    if (SafeUpdate && UpdateCount == 1)
        RestoreSafeUpdate();
    if (UpdateCount == 0 || --UpdateCount > 0)
        return;
    if (Cursor != OldCursor || GotoBookmarkFlag)
        UpdateState.Include(msCursorMoved);
    if (SelectionIsEmpty())
        SelectionType = stNone;
    if ((UpdateState.Contains(msCursorMoved) || UpdateState.Contains(msTextChanged)) &&
        !UpdateState.Contains(msUndoRedo))
        ClearRedo();
    ReportSelectionChange();
    if (GetLineCount() != OldLineCount)
        UpdateState.Include(msLineCount);
    if (UpdateState.Contains(msTextChanged)) {
        Modified = true;
        FirstUnparsedLine = std::min(FirstUnparsedLine, FirstChangedLine);
    }
    if (UpdateState.Contains(msReparseAll)) {
        FirstUnparsedLine = 0;
        FirstChangedLine = 0;
        LastChangedLine = MaxInt;
    }
    if (Modified != OldModified)
        UpdateState.Include(msModified);
    if (!UpdateState.Empty())
        NotifyViews(FirstChangedLine, LastChangedLine);
}

void TCustomMemoSource::NotifyViews(Integer FirstLine, Integer LastLine)
{
    Notifiers->Notify(this, FirstLine, LastLine);
}

void TCustomMemoSource::MarkChanged(Integer First, Integer Last)
{
    FirstChangedLine = std::min(First, FirstChangedLine);
    LastChangedLine = std::max(Last, LastChangedLine);
}

void TCustomMemoSource::MarkTextChanged(Integer First, Integer Last)
{
    MarkChanged(First, Last);
    UpdateState.Include(msTextChanged);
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
    UpdateState = FullRefreshStates;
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

void TCustomMemoSource::PlaceSelection(TSelectionType Type, TTextPos ATopLeft, TTextPos ABottomRight)
{
    SelectionType = Type;
    TopLeft = ATopLeft;
    BottomRight = ABottomRight;
}

void TCustomMemoSource::DropSelectionAndCursor()
{
    PlaceSelection(stNone, {}, {});
    Cursor = {};
    SavedSelectionType = stNone;
    SavedCursor = {};
}

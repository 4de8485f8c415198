// Binding the control to a text source, and the source's change notices.
#include "editor/dc_memo.h"

#include "editor/memo_position_store.h"
#include "editor/memo_scroll_room.h"
#include "editor/memo_wrap_room.h"
#include "textsource/search_options.h"
#include "textsource/search_replace_form.h"
#include "platform/system/caret.h"
#include "platform/system/shell_open.h"

namespace {

TNotifierProc NoticeOf(TCustomDCMemo* Memo)
{
    // The same bound callback is built for adding and removing, so RemoveNotifier finds the one
    // AddNotifier registered.
    return TNotifierProc::Bind<&TCustomDCMemo::SourceChanged>(Memo);
}

} // namespace

void TCustomDCMemo::DetachSource(TCustomMemoSource* Source)
{
    Source->RemoveNotifier(NoticeOf(this));
    // Another view that is active keeps its display-row moves and its line
    // measuring.
    if (Source->GetActiveMemo() == this) {
        Source->SetActiveMemo(nullptr);
        Source->OnNavigate = TNavigateEvent();
        Source->OnGetLineHeight = TGetLineHeightEvent();
    }
}

// Line heights are asked of this view only with a proportional font; with a mono font the handler
// is left as it was.
void TCustomDCMemo::BecomeActiveView(TCustomMemoSource* Source)
{
    Source->SetActiveMemo(this);
    Source->OnNavigate = TNavigateEvent::Bind<&TCustomDCMemo::MemoNavigate>(this);
    if (!UseMonoFont)
        Source->OnGetLineHeight = TGetLineHeightEvent::Bind<&TCustomDCMemo::MemoGetLineHeight>(this);
}

// The old source stays watched after detaching because PositionStore keeps its saved position,
// which Notification drops when that component is removed.
void TCustomDCMemo::WatchSource(TCustomMemoSource* Source)
{
    // The internal source dies with the memo and needs no notice.
    if (Source != InternalSource.get())
        Source->FreeNotification(this);
}

void TCustomDCMemo::AttachSource()
{
    TCustomMemoSource* source = GetTextSource();
    auto* active = dynamic_cast<TWinControl*>(source->GetActiveMemo());
    // A view takes over the source unless the active one is a window control that has the focus.
    if (!active || !active->Focused())
        BecomeActiveView(source);
    source->AddNotifier(true, NoticeOf(this));
    // The bindings resolve their source when pressed; the list is still
    // rebuilt so that a mapping may depend on the source.
    ResetKeyMapping();
    // The position is restored before LastCursor, the wrap rows and the scroll bars are computed
    // from it.
    PositionStore->RestorePosition(this);
    LastCursor = CursorToView(source->GetCursor());
    WrapLines(0, MaxInt);
    UpdateScrollBars(false);
    UpdateLineNumberDigits();
}

void TCustomDCMemo::SetMemoSource(TCustomMemoSource* Value)
{
    if (Value == MemoSource)
        return;
    // GetTextSource is read before MemoSource changes, so the source being left is detached and
    // its position saved.
    TCustomMemoSource* old = GetTextSource();
    DetachSource(old);
    PositionStore->SavePosition(this);
    WatchSource(old);
    MemoSource = Value;
    if (MemoSource)
        MemoSource->FreeNotification(this);
    AttachSource();
}

void TCustomDCMemo::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    PositionStore->Remove(AComponent);
    if (AComponent == MemoSource) {
        // The source is going away: nothing is called on it; the view
        // returns to its own source as binding nil does.
        MemoSource = nullptr;
        AttachSource();
    }
}

void TCustomDCMemo::SourceChanged(TObject*, Integer, Integer)
{
    TCustomMemoSource* source = GetTextSource();
    // The state and changed range are read once up front. Top and left are kept so that later
    // steps can tell whether the view moved.
    const TMemoStates state = source->GetUpdateState();
    const Integer first = source->GetFirstChangedLine();
    const Integer last = source->GetLastChangedLine();
    const bool active = source->GetActiveMemo() == this;
    const Integer oldTop = TopLine;
    const Integer oldLeft = LeftColumn;
    const bool textChanged = state.Contains(msTextChanged);
    RichTextUpdateEnded();

    // The view's own cursor follows every move while it is the active view,
    // so that gaining the focus keeps the move. With a window, making the
    // cursor visible moves it, after comparing rows for the line highlight.
    if (active && state.Contains(msCursorMoved) && !HandleAllocated())
        LastCursor = CursorToView(source->GetCursor());

    // Wrap rows for lines past the new count are dropped before the changed lines are rewrapped.
    if (WordWrap && state.Contains(msLineCount))
        WrapRoom->WrapList.DeleteLines(source->GetLineCount(), MaxInt);
    if (WordWrap && textChanged)
        RewrapChangedLines(first, last);
    const bool streaming = GetComponentState().Contains(csLoading) || GetComponentState().Contains(csReading);
    // A full reparse rewraps only while scroll updates are on, a window exists and the component
    // is not being streamed.
    if (state.Contains(msReparseAll) && ScrollRoom->ScrollUpdate && HandleAllocated() && !streaming)
        RewrapChangedLines(first, last);
    if (state.Contains(msReadOnly) && GetColor() != GetReadOnlyColor())
        Invalidate();

    if (active && (state.Contains(msCursorMoved) || (textChanged && !UseMonoFont))) {
        const TRect found = source->GetFoundRect();
        if (state.Contains(msFoundText) && !found.IsEmpty())
            ShowFoundText(found, GlobalSearchOptions()->GetDirection() == sdForward);
        if (source->GetGotoBookmarkFlag() && Options.Contains(moCenterOnBookmark))
            CenterCursorIfHidden();
        else
            MakeCursorVisible();
    } else if (active && state.Contains(msOverwriteMode)) {
        UpdateCaret();
    }

    DoStateChange(state);
    // After UseDefaultAttribute is set, the first cursor move or text change only clears the flag;
    // the next one resets the default attribute to -1.
    if (state.Contains(msCursorMoved) || textChanged) {
        if (source->GetUseDefaultAttribute())
            source->SetUseDefaultAttribute(false);
        else
            source->SetDefaultAttribute(-1);
    }
    if (state.Contains(msCursorMoved) || state.Contains(msRepaintLines))
        DoSelectionChange();

    if (!HandleAllocated())
        return;
    const bool repaint = textChanged || state.Contains(msRepaintLines) || state.Contains(msFoundText) ||
                         state.Contains(msReparseAll);
    // A new digit count changes the gutter, so the whole window is invalidated.
    if (UpdateLineNumberDigits()) {
        if (IsColoring())
            RepaintLines(first, last, true);
        Invalidate();
    } else if (TopLine != oldTop || LeftColumn != oldLeft) {
        if (IsColoring())
            RepaintLines(first, last, true);
        // When the view moved and content changed, the window is invalidated; a pure move scrolls
        // the existing pixels instead.
        if (repaint) {
            Invalidate();
        } else {
            // The caret waits outside while the pixels move.
            if (Focused())
                SetCaretPos(-GetCharWidth() - 10, -10);
            ScrollContent(oldLeft, oldTop);
            PlaceCaret();
        }
    } else if (repaint) {
        RepaintLines(first, last, false);
    }
    if (textChanged && state.Contains(msLineCount) && first > source->GetOldLineCount() &&
        Options.Contains(moDrawSpecialSymbols))
        RepaintLines(source->GetOldLineCount() - 1, first, false);
    // Ranges are recomputed when the line count changes, or when hidden horizontal bars may need
    // to appear after the text or parse changed.
    if (state.Contains(msLineCount) ||
        (ScrollRoom->HideScrollBars &&
         (ScrollRoom->ScrollBars == ssHorizontal || ScrollRoom->ScrollBars == ssBoth) &&
         (textChanged || state.Contains(msReparseAll))))
        UpdateScrollRanges();
    if (state.Contains(msLineCount) || state.Contains(msCursorMoved))
        UpdateScrollPos();
    if (textChanged)
        OnChange(this);
    // The view may have scrolled during the steps above, after the earlier position update.
    if (active && (TopLine != oldTop || LeftColumn != oldLeft))
        UpdateScrollPos();
}

void TCustomDCMemo::DoStateChange(TMemoStates State)
{
    if (!State.Empty())
        OnStateChange(this, State);
}

void TCustomDCMemo::DoJumpToUrl(const std::string& S)
{
    bool handled = false;
    // The handler may set handled; otherwise the string is opened by the shell.
    OnJumpToUrl(this, S, handled);
    if (!handled)
        ShellOpen(S);
}

void TCustomDCMemo::ShowFoundText(TRect FoundRect, bool AtStart)
{
    const TTextPos topLeft{TDisplayColumn(FoundRect.Left), FoundRect.Top};
    const TTextPos bottomRight{TDisplayColumn(FoundRect.Right), FoundRect.Bottom};
    // A forward search shows the match's start, any other direction its end. The search form is
    // moved off the match only when it is visible and searching this view's source.
    ScrollPointIntoView(AtStart ? topLeft : bottomRight);
    TFrmSearRepl* form = SearchReplaceForm();
    if (!form || !form->GetVisible() || GetTextSource() != TCustomMemoSource::GetDialogSource())
        return;
    const TPoint from = ClientToScreen(TextToClient(topLeft));
    const TPoint to = ClientToScreen(TextToClient(bottomRight));
    form->MoveOutOfRect(TRect{from.X, from.Y, to.X, to.Y});
}

void TCustomDCMemo::CenterCursorIfHidden()
{
    // A cursor already on screen just stays visible; a hidden one has its line centred.
    if (IsPositionVisible(GetTextSource()->GetCursor()))
        MakeCursorVisible();
    else
        CenterCursorLine();
}

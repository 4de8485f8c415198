// The mouse: a press places the caret and starts a selection or a block
// drag, timer 1 follows the mouse while the button is held, the release ends
// the mode. Selection follows the timer rather than mouse moves, so holding
// the button beyond an edge keeps the view scrolling.
#include "editor/dc_memo.h"
#include "editor/memo_mouse_room.h"

#include "platform/classes/screen.h"
#include "platform/system/cursor.h"
#include "platform/system/keyboard.h"
#include "platform/system/messages.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// The mouse timer fires every 30 ms while a button is held in mode 1 or 2.
constexpr UINT_PTR MouseTimerId = 1;
constexpr UINT MouseTimerInterval = 30;
constexpr Integer MouseSelectUpdate = 43;

// soPersistentBlocks for one cursor move, so that the selection survives it.
class TPersistentBlocks {
public:
    // The options are copied before soPersistentBlocks is added. The destructor restores exactly
    // that copy, and copying is deleted so the restore happens only once.
    explicit TPersistentBlocks(TCustomMemoSource* ASource) : Source(ASource), Saved(ASource->GetOptions())
    {
        TStringsOptions options = Saved;
        options.Include(soPersistentBlocks);
        Source->SetOptions(options);
    }
    TPersistentBlocks(const TPersistentBlocks&) = delete;
    TPersistentBlocks& operator=(const TPersistentBlocks&) = delete;
    ~TPersistentBlocks() { Source->SetOptions(Saved); }

private:
    TCustomMemoSource* Source;
    TStringsOptions Saved;
};

bool WithinDoubleClickDistance(TPoint A, TPoint B)
{
    // Both axes must fall within the system double-click rectangle.
    return std::abs(A.X - B.X) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
           std::abs(A.Y - B.Y) <= GetSystemMetrics(SM_CYDOUBLECLK);
}

} // namespace

Integer TCustomDCMemo::GetMouseMode() const
{
    return MouseRoom->MouseMode;
}

TCursor TCustomDCMemo::GetDragCursor() const
{
    return MouseRoom->DragCursor;
}

void TCustomDCMemo::SetDragCursor(TCursor Value)
{
    MouseRoom->DragCursor = Value;
}

TWordSelectionType TCustomDCMemo::GetWordSelectionType() const
{
    return MouseRoom->WordSelectionType;
}

void TCustomDCMemo::SetWordSelectionType(TWordSelectionType Value)
{
    MouseRoom->WordSelectionType = Value;
}

// Clamped: never before the document, never below the last line (unless the
// source lets the cursor go there); unclamped positions may lie anywhere.
TTextPos TMemoMouseRoom::MouseTextPos(Integer X, Integer Y, bool Clamp) const
{
    TTextPos pos;
    // Clamped positions come from ClientToTextClamped, and the others from ClientToText.
    if (Clamp)
        Memo.ClientToTextClamped(X, Y, pos, true);
    else
        Memo.ClientToText(X, Y, pos, false);
    return pos;
}

// However far beyond the edge the mouse is held, the cursor goes one row
// past the rows shown, and keeping it in view scrolls by that one row.
Integer TCustomDCMemo::MouseStepY(Integer Y)
{
    // A point inside the client area keeps its Y.
    if (Y >= 0 && Y < GetClientHeight())
        return Y;
    // Int64 keeps TopLine + PageRows + 1 from overflowing.
    const Int64 below = std::min<Int64>(Int64(TopLine) + PageRows() + 1, MaxInt);
    const Integer row = Y < 0 ? TopLine - 1 : static_cast<Integer>(below);
    // Above the first line, row is -1, so Y is returned unchanged.
    if (row < 0)
        return Y;
    TTextPos start;
    DisplayToText(TDisplayPos{0, row}, true, start);
    if (HasCollapseColumn())
        start.Line = GetTextSource()->VisibleLineToLine(start.Line);
    const Integer y = TextToClientY(start);
    // Example: with TopLine 10 and PageRows 20, a mouse below the view moves to row 31, and Y is
    // limited to that row's top.
    return Y < 0 ? y : std::min(Y, y);
}

bool TMemoMouseRoom::IsRealTextPos(TTextPos Pos) const
{
    TCustomMemoSource* source = Memo.GetTextSource();
    const TStringsOptions options = source->GetOptions();
    // Negative lines or columns are never real.
    if (Pos.Line < 0 || Pos.Column.Value < 0)
        return false;
    if (Pos.Line >= source->GetLineCount())
        return Pos.Line == 0 || options.Contains(soBeyondFileEnd);
    // Under soLimitEOL, columns up to and including the line end count as real.
    return !options.Contains(soLimitEOL) ||
           Pos.Column.Value <= static_cast<Integer>(source->GetDisplayText(Pos.Line).size());
}

bool TCustomDCMemo::IsSelectedAt(TTextPos Pos)
{
    TCustomMemoSource* source = GetTextSource();
    if (!source->IsInSelection(Pos))
        return false;
    // With moSelectOnlyText in stream mode, columns at or past the line end are not selected. For
    // "abc", column 3 is not selected.
    return !Options.Contains(moSelectOnlyText) || source->GetSelectionType() != stStream ||
           Pos.Column.Value < static_cast<Integer>(source->GetDisplayText(Pos.Line).size());
}

void TCustomDCMemo::MoveCaretToMouse(Integer X, Integer Y)
{
    // With word wrap, presses left of the text land at the text's start.
    if (WordWrap)
        X = std::max(X, GetTextLeft());
    TCustomMemoSource* source = GetTextSource();
    const TTextPos pos = MouseRoom->MouseTextPos(X, Y, true);
    // Blocks persist during the move, so placing the caret does not drop the selection.
    TPersistentBlocks keep(source);
    source->SetCursorPos(pos);
}

void TCustomDCMemo::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomMemoSource* source = GetTextSource();
    TMemoMouseRoom& mouse = *MouseRoom;
    // Taking focus may scroll the view. The old top line and left column are restored once it has
    // focus.
    const Integer oldTop = TopLine;
    const Integer oldLeft = LeftColumn;
    if (!GetComponentState().Contains(csDesigning) && CanFocus()) {
        if (Button == mbLeft && !Focused())
            source->SetSelectionType(stNone);
        SetFocus();
        TCustomForm* form = GetParentForm(this);
        // If focusing did not make this the form's active control, capture is released and the
        // press is ignored.
        if (form && form->GetActiveControl() != this) {
            SetMouseCapture(false);
            return;
        }
    }
    CancelHintTimer();
    SetTopLine(oldTop);
    SetLeftColumn(oldLeft);
    const TTextPos oldCursor = source->GetCursor();

    // A press on a collapse button leaves the caret where it is, and the button is toggled on
    // release.
    mouse.PressOnCollapse = Button == mbLeft && IsCollapseButtonAt(X, Y);
    if (!mouse.PressOnCollapse && (Button == mbLeft || !Options.Contains(moDisableRightClickMove)))
        MoveCaretToMouse(X, Y);

    const bool overText = X >= GetTextLeft();
    if (mouse.PressOnCollapse || Button != mbLeft) {
        // A right press ends any selection or drag in progress.
        if (Button == mbRight && (mouse.MouseMode == 1 || mouse.MouseMode == 2))
            EndMouseMode();
    } else if (Shift.Contains(ssDouble)) {
        // The double click is remembered so that a following press can count as a triple click.
        mouse.DblClickRemembered = true;
        mouse.DblClickTime = GetTickCount();
        mouse.DblClickPoint = TPoint{X, Y};
        if (overText) {
            mouse.MouseMode = 3;
            if (Options.Contains(moDblClickLine))
                source->SelectLine();
            else
                source->SelectWordEx(mouse.WordSelectionType);
        }
    } else if (mouse.DblClickRemembered && !Options.Contains(moDblClickLine) && Options.Contains(moTripleClick) &&
               GetTickCount() - mouse.DblClickTime < GetDoubleClickTime() && overText &&
               WithinDoubleClickDistance(TPoint{X, Y}, mouse.DblClickPoint)) {
        // A triple click must follow the double click within the double-click time and distance.
        // Forgetting the double click keeps a fourth press from selecting the line again.
        mouse.MouseMode = 3;
        source->SelectLine();
        mouse.DblClickRemembered = false;
    } else if (mouse.MouseMode == 0) {
        mouse.StartMouseSelection(Shift, oldCursor);
    }

    // These press facts are kept for the release.
    mouse.PressOnUrl = IsUrlAt(X, Y);
    mouse.PressInGutter = X >= 0 && X < GetGutterWidth();
    inherited::MouseDown(Button, Shift, X, Y);
}

// A press outside the selection (or where a drag is not allowed) selects; a
// press inside it drags the block.
void TMemoMouseRoom::StartMouseSelection(TShiftState Shift, TTextPos OldCursor)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    // The caret has already been moved to the press point.
    const TTextPos pressed = source->GetCursor();
    // A drag needs a real position inside the selection, dragging allowed, and an editable
    // control.
    const bool drag = IsRealTextPos(pressed) && Memo.IsSelectedAt(pressed) &&
                      !Memo.GetOptions().Contains(moDisableDrag) && !Memo.GetReadOnly();
    if (drag) {
        MouseMode = 2;
    } else {
        MouseMode = 1;
        source->SetSelectionType(stNone);
        if (Shift.Contains(ssShift)) {
            // On a shift click, the cursor goes back to where it was and one step extends from
            // there to the mouse. The -1 column keeps that step from returning early.
            TMemoUpdate update(*source, MouseSelectUpdate);
            source->SetCursorPos(OldCursor);
            LastMousePos = TTextPos{TDisplayColumn(-1), -1};
            Memo.MouseSelectStep();
            // A block selection is normalized to its top-left and bottom-right corners.
            if (source->GetSelectionType() == stBlock) {
                const TTextPos a = source->GetTopLeft();
                const TTextPos b = source->GetBottomRight();
                source->SetSelectionRect(
                    TTextPos{std::min(a.Column, b.Column), std::min(a.Line, b.Line)},
                    TTextPos{std::max(a.Column, b.Column), std::max(a.Line, b.Line)});
            }
            update.Close();
        } else {
            // A plain press leaves an empty selection.
            source->SetSelectionRect(TTextPos{}, TTextPos{});
        }
    }
    // Setting the column to the anchor's lets the first tick return early while the mouse stays
    // where it was pressed.
    MouseAnchor = source->GetCursor();
    LastMousePos.Column = MouseAnchor.Column;
    WordSnapping = false;
    AnchorSnapped = false;
    // The timer is started only when the control has a window handle.
    if (Memo.HandleAllocated())
        SetTimer(Memo.GetHandle(), MouseTimerId, MouseTimerInterval);
}

void TCustomDCMemo::MouseSelectStep()
{
    TMemoMouseRoom& mouse = *MouseRoom;
    // Only modes 1 and 2 follow the mouse.
    if (mouse.MouseMode != 1 && mouse.MouseMode != 2)
        return;
    TCustomMemoSource* source = GetTextSource();
    TPoint p;
    // The live mouse position is read, so ticks follow the mouse even without move messages.
    GetCursorPos(p);
    p = ScreenToClient(p);
    if (WordWrap)
        p.X = std::max(p.X, GetTextLeft());
    const TTextPos pos = mouse.MouseTextPos(p.X, MouseStepY(p.Y), true);
    // An unchanged column on the cursor's line does nothing.
    if (pos.Column == mouse.LastMousePos.Column && pos.Line == source->GetCursor().Line)
        return;
    if (mouse.MouseMode == 1) {
        TMemoUpdate update(*source, MouseSelectUpdate);
        mouse.MovingRight = pos.Column >= mouse.LastMousePos.Column;
        mouse.LastMousePos = pos;
        // Holding Alt makes a block selection.
        const TSelectionType type = GetKeyState(VK_MENU) < 0 ? stBlock : stStream;
        source->ExtendSelection(type, [&mouse, pos] { mouse.MoveCursorToMouseWord(pos); });
        // The anchor snaps once, after the first word snap.
        if (mouse.WordSnapping && !mouse.AnchorSnapped)
            mouse.SnapAnchorToWord();
        update.Close();
        return;
    }
    {
        // In drag mode the caret follows the mouse as the drop point, and the selection is kept.
        TPersistentBlocks keep(source);
        source->SetCursorPos(pos);
    }
    // Over the selection itself, the no-drop cursor shows.
    Screen->SetCursor(IsSelectedAt(source->GetCursor()) ? crNoDrop : mouse.DragCursor);
}

void TCustomDCMemo::EndMouseMode()
{
    // Modes 0 and 3 are left as they are.
    if (MouseRoom->MouseMode != 1 && MouseRoom->MouseMode != 2)
        return;
    Screen->SetCursor(crDefault);
    if (HandleAllocated())
        KillTimer(GetHandle(), MouseTimerId);
    CancelHintTimer();
    MouseRoom->MouseMode = 0;
}

void TCustomDCMemo::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomMemoSource* source = GetTextSource();
    TMemoMouseRoom& mouse = *MouseRoom;
    if (Button == mbLeft) {
        // Mode 0 clears the selection, and mode 1 keeps it only if the cursor is at one of its
        // corners. Mode 2 drops the block and passes whether Ctrl was up, clearing the selection
        // if the drop fails. Other modes return to 0 with the selection kept.
        switch (mouse.MouseMode) {
        case 0:
            source->SetSelectionType(stNone);
            break;
        case 1:
            EndMouseMode();
            if (!source->IsAtSelectionCorner(source->GetCursor()))
                source->SetSelectionType(stNone);
            break;
        case 2:
            EndMouseMode();
            if (!DropBlock(!Shift.Contains(ssCtrl)))
                source->SetSelectionType(stNone);
            break;
        default:
            mouse.MouseMode = 0;
        }
    }
    // Each press flag is cleared on release whether or not it acts.
    if (std::exchange(mouse.PressOnUrl, false) && Button == mbLeft && mouse.MouseMode == 0 && GetHighlightUrls())
        mouse.JumpToUrlAt(X, Y);
    inherited::MouseUp(Button, Shift, X, Y);
    if (std::exchange(mouse.PressOnCollapse, false))
        mouse.ToggleCollapseAt(X, Y);
    // A gutter click needs both the press and the release in the gutter. The released button is
    // added to the shift state.
    if (std::exchange(mouse.PressInGutter, false) && X >= 0 && X < GetGutterWidth()) {
        const TShiftStateFlag flag = Button == mbLeft ? ssLeft : Button == mbRight ? ssRight : ssMiddle;
        Shift.Include(flag);
        const Integer line = mouse.MouseTextPos(X, Y, true).Line;
        DoClickGutter(line, GutterImageAt(line, X), Shift);
    }
}

// A control hidden or destroyed while the button is held leaves no timer,
// capture or drag cursor behind.
void TCustomDCMemo::VisibleChanged()
{
    inherited::VisibleChanged();
    if (!GetVisible()) {
        EndMouseMode();
        // Capture is released only if this control holds it.
        if (HandleAllocated() && GetCapture() == GetHandle())
            ReleaseCapture();
    }
}

bool TCustomDCMemo::MouseMessage(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_TIMER:
        // Only timer 1 is claimed here. Other ids go back to Dispatch.
        if (Message.WParam != MouseTimerId)
            return false;
        MouseSelectStep();
        return true;
    case WM_SETCURSOR:
        WMSetCursor(Message);
        return true;
    case WM_RBUTTONUP: {
        EndMouseMode();
        // A default menu that was put in place only for this click is removed after the inherited
        // handling shows it.
        const bool prepared = PrepareDefaultMenu();
        inherited::Dispatch(Message);
        if (prepared)
            SetPopupMenu(nullptr);
        return true;
    }
    case WM_CONTEXTMENU: {
        // This is checked before the menu is shown, so only a default menu already in place is
        // removed afterwards.
        const bool usedDefault = GetPopupMenu() == nullptr || GetPopupMenu() == MouseRoom->DefaultMenu;
        if (ShowContextMenu(TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)}))
            Message.Result = 1;
        else
            inherited::Dispatch(Message);
        if (usedDefault && MouseRoom->DefaultMenu && GetPopupMenu() == MouseRoom->DefaultMenu)
            SetPopupMenu(nullptr);
        return true;
    }
    default:
        return false;
    }
}

// Left of the text, and over a selected character, the arrow shows.
void TCustomDCMemo::WMSetCursor(TMessage& Message)
{
    TPoint p;
    GetCursorPos(p);
    p = ScreenToClient(p);
    // The hit-test code is in the low word of LParam.
    const bool overClient = LOWORD(static_cast<std::uintptr_t>(Message.LParam)) == HTCLIENT;
    // This applies only while no other screen cursor, such as the drag cursor, is set.
    if (overClient && Screen->GetCursor() == crDefault) {
        // The position is unclamped, so points past the text are not taken for real positions.
        const TTextPos pos = MouseRoom->MouseTextPos(p.X, p.Y, false);
        if (p.X < GetTextLeft() || (MouseRoom->IsRealTextPos(pos) && IsSelectedAt(pos))) {
            ::SetCursor(Screen->GetCursors(crDefault));
            Message.Result = 1;
            return;
        }
    }
    inherited::Dispatch(Message);
}

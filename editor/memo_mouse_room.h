// What the mouse is doing to one editor control: the mode a pressed button
// started, the anchor of the selection it makes, what the press landed on,
// the double click a triple click follows, what a double click selects, the
// cursors the control shows over links and while dragging a block, and the
// default popup menu. The control holds one; only its mouse, drag, link and
// menu files include this.
#pragma once

#include "platform/classes/control.h"
#include "platform/classes/shift_state.h"
#include "textsource/delimiters.h"
#include "textsource/text_coords.h"

class TCustomDCMemo;
class TPopupMenu;

class TMemoMouseRoom {
public:
    explicit TMemoMouseRoom(TCustomDCMemo& AMemo) : Memo(AMemo) {}
    TMemoMouseRoom(const TMemoMouseRoom&) = delete;
    TMemoMouseRoom& operator=(const TMemoMouseRoom&) = delete;

    // The text under a client point.
    TTextPos MouseTextPos(Integer X, Integer Y, bool Clamp) const;
    bool IsRealTextPos(TTextPos Pos) const;
    // A left press that is no double or triple click: mode 1, or mode 2 on
    // a block that may be dragged.
    void StartMouseSelection(TShiftState Shift, TTextPos OldCursor);
    // The cursor to Pos while a selection grows, by words once it is
    // extended.
    void MoveCursorToMouseWord(TTextPos Pos);
    void SnapAnchorToWord();
    void JumpToUrlAt(Integer X, Integer Y);
    void ToggleCollapseAt(Integer X, Integer Y);

    // 0 none, 1 selecting, 2 dragging the block, 3 a word or line was
    // selected by a double or triple click.
    Integer MouseMode = 0;
    TTextPos MouseAnchor;
    TTextPos LastMousePos;
    bool MovingRight = false;
    bool WordSnapping = false;
    bool AnchorSnapped = false;
    bool PressOnUrl = false;
    bool PressOnCollapse = false;
    bool PressInGutter = false;
    bool DblClickRemembered = false;
    DWORD DblClickTime = 0;
    TPoint DblClickPoint;
    TCursor SavedCursor = crDefault;
    TCursor DragCursor = crDrag;
    // What a double click selects.
    TWordSelectionType WordSelectionType = wsWordOnly;
    // The control shows DefaultMenu when the application gave it no menu.
    bool UseDefaultMenu = false;
    // Made when first shown, owned by the control.
    TPopupMenu* DefaultMenu = nullptr;

private:
    TCustomDCMemo& Memo;
};

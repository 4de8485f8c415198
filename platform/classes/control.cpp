/*
 * Implements the base control: its place on the parent, visibility, enabled state, colour, font,
 * caption, context menu and mouse handling. Perform wraps a message in a TMessage and sends it
 * through WindowProc, which starts bound to WndProc, which calls Dispatch. Dispatch handles mouse
 * buttons, WM_SETTEXT, WM_CONTEXTMENU and parent colour or font notices, and passes everything
 * else to the inherited dispatcher. Setters store the new value, then send a CM_ notice and
 * invalidate the control's area on its parent's window; where layout is affected they also realign
 * the parent. The capturing control is kept in control_capture's shared pointer rather than in the
 * control.
 */
#include "platform/classes/control.h"

#include "platform/classes/class_module.h"
#include "platform/classes/control_capture.h"
#include "platform/classes/form.h"
#include "platform/classes/menus.h"
#include "platform/classes/win_control.h"
#include "platform/system/caret.h"
#include "platform/system/mouse.h"
#include "platform/system/paint.h"
#include "platform/system/window.h"

#include <algorithm>
#include <cstring>

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), Font(std::make_unique<TFont>())
{
    // Bound in the constructor, before anything can call Perform. Rebinding WindowProc later
    // intercepts every message sent through Perform.
    WindowProc = TWndMethod::Bind<&TControl::WndProc>(this);
    // Every font change, including SetFont's Assign, reaches FontChanged, which clears ParentFont.
    Font->OnChange = TNotifyEvent::Bind<&TControl::FontChanged>(this);
}

TControl::~TControl()
{
    Destroying();
    // Capture and the parent's list are dropped here so neither keeps a pointer to this control
    // once it is destroyed.
    if (CaptureControl() == this)
        SetCaptureControl(nullptr);
    if (Parent)
        Parent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent)
{
    // Setting the current parent again does nothing, so it neither removes nor reinserts the
    // control.
    if (AParent == Parent)
        return;
    // This method does not assign Parent itself. The change goes through the old parent's
    // RemoveControl and the new parent's InsertControl.
    if (Parent)
        Parent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::SetParentComponent(TComponent* Value)
{
    // A component that is not a TWinControl is ignored, leaving the parent as it was.
    if (auto* parent = dynamic_cast<TWinControl*>(Value))
        SetParent(parent);
}

void TControl::SetPopupMenu(TPopupMenu* Value)
{
    PopupMenu = Value;
    // FreeNotification makes the menu's removal reach Notification below, which then clears
    // PopupMenu.
    if (Value)
        Value->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == PopupMenu)
        PopupMenu = nullptr;
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Computed before StoreBounds overwrites Width and Height.
    const bool sized = AWidth != Width || AHeight != Height;
    if (ALeft == Left && ATop == Top && !sized)
        return;
    // Invalidating both before and after storing repaints the old area and the new one. For
    // example, moving from {0,0,10,10} to {20,0,10,10} invalidates both rectangles on the parent.
    Invalidate();
    StoreBounds(ALeft, ATop, AWidth, AHeight);
    Invalidate();
    // Resize, and so OnResize, runs only on a change of size, not on a pure move.
    if (sized)
        Resize();
}

void TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    Left = ALeft;
    Top = ATop;
    Width = AWidth;
    Height = AHeight;
    // Only an aligned control makes the parent lay out again; with alNone the control moves
    // without disturbing its siblings.
    if (Parent && Align != alNone)
        Parent->Realign();
}

TRect TControl::GetClientRect()
{
    // The base client area is the whole control in its own coordinates. The method is virtual so
    // subclasses can give a smaller one.
    return TRect{0, 0, Width, Height};
}

void TControl::SetClientWidth(int Value)
{
    // Adds the gap between the wanted and the current client width to the outer width. For
    // example, Width 100 with client width 96 and Value 200 gives SetWidth(204).
    SetWidth(Width + Value - GetClientWidth());
}

void TControl::SetClientHeight(int Value)
{
    SetHeight(Height + Value - GetClientHeight());
}

TPoint TControl::GetClientOrigin()
{
    // Without a parent, Left and Top are taken as screen coordinates.
    if (!Parent)
        return TPoint{Left, Top};
    // Recurses up the parent chain. For example, a parent client origin of (100,50) and a control
    // at (10,5) give (110,55).
    const TPoint p = Parent->GetClientOrigin();
    return TPoint{p.X + Left, p.Y + Top};
}

TPoint TControl::ClientToScreen(TPoint P)
{
    const TPoint o = GetClientOrigin();
    return TPoint{P.X + o.X, P.Y + o.Y};
}

TPoint TControl::ScreenToClient(TPoint P)
{
    const TPoint o = GetClientOrigin();
    return TPoint{P.X - o.X, P.Y - o.Y};
}

void TControl::SetVisible(bool Value)
{
    if (Value == Visible)
        return;
    // Invalidate does nothing while Visible is false. So this call repaints the area being hidden,
    // and the Invalidate in VisibleChanged, made after the flag changes, repaints the area being
    // shown.
    Invalidate();
    Visible = Value;
    VisibleChanged();
    if (Parent)
        Parent->Realign();
}

void TControl::VisibleChanged()
{
    // WParam carries the new visibility as 0 or 1.
    Perform(CM_VISIBLECHANGED, Visible, 0);
    Invalidate();
}

void TControl::SetEnabled(bool Value)
{
    if (Value == Enabled)
        return;
    Enabled = Value;
    EnabledChanged();
}

void TControl::EnabledChanged()
{
    Perform(CM_ENABLEDCHANGED, 0, 0);
    Invalidate();
}

void TControl::SetAlign(TAlign Value)
{
    if (Value == Align)
        return;
    Align = Value;
    if (Parent)
        Parent->Realign();
}

void TControl::SetColor(TColor Value)
{
    // ParentColor is cleared even when the colour is unchanged, so any explicit set detaches the
    // control from its parent's colour.
    ParentColor = false;
    if (Value == Color)
        return;
    Color = Value;
    Perform(CM_COLORCHANGED, 0, 0);
}

void TControl::SetParentColor(bool Value)
{
    ParentColor = Value;
    // Clearing the flag keeps the current colour; only setting it pulls the parent's value now.
    if (Value)
        ParentChanged();
}

void TControl::SetParentFont(bool Value)
{
    ParentFont = Value;
    if (Value)
        ParentChanged();
}

void TControl::ParentChanged()
{
    if (!Parent)
        return;
    // The comparison skips the notice when the colours already match.
    if (ParentColor && Color != Parent->GetColor()) {
        Color = Parent->GetColor();
        Perform(CM_COLORCHANGED, 0, 0);
    }
    if (ParentFont) {
        // Taking the parent's font keeps ParentFont set.
        Font->OnChange = nullptr;
        Font->Assign(Parent->GetFont());
        Font->OnChange = TNotifyEvent::Bind<&TControl::FontChanged>(this);
        Perform(CM_FONTCHANGED, 0, 0);
    }
}

void TControl::FontChanged(TObject*)
{
    // Reached through Font->OnChange, so any change made to the font directly marks it as the
    // control's own.
    ParentFont = false;
    Perform(CM_FONTCHANGED, 0, 0);
}

void TControl::SetText(const std::string& Value)
{
    // An unchanged caption sends nothing, so no CM_TEXTCHANGED follows.
    if (Value == Text)
        return;
    // Text is not stored here. HandleTextMessage stores it when the message arrives, so a rebound
    // WindowProc sees the message first.
    Perform(WM_SETTEXT, 0, reinterpret_cast<NativeInt>(Value.c_str()));
}

NativeInt TControl::Perform(Cardinal Msg, NativeUInt WParam, NativeInt LParam)
{
    // Result starts at 0, so a message no handler answers returns 0.
    TMessage m{Msg, WParam, LParam, 0};
    WindowProc(m);
    return m.Result;
}

void TControl::WndProc(TMessage& Message)
{
    Dispatch(Message);
}

void TControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_LBUTTONDOWN: HandleButtonDown(Message, mbLeft, false); return;
    case WM_LBUTTONDBLCLK: HandleButtonDown(Message, mbLeft, true); return;
    case WM_RBUTTONDOWN: HandleButtonDown(Message, mbRight, false); return;
    case WM_RBUTTONDBLCLK: HandleButtonDown(Message, mbRight, true); return;
    case WM_MBUTTONDOWN: HandleButtonDown(Message, mbMiddle, false); return;
    case WM_MBUTTONDBLCLK: HandleButtonDown(Message, mbMiddle, true); return;
    case WM_LBUTTONUP: HandleButtonUp(Message, mbLeft); return;
    case WM_RBUTTONUP: HandleButtonUp(Message, mbRight); return;
    case WM_MBUTTONUP: HandleButtonUp(Message, mbMiddle); return;
    case WM_MOUSEMOVE:
        inherited::Dispatch(Message);
        // GET_X_LPARAM and GET_Y_LPARAM read signed values, so a position left of or above the
        // control stays negative.
        MouseMove(KeysToShiftState(Message.WParam), GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
        return;
    case WM_SETTEXT:
        HandleTextMessage(Message);
        return;
    case WM_CONTEXTMENU:
        WMContextMenu(Message);
        return;
    case CM_PARENTCOLORCHANGED:
    case CM_PARENTFONTCHANGED:
        // Both notices run the same ParentChanged, which rechecks colour and font each time.
        ParentChanged();
        return;
    case CM_COLORCHANGED:
        // A new colour shows at once, as a new caption does.
        Invalidate();
        inherited::Dispatch(Message);
        return;
    default:
        inherited::Dispatch(Message);
    }
}

void TControl::HandleTextMessage(TMessage& Message)
{
    // A zero LParam clears the caption.
    Text = Message.LParam ? reinterpret_cast<const char*>(Message.LParam) : "";
    inherited::Dispatch(Message);
    // Result 1 reports the text as set. CM_TEXTCHANGED goes out last, when Text already holds the
    // new value.
    Message.Result = 1;
    Perform(CM_TEXTCHANGED, 0, 0);
}

// A keyboard request opens the menu at the caret of a focused control
// whose caret shows inside its client area, else at the client origin.
TPoint TControl::KeyboardMenuPoint()
{
    // A windowless control gets null here, so the caret test fails and the menu opens at the
    // client origin.
    auto* self = dynamic_cast<TWinControl*>(this);
    const TCaretState caret = GetCaretState();
    // Every condition is needed: the caret must belong to this window, be shown and lie inside the
    // client rectangle before its position is used.
    if (self && self->HandleAllocated() && self->Focused() && caret.Visible && caret.Owner == self->GetHandle() &&
        GetClientRect().Contains(caret.Position))
        return ClientToScreen(caret.Position);
    return ClientToScreen(TPoint{0, 0});
}

// LParam -1 comes from the keyboard. Without a menu of its own the request
// goes on to the parent, as the system does for windows.
void TControl::WMContextMenu(TMessage& Message)
{
    if (!PopupMenu || !PopupMenu->GetAutoPopup()) {
        inherited::Dispatch(Message);
        // Only a windowless control forwards by hand, and only when Result is still 0 after
        // inherited handling.
        if (Message.Result == 0 && Parent && !dynamic_cast<TWinControl*>(this))
            Message.Result = Parent->Perform(WM_CONTEXTMENU, Message.WParam, Message.LParam);
        return;
    }
    TPoint at{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    // With LParam -1, both coordinates read above come out as -1, so the point is replaced.
    if (Message.LParam == -1)
        at = KeyboardMenuPoint();
    // The menu is told which control asked before it opens.
    PopupMenu->SetPopupComponent(this);
    PopupMenu->Popup(at.X, at.Y);
    // Result 1 marks the menu as shown. A windowless child that forwarded here returns this value
    // as its own result.
    Message.Result = 1;
}

void TControl::HandleButtonDown(TMessage& Message, TMouseButton Button, bool Double)
{
    inherited::Dispatch(Message);
    if (Button == mbLeft) {
        // Only the left button captures the mouse and records a click. A double-click runs
        // DblClick at once and leaves csClicked unset, so the release that follows does not also
        // run Click.
        if (ControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(true);
        if (ControlStyle.Contains(csClickEvents)) {
            if (Double)
                DblClick();
            else
                ControlState.Include(csClicked);
        }
    }
    TShiftState shift = KeysToShiftState(Message.WParam);
    // MouseDown receives ssDouble for a double-click of any button.
    if (Double)
        shift.Include(ssDouble);
    MouseDown(Button, shift, GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

void TControl::HandleButtonUp(TMessage& Message, TMouseButton Button)
{
    inherited::Dispatch(Message);
    const TPoint p{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    if (Button == mbLeft) {
        if (ControlStyle.Contains(csCaptureMouse))
            SetMouseCapture(false);
        // Click needs both a press recorded in csClicked and a release inside the client
        // rectangle. For example, with Width 50, a release at X=60 clears the flag but runs no
        // Click.
        if (ControlState.Contains(csClicked)) {
            ControlState.Exclude(csClicked);
            if (GetClientRect().Contains(p))
                Click();
        }
    }
    MouseUp(Button, KeysToShiftState(Message.WParam), p.X, p.Y);
    // A window's own default handling asks for its menu; a windowless
    // control asks here.
    if (Button == mbRight && !dynamic_cast<TWinControl*>(this)) {
        // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first.
        const TPoint s = ClientToScreen(p);
        Perform(WM_CONTEXTMENU, 0, MAKELPARAM(s.X, s.Y));
    }
}

void TControl::DefaultHandler(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETTEXTLENGTH:
        Message.Result = static_cast<NativeInt>(Text.size());
        return;
    case WM_GETTEXT: {
        // With a zero-size buffer or a null pointer nothing is copied, and Result keeps its
        // previous value.
        if (Message.WParam == 0 || Message.LParam == 0)
            return;
        // One character is kept for the terminator. For example, Text "Hello" with WParam 4 copies
        // "Hel", adds '\0' and returns 3.
        const std::size_t n = std::min<std::size_t>(Text.size(), Message.WParam - 1);
        char* out = reinterpret_cast<char*>(Message.LParam);
        std::memcpy(out, Text.data(), n);
        out[n] = '\0';
        Message.Result = static_cast<NativeInt>(n);
        return;
    }
    default:
        // Other messages are left untouched, with Result unchanged.
        return;
    }
}

void TControl::Invalidate()
{
    // A control is drawn on its parent's window, so its bounds rectangle, already in the parent's
    // client coordinates, is invalidated there. Nothing happens without a parent window or while
    // the control is hidden.
    if (Parent && Parent->HandleAllocated() && Visible) {
        const TRect r = GetBoundsRect();
        // The background is erased unless the control is csOpaque.
        InvalidateRect(Parent->GetHandle(), &r, !ControlStyle.Contains(csOpaque));
    }
}

void TControl::Update()
{
    // Painting happens on the parent's window, so the parent is asked to update.
    if (Parent)
        Parent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

bool TControl::GetMouseCapture() const
{
    return CaptureControl() == this;
}

void TControl::SetMouseCapture(bool Value)
{
    // Releasing when this control does not hold capture returns here, so it never releases another
    // control's capture.
    if (Value == GetMouseCapture())
        return;
    SetCaptureControl(Value ? this : nullptr);
}

void TControl::Click()
{
    OnClick(this);
}

void TControl::DblClick()
{
    OnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y)
{
    OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    OnMouseUp(this, Button, Shift, X, Y);
}

void TControl::Resize()
{
    OnResize(this);
}

TCustomForm* GetParentForm(TControl* Control)
{
    // Walks to the topmost ancestor and returns it only if it is a TCustomForm. A control whose
    // top ancestor is not a form gets nil.
    while (Control && Control->GetParent())
        Control = Control->GetParent();
    return Control && Control->Is<TCustomForm>() ? static_cast<TCustomForm*>(Control) : nullptr;
}

TWinControl* FindControl(HWND Handle)
{
    return static_cast<TWinControl*>(GetWindowObject(ClassModule(), Handle));
}

// The windowed control: its window, children, bounds and message entry.
#include "platform/classes/win_control.h"

#include "platform/classes/application.h"
#include "platform/classes/class_module.h"
#include "platform/classes/control_capture.h"
#include "platform/classes/placement_hooks.h"
#include "platform/classes/form.h"
#include "platform/system/cursor.h"
#include "platform/system/paint.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <algorithm>

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
    // New windowed controls start with the button-face colour.
    SetColor(clBtnFace);
}

TWinControl::~TWinControl()
{
    Destroying();
    // Leave the parent while this is still a windowed control, so that it
    // forgets the tab entry and the focus.
    if (GetParent())
        GetParent()->RemoveControl(this);
    // Children go from the back. Each is removed before it is deleted, so its Parent is already
    // null and its own destructor does not call back into this control; its window is also
    // destroyed before this one.
    while (!Controls.empty()) {
        TControl* child = Controls.back();
        RemoveControl(child);
        delete child;
    }
    DestroyHandle();
}

HWND TWinControl::GetHandle()
{
    // The window is created on first request.
    CreateHandle();
    return Handle;
}

void TWinControl::CreateParams(TCreateParams& Params)
{
    Params.Caption = GetText();
    Params.Style = WS_CLIPSIBLINGS;
    // Only containers clip their children's area.
    if (ControlStyle.Contains(csAcceptsControls))
        Params.Style |= WS_CLIPCHILDREN;
    // A control with a parent control or a foreign parent window gets a child window; otherwise it
    // gets a top-level popup.
    if (GetParent() || ParentWindow)
        Params.Style |= WS_CHILD;
    else
        Params.Style |= WS_POPUP;
    if (GetVisible())
        Params.Style |= WS_VISIBLE;
    if (!GetEnabled())
        Params.Style |= WS_DISABLED;
    if (TabStop)
        Params.Style |= WS_TABSTOP;
    Params.X = GetLeft();
    Params.Y = GetTop();
    Params.Width = GetWidth();
    Params.Height = GetHeight();
    // Asking for the parent's handle creates the parent's window first when it has none.
    Params.WndParent = GetParent() ? GetParent()->GetHandle() : ParentWindow;
    Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    Params.WindowClass.hCursor = LoadCursor(IDC_ARROW);
    Params.WinClassName = ClassName();
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    TWindowCreate wc;
    wc.Module = ClassModule();
    wc.Object = this;
    // MainWndProc gets this object as its context, which is how messages reach WindowProc.
    wc.Proc = TWndProc{&TWinControl::MainWndProc, this};
    wc.WndParent = params.WndParent;
    wc.Bounds = TRect{params.X, params.Y, params.X + params.Width, params.Y + params.Height};
    wc.Style = params.Style;
    wc.ExStyle = params.ExStyle;
    wc.ClassStyle = params.WindowClass.style;
    wc.ClassCursor = params.WindowClass.hCursor;
    wc.ClassName = params.WinClassName;
    wc.Text = params.Caption;
    wc.ControlName = GetName();
    const HWND h = CreateWindowEx(wc);
    // Handle stays 0 when creation fails, so a later GetHandle tries again.
    if (!h)
        throw EOutOfResources("Error creating window");
    Handle = h;
}

void TWinControl::CreateHandle()
{
    if (Handle)
        return;
    // The parent's CreateHandle creates its TabList children, so this control's window may now
    // exist; the second check prevents a double creation.
    if (GetParent())
        GetParent()->HandleNeeded(); // which may have made this one's too
    if (Handle)
        return;
    CreateWnd();
    // Children are created after this window so that their WndParent exists. Only windowed
    // children are in TabList.
    for (TWinControl* child : TabList)
        child->CreateHandle();
    // Aligned children are placed once the client rect can be measured.
    Realign();
}

void TWinControl::DestroyHandle()
{
    if (Handle)
        DestroyWnd();
    // WMNCDestroy may already have cleared Handle during DestroyWindow; this assignment covers
    // either path.
    Handle = 0;
}

void TWinControl::DestroyWnd()
{
    DestroyWindow(Handle);
}

void TWinControl::RecreateWnd()
{
    // With no window there is nothing to rebuild. The new window takes the current CreateParams.
    if (!Handle)
        return;
    DestroyHandle();
    CreateHandle();
}

void TWinControl::SetParentWindow(HWND Value)
{
    if (Value == ParentWindow)
        return;
    // When a top-level window moves from one foreign parent to another, it is only reparented,
    // because its WS_CHILD style stays the same.
    if (Handle && ParentWindow && Value && !GetParent()) {
        ParentWindow = Value;
        ::SetParent(Handle, Value);
        return;
    }
    // Gaining or losing a foreign parent switches between WS_CHILD and WS_POPUP, so the window is
    // destroyed and rebuilt. A hidden control gets its window later, when needed.
    const bool remake = Handle && !GetParent();
    if (remake)
        DestroyHandle();
    ParentWindow = Value;
    if (remake && GetVisible()) {
        HandleNeeded();
        Perform(CM_SHOWINGCHANGED, 0, 0);
    }
}

void TWinControl::InsertControl(TControl* AControl)
{
    // Parent is set before ParentChanged so the child sees its new parent.
    AControl->Parent = this;
    Controls.push_back(AControl);
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        TabList.push_back(w);
        // The child window is created at once only if this one exists; otherwise it comes with
        // this control's CreateHandle.
        if (Handle)
            w->CreateHandle();
    }
    AControl->ParentChanged();
    // WParam carries the control pointer. LParam is 1 for an insertion and 0 for a removal.
    Perform(CM_CONTROLCHANGE, reinterpret_cast<NativeUInt>(AControl), 1);
    Realign();
    if (const auto& inserted = PlacementHooks().ControlInserted)
        inserted(this, AControl);
}

void TWinControl::RemoveControl(TControl* AControl)
{
    if (auto* w = dynamic_cast<TWinControl*>(AControl)) {
        // Focus is moved off the child before its window is destroyed.
        if (TCustomForm* form = GetParentForm(this))
            form->DefocusControl(w, true);
        std::erase(TabList, w);
        w->DestroyHandle();
    }
    std::erase(Controls, AControl);
    AControl->Parent = nullptr;
    Perform(CM_CONTROLCHANGE, reinterpret_cast<NativeUInt>(AControl), 0);
    Realign();
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root)
{
    // Proc works on a copy, so it may change Controls without breaking the loop.
    for (TControl* c : std::vector<TControl*>(Controls))
        if (c->GetOwner() == Root)
            Proc(c);
}

bool TWinControl::ContainsControl(TControl* Control) const
{
    // The parent chain is walked upward, so a control contains itself and any descendant.
    for (; Control; Control = Control->GetParent())
        if (Control == this)
            return true;
    return false;
}

TControl* TWinControl::ControlAtPos(TPoint P, bool AllowDisabled) const
{
    // The list is searched back to front: the last inserted child is topmost and wins where
    // children overlap.
    for (auto it = Controls.rbegin(); it != Controls.rend(); ++it) {
        TControl* c = *it;
        if (c->GetVisible() && (AllowDisabled || c->GetEnabled()) && c->GetBoundsRect().Contains(P))
            return c;
    }
    return nullptr;
}

void TWinControl::Broadcast(TMessage& Message)
{
    const std::vector<TControl*> children = Controls;
    for (TControl* c : children) {
        c->WindowProc(Message);
        // The first child that sets a nonzero Result ends the broadcast.
        if (Message.Result != 0)
            return;
    }
}

void TWinControl::NotifyControls(Cardinal Msg)
{
    TMessage m{Msg, 0, 0, 0};
    const std::vector<TControl*> children = Controls;
    for (TControl* c : children)
        c->WindowProc(m);
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // Unchanged bounds return early, which avoids a needless move and realign.
    if (ALeft == GetLeft() && ATop == GetTop() && AWidth == GetWidth() && AHeight == GetHeight())
        return;
    // With a window, MoveWindow triggers WM_SIZE and WM_MOVE, whose handlers store the bounds;
    // without one, they are stored directly.
    if (Handle)
        MoveWindow(Handle, ALeft, ATop, AWidth, AHeight); // WM_SIZE stores the bounds
    else
        StoreBounds(ALeft, ATop, AWidth, AHeight);
}

void TWinControl::UpdateBoundsFromWindow()
{
    TRect r;
    // The window rect is in screen coordinates, so its origin is converted into the parent's
    // client coordinates.
    GetWindowRect(Handle, r);
    TPoint origin{r.Left, r.Top};
    if (const HWND parent = ::GetAncestor(Handle, GA_PARENT))
        ::ScreenToClient(parent, origin);
    StoreBounds(origin.X, origin.Y, r.Width(), r.Height());
}

void TWinControl::WindowSized(TMessage& Message)
{
    // The system handles the message first, then the bounds are read back, children realigned and
    // Resize raised.
    DefaultHandler(Message);
    UpdateBoundsFromWindow();
    Realign();
    Resize();
}

// The system moves child windows too (scrolling them); the bounds follow.
void TWinControl::WindowMoved(TMessage& Message)
{
    DefaultHandler(Message);
    UpdateBoundsFromWindow();
}

TRect TWinControl::GetClientRect()
{
    TRect r;
    ::GetClientRect(GetHandle(), r);
    return r;
}

TPoint TWinControl::GetClientOrigin()
{
    TPoint p{0, 0};
    ::ClientToScreen(GetHandle(), p);
    return p;
}

void TWinControl::Realign()
{
    if (!Handle)
        return;
    TRect r = GetClientRect();
    AlignControls(nullptr, r);
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect)
{
    // Passes run top, bottom, left, right, then client, each shrinking Rect. With a client area of
    // 0,0,200,100, a top child of height 20 gets (0,0,200,20), a left child of width 50 gets
    // (0,20,50,80), and a client child gets (50,20,150,80). Children with any other alignment are
    // not moved.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient})
        for (TControl* c : std::vector<TControl*>(Controls)) {
            if (c->GetAlign() != align || !c->GetVisible())
                continue;
            const int w = c->GetWidth(), h = c->GetHeight();
            switch (align) {
            case alTop: c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), h); Rect.Top += h; break;
            case alBottom: Rect.Bottom -= h; c->SetBounds(Rect.Left, Rect.Bottom, Rect.Width(), h); break;
            case alLeft: c->SetBounds(Rect.Left, Rect.Top, w, Rect.Height()); Rect.Left += w; break;
            case alRight: Rect.Right -= w; c->SetBounds(Rect.Right, Rect.Top, w, Rect.Height()); break;
            default: c->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()); break;
            }
        }
}


void TWinControl::Invalidate()
{
    // The background is erased unless the control paints all of itself.
    if (Handle)
        InvalidateRect(Handle, nullptr, !ControlStyle.Contains(csOpaque));
}

void TWinControl::Update()
{
    if (Handle)
        UpdateWindow(Handle);
}

void TWinControl::VisibleChanged()
{
    // The window is created only when the control becomes visible and its parent, if any, has a
    // window.
    if (GetVisible() && (!GetParent() || GetParent()->HandleAllocated()))
        HandleNeeded();
    if (Handle)
        Perform(CM_SHOWINGCHANGED, 0, 0);
    Perform(CM_VISIBLECHANGED, GetVisible(), 0);
}

void TWinControl::ShowingChanged()
{
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(Handle, GetVisible() ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::CMShowingChanged(TMessage&)
{
    ShowingChanged();
}

void TWinControl::EnabledChanged()
{
    // Focus leaves the control before it is disabled.
    if (!GetEnabled())
        if (TCustomForm* form = GetParentForm(this))
            form->DefocusControl(this, false);
    if (Handle)
        EnableWindow(Handle, GetEnabled());
    Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TWinControl::CMColorChanged(TMessage& Message)
{
    // The inherited handling runs first, then the children are told the parent's colour changed.
    inherited::Dispatch(Message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMFontChanged(TMessage& Message)
{
    inherited::Dispatch(Message);
    NotifyControls(CM_PARENTFONTCHANGED);
}

// Windowless children get the mouse through their parent's window: the one
// holding the capture, else the one under the point.
bool TWinControl::RouteMouseToChild(TMessage& Message)
{
    TControl* target = CaptureControl();
    // If a windowed control or a control of another parent holds the capture, the system delivers
    // the message itself and nothing is routed.
    if (target && (dynamic_cast<TWinControl*>(target) || target->GetParent() != this))
        return false;
    const TPoint p{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
    if (!target) {
        target = ControlAtPos(p, false);
        if (!target || dynamic_cast<TWinControl*>(target))
            return false;
    }
    TMessage child = Message;
    // The point is moved into the child's coordinates: (30,40) over a child at (10,15) becomes
    // (20,25).
    child.LParam = MAKELPARAM(p.X - target->GetLeft(), p.Y - target->GetTop());
    target->WindowProc(child);
    Message.Result = child.Result;
    return true;
}

void TWinControl::WndProc(TMessage& Message)
{
    // Wheel messages are left to the normal path.
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && Message.Msg != WM_MOUSEWHEEL &&
        RouteMouseToChild(Message))
        return;
    inherited::WndProc(Message);
}

void TWinControl::Dispatch(TMessage& Message)
{
    // Messages not in the switch below are looked up in this table, and unmatched ones go to the
    // inherited Dispatch.
    static constexpr TMessageHandler<TWinControl> table[] = {
        {WM_SETFOCUS, &TWinControl::WMSetFocus},
        {WM_SIZE, &TWinControl::WindowSized},
        {WM_MOVE, &TWinControl::WindowMoved},
        {WM_PAINT, &TWinControl::WMPaint},
        {WM_ERASEBKGND, &TWinControl::WMEraseBkgnd},
        {WM_NCDESTROY, &TWinControl::WMNCDestroy},
        {WM_CAPTURECHANGED, &TWinControl::WMCaptureChanged},
        {WM_SETCURSOR, &TWinControl::WMSetCursor},
        {WM_LBUTTONDOWN, &TWinControl::ButtonDownFocus},
        {WM_LBUTTONDBLCLK, &TWinControl::ButtonDownFocus},
        {CN_KEYDOWN, &TWinControl::CNKeyDown},
        {CN_SYSKEYDOWN, &TWinControl::CNSysKeyDown},
        {CN_CHAR, &TWinControl::CNChar},
        {CN_SYSCHAR, &TWinControl::CNChar},
        {CM_CHILDKEY, &TWinControl::CMChildKey},
        {CM_ISSHORTCUT, &TWinControl::CMIsShortCut},
        {CM_DIALOGKEY, &TWinControl::BroadcastMessage},
        {CM_DIALOGCHAR, &TWinControl::BroadcastMessage},
        {CM_FOCUSCHANGED, &TWinControl::BroadcastMessage},
        {CM_SHOWINGCHANGED, &TWinControl::CMShowingChanged},
        {CM_ENTER, &TWinControl::CMEnter},
        {CM_EXIT, &TWinControl::CMExit},
        {CM_COLORCHANGED, &TWinControl::CMColorChanged},
        {CM_FONTCHANGED, &TWinControl::CMFontChanged},
    };
    switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // The Do* methods answer true when they handled the key; otherwise the message goes to the
        // inherited Dispatch.
        if (!DoKeyDown(Message))
            inherited::Dispatch(Message);
        return;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (!DoKeyUp(Message))
            inherited::Dispatch(Message);
        return;
    case WM_CHAR:
        if (!DoKeyPress(Message))
            inherited::Dispatch(Message);
        return;
    default:
        if (!DispatchToHandler(*this, table, Message))
            inherited::Dispatch(Message);
    }
}

void TWinControl::DefaultHandler(TMessage& Message)
{
    // With a window, the system's default procedure answers; without one, the inherited handler
    // does.
    if (Handle)
        Message.Result = DefWindowProc(Handle, Message.Msg, Message.WParam, Message.LParam);
    else
        inherited::DefaultHandler(Message);
}

void TWinControl::WMNCDestroy(TMessage& Message)
{
    DefaultHandler(Message);
    // The window no longer exists, so clearing Handle keeps DestroyHandle from destroying it
    // again.
    Handle = 0;
}

void TWinControl::WMCaptureChanged(TMessage& Message)
{
    // Capture tracking learns that this window lost the capture.
    CaptureMovedFrom(Handle);
    DefaultHandler(Message);
}

// Exceptions stop here: the window procedure is the boundary to the system
// library, so they go to the application's handler instead.
LRESULT TWinControl::MainWndProc(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    auto* self = static_cast<TWinControl*>(Context);
    // Messages sent while CreateWindowEx is still running arrive before Handle is assigned, so h
    // is stored for their handlers. WM_NCDESTROY is skipped so a dying window is not taken back.
    if (!self->Handle && Msg != WM_NCDESTROY)
        self->Handle = h;
    TMessage m{Msg, W, L, 0};
    try {
        self->WindowProc(m);
    } catch (...) {
        // After an exception the result is whatever the handlers set before it, 0 by default.
        Application->HandleException(self);
    }
    return m.Result;
}

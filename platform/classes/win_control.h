// The windowed control: a control with a system window, child controls, tab
// order, the keyboard focus and the key pipeline's control side.
#pragma once

#include "platform/classes/control.h"

#include <string>
#include <vector>

// What a windowed control's window is made with; CreateParams fills it and
// tests read it back from the window.
struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    HWND WndParent = 0;
    struct {
        DWORD style = 0;
        HCURSOR hCursor = 0; // the arrow for every control window
    } WindowClass;
    std::string WinClassName;
};

using TKeyEvent = TEvent<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;

class TWinControl : public TControl {
    DECLARE_CLASS(TWinControl, TControl)
    DECLARE_PUBLISHED(TWinControl)
public:
    explicit TWinControl(TComponent* AOwner);
    // Frees the child controls, then the window.
    ~TWinControl() override;

    // Creates the window (and its parents' windows) when there is none.
    HWND GetHandle();
    // Asks without creating: a hosted form answers its window this way.
    bool HandleAllocated() const { return Handle != 0; }
    void HandleNeeded() { GetHandle(); }
    void RecreateWnd();
    // Destroys the window and its children's; the control keeps its state
    // and makes a new window when one is needed.
    void DestroyHandle();
    // A window of any module to live in when the control has no Parent; 0
    // detaches. Moving between two host windows keeps the window; going to
    // or from none remakes it, since a hosted window is a child and a free
    // one a popup.
    HWND GetParentWindow() const { return ParentWindow; }
    void SetParentWindow(HWND Value);

    int GetControlCount() const { return static_cast<int>(Controls.size()); }
    TControl* GetControl(int Index) const { return Controls.at(static_cast<std::size_t>(Index)); }
    void InsertControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    bool ContainsControl(TControl* Control) const;
    // The topmost visible child under a client point.
    TControl* ControlAtPos(TPoint P, bool AllowDisabled) const;
    // Sends the message to each child until one answers non-zero.
    void Broadcast(TMessage& Message);

    bool GetTabStop() const { return TabStop; }
    void SetTabStop(bool Value);
    int GetTabOrder() const;
    void SetTabOrder(int Value);

    // CanFocusWhenFormShown, on a form that is itself visible and enabled:
    // a control of a hidden or disabled form cannot take the focus yet.
    bool CanFocus() const;
    // Visible and enabled up to the form (or the top parent): what a form's
    // active control must be, even while the form is hidden.
    bool CanFocusWhenFormShown() const;
    bool Focused() const;
    // Raises EInvalidOperation when the control cannot take the focus.
    virtual void SetFocus();
    void SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop);
    TWinControl* FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop, bool CheckParent);
    void GetTabOrderList(std::vector<TWinControl*>& List) const;

    // Moves the window's pixels and the child controls with them; what is
    // uncovered is painted afresh.
    void ScrollBy(int DeltaX, int DeltaY);
    bool GetDoubleBuffered() const { return DoubleBuffered; }
    void SetDoubleBuffered(bool Value) { DoubleBuffered = Value; }
    bool GetCtl3D() const { return true; }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TRect GetClientRect() override;
    TPoint GetClientOrigin() override;
    void Invalidate() override;
    void Update() override;
    void Realign();

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    // Paints the window and then its windowless children on Dc: what
    // WM_PAINT does, with the paint context or with the context a printer
    // supplies in WParam.
    void PaintHandler(HDC Dc);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    // The child controls the root owns, in z-order, for the writer.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateWnd();
    // Destroys the window; DestroyHandle runs it while the control is whole,
    // so a descendant can act before its window goes.
    virtual void DestroyWnd();
    void CreateHandle();
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // Whether a left-button press moves the focus here first (edits and
    // buttons do, panels and forms do not). The click then happens only if
    // the focus arrived.
    virtual bool TakesFocusOnClick() const { return false; }

    // The window's own painting; the default handling paints nothing.
    virtual void PaintWindow(HDC Dc);
    // Sends WM_PAINT with Dc, moved and clipped to each visible windowless
    // child from First on (all when null) that meets Dc's clip.
    void PaintControls(HDC Dc, TControl* First);

    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    virtual void DoEnter();
    virtual void DoExit();

    void VisibleChanged() override;
    void EnabledChanged() override;
    // The window follows the Visible property.
    virtual void ShowingChanged();

    // The key pipeline's control stages; protected so that descendants
    // (the key-dispatching control base) can run their own stage first.
    void CNKeyDown(TMessage& Message);
    void CNSysKeyDown(TMessage& Message);
    void CNChar(TMessage& Message);

private:
    static LRESULT MainWndProc(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;

    bool IsMenuKey(TMessage& Message);
    void CMIsShortCut(TMessage& Message);
    bool DoKeyDown(TMessage& Message);
    bool DoKeyUp(TMessage& Message);
    bool DoKeyPress(TMessage& Message);
    bool RouteMouseToChild(TMessage& Message);
    void ButtonDownFocus(TMessage& Message);
    void WindowSized(TMessage& Message);
    void WindowMoved(TMessage& Message);
    void WMPaint(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void UpdateBoundsFromWindow();
    void NotifyControls(Cardinal Msg);
    void CMChildKey(TMessage& Message);
    void CMShowingChanged(TMessage& Message);
    void WMSetFocus(TMessage& Message);
    void WMNCDestroy(TMessage& Message);
    void WMCaptureChanged(TMessage& Message);
    void WMSetCursor(TMessage& Message);
    // The cursor the control shows for a point of CursorWindow (its own
    // window or a child's), crDefault when it leaves the choice to others.
    TCursor CursorFor(HWND CursorWindow);
    void BroadcastMessage(TMessage& Message) { Broadcast(Message); }
    void CMEnter(TMessage&) { DoEnter(); }
    void CMExit(TMessage&) { DoExit(); }
    void CMColorChanged(TMessage& Message);
    void CMFontChanged(TMessage& Message);

    HWND Handle = 0;
    HWND ParentWindow = 0;
    std::vector<TControl*> Controls;   // z-order, bottom first
    std::vector<TWinControl*> TabList; // tab order
    bool TabStop = false;
    bool DoubleBuffered = false;
};

// The control base: a component with a place on its parent, visibility,
// enabled state, colour, font, caption and mouse handling. Windowless
// controls (labels, images) stop here; TWinControl adds a window.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/component.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/event.h"
#include "platform/classes/font.h"
#include "platform/classes/shift_state.h"
#include "platform/system/window_types.h"

#include <memory>
#include <string>

class TWinControl;
class TCustomForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TControlStyleFlag { csAcceptsControls, csCaptureMouse, csClickEvents, csFramed, csSetCaption, csOpaque,
                         csDoubleClicks };
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag { csLButtonDown, csClicked, csFocusing, csCreating };
using TControlState = TSet<TControlStateFlag>;

using TCursor = Integer;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// A replaceable message entry point: WindowProc starts bound to WndProc.
using TWndMethod = TEvent<void(TMessage& Message)>;

class TControl : public TComponent {
    DECLARE_CLASS(TControl, TComponent)
    DECLARE_PUBLISHED(TControl)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* GetParent() const { return Parent; }
    // Moves the control to another parent's control list (nil removes it).
    virtual void SetParent(TWinControl* AParent);
    // A windowed component read inside this one's record is its parent.
    void SetParentComponent(TComponent* Value) override;

    int GetLeft() const { return Left; }
    int GetTop() const { return Top; }
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    void SetLeft(int Value) { SetBounds(Value, Top, Width, Height); }
    void SetTop(int Value) { SetBounds(Left, Value, Width, Height); }
    void SetWidth(int Value) { SetBounds(Left, Top, Value, Height); }
    void SetHeight(int Value) { SetBounds(Left, Top, Width, Value); }
    // In the parent's client coordinates; a change sends WM_SIZE to a
    // windowed control and realigns the parent.
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect GetBoundsRect() const { return TRect{Left, Top, Left + Width, Top + Height}; }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

    virtual TRect GetClientRect();
    int GetClientWidth() { return GetClientRect().Width(); }
    int GetClientHeight() { return GetClientRect().Height(); }
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    // Screen position of the client area's top-left corner.
    virtual TPoint GetClientOrigin();
    TPoint ClientToScreen(TPoint P);
    TPoint ScreenToClient(TPoint P);

    bool GetVisible() const { return Visible; }
    void SetVisible(bool Value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool GetEnabled() const { return Enabled; }
    virtual void SetEnabled(bool Value);
    TAlign GetAlign() const { return Align; }
    void SetAlign(TAlign Value);

    TColor GetColor() const { return Color; }
    void SetColor(TColor Value);
    bool GetParentColor() const { return ParentColor; }
    void SetParentColor(bool Value);
    TFont* GetFont() const { return Font.get(); }
    void SetFont(TFont* Value) { Font->Assign(Value); }
    bool GetParentFont() const { return ParentFont; }
    void SetParentFont(bool Value);
    TCursor GetCursor() const { return Cursor; }
    // A change shows at once when the mouse is over the control.
    void SetCursor(TCursor Value);
    const std::string& GetHint() const { return Hint; }
    void SetHint(const std::string& Value) { Hint = Value; }
    bool GetShowHint() const { return ShowHint; }
    void SetShowHint(bool Value) { ShowHint = Value; }
    Integer GetHelpContext() const { return HelpContext; }
    void SetHelpContext(Integer Value) { HelpContext = Value; }
    // Opened on WM_CONTEXTMENU (a right-button release, or the keyboard).
    TPopupMenu* GetPopupMenu() const { return PopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    Integer GetTag() const { return Tag; }
    void SetTag(Integer Value) { Tag = Value; }

    // Caption and Text are one string; setting it sends WM_SETTEXT.
    const std::string& GetText() const { return Text; }
    void SetText(const std::string& Value);
    const std::string& GetCaption() const { return Text; }
    void SetCaption(const std::string& Value) { SetText(Value); }

    TControlStyle GetControlStyle() const { return ControlStyle; }
    void SetControlStyle(TControlStyle Value) { ControlStyle = Value; }
    TControlState GetControlState() const { return ControlState; }
    void SetControlState(TControlState Value) { ControlState = Value; }

    // Sends a message to the control now, through WindowProc.
    NativeInt Perform(Cardinal Msg, NativeUInt WParam, NativeInt LParam);
    TWndMethod WindowProc;
    virtual void WndProc(TMessage& Message);
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    virtual void Invalidate();
    virtual void Update();
    void Repaint();
    void Refresh() { Repaint(); }

    bool GetMouseCapture() const;
    void SetMouseCapture(bool Value);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnResize;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void Resize();
    // The parent's colour and font when ParentColor / ParentFont are set.
    virtual void ParentChanged();
    virtual void VisibleChanged();
    virtual void EnabledChanged();

    // Bounds as stored; windowed controls move their window first.
    void StoreBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // Where a menu asked for from the keyboard opens (screen point).
    TPoint KeyboardMenuPoint();

    TControlStyle ControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState ControlState;

private:
    friend class TWinControl;

    void FontChanged(TObject* Sender);
    void HandleButtonDown(TMessage& Message, TMouseButton Button, bool Double);
    void HandleButtonUp(TMessage& Message, TMouseButton Button);
    void HandleTextMessage(TMessage& Message);
    void WMContextMenu(TMessage& Message);

    TWinControl* Parent = nullptr;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = true;
    bool Enabled = true;
    TAlign Align = alNone;
    TColor Color = clWindow;
    bool ParentColor = false;
    std::unique_ptr<TFont> Font;
    bool ParentFont = true;
    TCursor Cursor = crDefault;
    std::string Hint;
    bool ShowHint = false;
    Integer HelpContext = 0;
    std::string Text;
    TPopupMenu* PopupMenu = nullptr;
    Integer Tag = 0;
};

// The form a control lies on (nil when none).
TCustomForm* GetParentForm(TControl* Control);
// The control of this module under a window, nil for a window that another
// module made.
TWinControl* FindControl(HWND Handle);

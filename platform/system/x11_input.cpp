// The display's keys, mouse and focus as the platform's input: keys through
// the fixed keysym table into the key pipeline, buttons and the wheel at
// screen points, focus through activation.
#include "platform/system/code_page_1252.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/presenter.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/x11_link.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <string>

namespace pfsys::x11 {
namespace {

constexpr int WheelNotch = 120;

// A release at the same moment as the next press of the same key is the
// server's auto-repeat, not a second stroke.
bool IsRepeatRelease(Link& L, const XKeyEvent& K)
{
    if (XEventsQueued(L.Display, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(L.Display, &next);
    return next.type == KeyPress && next.xkey.keycode == K.keycode && next.xkey.time - K.time <= 1;
}

// The platform's lock toggles follow the server's, so that translation
// gives the characters the user sees on the keys.
void FollowLocks(unsigned State)
{
    const bool caps = (State & LockMask) != 0, num = (State & Mod2Mask) != 0;
    if (caps != ((GetAsyncKeyState(VK_CAPITAL) & 1) != 0) || num != ((GetAsyncKeyState(VK_NUMLOCK) & 1) != 0))
        SetLockToggles(caps, num);
}

// A key whose unshifted symbol is not what it types (a keypad parenthesis,
// the extra key of a 102-key board) goes in as the US key that types its
// character, with Shift set as that key needs it.
void InjectAsUsKey(UINT Vk, bool NeedShift, bool ShiftDown)
{
    const bool flip = NeedShift != ShiftDown;
    if (flip)
        InjectKey(VK_SHIFT, NeedShift);
    InjectKey(Vk, true);
    if (flip)
        InjectKey(VK_SHIFT, ShiftDown);
}

// A key press is its key-down, then the characters it makes: a character
// no key of the US map types comes as a stroke of the packet key, so that
// it too has a key-down of its own before it.
void Key(Link& L, XEvent& E)
{
    XKeyEvent& K = E.xkey;
    if (!WindowOf(L, K.window) || (K.type == KeyRelease && IsRepeatRelease(L, K)))
        return;
    KeySym typed = NoSymbol;
    std::string text;
    LookUpKey(L, E, typed, text);
    const bool down = K.type == KeyPress, shift = (K.state & ShiftMask) != 0;
    // What an input method composed or committed comes without a key.
    if (down && typed == NoSymbol) {
        for (const char c : Cp1252FromUtf8(text))
            if (c != 0)
                InjectChar(static_cast<unsigned char>(c));
        return;
    }
    const KeySym base = XkbKeycodeToKeysym(L.Display, static_cast<KeyCode>(K.keycode), 0, 0);
    // The keypad answers by its Num Lock state; every other key by its
    // unshifted symbol, so that Shift+1 is still the key '1'.
    const bool keypad = IsKeypadKey(typed);
    UINT vk = VirtualKeyOfKeysym(static_cast<std::uint32_t>(keypad ? typed : base));
    if (!vk)
        vk = VirtualKeyOfKeysym(static_cast<std::uint32_t>(typed));
    if (vk != VK_CAPITAL && vk != VK_NUMLOCK)
        FollowLocks(K.state);
    const bool chord = (K.state & (ControlMask | Mod1Mask)) != 0;
    const int ch = chord ? -1 : CharacterOfKeysym(static_cast<std::uint32_t>(typed));
    const bool caps = (GetAsyncKeyState(VK_CAPITAL) & 1) != 0, num = (GetAsyncKeyState(VK_NUMLOCK) & 1) != 0;
    if (vk && (ch < 0 || CharForKey(vk, shift, false, caps, num) == ch)) {
        InjectKey(vk, down);
        return;
    }
    UINT usVk = 0;
    bool usShift = false;
    if (ch > 0 && KeyForChar(static_cast<unsigned char>(ch), usVk, usShift)) {
        if (down)
            InjectAsUsKey(usVk, usShift, shift);
        else
            InjectKey(usVk, false);
    } else if (down && ch > 0) {
        InjectChar(static_cast<unsigned char>(ch));
    }
}

void Button(Link& L, const XButtonEvent& B)
{
    const HWND h = WindowOf(L, B.window);
    if (!h)
        return;
    const TPoint p = ScreenPoint(L, h, B.x, B.y);
    const bool down = B.type == ButtonPress;
    switch (B.button) {
    case Button1: InjectMouseButton(VK_LBUTTON, down, p); break;
    case Button2: InjectMouseButton(VK_MBUTTON, down, p); break;
    case Button3: InjectMouseButton(VK_RBUTTON, down, p); break;
    case Button4:
    case Button5:
        if (down)
            InjectMouseWheel(B.button == Button4 ? WheelNotch : -WheelNotch, p);
        break;
    default: break; // the platform has no sideways wheel
    }
}

void Motion(Link& L, const XEvent& E, Window W, int X, int Y)
{
    const HWND h = WindowOf(L, W);
    if (!h)
        return;
    // Only the last of a run of moves matters.
    if (E.type == MotionNotify && XEventsQueued(L.Display, QueuedAlready) > 0) {
        XEvent next;
        XPeekEvent(L.Display, &next);
        if (next.type == MotionNotify && next.xmotion.window == W)
            return;
    }
    InjectMouseMove(ScreenPoint(L, h, X, Y));
}

bool Ignored(const XFocusChangeEvent& F)
{
    return F.mode == NotifyGrab || F.mode == NotifyUngrab || F.detail == NotifyPointer ||
           F.detail == NotifyInferior;
}

void TakeFocus(Link& L, const XFocusChangeEvent& F)
{
    const HWND h = WindowOf(L, F.window);
    if (!h || Ignored(F))
        return;
    L.FocusLeft = false;
    // A disabled window (the owner of a modal form) is not activated; the
    // next presentation hands the focus back to the active window.
    L.ActiveShown = h;
    if (GetActiveWindow() != h && IsWindowInputEnabled(h))
        SetActiveWindow(h);
}

} // namespace

bool HandleInputEvent(Link& L, _XEvent& E)
{
    switch (E.type) {
    case KeyPress:
    case KeyRelease: Key(L, E); return true;
    case ButtonPress:
    case ButtonRelease: Button(L, E.xbutton); return true;
    case MotionNotify: Motion(L, E, E.xmotion.window, E.xmotion.x, E.xmotion.y); return true;
    case EnterNotify:
    case LeaveNotify: Motion(L, E, E.xcrossing.window, E.xcrossing.x, E.xcrossing.y); return true;
    case FocusIn:
        FocusInputContext(L, E.xfocus.window, true);
        TakeFocus(L, E.xfocus);
        return true;
    case MappingNotify:
        // The user changed the keyboard layout: symbols are looked up anew.
        XRefreshKeyboardMapping(&E.xmapping);
        return true;
    case FocusOut:
        FocusInputContext(L, E.xfocus.window, false);
        if (WindowOf(L, E.xfocus.window) && !Ignored(E.xfocus))
            L.FocusLeft = true;
        return true;
    default: return false;
    }
}

// The focus that left our window for another program's deactivates ours;
// between two of our own windows the FocusIn has done the work.
void FinishInput(Link& L)
{
    if (!L.FocusLeft)
        return;
    L.FocusLeft = false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(L.Display, &focus, &revert);
    if (WindowOf(L, focus) == 0 && GetActiveWindow() != 0) {
        L.ActiveShown = 0;
        SetActiveWindow(0);
    }
}

} // namespace pfsys::x11

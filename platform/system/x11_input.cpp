// The display's keys, mouse and focus as the platform's input: keys by
// their symbols into the key pipeline, buttons and the wheel at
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

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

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

// XKB's name of a key's place ("AE01"), read from the server once per
// keyboard map; empty when the server has none.
std::string_view PlaceOfKey(Link& L, unsigned Code)
{
    if (!L.KeyNames) {
        XkbDescPtr names = XkbGetMap(L.Display, 0, XkbUseCoreKbd);
        if (names && XkbGetNames(L.Display, XkbKeyNamesMask, names) != Success) {
            XkbFreeKeyboard(names, 0, True);
            names = nullptr;
        }
        L.KeyNames = names;
    }
    const auto* names = static_cast<XkbDescPtr>(L.KeyNames);
    if (!names || !names->names || !names->names->keys || Code < names->min_key_code || Code > names->max_key_code)
        return {};
    const char* name = names->names->keys[Code].name;
    return std::string_view(name, strnlen(name, XkbKeyNameLength));
}

// A key's virtual key: the keypad's by its Num Lock state (the symbol it
// typed), every other key's from all its symbols, those of the group in use
// first, so that the key keeps one virtual key whatever Shift or AltGr
// make it type.
UINT VirtualKeyOfEvent(Link& L, const XKeyEvent& K, KeySym Typed)
{
    if (IsKeypadKey(Typed))
        return VirtualKeyOfKeysym(static_cast<std::uint32_t>(Typed));
    constexpr int Groups = 4, Levels = 8;
    const int inUse = XkbGroupForCoreState(K.state);
    std::vector<std::uint32_t> syms;
    for (int g = -1; g < Groups; ++g) {
        if (g == inUse)
            continue;
        for (int level = 0; level < Levels; ++level) {
            const KeySym sym = XkbKeycodeToKeysym(L.Display, static_cast<KeyCode>(K.keycode), g < 0 ? inUse : g, level);
            if (sym != NoSymbol)
                syms.push_back(static_cast<std::uint32_t>(sym));
        }
    }
    return VirtualKeyOfKey(syms, PlaceOfKey(L, K.keycode));
}

// What a key typed, as the character the editor gets: a character symbol
// types its character (-1 when the code page lacks it), a dead key nothing;
// NotACharacter for the other keys (Enter, the arrows, the keypad), whose
// characters are the platform's own.
constexpr int NotACharacter = -2;
int CharacterOfEvent(KeySym Typed, const std::string& Text)
{
    if (Typed >= XK_dead_grave && Typed <= 0xFE93)
        return -1;
    const bool character = (Typed >= 0x20 && Typed < 0xFE00 && Typed != 0x7F) || (Typed >= 0x01000020 && Typed <= 0x0110FFFF);
    if (!character)
        return NotACharacter;
    if (Text.empty())
        return CharacterOfKeysym(static_cast<std::uint32_t>(Typed));
    std::u32string missing;
    const std::string ch = Cp1252FromUtf8(Text, missing);
    return ch.size() == 1 && missing.empty() ? static_cast<unsigned char>(ch[0]) : -1;
}

// A key press is its key-down, then the characters it makes: a key whose
// character is not the one the US layout's rule gives its virtual key
// carries the layout's; a character that comes without a key of its own
// (an input method's, a composed one, a key no virtual key names) comes as
// a stroke of the packet key, so that it too has a key-down of its own.
void Key(Link& L, XEvent& E)
{
    XKeyEvent& K = E.xkey;
    if (!WindowOf(L, K.window) || (K.type == KeyRelease && IsRepeatRelease(L, K)))
        return;
    KeySym typed = NoSymbol;
    std::string text;
    LookUpKey(L, E, typed, text);
    const bool down = K.type == KeyPress;
    // The composing library hands its result back as a press of key code 0
    // that no release follows.
    if (down && (typed == NoSymbol || K.keycode == 0)) {
        for (const char c : Cp1252FromUtf8(text))
            if (c != 0)
                InjectChar(static_cast<unsigned char>(c));
        return;
    }
    const UINT vk = VirtualKeyOfEvent(L, K, typed);
    if (vk != VK_CAPITAL && vk != VK_NUMLOCK)
        FollowLocks(K.state);
    if (!down) {
        // The release of a key whose press went to composing has no
        // key-down to end.
        if (vk && GetAsyncKeyState(static_cast<int>(vk)) < 0)
            InjectKey(vk, false);
        return;
    }
    const bool chord = (K.state & (ControlMask | Mod1Mask)) != 0;
    const int ch = chord ? NotACharacter : CharacterOfEvent(typed, text);
    if (!vk) {
        if (ch > 0)
            InjectChar(static_cast<unsigned char>(ch));
        return;
    }
    const bool shift = (K.state & ShiftMask) != 0, caps = (K.state & LockMask) != 0, num = (K.state & Mod2Mask) != 0;
    if (ch == NotACharacter || ch == CharForKey(vk, shift, false, caps, num))
        InjectKey(vk, true);
    else
        InjectLayoutKeyDown(vk, ch);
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
        // The user changed the keyboard layout: symbols and places are
        // looked up anew.
        XRefreshKeyboardMapping(&E.xmapping);
        ForgetKeyPlaces(L);
        return true;
    case FocusOut:
        FocusInputContext(L, E.xfocus.window, false);
        if (WindowOf(L, E.xfocus.window) && !Ignored(E.xfocus))
            L.FocusLeft = true;
        return true;
    default: return false;
    }
}

void ForgetKeyPlaces(Link& L)
{
    if (L.KeyNames)
        XkbFreeKeyboard(static_cast<XkbDescPtr>(L.KeyNames), 0, True);
    L.KeyNames = nullptr;
}

// The focus that left our window for another program's deactivates ours;
// between two of our own windows the FocusIn has done the work.
void FinishInput(Link& L)
{
    if (L.InputMethodStale)
        ReopenInputMethod(L);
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

// Composed characters: the server's input method (or Xlib's own composing
// from the locale's table, when the user names none or the one named is not
// running) sees every key event first and hands back what it makes of them.
#include "platform/system/x11_link.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <clocale>
#include <string>

namespace pfsys::x11 {
namespace {

// The method's server went away, and the library freed the method and its
// contexts: they are dropped here, and another method is opened once the
// event that told it has been dealt with.
void MethodDestroyed(XIM, XPointer Client, XPointer)
{
    Link& l = *reinterpret_cast<Link*>(Client);
    l.InputMethod = nullptr;
    for (auto& [h, p] : l.Windows)
        p.InputContext = nullptr;
    l.InputMethodStale = true;
}

// The user's method started: it takes over from the library's composing.
void MethodStarted(Display*, XPointer Client, XPointer)
{
    reinterpret_cast<Link*>(Client)->InputMethodStale = true;
}

bool OpenWith(Link& L, const char* Modifiers)
{
    if (!XSetLocaleModifiers(Modifiers))
        return false;
    XIM im = XOpenIM(L.Display, nullptr, nullptr, nullptr);
    if (!im)
        return false;
    XIMCallback destroyed{reinterpret_cast<XPointer>(&L), MethodDestroyed};
    XSetIMValues(im, XNDestroyCallback, &destroyed, nullptr);
    L.InputMethod = im;
    return true;
}

void StopWaiting(Link& L)
{
    if (!L.WaitingForInputMethod)
        return;
    // The library finds the registration by the modifiers it was made with.
    XSetLocaleModifiers("");
    XUnregisterIMInstantiateCallback(L.Display, nullptr, nullptr, nullptr, MethodStarted, reinterpret_cast<XPointer>(&L));
    L.WaitingForInputMethod = false;
}

// The modifiers name the user's input method (XMODIFIERS); without one
// the library composes by itself, and so it does while the one named is
// not running, until it starts.
void OpenEither(Link& L)
{
    if (OpenWith(L, "")) {
        StopWaiting(L);
        return;
    }
    if (!L.WaitingForInputMethod) {
        XSetLocaleModifiers("");
        L.WaitingForInputMethod = XRegisterIMInstantiateCallback(L.Display, nullptr, nullptr, nullptr, MethodStarted,
                                                                 reinterpret_cast<XPointer>(&L)) == True;
    }
    OpenWith(L, "@im=none");
}

void CloseMethod(Link& L)
{
    for (auto& [h, p] : L.Windows)
        DetachInputContext(p);
    if (L.InputMethod)
        XCloseIM(static_cast<XIM>(L.InputMethod));
    L.InputMethod = nullptr;
}

} // namespace

void OpenInputMethod(Link& L)
{
    // Composing reads the table of the user's character set; only the
    // character locale is taken, number formats stay the C library's own.
    // A locale this machine or Xlib lacks leaves the one the process had.
    const char* before = std::setlocale(LC_CTYPE, nullptr);
    L.LocaleBefore = before ? before : "C";
    if (!std::setlocale(LC_CTYPE, "") || !XSupportsLocale())
        std::setlocale(LC_CTYPE, L.LocaleBefore.c_str());
    if (!XSupportsLocale() && !std::setlocale(LC_CTYPE, "C"))
        return;
    OpenEither(L);
}

void CloseInputMethod(Link& L)
{
    CloseMethod(L);
    StopWaiting(L);
    if (!L.LocaleBefore.empty())
        std::setlocale(LC_CTYPE, L.LocaleBefore.c_str());
    L.LocaleBefore.clear();
}

void ReopenInputMethod(Link& L)
{
    CloseMethod(L);
    L.InputMethodStale = false;
    OpenEither(L);
    for (auto& [h, p] : L.Windows)
        AttachInputContext(L, p);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(L.Display, &focus, &revert);
    FocusInputContext(L, focus, true);
}

void AttachInputContext(Link& L, Presented& P)
{
    if (!L.InputMethod)
        return;
    P.InputContext = XCreateIC(static_cast<XIM>(L.InputMethod), XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                               XNClientWindow, P.Window, XNFocusWindow, P.Window, nullptr);
}

void DetachInputContext(Presented& P)
{
    if (P.InputContext)
        XDestroyIC(static_cast<XIC>(P.InputContext));
    P.InputContext = nullptr;
}

bool FilteredByInputMethod(XEvent& E)
{
    return XFilterEvent(&E, None) == True;
}

void FocusInputContext(Link& L, Xid Window, bool Focus)
{
    for (auto& [h, p] : L.Windows)
        if (p.Window == Window && p.InputContext) {
            if (Focus)
                XSetICFocus(static_cast<XIC>(p.InputContext));
            else
                XUnsetICFocus(static_cast<XIC>(p.InputContext));
        }
}

void LookUpKey(Link& L, XEvent& E, unsigned long& Typed, std::string& Text)
{
    XKeyEvent& k = E.xkey;
    KeySym sym = NoSymbol;
    XIC context = nullptr;
    for (const auto& [h, p] : L.Windows)
        if (p.Window == k.window)
            context = static_cast<XIC>(p.InputContext);
    // Input contexts answer presses only; a release is the key map's. The
    // key map's own text is in a character set of the library's choosing,
    // so only the symbol is taken from it.
    Text.clear();
    if (!context || E.type != KeyPress) {
        char ignored[8];
        XLookupString(&k, ignored, sizeof ignored, &sym, nullptr);
        Typed = sym;
        return;
    }
    Text.resize(32);
    Status status = 0;
    int n = Xutf8LookupString(context, &k, Text.data(), static_cast<int>(Text.size()), &sym, &status);
    if (status == XBufferOverflow) {
        Text.resize(static_cast<std::size_t>(n));
        n = Xutf8LookupString(context, &k, Text.data(), static_cast<int>(Text.size()), &sym, &status);
    }
    const bool chars = status == XLookupChars || status == XLookupBoth;
    const bool keysym = status == XLookupKeySym || status == XLookupBoth;
    Text.resize(chars && n > 0 ? static_cast<std::size_t>(n) : 0);
    Typed = keysym ? sym : NoSymbol;
}

} // namespace pfsys::x11

// Composed characters: the server's input method (or Xlib's own composing
// from the locale's table, when the user names none) sees every key event
// first and hands back what it makes of them.
#include "platform/system/x11_link.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace pfsys::x11 {

void OpenInputMethod(Link& L)
{
    // The modifiers name the user's input method (XMODIFIERS); without one
    // the library composes by itself.
    if (!XSupportsLocale() || !XSetLocaleModifiers(""))
        return;
    L.InputMethod = XOpenIM(L.Display, nullptr, nullptr, nullptr);
}

void CloseInputMethod(Link& L)
{
    if (L.InputMethod)
        XCloseIM(static_cast<XIM>(L.InputMethod));
    L.InputMethod = nullptr;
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
    // Input contexts answer presses only; a release is the key map's.
    if (!context || E.type != KeyPress) {
        char text[32];
        const int n = XLookupString(&k, text, sizeof text, &sym, nullptr);
        Typed = sym;
        Text.assign(text, static_cast<std::size_t>(n > 0 ? n : 0));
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

// The platform clipboard and the display's CLIPBOARD selection. Our text is
// offered as UTF8_STRING, STRING and TEXT while one of our windows owns the
// clipboard, with the LF line ends the display's programs use; registered formats stay inside the process. Another program's
// text is asked for when the clipboard is read and waited for a bounded time,
// so that an owner that never answers gives an empty clipboard, not a hang.
#include "platform/system/clipboard.h"
#include "platform/system/code_page_1252.h"
#include "platform/system/x11_link.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <poll.h>

#include <chrono>
#include <climits>
#include <cstdio>

namespace pfsys::x11 {
namespace {

constexpr auto AnswerBound = std::chrono::seconds(1);
// Beyond this a paste is refused with a message rather than held twice.
constexpr std::size_t LargestPaste = 64u << 20;

using Clock = std::chrono::steady_clock;

struct Awaited {
    Xid Window;
    int Type;
    Xid Property; // for PropertyNotify: the property that got a new value
};

Bool Matches(Display*, XEvent* E, XPointer Arg)
{
    const auto* a = reinterpret_cast<const Awaited*>(Arg);
    if (E->type != a->Type || E->xany.window != a->Window)
        return False;
    return a->Type != PropertyNotify || (E->xproperty.atom == a->Property && E->xproperty.state == PropertyNewValue);
}

// Takes the awaited event off the connection, or gives up at Deadline;
// other events stay queued for the loop.
bool AwaitEvent(Link& L, Awaited A, Clock::time_point Deadline, XEvent& E)
{
    for (;;) {
        if (XCheckIfEvent(L.Display, &E, Matches, reinterpret_cast<XPointer>(&A)))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd p{ConnectionNumber(L.Display), POLLIN, 0};
        poll(&p, 1, static_cast<int>(left));
    }
}

// Reads and deletes the transfer property; false when it is absent.
bool TakeProperty(Link& L, Xid& Type, std::string& Data)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    if (XGetWindowProperty(L.Display, L.ClipboardWindow, L.Atom.Transfer, 0, LONG_MAX / 4, True, AnyPropertyType,
                           &type, &format, &count, &after, &bytes) != Success)
        return false;
    Type = type;
    if (bytes) {
        Data.assign(reinterpret_cast<const char*>(bytes), count * static_cast<unsigned long>(format / 8));
        XFree(bytes);
    }
    return type != None;
}

// The incremental transfer of a large selection: each chunk is a new value
// of the property, an empty one ends it; each chunk is awaited in the bound.
bool TakeIncremental(Link& L, std::string& Data)
{
    Data.clear();
    for (;;) {
        XEvent e;
        if (!AwaitEvent(L, Awaited{L.ClipboardWindow, PropertyNotify, L.Atom.Transfer}, Clock::now() + AnswerBound, e))
            return false;
        Xid type = None;
        std::string chunk;
        if (!TakeProperty(L, type, chunk))
            continue;
        if (chunk.empty())
            return true;
        if (Data.size() + chunk.size() > LargestPaste) {
            std::fprintf(stderr, "presenter: the clipboard holds more than %zu bytes; nothing is pasted\n",
                         LargestPaste);
            // Reading on until the end lets the other program finish.
            while (AwaitEvent(L, Awaited{L.ClipboardWindow, PropertyNotify, L.Atom.Transfer},
                              Clock::now() + AnswerBound, e) &&
                   TakeProperty(L, type, chunk) && !chunk.empty()) {
            }
            return false;
        }
        Data += chunk;
    }
}

bool Convert(Link& L, Xid Target, std::string& Data, Xid& Type)
{
    XConvertSelection(L.Display, L.Atom.Clipboard, Target, L.Atom.Transfer, L.ClipboardWindow, CurrentTime);
    XFlush(L.Display);
    XEvent e;
    if (!AwaitEvent(L, Awaited{L.ClipboardWindow, SelectionNotify, 0}, Clock::now() + AnswerBound, e) ||
        e.xselection.property == None || !TakeProperty(L, Type, Data))
        return false;
    return Type != L.Atom.Incr || TakeIncremental(L, Data);
}

// The clipboard's CR LF pairs become LF; a lone CR stays, as it ends no
// line there either.
std::string LfLineEnds(const std::string& Text)
{
    std::string out;
    out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i)
        if (Text[i] != '\r' || i + 1 == Text.size() || Text[i + 1] != '\n')
            out += Text[i];
    return out;
}

class SelectionLink final : public ClipboardLink {
public:
    explicit SelectionLink(Link& L) : L(L) {}

    void Claimed() override
    {
        // A round trip, not a flush: the server takes requests from its
        // clients in its own order, so a program asking right after a copy
        // could otherwise still be answered by the previous owner.
        XSetSelectionOwner(L.Display, L.Atom.Clipboard, L.ClipboardWindow, CurrentTime);
        XSync(L.Display, False);
    }

    bool FetchForeign(std::string& Text) override
    {
        const Window owner = XGetSelectionOwner(L.Display, L.Atom.Clipboard);
        if (owner == None || owner == L.ClipboardWindow)
            return false;
        std::string data;
        Xid type = None;
        if (Convert(L, L.Atom.Utf8String, data, type)) {
            Text = Cp1252FromUtf8(data);
            return true;
        }
        if (Convert(L, XA_STRING, data, type)) {
            Text = Cp1252FromLatin1(data);
            return true;
        }
        return false;
    }

private:
    Link& L;
};

SelectionLink* TheSelectionLink = nullptr;

void Answer(Link& L, const XSelectionRequestEvent& R)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = L.Display;
    reply.requestor = R.requestor;
    reply.selection = R.selection;
    reply.target = R.target;
    reply.time = R.time;
    reply.property = None;
    const Atom property = R.property == None ? R.target : R.property;
    std::string text;
    const bool ours = R.owner == L.ClipboardWindow && OwnClipboardText(text);
    // Each answer goes in one property; a larger one is refused.
    const std::size_t limit = static_cast<std::size_t>(XExtendedMaxRequestSize(L.Display) ? XExtendedMaxRequestSize(L.Display)
                                                                                        : XMaxRequestSize(L.Display)) * 4 - 1024;
    if (ours && R.target == L.Atom.Targets) {
        const Atom targets[] = {static_cast<Atom>(L.Atom.Targets), static_cast<Atom>(L.Atom.Utf8String), XA_STRING,
                                static_cast<Atom>(L.Atom.Text)};
        XChangeProperty(L.Display, R.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(targets), 4);
        reply.property = property;
    } else if (ours && (R.target == L.Atom.Utf8String || R.target == XA_STRING || R.target == L.Atom.Text)) {
        const bool latin1 = R.target == XA_STRING;
        const std::string lines = LfLineEnds(text);
        const std::string data = latin1 ? Latin1FromCp1252(lines) : Utf8FromCp1252(lines);
        if (data.size() <= limit) {
            XChangeProperty(L.Display, R.requestor, property, latin1 ? XA_STRING : L.Atom.Utf8String, 8,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                            static_cast<int>(data.size()));
            reply.property = property;
        }
    }
    XSendEvent(L.Display, R.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
}

} // namespace

void StartClipboard(Link& L)
{
    XSetWindowAttributes a{};
    a.event_mask = PropertyChangeMask;
    L.ClipboardWindow = XCreateWindow(L.Display, L.Root, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &a);
    int error = 0, major = 0, minor = 0;
    if (XFixesQueryExtension(L.Display, &L.FixesEventBase, &error) && XFixesQueryVersion(L.Display, &major, &minor))
        XFixesSelectSelectionInput(L.Display, L.ClipboardWindow, L.Atom.Clipboard, XFixesSetSelectionOwnerNotifyMask);
    else
        L.FixesEventBase = -1;
    TheSelectionLink = new SelectionLink(L);
    SetClipboardLink(TheSelectionLink);
    // What another program holds already is on the clipboard from the start.
    XSync(L.Display, False);
    if (XGetSelectionOwner(L.Display, L.Atom.Clipboard) != None)
        ForeignClipboardTaken();
}

void StopClipboard(Link& L)
{
    SetClipboardLink(nullptr);
    delete TheSelectionLink;
    TheSelectionLink = nullptr;
    XDestroyWindow(L.Display, L.ClipboardWindow);
    L.ClipboardWindow = 0;
}

bool HandleClipboardEvent(Link& L, const _XEvent& E)
{
    if (L.FixesEventBase >= 0 && E.type == L.FixesEventBase + XFixesSelectionNotify) {
        const auto& n = reinterpret_cast<const XFixesSelectionNotifyEvent&>(E);
        if (n.selection == L.Atom.Clipboard && n.owner != L.ClipboardWindow)
            ForeignClipboardTaken();
        return true;
    }
    switch (E.type) {
    case SelectionRequest: Answer(L, E.xselectionrequest); return true;
    case SelectionClear:
        // Without change notices, losing the selection is the only sign.
        if (L.FixesEventBase < 0)
            ForeignClipboardTaken();
        return true;
    case SelectionNotify:
    case PropertyNotify: return true;
    default: return false;
    }
}

} // namespace pfsys::x11

/*
 * Holds the process's single message queue: posted messages in one deque, injected key and mouse
 * input in another, and a pending quit. PeekMessage pumps the event source, then looks at posted
 * messages, input, quit, paint and timers in that order and stops at the first match a Filter
 * accepts. PeekMessageWithin does the same for a window and its descendants. Input is addressed
 * only when retrieved, and removing it updates the key state, runs mouse hooks and strips layout
 * characters before the window sees it.
 */
#include "platform/system/message_queue.h"

#include "platform/system/event_source.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/paint.h"
#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

struct InputEvent {
    // Kind decides at retrieval whether focus or mouse addressing picks the window.
    MSG Msg;
    pfsys::InputKind Kind;
};

struct Queue {
    std::deque<MSG> Posted;
    std::deque<InputEvent> Input;
    // At most one quit is pending; a second PostQuitMessage only replaces the code.
    bool Quit = false;
    int QuitCode = 0;
    // Time of the last removed message, for GetMessageTime; peeks without removal leave it.
    DWORD LastTime = 0;
};

Queue& TheQueue()
{
    static constinit pfsys::TSystemObject<Queue> queue;
    return *queue;
}

struct Filter {
    HWND Window;
    UINT Min;
    UINT Max;
    bool WithChildren = false;
    bool Accepts(const MSG& m) const { return Accepts(m.hwnd, m.message); }
    bool Accepts(HWND h, UINT message) const
    {
        // Window 0 accepts any window, and with WithChildren a descendant of Window passes too; a
        // 0..0 range accepts every number. TakeQuit passes hwnd 0, so a filter for one window
        // never sees WM_QUIT.
        const bool window = Window == 0 || h == Window || (WithChildren && h && IsChild(Window, h));
        return window && ((Min == 0 && Max == 0) || (message >= Min && message <= Max));
    }
};

bool IsMouseMessage(UINT m)
{
    // The non-client part covers 0x00A0 through 0x00A9.
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCLBUTTONUP + 7);
}

bool TakePosted(MSG& Msg, const Filter& f, bool Remove)
{
    std::deque<MSG>& q = TheQueue().Posted;
    // The first match wins; earlier messages the filter rejects stay in place and in order.
    const auto it = std::find_if(q.begin(), q.end(), [&](const MSG& m) { return f.Accepts(m); });
    if (it == q.end())
        return false;
    Msg = *it;
    if (Remove)
        q.erase(it);
    return true;
}

MSG MakePosted(HWND h, UINT Message, WPARAM W, LPARAM L)
{
    MSG m;
    m.hwnd = h;
    m.message = Message;
    m.wParam = W;
    m.lParam = L;
    m.time = GetTickCount();
    pfsys::CurrentCursorPos(m.pt);
    return m;
}

// Input is addressed when it is retrieved, as the focus and the capture
// stand then: keys go to the focused window (the active one when none has the
// focus), mouse input to the capture or to the window under the point.
bool Address(MSG& Msg, pfsys::InputKind Kind, bool Commit)
{
    if (Kind == pfsys::InputKind::Mouse)
        return pfsys::AddressMouseInput(Msg, Commit);
    // With neither a focus nor an active window a key has nowhere to go and this returns false.
    Msg.hwnd = GetFocus() ? GetFocus() : GetActiveWindow();
    return Msg.hwnd != 0;
}

// Removing input applies it to the key state and offers mouse input to the
// hooks, which may take it away; input nobody can receive is dropped.
bool TakeInput(MSG& Msg, const Filter& f, bool Remove)
{
    std::deque<InputEvent>& q = TheQueue().Input;
    for (auto it = q.begin(); it != q.end();) {
        MSG m = it->Msg;
        // This uncommitted addressing only serves filtering and peeking; removal addresses again
        // with Commit set.
        const bool addressed = Address(m, it->Kind, false);
        if (addressed && !f.Accepts(m)) {
            ++it;
            continue;
        }
        // A non-removing peek returns a stripped copy and leaves the queue and key state
        // untouched.
        if (!Remove && addressed) {
            pfsys::StripLayoutCharacter(m);
            Msg = m;
            return true;
        }
        // Unaddressable input is skipped by a peek but removed and dropped by a removing call
        // below.
        if (!Remove) {
            ++it;
            continue;
        }
        const InputEvent event = *it;
        it = q.erase(it);
        m = event.Msg;
        const bool delivered = Address(m, event.Kind, true);
        // The unstripped message goes to the key state even when the event is then dropped or
        // taken by a hook, so GetKeyState follows every removed key.
        pfsys::ApplyToKeyState(event.Msg);
        if (!delivered || (IsMouseMessage(m.message) && pfsys::RunMouseHooks(m))) {
            // After a drop the scan starts again from the front of the input deque.
            it = q.begin();
            continue;
        }
        if (IsMouseMessage(m.message))
            pfsys::SendSetCursor(m);
        // The help request follows F1 even when a control or its form
        // takes the key itself.
        pfsys::StripLayoutCharacter(m);
        // Only WM_KEYDOWN, so Alt+F1 (WM_SYSKEYDOWN) posts nothing; since posted messages are
        // checked first, WM_KEYF1 is retrieved before any later input.
        if (m.message == WM_KEYDOWN && m.wParam == VK_F1)
            TheQueue().Posted.push_back(MakePosted(m.hwnd, WM_KEYF1, 0, 0));
        Msg = m;
        return true;
    }
    return false;
}

bool TakeQuit(MSG& Msg, const Filter& f, bool Remove)
{
    Queue& q = TheQueue();
    if (!q.Quit || !f.Accepts(0, WM_QUIT))
        return false;
    Msg = MSG{};
    Msg.message = WM_QUIT;
    Msg.wParam = static_cast<WPARAM>(q.QuitCode);
    // Cleared only on removal, so peeks keep answering the quit.
    if (Remove)
        q.Quit = false;
    return true;
}

} // namespace

bool PostMessage(HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    // hwnd 0 skips the window check and posts to the thread.
    if (h && !IsWindow(h))
        return false;
    TheQueue().Posted.push_back(MakePosted(h, Msg, W, L));
    return true;
}

void PostQuitMessage(int ExitCode) noexcept
{
    TheQueue().Quit = true;
    TheQueue().QuitCode = ExitCode;
}

bool PeekMessage(MSG& Msg, HWND Window, UINT MsgMin, UINT MsgMax, UINT Remove) noexcept
{
    pfsys::PumpEventSource();
    const Filter f{Window, MsgMin, MsgMax};
    const bool remove = (Remove & PM_REMOVE) != 0;
    // The short-circuit order sets the priority; paint and timers are checked against the filter's
    // range using the filter window itself.
    const bool found = TakePosted(Msg, f, remove) || TakeInput(Msg, f, remove) || TakeQuit(Msg, f, remove) ||
                       (f.Accepts(Window, WM_PAINT) && pfsys::TakePaintMessage(Msg, Window)) ||
                       (f.Accepts(Window, WM_TIMER) && pfsys::TakeTimerMessage(Msg, Window, remove));
    if (found && remove)
        TheQueue().LastTime = Msg.time;
    if (!found)
        pfsys::PresentEventSource();
    return found;
}

bool PeekMessageWithin(MSG& Msg, HWND Root, UINT Remove) noexcept
{
    if (!Root || !IsWindow(Root))
        return false;
    const Filter f{Root, 0, 0, true};
    const bool remove = (Remove & PM_REMOVE) != 0;
    bool found = TakePosted(Msg, f, remove) || TakeInput(Msg, f, remove);
    // Unlike PeekMessage, this neither pumps the event source nor answers WM_QUIT.
    if (!found) {
        std::vector<HWND> windows{Root};
        // Indexes rather than iterators because push_back may reallocate; the list grows
        // breadth-first to every descendant.
        for (std::size_t i = 0; i < windows.size(); ++i)
            for (HWND child : GetChildWindows(windows[i]))
                windows.push_back(child);
        // Paint for any of the windows comes before any timer.
        for (HWND h : windows)
            if ((found = pfsys::TakePaintMessage(Msg, h)))
                break;
        for (std::size_t i = 0; !found && i < windows.size(); ++i)
            found = pfsys::TakeTimerMessage(Msg, windows[i], remove);
    }
    if (found && remove)
        TheQueue().LastTime = Msg.time;
    return found;
}

bool TranslateMessage(const MSG& Msg) noexcept
{
    if (Msg.message != WM_KEYDOWN && Msg.message != WM_SYSKEYDOWN)
        return false;
    const bool alt = (Msg.lParam & KF_ALTDOWN_BIT) != 0;
    const int ch = CharOfKeyDown(Msg.wParam, alt);
    if (ch < 0)
        return false;
    MSG m = Msg;
    // WM_SYSCHAR only for a system key-down with Alt; a system key-down without Alt (F10) would
    // give WM_CHAR.
    m.message = (Msg.message == WM_SYSKEYDOWN && alt) ? WM_SYSCHAR : WM_CHAR;
    m.wParam = static_cast<WPARAM>(ch);
    // push_front puts the character before every queued message, so the window gets it right after
    // its key-down.
    TheQueue().Posted.push_front(m);
    return true;
}

LRESULT DispatchMessage(const MSG& Msg) noexcept
{
    if (!Msg.hwnd)
        return 0;
    if (Msg.message == WM_PAINT)
        return pfsys::DispatchPaint(Msg.hwnd);
    return SendMessage(Msg.hwnd, Msg.message, Msg.wParam, Msg.lParam);
}

bool HasPendingMessages() noexcept
{
    MSG m;
    // A full non-removing PeekMessage, so it also pumps the event source.
    return PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
}

DWORD GetMessageTime() noexcept
{
    return TheQueue().LastTime;
}

namespace pfsys {

void EnqueueInput(const MSG& Msg, InputKind Kind)
{
    TheQueue().Input.push_back(InputEvent{Msg, Kind});
}

void ForgetWindowMessages(HWND h)
{
    std::deque<MSG>& q = TheQueue().Posted;
    // Only posted messages are removed; queued input is left alone.
    q.erase(std::remove_if(q.begin(), q.end(), [h](const MSG& m) { return m.hwnd == h; }), q.end());
}

} // namespace pfsys

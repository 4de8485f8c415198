/*
 * Keeps the process's one focus window and one active window in a shared record and moves them
 * with paired lose and gain messages. SetFocus first tells the old holder, then activates the new
 * holder's root window through SetActiveWindow, and then tells the new holder. After each sent
 * message it checks the record again, because a handler may have moved the focus meanwhile. The
 * pfsys helpers choose a new active window when the active one is hidden, and clear handles
 * without sending messages when a window goes.
 */
#include "platform/system/focus.h"

#include "platform/system/messages.h"
#include "platform/system/system_objects.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_table.h"

namespace {

struct FocusState {
    HWND Focus = 0;
    HWND Active = 0;
};

FocusState& FocusAndActive()
{
    static constinit pfsys::TSystemObject<FocusState> state;
    return *state;
}

bool CanActivate(HWND h)
{
    return h && IsWindowVisible(h) && IsWindowEnabled(h);
}

} // namespace

HWND SetFocus(HWND h) noexcept
{
    FocusState& s = FocusAndActive();
    if (h && !IsWindow(h))
        return 0;
    const HWND old = s.Focus;
    if (h == old)
        return old;
    s.Focus = h;
    if (old)
        SendMessage(old, WM_KILLFOCUS, h, 0);
    // A WM_KILLFOCUS handler that called SetFocus itself has already finished the move, so stop
    // here; clearing the focus (h is 0) activates nothing.
    if (s.Focus != h || !h)
        return old;
    const HWND root = GetAncestor(h, 2 /* GA_ROOT */);
    if (root != s.Active)
        SetActiveWindow(root);
    if (s.Focus == h)
        SendMessage(h, WM_SETFOCUS, old, 0);
    return old;
}

HWND GetFocus() noexcept
{
    return FocusAndActive().Focus;
}

HWND SetActiveWindow(HWND h) noexcept
{
    FocusState& s = FocusAndActive();
    if (h && !IsWindow(h))
        return 0;
    const HWND old = s.Active;
    if (h == old)
        return old;
    s.Active = h;
    if (old)
        SendMessage(old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(h));
    if (h && s.Active == h)
        SendMessage(h, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(old));
    return old;
}

HWND GetActiveWindow() noexcept
{
    return FocusAndActive().Active;
}

namespace pfsys {

void ActivateAfterLoss(HWND Owner)
{
    FocusState& s = FocusAndActive();
    if (CanActivate(Owner)) {
        SetActiveWindow(Owner);
        return;
    }
    const std::vector<HWND> order = TopLevelOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (*it != s.Active && CanActivate(*it)) {
            SetActiveWindow(*it);
            return;
        }
    if (!IsWindow(s.Active) || !IsWindowVisible(s.Active))
        SetActiveWindow(0);
}

void HideWindowInput(HWND h)
{
    if (FocusAndActive().Active == h)
        ActivateAfterLoss(GetWindowOwner(h));
}

void ForgetWindowFocus(HWND h)
{
    FocusState& s = FocusAndActive();
    if (s.Focus == h)
        s.Focus = 0;
    if (s.Active == h)
        s.Active = 0;
}

} // namespace pfsys

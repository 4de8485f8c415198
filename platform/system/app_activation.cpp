/*
 * Tracks one process-wide activation state: whether the application is active, the active window
 * and focus saved while it is away, and the installed callbacks with their ids.
 * SetApplicationActive drives each switch. Going away, it saves and clears focus and activation,
 * then tells windows and then callbacks. Coming back, it tells callbacks, then windows, then
 * restores what it saved if that window still qualifies.
 */
#include "platform/system/app_activation.h"

#include "platform/system/focus.h"
#include "platform/system/messages.h"
#include "platform/system/system_objects.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"

#include <algorithm>
#include <vector>

namespace {

struct Callback {
    int Id;
    ACTIVATIONFN Fn;
    void* Context;
};

struct ActivationState {
    // The application starts active, so an initial SetApplicationActive(true) returns at once.
    bool Active = true;
    HWND ActiveWindow = 0;
    HWND Focus = 0;
    std::vector<Callback> Callbacks;
    // Ids start at 1, so 0 never names a callback: it is what a null Fn gets back, and removing it
    // erases nothing.
    int NextId = 1;
};

ActivationState& Activation()
{
    static constinit pfsys::TSystemObject<ActivationState> state;
    return *state;
}

// Each callback installed when the switch began, while it is still
// installed: one may remove another.
void TellCallbacks(bool Active)
{
    std::vector<int> ids;
    for (const Callback& c : Activation().Callbacks)
        ids.push_back(c.Id);
    for (int id : ids) {
        // The vector is looked up again on each pass because a callback may have erased from it,
        // which invalidates earlier iterators.
        std::vector<Callback>& all = Activation().Callbacks;
        const auto it = std::find_if(all.begin(), all.end(), [id](const Callback& c) { return c.Id == id; });
        if (it != all.end()) {
            // The entry is copied before the call so that the callback can remove itself without
            // the call reading an erased element.
            const Callback c = *it;
            c.Fn(c.Context, Active);
        }
    }
}

void TellWindows(bool Active)
{
    for (HWND h : GetTopLevelWindows())
        SendMessage(h, WM_ACTIVATEAPP, Active ? 1 : 0, 0);
}

} // namespace

void SetApplicationActive(bool Active) noexcept
{
    ActivationState& s = Activation();
    if (Active == s.Active)
        return;
    s.Active = Active;
    if (!Active) {
        // Both are saved before SetFocus(0) and SetActiveWindow(0) clear them, or there would be
        // nothing to restore.
        s.ActiveWindow = GetActiveWindow();
        s.Focus = GetFocus();
        SetFocus(0);
        SetActiveWindow(0);
        TellWindows(false);
        TellCallbacks(false);
        return;
    }
    TellCallbacks(true);
    TellWindows(true);
    if (IsWindow(s.ActiveWindow) && IsWindowEnabled(s.ActiveWindow))
        SetActiveWindow(s.ActiveWindow);
    if (IsWindow(s.Focus) && IsWindowEnabled(s.Focus) && IsWindowVisible(s.Focus))
        SetFocus(s.Focus);
    s.ActiveWindow = s.Focus = 0;
}

bool IsApplicationActive() noexcept
{
    return Activation().Active;
}

int InstallActivationCallback(ACTIVATIONFN Fn, void* Context) noexcept
{
    if (!Fn)
        return 0;
    ActivationState& s = Activation();
    s.Callbacks.push_back(Callback{s.NextId, Fn, Context});
    // The caller receives the id just used; the counter then moves on, so ids are never reused.
    return s.NextId++;
}

void RemoveActivationCallback(int Id) noexcept
{
    std::erase_if(Activation().Callbacks, [Id](const Callback& c) { return c.Id == Id; });
}

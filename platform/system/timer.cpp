/*
 * Keeps one process-wide list of window timers and a millisecond clock that only moves when
 * SetClockMs is called. SetTimer adds an entry, or restarts an existing one, due one interval
 * after the current clock. The message loop asks NextTimerDue for the earliest due time, and
 * TakeTimerMessage turns the earliest timer that is due into a WM_TIMER. ForgetWindowTimers drops
 * every timer of a window.
 */
#include "platform/system/timer.h"

#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/system_objects.h"
#include "platform/system/window.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UINT kMinimumInterval = 10;

struct Timer {
    HWND Window;
    UINT_PTR Id;
    UINT Interval;
    std::uint64_t Due;
};

struct TimerState {
    // In setting order, which breaks ties between timers due at once.
    std::vector<Timer> Timers;
    std::uint64_t Clock = 1000000;
};

TimerState& TimerTable()
{
    static constinit pfsys::TSystemObject<TimerState> state;
    return *state;
}

std::vector<Timer>::iterator Find(HWND h, UINT_PTR Id)
{
    std::vector<Timer>& t = TimerTable().Timers;
    return std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.Window == h && x.Id == Id; });
}

} // namespace

UINT_PTR SetTimer(HWND h, UINT_PTR Id, UINT Elapse) noexcept
{
    if (!IsWindow(h))
        return 0;
    // An Elapse of 0 or 3 becomes 10, so with the clock at 1000000 the timer is due at 1000010.
    const UINT interval = std::max(Elapse, kMinimumInterval);
    const std::uint64_t due = TimerTable().Clock + interval;
    const auto it = Find(h, Id);
    // A timer that already exists is overwritten in place, so it keeps its place in setting order.
    if (it != TimerTable().Timers.end())
        *it = Timer{h, Id, interval, due};
    else
        TimerTable().Timers.push_back(Timer{h, Id, interval, due});
    return Id;
}

bool KillTimer(HWND h, UINT_PTR Id) noexcept
{
    const auto it = Find(h, Id);
    if (it == TimerTable().Timers.end())
        return false;
    TimerTable().Timers.erase(it);
    return true;
}

bool HasTimer(HWND h, UINT_PTR Id) noexcept
{
    return Find(h, Id) != TimerTable().Timers.end();
}

DWORD GetTickCount() noexcept
{
    // Keeps only the low 32 bits of the 64-bit clock.
    return static_cast<DWORD>(TimerTable().Clock);
}

std::uint64_t GetClockMs() noexcept
{
    return TimerTable().Clock;
}

void SetClockMs(std::uint64_t Ms) noexcept
{
    TimerTable().Clock = std::max(TimerTable().Clock, Ms);
}

bool NextTimerDue(std::uint64_t& Due) noexcept
{
    const std::vector<Timer>& t = TimerTable().Timers;
    if (t.empty())
        return false;
    Due = std::min_element(t.begin(), t.end(), [](const Timer& a, const Timer& b) { return a.Due < b.Due; })->Due;
    return true;
}

namespace pfsys {

bool TakeTimerMessage(MSG& Msg, HWND Window, bool Remove)
{
    TimerState& s = TimerTable();
    Timer* next = nullptr;
    for (Timer& t : s.Timers)
        if (t.Due <= s.Clock && (Window == 0 || t.Window == Window) && (!next || t.Due < next->Due))
            next = &t;
    if (!next)
        return false;
    Msg = MSG{};
    Msg.hwnd = next->Window;
    Msg.message = WM_TIMER;
    Msg.wParam = next->Id;
    Msg.time = static_cast<DWORD>(s.Clock);
    CurrentCursorPos(Msg.pt);
    if (Remove)
        next->Due = s.Clock + next->Interval;
    return true;
}

void ForgetWindowTimers(HWND h)
{
    std::erase_if(TimerTable().Timers, [h](const Timer& t) { return t.Window == h; });
}

} // namespace pfsys

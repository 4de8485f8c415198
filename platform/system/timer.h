// Window timers on the process clock. The clock does not run by itself: the
// loop's owner (a test, or the host) moves it, and timers that are due give
// WM_TIMER when the queue has nothing else.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <cstdint>

using UINT_PTR = std::uintptr_t;

// Intervals below 10 ms are raised to 10 ms. Setting an existing id of the
// window restarts it with the new interval. Answers Id, or 0 when h is not a
// window. A window's timers die with it.
PFSYS_API UINT_PTR SetTimer(HWND h, UINT_PTR Id, UINT Elapse) noexcept;
PFSYS_API bool KillTimer(HWND h, UINT_PTR Id) noexcept;
PFSYS_API bool HasTimer(HWND h, UINT_PTR Id) noexcept;

// Milliseconds, wrapping at 32 bits.
PFSYS_API DWORD GetTickCount() noexcept;
PFSYS_API std::uint64_t GetClockMs() noexcept;
// Moves the clock forward; an earlier time is ignored.
PFSYS_API void SetClockMs(std::uint64_t Ms) noexcept;
// The earliest time a timer is due at, if any timer runs.
PFSYS_API bool NextTimerDue(std::uint64_t& Due) noexcept;

namespace pfsys {
// The earliest due timer (for the window, or any when Window is 0) as a
// WM_TIMER; removing it starts its next interval from now.
bool TakeTimerMessage(MSG& Msg, HWND Window, bool Remove);
} // namespace pfsys

#include "platform/system/event_source.h"

#include "platform/system/caret.h"
#include "platform/system/message_queue.h"
#include "platform/system/timer.h"

#include <algorithm>
#include <limits>

namespace {

pfsys::EventSource* Source = nullptr;
// Events taken in may send messages whose handlers retrieve messages again.
bool Pumping = false;

// Milliseconds until something on the clock is due (a timer, the caret's
// next blink phase), or -1 when nothing is.
int MsUntilDue()
{
    const std::uint64_t now = GetClockMs();
    std::uint64_t due = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t timer = 0;
    if (NextTimerDue(timer))
        due = timer;
    std::uint64_t blink = 0;
    if (pfsys::NextCaretBlink(blink))
        due = std::min(due, blink);
    if (due == std::numeric_limits<std::uint64_t>::max())
        return -1;
    return due <= now ? 0 : static_cast<int>(std::min<std::uint64_t>(due - now, 60'000));
}

} // namespace

namespace pfsys {

void SetEventSource(EventSource* NewSource)
{
    Source = NewSource;
}

void PumpEventSource()
{
    if (!Source || Pumping)
        return;
    struct Guard {
        Guard() { Pumping = true; }
        ~Guard() { Pumping = false; }
    } guard;
    // Out of memory while taking events in loses those events, not the loop.
    try {
        Source->Pump();
    } catch (...) {
    }
}

void PresentEventSource()
{
    try {
        if (Source && !Pumping)
            Source->Present();
    } catch (...) {
    }
}

} // namespace pfsys

bool WaitMessage() noexcept
{
    try {
        while (!HasPendingMessages()) {
            if (!Source)
                return false;
            Source->Wait(MsUntilDue());
            pfsys::PumpEventSource();
        }
        return true;
    } catch (...) {
        return false;
    }
}

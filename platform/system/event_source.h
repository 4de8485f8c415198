// The hook through which a display presenter joins the message loop. Without
// one (headless) the loop is exactly the queue: nothing arrives by itself.
// With one, retrieving messages first takes in what the display sent, a loop
// that found nothing lets the presenter show what the paint cycle drew, and
// WaitMessage sleeps on the display until the nearest timer.
#pragma once

#include <cstdint>

namespace pfsys {

class EventSource {
public:
    virtual ~EventSource() = default;
    // Moves the display's pending events into the input queue and the
    // process clock to the present time; never blocks.
    virtual void Pump() = 0;
    // Shows what has been drawn since the last call.
    virtual void Present() = 0;
    // Sleeps until the display sends something or TimeoutMs passes
    // (negative: no bound).
    virtual void Wait(int TimeoutMs) = 0;
};

// Null removes the source; the caller keeps ownership.
void SetEventSource(EventSource* Source);
// Called by the queue before it looks for a message, and when it found none.
void PumpEventSource();
void PresentEventSource();

} // namespace pfsys

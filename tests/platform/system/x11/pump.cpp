/*
 * Polling helpers for the display tests. PumpUntil processes the application's messages and then
 * tests a condition, repeating until the condition holds or a time limit passes. PumpFor pumps for
 * a fixed time.
 */
#include "tests/platform/system/x11/xvfb_server.h"

#include "platform/classes/application.h"

#include <thread>

bool PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit)
{
    const auto end = std::chrono::steady_clock::now() + Limit;
    for (;;) {
        // Messages are processed before each test of the condition, so Done is checked at least
        // once even with a zero Limit.
        Application->ProcessMessages();
        if (Done())
            return true;
        // The deadline is checked only after Done, so a condition that becomes true on the last
        // round still counts.
        if (std::chrono::steady_clock::now() > end)
            return false;
        // A 2 ms sleep between rounds keeps the loop from spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PumpFor(std::chrono::milliseconds Time)
{
    // The condition never holds, so PumpUntil runs for the full time and its false result is
    // ignored.
    PumpUntil([] { return false; }, Time);
}

// A fixture that presents on a private X server, with a second X client on
// it, and the loop helpers its tests run.
#pragma once

#include "platform/system/window_types.h"
#include "tests/platform/system/x11/x_peer.h"
#include "tests/platform/system/x11/xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

// Runs the message loop (as an application does) until Done answers true or
// Limit passes; answers Done's last answer.
bool PumpUntil(const std::function<bool()>& Done, std::chrono::milliseconds Limit = std::chrono::seconds(5));

struct DisplayFixture : testing::Test {
    TXvfb Server;
    std::unique_ptr<TPeer> Peer;

    void SetUp() override;
    void TearDown() override;
    // The X window that shows the top-level window, once it is mapped.
    unsigned long Shown(HWND h);
    // Runs the loop until a request the peer sends now (for the clipboard,
    // which the process takes for it and leaves empty) is answered: by then
    // the loop has handled every event the server had for it before, and
    // presented what they changed. A sentinel after a test's input, in place
    // of waiting a while to see that nothing more comes.
    bool SentinelAnswered();
};

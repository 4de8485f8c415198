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

class TForm;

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

// A form of the test's own on the display: SetUp makes it at the bounds
// given, the test's SetUp puts its controls on it and calls ShowForm.
struct FormOnDisplay : DisplayFixture {
    std::unique_ptr<TForm> Form;
    // The X window that shows Form, once ShowForm has seen it mapped.
    unsigned long X = 0;

    FormOnDisplay(int Left, int Top, int Width, int Height);
    ~FormOnDisplay() override;
    void SetUp() override;
    void TearDown() override;
    // Shows Form and waits until the server maps it (X stays 0 if it never does).
    void ShowForm();

private:
    int Bounds[4];
};

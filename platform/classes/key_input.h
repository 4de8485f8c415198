// Input as a user's keyboard gives it, through the message loop: characters
// typed on a US layout and chords such as "Ctrl+K B". Shared by the test
// driver and the stand-in host's session scripts.
#pragma once

#include <string>

// Each character as the key a US layout types it with (Shift when needed),
// characters without a key as WM_CHAR alone; the queue is pumped after each.
void TypeKeys(const std::string& Text);
// Blank-separated chords such as "Ctrl+K B", "Shift+End", "Alt+F", "F1",
// "Tab", "Enter", "Esc", "Shift" (a lone modifier). Throws
// std::invalid_argument for an unknown key name, before any key of its
// chord is sent.
void PressKeys(const std::string& Keys);

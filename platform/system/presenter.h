// Showing the platform's windows on an X display. Started once at start-up by
// a program that wants a real screen; without it (or when the display cannot
// be reached) everything stays headless. Top-level windows become X windows
// that show their surfaces; child windows stay the platform's own. The
// display's keys, mouse, focus and clipboard come in through the message
// queue as the test driver's input does.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// An empty name means $DISPLAY. False, with the reason, when the display
// cannot be opened or cannot show 24-bit true colour; nothing changes then.
PFSYS_API bool StartPresenter(const std::string& DisplayName, std::string& Error) noexcept;
// Takes the windows off the display and closes the connection.
PFSYS_API void StopPresenter() noexcept;
PFSYS_API bool IsPresenting() noexcept;

// The exit status of a process whose display connection closed under it.
constexpr int PresenterLostExitCode = 74;

struct TPresenterStats {
    std::uint64_t BytesPut = 0;  // pixel bytes sent to the display
    std::uint64_t Puts = 0;      // rectangles sent
    std::uint64_t Errors = 0;    // protocol errors logged and survived
};
PFSYS_API TPresenterStats GetPresenterStats() noexcept;
PFSYS_API void ResetPresenterStats() noexcept;

// The X window showing a top-level window; 0 when none does.
PFSYS_API std::uint32_t GetPresentedWindow(HWND h) noexcept;
// The top-level window an X window shows; 0 when it is none of ours.
PFSYS_API HWND GetWindowOfPresented(std::uint32_t XWindow) noexcept;

// The virtual key of an X keysym, or 0 when the key table has no row for
// it: letters, digits, F1-F24, editing and navigation keys, the numeric
// keypad and the unshifted and shifted punctuation of a US layout (the
// shifted digits name no key: a key is found by its digit).
PFSYS_API UINT VirtualKeyOfKeysym(std::uint32_t Keysym) noexcept;
// The virtual key of one key of the display's keyboard. Keysyms are its
// symbols, every level of the group in use and then of the other groups;
// Name is its place on the keyboard (XKB's key name, as "AE01" or "AC11"),
// empty when unknown. A digit or a Latin letter on any level gives the key
// that digit or letter whatever its first level types, so the digit row of
// an AZERTY keyboard is the digit keys and its A key is 'A'; any other key
// is its first symbol's punctuation key, else the US key at its place, else
// 0. The keypad is not asked here: it answers by its Num Lock state.
PFSYS_API UINT VirtualKeyOfKey(std::span<const std::uint32_t> Keysyms, std::string_view Name) noexcept;
// The Windows-1252 character a keysym types, or -1 when it types none the
// code page holds.
PFSYS_API int CharacterOfKeysym(std::uint32_t Keysym) noexcept;

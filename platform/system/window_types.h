// Handles, geometry and the message record of the operating-system stand-in.
// Handles are 32-bit ids shared by the host and both plug-ins; WParam and
// LParam are pointer-sized so that a message can carry a buffer or a pointer.
#pragma once

#include "platform/system/win_types.h"

#include <cstdint>

using HMONITOR = std::uint32_t;
using HCURSOR = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Each copy of the class library registers as a module; windows remember the
// module that made them, and only that module may see their objects.
using ModuleId = std::uint32_t;

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// A queued message as the loop retrieves it; Pt is the cursor position in
// screen coordinates when the message was queued.
struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    TPoint pt;
};

// A window procedure: a function with a context pointer (the class library
// passes its control). Procedures never throw; the class library catches in
// its dispatch and hands exceptions to its application object.
using WNDPROCFN = LRESULT (*)(void* Context, HWND, UINT, WPARAM, LPARAM) noexcept;

struct TWndProc {
    WNDPROCFN Fn = nullptr; // null: the default window procedure
    void* Context = nullptr;
    friend bool operator==(const TWndProc&, const TWndProc&) = default;
};

// Word packing on the low 32 bits; coordinates in LParam are signed 16-bit.
constexpr std::uint16_t LOWORD(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
constexpr std::uint16_t HIWORD(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    return static_cast<LPARAM>((static_cast<std::uint32_t>(hi & 0xFFFF) << 16) | static_cast<std::uint32_t>(lo & 0xFFFF));
}
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return static_cast<WPARAM>(static_cast<std::uint32_t>(MAKELPARAM(lo, hi))); }
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>(HIWORD(static_cast<std::uintptr_t>(l))); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM w) { return static_cast<std::int16_t>(HIWORD(w)); }

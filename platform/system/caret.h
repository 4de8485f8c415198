// The caret: one per thread, owned by a window. It is state, not pixels: a
// presenter draws it over the window's pixels while it is in its visible
// blink phase, so window snapshots never hold half a blink.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <cstdint>

// Bitmap 0 is a solid caret, 1 a grey one. Replaces any caret the thread
// has (the old owner loses it). The new caret is hidden, at (0, 0).
PFSYS_API bool CreateCaret(HWND Owner, HBITMAP Bitmap, int Width, int Height) noexcept;
PFSYS_API bool DestroyCaret() noexcept;
// Hiding is counted: each HideCaret needs a ShowCaret. Window 0 means the
// caret's owner, whoever it is; another window fails.
PFSYS_API bool ShowCaret(HWND Window) noexcept;
PFSYS_API bool HideCaret(HWND Window) noexcept;
// Client coordinates of the owner; they may lie outside the window.
// Moving restarts the blink with the caret on.
PFSYS_API bool SetCaretPos(int X, int Y) noexcept;
PFSYS_API bool GetCaretPos(TPoint& Position) noexcept;
PFSYS_API UINT GetCaretBlinkTime() noexcept;
PFSYS_API bool SetCaretBlinkTime(UINT Ms) noexcept;

// The caret as tests and a presenter see it. BlinkOn is the phase on the
// process clock: on for one blink time, off for the next.
struct TCaretState {
    bool Exists = false;
    HWND Owner = 0;
    bool Grey = false;
    TPoint Position;
    TSize Size;
    int HideCount = 0;
    bool Visible = false; // exists and not hidden
    bool BlinkOn = false; // visible and in the on phase
};
PFSYS_API TCaretState GetCaretState() noexcept;

namespace pfsys {
// When a visible caret next changes its blink phase; false without one.
bool NextCaretBlink(std::uint64_t& At);
} // namespace pfsys

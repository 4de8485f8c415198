/*
 * Holds at most one caret for the whole process, together with the blink time. The caret is plain
 * state timed by the process clock. Show and hide calls adjust a hide count, while creating,
 * showing or moving the caret restarts its blink phase. GetCaretState and NextCaretBlink both work
 * out the phase from PhaseStart and the blink time.
 */
#include "platform/system/caret.h"

#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/window.h"
#include "platform/system/window_table.h"

namespace {

struct Caret {
    HWND Owner = 0;
    bool Grey = false;
    TPoint Position;
    TSize Size;
    // The count starts at 1, so a new caret stays hidden until one ShowCaret.
    int HideCount = 1;
    std::uint64_t PhaseStart = 0;
};

struct CaretTable {
    bool Exists = false;
    Caret Current;
    UINT BlinkMs = 530;
};

CaretTable& Carets()
{
    static constinit pfsys::TSystemObject<CaretTable> table;
    return *table;
}

bool OwnedBy(HWND Window)
{
    const CaretTable& t = Carets();
    // Window 0 matches whichever window owns the caret.
    return t.Exists && (Window == 0 || Window == t.Current.Owner);
}

void RestartBlink()
{
    Carets().Current.PhaseStart = GetClockMs();
}

} // namespace

namespace pfsys {

void ForgetWindowCaret(HWND h)
{
    if (Carets().Exists && Carets().Current.Owner == h)
        DestroyCaret();
}

} // namespace pfsys

bool CreateCaret(HWND Owner, HBITMAP Bitmap, int Width, int Height) noexcept
{
    // Only bitmap values 0 (solid) and 1 (grey) are accepted.
    if (!IsWindow(Owner) || Bitmap > 1 || Width < 0 || Height < 0)
        return false;
    CaretTable& t = Carets();
    t.Exists = true;
    // The caret is reset so that the previous caret's position and hide count do not carry over.
    t.Current = Caret{};
    t.Current.Owner = Owner;
    t.Current.Grey = Bitmap == 1;
    t.Current.Size = TSize{Width, Height};
    RestartBlink();
    return true;
}

bool DestroyCaret() noexcept
{
    CaretTable& t = Carets();
    const bool existed = t.Exists;
    t.Exists = false;
    t.Current = Caret{};
    return existed;
}

bool ShowCaret(HWND Window) noexcept
{
    // Showing a caret that is already visible fails, so the count never goes below 0.
    if (!OwnedBy(Window) || Carets().Current.HideCount == 0)
        return false;
    // The blink restarts on becoming visible, so the caret appears in its on phase.
    if (--Carets().Current.HideCount == 0)
        RestartBlink();
    return true;
}

bool HideCaret(HWND Window) noexcept
{
    if (!OwnedBy(Window))
        return false;
    ++Carets().Current.HideCount;
    return true;
}

bool SetCaretPos(int X, int Y) noexcept
{
    if (!Carets().Exists)
        return false;
    Carets().Current.Position = TPoint{X, Y};
    RestartBlink();
    return true;
}

bool GetCaretPos(TPoint& Position) noexcept
{
    if (!Carets().Exists)
        return false;
    Position = Carets().Current.Position;
    return true;
}

UINT GetCaretBlinkTime() noexcept
{
    return Carets().BlinkMs;
}

bool SetCaretBlinkTime(UINT Ms) noexcept
{
    // Zero is refused because the blink time is a divisor in the phase arithmetic.
    if (Ms == 0)
        return false;
    Carets().BlinkMs = Ms;
    return true;
}

TCaretState GetCaretState() noexcept
{
    const CaretTable& t = Carets();
    TCaretState s;
    if (!t.Exists)
        return s;
    const Caret& c = t.Current;
    s.Exists = true;
    s.Owner = c.Owner;
    s.Grey = c.Grey;
    s.Position = c.Position;
    s.Size = c.Size;
    s.HideCount = c.HideCount;
    s.Visible = c.HideCount == 0;
    // With a blink time of 530 and 1100 ms elapsed, 1100 / 530 = 2 is even, so the caret is in its
    // on phase.
    s.BlinkOn = s.Visible && ((GetClockMs() - c.PhaseStart) / t.BlinkMs) % 2 == 0;
    return s;
}

namespace pfsys {

bool NextCaretBlink(std::uint64_t& At)
{
    const CaretTable& t = Carets();
    if (!t.Exists || t.Current.HideCount != 0)
        return false;
    const std::uint64_t elapsed = GetClockMs() - t.Current.PhaseStart;
    // The next whole multiple of the blink time: after 1100 ms at 530, (2 + 1) * 530 = 1590 ms
    // past PhaseStart.
    At = t.Current.PhaseStart + (elapsed / t.BlinkMs + 1) * t.BlinkMs;
    return true;
}

} // namespace pfsys

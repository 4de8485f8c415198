/*
 * Keeps each window's pending paint area as one bounding rectangle with an erase flag and a serial
 * number, and runs the WM_PAINT cycle from that state. InvalidateRect grows the rectangle and
 * bumps the serial; ValidateRect and BeginPaint clear it. TakePaintMessage picks a window with a
 * non-empty rectangle for the message loop, and DispatchPaint or UpdateWindow send it WM_PAINT.
 * Painting is held back while the window or any ancestor has Redraw cleared. RedrawWindow combines
 * frame marking, invalidation, painting at once and recursion into children.
 */
#include "platform/system/paint.h"

#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/timer.h"
#include "platform/system/dc.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_table.h"

#include <algorithm>
#include <utility>

using pfsys::FindWindowRecord;
using pfsys::Window;

namespace {

// No normalising: rectangles that do not overlap give Left > Right or Top > Bottom, e.g.
// {0,0,10,10} and {20,0,30,10} give {20,0,10,10}.
TRect Intersect(const TRect& a, const TRect& b)
{
    return TRect{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                 std::min(a.Bottom, b.Bottom)};
}

TRect Union(const TRect& a, const TRect& b)
{
    // An empty side is skipped so that it cannot stretch the bounds; an empty update rectangle
    // joined with {5,5,8,8} gives {5,5,8,8}, not {0,0,8,8}.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// Inclusive on every edge, so equal rectangles cover each other.
bool Covers(const TRect& outer, const TRect& inner)
{
    return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
           outer.Bottom >= inner.Bottom;
}

// Switched off by WM_SETREDRAW, for the window or one of its parents.
bool RedrawOn(HWND h)
{
    // Follows Parent links until no record is found, so a cleared Redraw on any ancestor turns
    // painting off.
    for (const Window* w = FindWindowRecord(h); w; w = FindWindowRecord(w->Parent))
        if (!w->Redraw)
            return false;
    return true;
}

} // namespace

bool InvalidateRect(HWND h, const TRect* Rect, bool Erase) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    TRect client;
    GetClientRect(h, client);
    // A given rectangle is clipped to the client area; null stands for the whole client area.
    const TRect added = Rect ? Intersect(*Rect, client) : client;
    // Nothing inside the client area: success, with the region, the erase flag and the serial left
    // alone.
    if (added.IsEmpty())
        return true;
    w->Update = Union(w->Update, added);
    w->UpdateErase = w->UpdateErase || Erase;
    // DispatchPaint compares this serial to tell whether the window procedure invalidated anything
    // while it painted.
    ++w->InvalidateSerial;
    return true;
}

bool ValidateRect(HWND h, const TRect* Rect) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    // A single bounding rectangle cannot be shrunk by part of it, so only null or a rectangle
    // covering the whole region clears it; validating {0,0,50,100} of {0,0,100,100} changes
    // nothing.
    if (!Rect || Covers(*Rect, w->Update)) {
        w->Update = TRect{};
        w->UpdateErase = false;
    }
    return true;
}

bool GetUpdateRect(HWND h, TRect& Rect) noexcept
{
    const Window* w = FindWindowRecord(h);
    // An unknown window reads as an empty region and false.
    Rect = w ? w->Update : TRect{};
    return !Rect.IsEmpty();
}

bool UpdateWindow(HWND h) noexcept
{
    TRect r;
    // Nothing to paint is not a failure: the answer is then only whether the window exists.
    if (!IsWindowVisible(h) || !RedrawOn(h) || !GetUpdateRect(h, r))
        return IsWindow(h);
    pfsys::DispatchPaint(h);
    return true;
}

bool BeginPaint(HWND h, PAINTSTRUCT& Paint) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    // Read and cleared before WM_NCPAINT goes out, so one marking gives one WM_NCPAINT.
    const bool frame = std::exchange(w->FrameDirty, false);
    Paint = PAINTSTRUCT{};
    // The region and erase flag must be copied before the validation below clears them.
    Paint.rcPaint = w->Update;
    Paint.fErase = w->UpdateErase;
    ValidateRect(h, nullptr);
    if (frame)
        SendMessage(h, WM_NCPAINT, 1, 0);
    try {
        // Any exception becomes hdc 0 and a false answer; the window is already validated by then.
        Paint.hdc = pfsys::MakeWindowDc(h, true, &Paint.rcPaint);
    } catch (...) {
        Paint.hdc = 0;
    }
    if (Paint.fErase && Paint.hdc)
        Paint.fErase = SendMessage(h, WM_ERASEBKGND, Paint.hdc, 0) == 0;
    return Paint.hdc != 0;
}

bool EndPaint(HWND h, const PAINTSTRUCT& Paint) noexcept
{
    // A failed BeginPaint leaves hdc 0, and nothing is released for it.
    if (Paint.hdc)
        ReleaseDC(h, Paint.hdc);
    return IsWindow(h);
}

bool RedrawWindow(HWND h, const TRect* Rect, UINT Flags) noexcept
{
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    // The frame is only marked here; WM_NCPAINT goes out at the next BeginPaint.
    if (Flags & RDW_FRAME)
        w->FrameDirty = true;
    if (Flags & RDW_INVALIDATE)
        InvalidateRect(h, Rect, (Flags & RDW_ERASE) != 0);
    if (Flags & RDW_UPDATENOW)
        UpdateWindow(h);
    // Children are invalidated whole (null Rect) and without RDW_FRAME, each after its parent's
    // own update.
    if (Flags & RDW_ALLCHILDREN)
        for (HWND c : GetChildWindows(h))
            RedrawWindow(c, nullptr, Flags & ~RDW_FRAME);
    return true;
}

namespace pfsys {

void InvalidateTree(HWND h)
{
    Window* w = FindWindowRecord(h);
    // A hidden window stops the descent, so nothing under it is marked.
    if (!w || !(w->Style & WS_VISIBLE))
        return;
    w->FrameDirty = true;
    InvalidateRect(h, nullptr, true);
    for (HWND c : GetChildWindows(h))
        InvalidateTree(c);
}

void InvalidateUnder(HWND h)
{
    const Window* w = FindWindowRecord(h);
    // A window without a parent invalidates nothing; Bounds passes through InvalidateRect's
    // clipping to the parent's client area.
    if (w && w->Parent)
        InvalidateRect(w->Parent, &w->Bounds, true);
}

bool TakePaintMessage(MSG& Msg, HWND Window)
{
    for (HWND h : AllWindows()) {
        const pfsys::Window* w = FindWindowRecord(h);
        // Window 0 accepts any window; a hidden window or one with Redraw off is passed over even
        // with a pending region.
        if ((Window && h != Window) || w->Update.IsEmpty() || !IsWindowVisible(h) || !RedrawOn(h))
            continue;
        Msg = MSG{};
        Msg.hwnd = h;
        Msg.message = WM_PAINT;
        Msg.time = GetTickCount();
        CurrentCursorPos(Msg.pt);
        return true;
    }
    return false;
}

LRESULT DispatchPaint(HWND h)
{
    const pfsys::Window* w = FindWindowRecord(h);
    if (!w)
        return 0;
    // The record is looked up again after SendMessage since the procedure may destroy the window;
    // the region is validated only when the serial did not move, so invalidation during painting
    // survives.
    const std::uint32_t serial = w->InvalidateSerial;
    const LRESULT result = SendMessage(h, WM_PAINT, 0, 0);
    if ((w = FindWindowRecord(h)) && w->InvalidateSerial == serial)
        ValidateRect(h, nullptr);
    return result;
}

} // namespace pfsys

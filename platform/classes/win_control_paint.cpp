// The windowed control's painting: the paint cycle, the background, the
// windowless children and scrolling.
#include "platform/classes/win_control.h"

#include "platform/system/cleanup_on_throw.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/paint.h"
#include "platform/system/scroll_window.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

#include <algorithm>
#include <vector>

namespace {

// Strict overlap, with exclusive right and bottom edges: rectangles that only touch, as Left 0
// Right 10 and Left 10 Right 20, do not meet.
bool Meet(const TRect& A, const TRect& B)
{
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

} // namespace

void TWinControl::WMPaint(TMessage& Message)
{
    // A non-zero WParam is a context the sender supplies, so no BeginPaint and EndPaint cycle
    // runs.
    if (Message.WParam) {
        PaintHandler(static_cast<HDC>(Message.WParam));
        return;
    }
    PAINTSTRUCT ps;
    if (!BeginPaint(Handle, ps))
        return;
    {
        // EndPaint pairs with BeginPaint on both paths: the guard runs it if PaintHandler throws,
        // the call after the block on the normal path.
        const TCleanupOnThrow end([&] { EndPaint(Handle, ps); });
        PaintHandler(ps.hdc);
    }
    EndPaint(Handle, ps);
}

void TWinControl::PaintHandler(HDC Dc)
{
    PaintWindow(Dc);
    PaintControls(Dc, nullptr);
}

void TWinControl::PaintWindow(HDC Dc)
{
    // The default handling gets WM_PAINT with Dc; a descendant overrides this method to draw
    // itself.
    TMessage m{WM_PAINT, Dc, 0, 0};
    DefaultHandler(m);
}

void TWinControl::PaintControls(HDC Dc, TControl* First)
{
    TRect clip;
    // The clip box and the viewport origin are read once, before any child changes the context,
    // and every child is measured against them.
    GetClipBox(Dc, clip);
    TPoint origin;
    GetViewportOrgEx(Dc, origin);
    auto it = First ? std::find(Controls.begin(), Controls.end(), First) : Controls.begin();
    // A copy from First to the end is iterated, so painting may change Controls without upsetting
    // the loop; windowed children paint in their own windows and are skipped.
    for (const std::vector<TControl*> children(it, Controls.end()); TControl* c : children) {
        if (dynamic_cast<TWinControl*>(c) || !c->GetVisible() ||
            !Meet(c->GetBoundsRect(), clip))
            continue;
        // SaveDC and RestoreDC undo each child's origin shift and clipping. Example: origin 0,0
        // and a child at 20,30 put the viewport at 20,30, so the child draws from its own 0,0.
        const int saved = SaveDC(Dc);
        SetViewportOrgEx(Dc, origin.X + c->GetLeft(), origin.Y + c->GetTop(), nullptr);
        IntersectClipRect(Dc, 0, 0, c->GetWidth(), c->GetHeight());
        {
            const TCleanupOnThrow restore([&] { RestoreDC(Dc, saved); });
            c->Perform(WM_PAINT, Dc, 0);
        }
        RestoreDC(Dc, saved);
    }
}

void TWinControl::WMEraseBkgnd(TMessage& Message)
{
    const HDC dc = static_cast<HDC>(Message.WParam);
    // Without a context nothing is painted and Result is left as it was.
    if (!dc)
        return;
    // The brush is made from the control's colour and deleted after the fill; Result 1 reports the
    // background as erased.
    const HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(GetColor())));
    TRect client;
    ::GetClientRect(Handle, client);
    FillRect(dc, client, brush);
    DeleteObject(brush);
    Message.Result = 1;
}

void TWinControl::ScrollBy(int DeltaX, int DeltaY)
{
    // ScrollWindow moves the pixels and the child windows with them; when the window is missing or
    // hidden, windowed children are moved one at a time instead.
    const bool showing = Handle && IsWindowVisible(Handle);
    if (showing)
        ScrollWindow(Handle, DeltaX, DeltaY, nullptr, nullptr);
    // Iterates a copy; windowless children and children without a window only get their stored
    // bounds shifted. Example: DeltaY -10 moves a child at Top 50 to 40.
    for (TControl* c : std::vector<TControl*>(Controls)) {
        auto* w = dynamic_cast<TWinControl*>(c);
        if (!w || !w->Handle)
            c->StoreBounds(c->GetLeft() + DeltaX, c->GetTop() + DeltaY, c->GetWidth(), c->GetHeight());
        else if (!showing)
            ::MoveWindow(w->Handle, c->GetLeft() + DeltaX, c->GetTop() + DeltaY, c->GetWidth(), c->GetHeight());
    }
    // Realign lets aligned children take their places again after the shift.
    Realign();
}

/*
 * Paints a window's non-client area through a window device context, working inward from the
 * window's outer edge. PaintFrame passes a shrinking rectangle from the borders to the caption to
 * the client edge, and each step draws its band and answers what is left. Scroll bars are placed
 * separately by ScrollBarRect. Colours come from system colour indexes, and the active window's
 * caption uses the active colours.
 */
#include "platform/system/frame_paint.h"

#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/focus.h"
#include "platform/system/fonts.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/scroll_bar_parts.h"
#include "platform/system/scroll_bar_track.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/text.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <array>

namespace pfsys {

namespace {

void Fill(HDC Dc, const TRect& R, int SysColor)
{
    // A system colour index plus one is passed in place of a brush, the Win32 form that FrameRect
    // below also takes.
    FillRect(Dc, R, static_cast<HBRUSH>(SysColor + 1));
}

// Outer borders; answers the rectangle inside them.
TRect PaintBorders(HDC Dc, const Window& W, TRect R)
{
    if (W.Style & (WS_THICKFRAME | WS_DLGFRAME)) {
        // BF_ADJUST shrinks R past the raised edge; then a thick frame adds two face-coloured
        // rings and a dialog frame adds one, each one pixel wide.
        DrawEdge(Dc, R, EDGE_RAISED, BF_RECT | BF_ADJUST);
        const int face = (W.Style & WS_THICKFRAME) ? 2 : 1;
        for (int i = 0; i < face; ++i) {
            FrameRect(Dc, R, static_cast<HBRUSH>(COLOR_BTNFACE + 1));
            R = TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
        }
    } else if (W.Style & WS_BORDER) {
        FrameRect(Dc, R, static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1));
        R = TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
    return R;
}

TRect PaintCaption(HDC Dc, const Window& W, TRect R)
{
    // Every WS_CAPTION bit must be set, so a style that has only part of it gets no caption.
    if ((W.Style & WS_CAPTION) != WS_CAPTION)
        return R;
    const int height = (W.ExStyle & WS_EX_TOOLWINDOW) ? 15 : 19;
    const bool active = GetActiveWindow() == W.Handle;
    TRect band{R.Left, R.Top, R.Right, R.Top + height};
    Fill(Dc, band, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    NONCLIENTMETRICS metrics;
    GetNonClientMetrics(metrics);
    // The previous font is kept and put back after the title is drawn.
    const HGDIOBJ old = SelectObject(Dc, CreateFontIndirect(metrics.lfCaptionFont));
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    // The text is inset 3 pixels on each side, centred vertically and cut with an ellipsis, and
    // prefix characters are shown as typed.
    TRect text{band.Left + 3, band.Top, band.Right - 3, band.Bottom};
    DrawText(Dc, W.Text, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(Dc, old);
    return TRect{R.Left, band.Bottom, R.Right, R.Bottom};
}

// A small filled triangle pointing along (Dx, Dy) in the middle of R.
void PaintArrow(HDC Dc, const TRect& R, int Dx, int Dy, bool Enabled)
{
    const int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
    const int a = 3;
    std::array<TPoint, 3> p;
    if (Dy != 0)
        p = {TPoint{cx - a, cy - Dy * a / 2}, TPoint{cx + a, cy - Dy * a / 2}, TPoint{cx, cy + Dy * (a + 1) / 2}};
    else
        p = {TPoint{cx - Dx * a / 2, cy - a}, TPoint{cx - Dx * a / 2, cy + a}, TPoint{cx + Dx * (a + 1) / 2, cy}};
    const HBRUSH brush = GetSysColorBrush(Enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    const HGDIOBJ oldBrush = SelectObject(Dc, brush);
    const HGDIOBJ oldPen = SelectObject(Dc, GetStockObject(NULL_PEN));
    Polygon(Dc, p);
    SelectObject(Dc, oldPen);
    SelectObject(Dc, oldBrush);
}

void PaintButton(HDC Dc, TRect R, bool Pushed)
{
    const UINT pushed = Pushed ? UINT(DFCS_PUSHED) : 0u;
    DrawFrameControl(Dc, R, DFC_BUTTON, DFCS_BUTTONPUSH | pushed);
}

// One bar in R: two arrow buttons and a thumb in the track between them.
void PaintBar(HDC Dc, const ScrollBarState& S, TRect R, bool Vertical, ScrollBarPart Pushed)
{
    Fill(Dc, R, COLOR_SCROLLBAR);
    const ScrollBarLayout l = LayOutScrollBar(S, Vertical ? R.Height() : R.Width());
    const auto part = [&](int From, int Length) {
        return Vertical ? TRect{R.Left, R.Top + From, R.Right, R.Top + From + Length}
                        : TRect{R.Left + From, R.Top, R.Left + From + Length, R.Bottom};
    };
    // The part lambda turns an offset and a length along the bar into a rectangle; the back button
    // sits at offset 0 and the forward button at the end of the track.
    const TRect first = part(0, l.Button), last = part(l.Length - l.Button, l.Button);
    const bool enabled = !S.Disabled;
    PaintButton(Dc, first, Pushed == ScrollBarPart::LineBack);
    PaintButton(Dc, last, Pushed == ScrollBarPart::LineForward);
    // The first arrow points up or left and the last points down or right; both are grey when the
    // bar is disabled.
    PaintArrow(Dc, first, Vertical ? 0 : -1, Vertical ? -1 : 0, enabled);
    PaintArrow(Dc, last, Vertical ? 0 : 1, Vertical ? 1 : 0, enabled);
    if (l.HasThumb)
        PaintButton(Dc, part(l.ThumbStart, l.ThumbLength), false);
}

void PaintBars(HDC Dc, const Window& W)
{
    TRect vert, horz;
    const bool hasVert = ScrollBarRect(W, SB_VERT, vert), hasHorz = ScrollBarRect(W, SB_HORZ, horz);
    if (hasVert)
        PaintBar(Dc, W.Bars[SB_VERT], vert, true, PushedScrollBarArrow(W.Handle, SB_VERT));
    if (hasHorz)
        PaintBar(Dc, W.Bars[SB_HORZ], horz, false, PushedScrollBarArrow(W.Handle, SB_HORZ));
    // When both bars show, the square where they meet is filled with the face colour.
    if (hasVert && hasHorz)
        Fill(Dc, TRect{vert.Left, horz.Top, vert.Right, horz.Bottom}, COLOR_BTNFACE);
}

} // namespace

void PaintFrame(HWND h)
{
    const Window* w = FindWindowRecord(h);
    if (!w)
        return;
    const HDC dc = GetWindowDC(h);
    if (!dc)
        return;
    // The frame is painted in coordinates relative to the window, starting from the full window
    // size.
    TRect r = PaintBorders(dc, *w, TRect{0, 0, w->Bounds.Width(), w->Bounds.Height()});
    r = PaintCaption(dc, *w, r);
    if (w->ExStyle & WS_EX_CLIENTEDGE)
        DrawEdge(dc, r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    PaintBars(dc, *w);
    ReleaseDC(h, dc);
}

} // namespace pfsys

#include "platform/classes/control_paint.h"

#include "platform/classes/win_control.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/dc.h"
#include "platform/system/messages.h"
#include "platform/system/text.h"

#include <algorithm>

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopLeft, TColor BottomRight)
{
    TPen* pen = Canvas->GetPen();
    pen->SetWidth(1);
    pen->SetColor(TopLeft);
    Canvas->MoveTo(Rect.Left, Rect.Bottom - 1);
    Canvas->LineTo(Rect.Left, Rect.Top);
    Canvas->LineTo(Rect.Right - 1, Rect.Top);
    pen->SetColor(BottomRight);
    Canvas->LineTo(Rect.Right - 1, Rect.Bottom - 1);
    Canvas->LineTo(Rect.Left - 1, Rect.Bottom - 1);
    Rect = TRect{Rect.Left + 1, Rect.Top + 1, Rect.Right - 1, Rect.Bottom - 1};
}

void DrawRaisedEdge(TCanvas* Canvas, TRect& Rect)
{
    Frame3D(Canvas, Rect, clBtnHighlight, cl3DDkShadow);
    Frame3D(Canvas, Rect, clBtnFace, clBtnShadow);
}

void DrawSunkenEdge(TCanvas* Canvas, TRect& Rect)
{
    Frame3D(Canvas, Rect, clBtnShadow, clBtnHighlight);
    Frame3D(Canvas, Rect, cl3DDkShadow, clBtnFace);
}

void FillWith(TCanvas* Canvas, const TRect& Rect, TColor Color)
{
    Canvas->GetBrush()->SetStyle(bsSolid);
    Canvas->GetBrush()->SetColor(Color);
    Canvas->FillRect(Rect);
}

void PaintControlBackground(TWinControl* Control, TCanvas* Canvas, const TRect& Rect, bool FromParent)
{
    TWinControl* parent = Control->GetParent();
    if (!FromParent || !parent || !parent->HandleAllocated()) {
        FillWith(Canvas, Rect, Control->GetColor());
        return;
    }
    // The parent erases in its own client coordinates; the shifted origin
    // and the clip put the part under Control into Rect.
    const HDC dc = Canvas->GetHandle();
    const int saved = SaveDC(dc);
    {
        const TCleanupOnThrow restore([&] { RestoreDC(dc, saved); });
        IntersectClipRect(dc, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
        TPoint origin;
        GetViewportOrgEx(dc, origin);
        SetViewportOrgEx(dc, origin.X - Control->GetLeft(), origin.Y - Control->GetTop(), nullptr);
        parent->Perform(WM_ERASEBKGND, static_cast<NativeUInt>(dc), 0);
    }
    RestoreDC(dc, saved);
}

void DrawCaption(TCanvas* Canvas, const std::string& Text, TRect Rect, unsigned Format, bool Enabled)
{
    const HDC dc = Canvas->GetHandle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Enabled ? Canvas->GetFont()->GetColor() : clGrayText)));
    DrawText(dc, Text, Rect, Format);
}

namespace {

constexpr int CheckBoxSize = 13;

void DrawCheckBox(TCanvas* Canvas, TRect Box, bool Checked, bool Grayed, bool Enabled)
{
    DrawSunkenEdge(Canvas, Box);
    FillWith(Canvas, Box, Enabled && !Grayed ? clWindow : clBtnFace);
    if (!Checked && !Grayed)
        return;
    TPen* pen = Canvas->GetPen();
    pen->SetColor(Enabled ? clWindowText : clGrayText);
    for (int d = 0; d < 3; ++d) {
        Canvas->MoveTo(Box.Left + 1, Box.Top + 3 + d);
        Canvas->LineTo(Box.Left + 3, Box.Top + 5 + d);
        Canvas->LineTo(Box.Left + 8, Box.Top + d);
    }
}

// The classic sunken circle: two rings, shadowed on the upper left and lit
// on the lower right, round the field and its dot. Pixels outside the outer
// ring are left as they are. Distances are doubled, so that the centre of
// the 13-pixel box is a whole number.
void DrawRadioCircle(TCanvas* Canvas, const TRect& Box, bool Checked, bool Enabled)
{
    constexpr int Centre = CheckBoxSize - 1;
    // Radii 6.5, 5.5, 4.5 and 2.5, doubled and squared.
    constexpr int Outside = 13 * 13, OuterRing = 11 * 11, InnerRing = 9 * 9, Dot = 5 * 5;
    for (int y = 0; y < CheckBoxSize; ++y)
        for (int x = 0; x < CheckBoxSize; ++x) {
            const int dx = 2 * x - Centre, dy = 2 * y - Centre;
            const int distance = dx * dx + dy * dy;
            if (distance >= Outside)
                continue;
            const bool upperLeft = x + y < Centre;
            TColor color;
            if (distance >= OuterRing)
                color = upperLeft ? clBtnShadow : clBtnHighlight;
            else if (distance >= InnerRing)
                color = upperLeft ? cl3DDkShadow : clBtnFace;
            else if (Checked && distance < Dot)
                color = Enabled ? clWindowText : clGrayText;
            else
                color = Enabled ? clWindow : clBtnFace;
            Canvas->SetPixel(Box.Left + x, Box.Top + y, color);
        }
}

} // namespace

void DrawCheckControl(TCanvas* Canvas, const TRect& Rect, const std::string& Caption, bool Checked, bool Grayed,
                      bool Radio, bool Enabled, bool Focused)
{
    const int top = Rect.Top + (Rect.Height() - CheckBoxSize) / 2;
    const TRect box{Rect.Left, top, Rect.Left + CheckBoxSize, top + CheckBoxSize};
    if (Radio)
        DrawRadioCircle(Canvas, box, Checked, Enabled);
    else
        DrawCheckBox(Canvas, box, Checked, Grayed, Enabled);
    const TRect text{Rect.Left + CheckBoxSize + 4, Rect.Top, Rect.Right, Rect.Bottom};
    DrawCaption(Canvas, Caption, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, Enabled);
    if (!Focused)
        return;
    // The caption's own extent, placed as it was drawn, a pixel larger on
    // every side, so that the mark crosses neither the accelerator's
    // underline nor a descender, and kept within Rect.
    TRect extent = text;
    DrawText(Canvas->GetHandle(), Caption, extent, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    const int height = extent.Height();
    extent.Top = text.Top + (text.Height() - height) / 2;
    extent.Bottom = extent.Top + height;
    Canvas->DrawFocusRect(TRect{std::max(Rect.Left, extent.Left - 1), std::max(Rect.Top, extent.Top - 1),
                                std::min(Rect.Right, extent.Right + 1), std::min(Rect.Bottom, extent.Bottom + 1)});
}

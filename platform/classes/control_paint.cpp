#include "platform/classes/control_paint.h"

#include "platform/system/dc.h"
#include "platform/system/text.h"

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

void DrawCaption(TCanvas* Canvas, const std::string& Text, TRect Rect, unsigned Format, bool Enabled)
{
    const HDC dc = Canvas->GetHandle();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ColorToRGB(Enabled ? Canvas->GetFont()->GetColor() : clGrayText)));
    DrawText(dc, Text, Rect, Format);
}

void DrawCheckControl(TCanvas* Canvas, const TRect& Rect, const std::string& Caption, bool Checked, bool Grayed,
                      bool Radio, bool Enabled)
{
    constexpr int Box = 13;
    const int top = Rect.Top + (Rect.Height() - Box) / 2;
    TRect box{Rect.Left, top, Rect.Left + Box, top + Box};
    DrawSunkenEdge(Canvas, box);
    FillWith(Canvas, box, Enabled && !Grayed ? clWindow : clBtnFace);
    if (Checked || Grayed) {
        // A mark drawn with the pen: a tick, or a dot for a radio button.
        TPen* pen = Canvas->GetPen();
        pen->SetColor(Enabled ? clWindowText : clGrayText);
        if (Radio) {
            Canvas->GetBrush()->SetColor(pen->GetColor());
            Canvas->Rectangle(box.Left + 3, box.Top + 3, box.Right - 3, box.Bottom - 3);
        } else {
            for (int d = 0; d < 3; ++d) {
                Canvas->MoveTo(box.Left + 1, box.Top + 3 + d);
                Canvas->LineTo(box.Left + 3, box.Top + 5 + d);
                Canvas->LineTo(box.Left + 8, box.Top + d);
            }
        }
    }
    TRect text{Rect.Left + Box + 4, Rect.Top, Rect.Right, Rect.Bottom};
    DrawCaption(Canvas, Caption, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT, Enabled);
}

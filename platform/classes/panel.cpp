/*
 * Implements the panel, whose setters realign the children and repaint. FrameWidth adds the outer
 * bevel, the border and the inner bevel, and that sum is removed from each side both of the area
 * where aligned children go and of the inner area. Paint draws the frame in the same order, outer
 * bevel, border, inner bevel, then fills the rest and draws the caption.
 */
#include "platform/classes/panel.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/control_typinfo.h"

#include <algorithm>

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                                 csDoubleClicks};
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut Value)
{
    BevelOuter = Value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut Value)
{
    BevelInner = Value;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int Value)
{
    // Width is at least 1, so only bvNone removes a bevel. A negative border becomes 0.
    BevelWidth = std::max(Value, 1);
    Realign();
    Invalidate();
}

void TPanel::SetBorderWidth(int Value)
{
    BorderWidth = std::max(Value, 0);
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment Value)
{
    Alignment = Value;
    Invalidate();
}

// The caption is painted in the middle, so a new one must repaint the panel.
void TPanel::Dispatch(TMessage& Message)
{
    inherited::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED)
        Invalidate();
}

int TPanel::FrameWidth() const
{
    // For example, a raised outer bevel of width 2, a border of 3 and no inner bevel give 2+3+0 =
    // 5.
    return (BevelOuter != bvNone ? BevelWidth : 0) + BorderWidth + (BevelInner != bvNone ? BevelWidth : 0);
}

TRect TPanel::GetInnerRect()
{
    TRect r = GetClientRect();
    const int w = FrameWidth();
    // The max stops right from going left of left, so a panel narrower than twice the frame gives
    // an empty rect. For a width of 8 and a frame of 5, Left and Right are both 5.
    return TRect{r.Left + w, r.Top + w, std::max(r.Right - w, r.Left + w), std::max(r.Bottom - w, r.Top + w)};
}

void TPanel::AlignControls(TControl* AControl, TRect& Rect)
{
    const int w = FrameWidth();
    // The same inset as GetInnerRect, applied before the inherited layout places the children.
    Rect = TRect{Rect.Left + w, Rect.Top + w, std::max(Rect.Right - w, Rect.Left + w),
                 std::max(Rect.Bottom - w, Rect.Top + w)};
    inherited::AlignControls(AControl, Rect);
}

void TPanel::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    TRect r = GetClientRect();
    const auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone)
            return;
        for (int i = 0; i < BevelWidth; ++i) {
            if (cut == bvRaised)
                Frame3D(canvas, r, clBtnHighlight, clBtnShadow);
            else if (cut == bvLowered)
                Frame3D(canvas, r, clBtnShadow, clBtnHighlight);
            else
                Frame3D(canvas, r, GetColor(), GetColor());
        }
    };
    bevel(BevelOuter);
    for (int i = 0; i < BorderWidth; ++i)
        Frame3D(canvas, r, GetColor(), GetColor());
    bevel(BevelInner);
    FillWith(canvas, r, GetColor());
    // The caption is one line, centred vertically. Alignments other than centre and right fall
    // back to left.
    unsigned format = DT_SINGLELINE | DT_VCENTER;
    format |= Alignment == taCenter ? DT_CENTER : Alignment == taRightJustify ? DT_RIGHT : DT_LEFT;
    DrawCaption(canvas, GetCaption(), r, format, GetEnabled());
}

PUBLISH_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)

BEGIN_PUBLISHED(TPanel)
    PROPERTY(Alignment, GetAlignment, SetAlignment).Default(taCenter),
    PROPERTY(BevelInner, GetBevelInner, SetBevelInner).Default(bvNone),
    PROPERTY(BevelOuter, GetBevelOuter, SetBevelOuter).Default(bvRaised),
    PROPERTY(BevelWidth, GetBevelWidth, SetBevelWidth).Default(1),
    PROPERTY(BorderWidth, GetBorderWidth, SetBorderWidth).Default(0),
END_PUBLISHED

/*
 * A windowless button that paints itself and follows the left mouse button. MouseDown sets
 * Tracking and Pressed, MouseMove keeps Pressed in step with whether the pointer is inside, and
 * MouseUp clears both and clicks when the release is inside. The button owns its glyph bitmap,
 * whose change handler marks it transparent and repaints. Dispatch handles mnemonic characters
 * before the base class sees them.
 */
#include "platform/classes/speed_button.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/shift_state.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/typinfo.h"
#include "platform/system/text.h"

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), Glyph(std::make_unique<TBitmap>())
{
    ControlStyle = TControlStyle{csCaptureMouse, csDoubleClicks};
    // Any change to the glyph, whether through SetGlyph or by editing the bitmap directly, comes
    // back through GlyphChanged.
    Glyph->OnChange = TNotifyEvent::Bind<&TSpeedButton::GlyphChanged>(this);
    SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton()
{
    // The bitmap is destroyed after this body runs, so the handler is unhooked first and cannot
    // call back into the button as it is torn down.
    Glyph->OnChange = nullptr;
}

void TSpeedButton::SetGlyph(TBitmap* Value)
{
    // The button keeps its own bitmap and assigns Value's picture into it. The change handler then
    // repaints.
    Glyph->Assign(Value);
}

void TSpeedButton::GlyphChanged(TObject*)
{
    // This runs on every change, so every picture assigned later is drawn transparent as well.
    Glyph->SetTransparent(true);
    Invalidate();
}

void TSpeedButton::SetFlat(bool Value)
{
    Flat = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int Value)
{
    Spacing = Value;
    Invalidate();
}

int TSpeedButton::CaptionWidth()
{
    return GetCaption().empty() ? 0 : MeasureText(GetFont(), GetCaption(), 0, true).cx;
}

TRect TSpeedButton::GlyphRect()
{
    const int gw = Glyph->GetEmpty() ? 0 : Glyph->GetWidth();
    const int gh = Glyph->GetEmpty() ? 0 : Glyph->GetHeight();
    const int text = CaptionWidth();
    // With width 23, a 16-pixel glyph and no caption, the block is 16 and left = (23 - 16) / 2 =
    // 3, or 4 while pressed. With a 30-pixel caption and spacing 4, the block is 50 and left = -27
    // / 2 = -13.
    const int block = gw + (gw > 0 && text > 0 ? Spacing : 0) + text;
    const int left = (GetWidth() - block) / 2 + (Pressed ? 1 : 0);
    const int top = (GetHeight() - gh) / 2 + (Pressed ? 1 : 0);
    return TRect{left, top, left + gw, top + gh};
}

void TSpeedButton::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    TRect r = GetClientRect();
    // The face is filled first, so the edges drawn next sit on top of it.
    FillWith(canvas, r, clBtnFace);
    if (Pressed)
        Frame3D(canvas, r, clBtnShadow, clBtnHighlight);
    else if (!Flat)
        DrawRaisedEdge(canvas, r);
    const TRect glyph = GlyphRect();
    if (!Glyph->GetEmpty())
        canvas->Draw(glyph.Left, glyph.Top, Glyph.get());
    if (!GetCaption().empty()) {
        // The caption starts after the glyph plus Spacing. With no glyph it starts at the block's
        // centred left. Its box moves down and right by one pixel while pressed.
        const int left = glyph.Right + (glyph.Width() > 0 ? Spacing : 0);
        const int shift = Pressed ? 1 : 0;
        DrawCaption(canvas, GetCaption(), TRect{left, shift, GetWidth() + shift, GetHeight() + shift},
                    DT_SINGLELINE | DT_VCENTER, GetEnabled());
    }
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    // The base handler runs for every button. Only a left press on an enabled button starts
    // tracking.
    if (Button != mbLeft || !GetEnabled())
        return;
    Tracking = Pressed = true;
    Invalidate();
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y)
{
    inherited::MouseMove(Shift, X, Y);
    if (!Tracking)
        return;
    const bool over = GetClientRect().Contains(TPoint{X, Y});
    // The button repaints only when the pointer crosses its edge, not on every move.
    if (over != Pressed) {
        Pressed = over;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !Tracking)
        return;
    const bool click = GetClientRect().Contains(TPoint{X, Y});
    // Both flags are cleared before Click, so a click handler sees the button drawn up.
    Tracking = Pressed = false;
    Invalidate();
    if (click)
        Click();
}

void TSpeedButton::CMDialogChar(TMessage& Message)
{
    // IsAccel compares only the low byte of WParam.
    if (GetEnabled() && GetVisible() && IsAccel(static_cast<Word>(Message.WParam), GetCaption())) {
        Click();
        Message.Result = 1;
    }
}

void TSpeedButton::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR) {
        CMDialogChar(Message);
        // A non-zero Result means the mnemonic was this button's, and the base class never sees
        // the message.
        if (Message.Result)
            return;
    }
    inherited::Dispatch(Message);
}

BEGIN_PUBLISHED(TSpeedButton)
    PROPERTY(Flat, GetFlat, SetFlat).Default(false),
    PROPERTY(Glyph, GetGlyph, SetGlyph),
    PROPERTY(Spacing, GetSpacing, SetSpacing).Default(4),
END_PUBLISHED

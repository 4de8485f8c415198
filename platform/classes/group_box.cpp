/*
 * A group box is a 185 by 105 container that paints an etched frame with its caption set into the
 * top edge. It answers its mnemonic by focusing the control that FindNextControl returns.
 */
#include "platform/classes/group_box.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/text_measure.h"
#include "platform/system/text.h"

#include <algorithm>

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR)
        CMDialogChar(Message);
    else
        inherited::Dispatch(Message);
}

// The controls inside answer their own mnemonics first.
void TGroupBox::CMDialogChar(TMessage& Message)
{
    inherited::Dispatch(Message);
    // Gives up when a child already answered (nonzero Result), when the key is not the caption's
    // accelerator, or when the box cannot take the focus.
    if (Message.Result != 0 || !IsAccel(static_cast<Word>(Message.WParam), GetCaption()) || !CanFocus())
        return;
    if (TWinControl* first = FindNextControl(nullptr, true, true, false)) {
        first->SetFocus();
        Message.Result = 1;
    }
}

// An etched frame from the middle of the caption's line down, the caption
// cut into its top edge.
void TGroupBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    FillWith(canvas, client, GetColor());
    const int line = FontLineHeight(GetFont());
    // The frame's top lies at half the line height, so the line passes through the caption's
    // middle; a 16-pixel line puts it at y 8.
    TRect outer{0, line / 2, client.Right - 1, client.Bottom - 1};
    Frame3D(canvas, outer, clBtnShadow, clBtnShadow);
    TRect inner{1, line / 2 + 1, client.Right, client.Bottom};
    Frame3D(canvas, inner, clBtnHighlight, clBtnHighlight);
    if (GetCaption().empty())
        return;
    const int width = MeasureText(GetFont(), GetCaption(), 0, true).cx;
    // Clears a strip 2 pixels wider than the text, starting at x 8 and never reaching past the
    // right edge, so the frame is cut behind the caption.
    TRect text{8, 0, std::min(8 + width + 2, client.Right), line};
    FillWith(canvas, text, GetColor());
    text.Left += 1;
    DrawCaption(canvas, GetCaption(), text, DT_SINGLELINE | DT_LEFT, GetEnabled());
}

/*
 * Implements the windowless caption control. Setters that change the measured size call
 * AdjustBounds, while setters that change only the look call Invalidate. AdjustBounds measures the
 * caption with the current font, wrap width and accelerator setting, and it does nothing while the
 * component is loading; Loaded runs it once the stream has set every property. Text and font
 * change messages reach CMTextChanged after the inherited handling, and CM_DIALOGCHAR moves the
 * focus for the accelerator. Paint fills the background unless Transparent, builds DrawText-style
 * flags and shifts the text down for Layout.
 */
#include "platform/classes/label.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/control_typinfo.h"
#include "platform/classes/menus.h"
#include "platform/classes/text_measure.h"
#include "platform/system/text.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetParentColor(true);
    // This is the starting size; AutoSize refits it when the caption or font changes or Loaded
    // runs.
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool Value)
{
    AutoSize = Value;
    AdjustBounds();
}

void TLabel::SetWordWrap(bool Value)
{
    WordWrap = Value;
    AdjustBounds();
}

void TLabel::SetShowAccelChar(bool Value)
{
    ShowAccelChar = Value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool Value)
{
    // Transparency, alignment and layout only change how the caption is drawn, so a repaint is
    // enough and the bounds stay.
    Transparent = Value;
    Invalidate();
}

void TLabel::SetAlignment(TAlignment Value)
{
    Alignment = Value;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout Value)
{
    Layout = Value;
    Invalidate();
}

void TLabel::SetFocusControl(TWinControl* Value)
{
    FocusControl = Value;
    // Registering for free notification lets Notification clear FocusControl when that control
    // goes away.
    if (Value)
        Value->FreeNotification(this);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FocusControl)
        FocusControl = nullptr;
}

std::string TLabel::GetLabelText() const
{
    return ShowAccelChar ? StripHotkey(GetCaption()) : GetCaption();
}

void TLabel::AdjustBounds()
{
    // While loading, properties arrive in any order, so measuring would use half-set values;
    // Loaded measures once at the end.
    if (!AutoSize || GetComponentState().Contains(csLoading))
        return;
    // The current width is the wrap limit only when WordWrap is on; otherwise 0 is passed.
    const TSize size = MeasureText(GetFont(), GetCaption(), WordWrap ? GetWidth() : 0, ShowAccelChar);
    int left = GetLeft();
    // Right-justified labels keep their right edge: with Width 100 and a measured width of 60,
    // Left moves by 40.
    if (!WordWrap && Alignment == taRightJustify)
        left += GetWidth() - size.cx;
    SetBounds(left, GetTop(), WordWrap ? GetWidth() : size.cx, size.cy);
}

void TLabel::Loaded()
{
    inherited::Loaded();
    AdjustBounds();
}

void TLabel::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_DIALOGCHAR: CMDialogChar(Message); return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // The inherited handling runs first, so the new caption or font is in place before it is
        // measured.
        inherited::Dispatch(Message);
        CMTextChanged(Message);
        return;
    default: inherited::Dispatch(Message);
    }
}

void TLabel::CMTextChanged(TMessage&)
{
    AdjustBounds();
    Invalidate();
}

// The accelerator focuses FocusControl; a label without one lets the key go
// on to the other controls.
void TLabel::CMDialogChar(TMessage& Message)
{
    if (FocusControl && GetEnabled() && ShowAccelChar && IsAccel(static_cast<Word>(Message.WParam), GetCaption()) &&
        FocusControl->CanFocus()) {
        FocusControl->SetFocus();
        // Result 1 tells the sender the key was used.
        Message.Result = 1;
    }
}

void TLabel::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    if (!Transparent)
        FillWith(canvas, client, GetColor());
    unsigned format = DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : DT_SINGLELINE);
    // Without accelerators a '&' is drawn as text, so the prefix handling is turned off.
    if (!ShowAccelChar)
        format |= DT_NOPREFIX;
    if (Alignment == taCenter)
        format |= DT_CENTER;
    else if (Alignment == taRightJustify)
        format |= DT_RIGHT;
    TRect r = client;
    if (Layout != tlTop) {
        const int h = MeasureText(GetFont(), GetCaption(), WordWrap ? GetWidth() : 0, ShowAccelChar).cy;
        // For a client height of 17 and text 13 high, tlCenter moves the top down 2 and tlBottom
        // moves it down 4.
        r.Top += Layout == tlCenter ? (client.Height() - h) / 2 : client.Height() - h;
    }
    DrawCaption(canvas, GetCaption(), r, format, GetEnabled());
}

// The published defaults match the field initialisers in the class, so only changed values need
// storing.
PUBLISH_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

BEGIN_PUBLISHED(TLabel)
    PROPERTY(Alignment, GetAlignment, SetAlignment).Default(taLeftJustify),
    PROPERTY(AutoSize, GetAutoSize, SetAutoSize).Default(true),
    PROPERTY(FocusControl, GetFocusControl, SetFocusControl),
    PROPERTY(Layout, GetLayout, SetLayout).Default(tlTop),
    PROPERTY(ShowAccelChar, GetShowAccelChar, SetShowAccelChar).Default(true),
    PROPERTY(Transparent, GetTransparent, SetTransparent).Default(false),
    PROPERTY(WordWrap, GetWordWrap, SetWordWrap).Default(false),
END_PUBLISHED

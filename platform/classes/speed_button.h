// The speed button: a windowless button with a glyph before its caption.
// It clicks when the left button is released over it after a press there,
// or by its "&" mnemonic; it never takes the focus. The glyph's bottom-left
// pixel colour is transparent.
#pragma once

#include "platform/classes/graphic_control.h"

#include <memory>

class TBitmap;

class TSpeedButton : public TGraphicControl {
    DECLARE_CLASS(TSpeedButton, TGraphicControl)
    DECLARE_PUBLISHED(TSpeedButton)
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    TBitmap* GetGlyph() const { return Glyph.get(); }
    void SetGlyph(TBitmap* Value);
    // Flat buttons show their edge only while pressed.
    bool GetFlat() const { return Flat; }
    void SetFlat(bool Value);
    // Pixels between the glyph and the caption.
    int GetSpacing() const { return Spacing; }
    void SetSpacing(int Value);
    bool GetPressed() const { return Pressed; }
    // Where the glyph goes: centred with the caption as one block, the
    // caption after it.
    TRect GlyphRect();

    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void GlyphChanged(TObject* Sender);
    void CMDialogChar(TMessage& Message);
    int CaptionWidth();

    std::unique_ptr<TBitmap> Glyph;
    bool Flat = false;
    int Spacing = 4;
    bool Tracking = false; // the left button went down on the button
    bool Pressed = false;  // ... and the pointer is over it
};

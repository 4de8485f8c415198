// A windowless control showing a picture: at its top-left corner, centred
// or stretched to its bounds.
#pragma once

#include "platform/classes/graphic_control.h"
#include "platform/classes/picture.h"

#include <memory>

class TImage : public TGraphicControl {
    DECLARE_CLASS(TImage, TGraphicControl)
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    TPicture* GetPicture() const { return picture.get(); }
    void SetPicture(TPicture* Value) { picture->Assign(Value); }
    bool GetStretch() const { return stretch; }
    void SetStretch(bool Value);
    bool GetCenter() const { return center; }
    void SetCenter(bool Value);
    // Given to the picture's graphic: a bitmap then leaves out its
    // bottom-left colour; icons are always drawn through their mask.
    bool GetTransparent() const { return transparent; }
    void SetTransparent(bool Value);
    // The control takes the picture's size whenever the picture changes.
    bool GetAutoSize() const { return autoSize; }
    void SetAutoSize(bool Value);

    // Where the picture lands, in client coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* Sender);
    void Changed();

    std::unique_ptr<TPicture> picture;
    bool stretch = false;
    bool center = false;
    bool transparent = false;
    bool autoSize = false;
};

/*
 * Every flag or picture change goes through Changed, which hands the transparent flag to the
 * graphic, applies AutoSize and repaints; Paint draws the graphic into DestRect.
 */
#include "platform/classes/image.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), picture(std::make_unique<TPicture>())
{
    picture->OnChange = TNotifyEvent::Bind<&TImage::PictureChanged>(this);
    SetBounds(GetLeft(), GetTop(), 105, 105);
}

TImage::~TImage()
{
    // Unbound first: the picture is freed after this body, and a notice from it then must not
    // reach this control.
    picture->OnChange = nullptr;
}

void TImage::SetStretch(bool Value)
{
    if (Value != stretch) {
        stretch = Value;
        Changed();
    }
}

void TImage::SetCenter(bool Value)
{
    if (Value != center) {
        center = Value;
        Changed();
    }
}

void TImage::SetTransparent(bool Value)
{
    if (Value != transparent) {
        transparent = Value;
        Changed();
    }
}

void TImage::SetAutoSize(bool Value)
{
    if (Value != autoSize) {
        autoSize = Value;
        Changed();
    }
}

void TImage::PictureChanged(TObject*)
{
    Changed();
}

void TImage::Changed()
{
    TGraphic* g = picture->GetGraphic();
    // The graphic carries the flag; setting it again changes nothing, so
    // the change notice this gives ends here.
    if (g)
        g->SetTransparent(transparent);
    // An empty graphic leaves the size as it is.
    if (g && autoSize && !g->GetEmpty())
        SetBounds(GetLeft(), GetTop(), g->GetWidth(), g->GetHeight());
    Invalidate();
}

TRect TImage::DestRect() const
{
    const int w = picture->GetWidth(), h = picture->GetHeight();
    if (stretch)
        return TRect{0, 0, GetWidth(), GetHeight()};
    // Centred on each axis: a 32-pixel picture in a 105-wide control starts at x 36; a larger
    // picture gets a negative offset.
    const int x = center ? (GetWidth() - w) / 2 : 0, y = center ? (GetHeight() - h) / 2 : 0;
    return TRect{x, y, x + w, y + h};
}

void TImage::Paint()
{
    TGraphic* g = picture->GetGraphic();
    if (g && !g->GetEmpty())
        GetCanvas()->StretchDraw(DestRect(), g);
}

// An icon as a picture: a system icon (IDI_*) drawn through its mask, so
// that what lies under its transparent pixels shows.
#pragma once

#include "platform/classes/graphic.h"
#include "platform/system/icons.h"

class TIcon : public TGraphic {
    DECLARE_CLASS(TIcon, TGraphic)
public:
    HICON GetHandle() const { return handle; }
    // System icons are shared: the icon never destroys its handle.
    void SetHandle(HICON Value);

    // An icon has its own size; changing it raises EInvalidGraphic.
    int GetWidth() const override;
    int GetHeight() const override;
    void SetWidth(int Value) override;
    void SetHeight(int Value) override;
    bool GetEmpty() const override { return handle == 0; }

    void Assign(TPersistent* Source) override;
    // Icons come from the system only; there is no file form.
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    void DrawOn(TCanvas* Canvas, const TRect& Rect) override;

private:
    HICON handle = 0;
};

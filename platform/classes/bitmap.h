// A bitmap picture: pixels in a system bitmap, a canvas to draw on them,
// BMP files and streams. The transparent colour is the bottom-left pixel.
#pragma once

#include "platform/classes/canvas.h"
#include "platform/classes/color.h"
#include "platform/classes/gdi_handle.h"
#include "platform/classes/graphic.h"
#include "platform/classes/resource_images.h"

#include <memory>

class TBitmap : public TGraphic {
    DECLARE_CLASS(TBitmap, TGraphic)
public:
    TBitmap();
    ~TBitmap() override;

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    void SetWidth(int Value) override { SetSize(Value, height); }
    void SetHeight(int Value) override { SetSize(width, Value); }
    // New pixels are white; the old ones keep their place.
    void SetSize(int Width, int Height);
    bool GetEmpty() const override { return width == 0 || height == 0; }
    bool GetMonochrome() const { return monochrome; }
    void SetMonochrome(bool Value);

    TCanvas* GetCanvas();
    HBITMAP GetHandle() const { return static_cast<HBITMAP>(bitmap.Get()); }
    // The bottom-left pixel; clNone for an empty bitmap.
    TColor GetTransparentColor();
    // Releases nothing here: the pixels are always at hand.
    void Dormant() {}

    void Assign(TPersistent* Source) override;
    // EInvalidGraphic "Bitmap image is not valid" for a malformed file;
    // the bitmap is unchanged then.
    void LoadFromStream(TStream* Stream) override;
    // An image built into the library (resource_images.h); EResNotFound
    // "Resource X not found" when it has none of that name.
    void LoadFromResourceName(HINSTANCE Instance, const std::string& Name);
    void SaveToStream(TStream* Stream) override;
    // The streamed "Data" property: a 32-bit length, then the BMP bytes.
    void ReadData(TStream* Stream);
    void WriteData(TStream* Stream);

    void DrawOn(TCanvas* Canvas, const TRect& Rect) override;

protected:
    // A bitmap property streams as "Prop.Data = {...}" through ReadData and
    // WriteData; an empty bitmap writes nothing.
    void DefineProperties(TFiler* Filer) override;

private:
    class TBitmapCanvas;
    void Replace(HBITMAP Bitmap);
    void CanvasChanged(TObject* Sender);

    TOwnedGdiObject bitmap;
    int width = 0;
    int height = 0;
    bool monochrome = false;
    std::unique_ptr<TBitmapCanvas> canvas;
};

// An enhanced metafile as a picture, and the canvas that records one. The
// metafile's Width and Height are its frame in the reference context's
// pixels; drawing it stretches the recording into the target rectangle.
#pragma once

#include "platform/classes/canvas.h"
#include "platform/classes/graphic.h"

#include <string>
#include <vector>

class TMetafile : public TGraphic {
    DECLARE_CLASS(TMetafile, TGraphic)
public:
    ~TMetafile() override;

    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    void SetWidth(int Value) override;
    void SetHeight(int Value) override;
    bool GetEmpty() const override { return handle == 0; }
    HENHMETAFILE GetHandle() const { return handle; }
    // Takes ownership of a closed recording.
    void SetHandle(HENHMETAFILE Value);
    void Clear() { SetHandle(0); }
    // The recorded drawing, one line per call.
    std::vector<std::string> Dump() const;

    void Assign(TPersistent* Source) override;
    // Metafiles live in memory only; there is no file form.
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    void DrawOn(TCanvas* Canvas, const TRect& Rect) override;

private:
    HENHMETAFILE handle = 0;
    int width = 0;
    int height = 0;
};

// Records onto its metafile until it is destroyed, which completes the
// recording and hands it to the metafile. RefDC 0 is the screen.
class TMetafileCanvas : public TCanvas {
    DECLARE_CLASS(TMetafileCanvas, TCanvas)
public:
    TMetafileCanvas(TMetafile* Metafile, HDC RefDC);
    ~TMetafileCanvas() override;

private:
    TMetafile* metafile;
};

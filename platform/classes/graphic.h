// The base of the pictures a canvas can draw: bitmaps, metafiles, icons.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/classes/stream.h"
#include "platform/system/gdi_types.h"

#include <string>

class TCanvas;

class TGraphic : public TPersistent {
    DECLARE_CLASS(TGraphic, TPersistent)
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual void SetHeight(int Value) = 0;
    virtual bool GetEmpty() const = 0;
    bool GetTransparent() const { return transparent; }
    void SetTransparent(bool Value);

    virtual void LoadFromStream(TStream* Stream) = 0;
    virtual void SaveToStream(TStream* Stream) = 0;
    // EFOpenError / EFCreateError when the file cannot be opened or made.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    // Draws the picture stretched into Rect of Canvas.
    virtual void DrawOn(TCanvas* Canvas, const TRect& Rect) = 0;

    TNotifyEvent OnChange;

protected:
    virtual void Changed() { OnChange(this); }

private:
    bool transparent = false;
};

// A drawing surface with a font, a pen and a brush: the class library's
// face of a device context. A canvas draws on a context it makes itself
// (bitmaps, metafiles, the printer) or on one it is given (painting into a
// supplied context); it selects its objects into the context and puts the
// context's own objects back when it lets go of it.
#pragma once

#include "platform/classes/brush.h"
#include "platform/classes/font.h"
#include "platform/classes/pen.h"
#include "platform/system/dc.h"

#include <memory>
#include <span>
#include <string>

class TGraphic;

using TCopyMode = DWORD;

class TCanvas : public TPersistent {
    DECLARE_CLASS(TCanvas, TPersistent)
public:
    TCanvas();
    ~TCanvas() override;

    // Asks CreateHandle for a context when there is none; EInvalidOperation
    // "Canvas does not allow drawing" when it still has none.
    HDC GetHandle();
    // 0 lets go of the context without deleting it.
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return handle != 0; }

    TFont* GetFont() { return font.get(); }
    TPen* GetPen() { return pen.get(); }
    TBrush* GetBrush() { return brush.get(); }
    void SetFont(TFont* Value) { font->Assign(Value); }
    void SetPen(TPen* Value) { pen->Assign(Value); }
    void SetBrush(TBrush* Value) { brush->Assign(Value); }
    TCopyMode GetCopyMode() const { return copyMode; }
    void SetCopyMode(TCopyMode Value) { copyMode = Value; }

    TRect GetClipRect();
    TPoint GetPenPos();
    void SetPenPos(TPoint Value) { MoveTo(Value.X, Value.Y); }
    TColor GetPixel(int X, int Y);
    void SetPixel(int X, int Y, TColor Color);

    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }
    TSize TextExtent(const std::string& Text);
    void TextOut(int X, int Y, const std::string& Text);
    // Text clipped to Rect, filled with the brush unless it is clear.
    void TextRect(const TRect& Rect, int X, int Y, const std::string& Text);

    void FillRect(const TRect& Rect);
    void FrameRect(const TRect& Rect);
    // The dotted focus mark; drawing it again takes it away.
    void DrawFocusRect(const TRect& Rect);
    void Rectangle(int Left, int Top, int Right, int Bottom);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void Polygon(std::span<const TPoint> Points);
    void Polyline(std::span<const TPoint> Points);

    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    // Copies Source's rectangle onto Dest through the copy mode.
    void CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect);

    TNotifyEvent OnChange;

protected:
    virtual void CreateHandle() {}
    void Changed() { OnChange(this); }

private:
    void SelectFont(TObject* Sender = nullptr);
    void SelectPen(TObject* Sender = nullptr);
    void SelectBrush(TObject* Sender = nullptr);
    void Deselect();

    HDC handle = 0;
    HGDIOBJ oldFont = 0, oldPen = 0, oldBrush = 0;
    std::unique_ptr<TFont> font;
    std::unique_ptr<TPen> pen;
    std::unique_ptr<TBrush> brush;
    TCopyMode copyMode = 0x00CC0020; // SRCCOPY
};

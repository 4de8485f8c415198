// A memory context over a white colour bitmap, and font descriptions, for
// the drawing tests.
#pragma once

#include "platform/system/bitmaps.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/fonts.h"
#include "platform/system/gdi_objects.h"

#include <cstdint>

// Owns a memory device context with a 32-bit bitmap selected into it and filled white at
// construction, so a test can draw and then read pixels back with At. Copying is deleted, so the
// context and bitmap are released only once.
struct TestSurface {
    TestSurface(int Width, int Height)
    {
        Dc = CreateCompatibleDC(0);
        Bitmap = CreateBitmap(Width, Height, 1, 32, nullptr);
        Old = SelectObject(Dc, Bitmap);
        FillRect(Dc, TRect{0, 0, Width, Height}, GetStockObject(WHITE_BRUSH));
    }
    ~TestSurface()
    {
        // The previously selected object goes back in before the bitmap is deleted, because the
        // bitmap stays selected into the context until then.
        SelectObject(Dc, Old);
        DeleteObject(Bitmap);
        DeleteDC(Dc);
    }
    TestSurface(const TestSurface&) = delete;
    TestSurface& operator=(const TestSurface&) = delete;

    COLORREF At(int X, int Y) const { return GetPixel(Dc, X, Y); }

    HDC Dc = 0;
    HBITMAP Bitmap = 0;
    HGDIOBJ Old = 0;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Only the name, height, weight, italic flag and pitch are set.
inline LOGFONT FontDescription(const char* Name, int Height, int Weight = FW_NORMAL, bool Italic = false,
                               std::uint8_t Pitch = DEFAULT_PITCH)
{
    LOGFONT f;
    f.lfFaceName = Name;
    f.lfHeight = Height;
    f.lfWeight = Weight;
    f.lfItalic = Italic;
    f.lfPitchAndFamily = Pitch;
    return f;
}

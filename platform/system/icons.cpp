/*
 * Draws each system icon once on a 32 x 32 bitmap prefilled with a key colour, then splits the key
 * off into a one-bit mask. The colour and mask bitmaps are kept under a handle taken from the
 * drawing-handle counter. ById maps an IDI_ value to that handle so later loads reuse it, and
 * Icons maps the handle to its bitmaps for GetIconInfo and DrawIconEx. Drawing masks the
 * destination with SRCAND and mixes the picture in with SRCINVERT.
 */
#include "platform/system/icons.h"

#include "platform/system/bitmaps.h"
#include "platform/system/dc_table.h"
#include "platform/system/draw.h"
#include "platform/system/fonts.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/gdi_table.h"
#include "platform/system/surface.h"
#include "platform/system/system_objects.h"
#include "platform/system/text.h"

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int IconSize = 32;
// Drawn around the picture and turned into the mask afterwards.
constexpr COLORREF Key = RGB(255, 0, 255);

struct Icon {
    HBITMAP Color = 0;
    HBITMAP Mask = 0;
};

std::map<HICON, Icon>& Icons()
{
    static constinit pfsys::TSystemObject<std::map<HICON, Icon>> icons;
    return *icons;
}

std::map<UINT, HICON>& ById()
{
    static constinit pfsys::TSystemObject<std::map<UINT, HICON>> ids;
    return *ids;
}

void FillShape(HDC Dc, const std::vector<TPoint>& Points, COLORREF Fill)
{
    // SelectObject answers the previous object, so the second pair of calls puts the old pen and
    // brush back and deletes the temporary ones.
    const HGDIOBJ pen = SelectObject(Dc, CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    const HGDIOBJ brush = SelectObject(Dc, CreateSolidBrush(Fill));
    Polygon(Dc, Points);
    DeleteObject(SelectObject(Dc, pen));
    DeleteObject(SelectObject(Dc, brush));
}

std::vector<TPoint> Circle()
{
    std::vector<TPoint> points;
    for (int i = 0; i < 32; ++i) {
        // Thirty-two points at radius 14.5 around (15.5, 15.5), rounded, so all fall within 1..30.
        // For example, i = 0 gives (30, 16).
        const double a = i * 2 * 3.14159265358979 / 32;
        points.push_back(TPoint{static_cast<int>(std::lround(15.5 + 14.5 * std::cos(a))),
                                static_cast<int>(std::lround(15.5 + 14.5 * std::sin(a)))});
    }
    return points;
}

void Glyph(HDC Dc, const char* Text, COLORREF Color, int Top)
{
    LOGFONT f;
    f.lfHeight = -22;
    f.lfWeight = FW_BOLD;
    f.lfFaceName = "Times New Roman";
    const HGDIOBJ old = SelectObject(Dc, CreateFontIndirect(f));
    SetBkMode(Dc, TRANSPARENT);
    SetTextColor(Dc, Color);
    // The text is centred across the full width from Top down. A larger Top, such as 6 for the
    // exclamation mark, sets the glyph lower.
    TRect r{0, Top, IconSize, IconSize};
    DrawText(Dc, Text, r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(Dc, old);
}

// The picture for an id on the key colour; false for an unknown id.
bool Picture(HDC Dc, UINT Id)
{
    // IDI_ERROR, IDI_WARNING and IDI_INFORMATION share the values of IDI_HAND, IDI_EXCLAMATION and
    // IDI_ASTERISK, so they land on the same cases.
    switch (Id) {
    case IDI_APPLICATION:
        FillShape(Dc, {{2, 4}, {29, 4}, {29, 27}, {2, 27}}, RGB(255, 255, 255));
        FillShape(Dc, {{2, 4}, {29, 4}, {29, 9}, {2, 9}}, RGB(10, 36, 106));
        return true;
    case IDI_HAND:
        FillShape(Dc, Circle(), RGB(255, 0, 0));
        Glyph(Dc, "X", RGB(255, 255, 255), 4);
        return true;
    case IDI_QUESTION:
        FillShape(Dc, Circle(), RGB(255, 255, 255));
        Glyph(Dc, "?", RGB(0, 0, 255), 4);
        return true;
    case IDI_EXCLAMATION:
        FillShape(Dc, {{16, 1}, {31, 29}, {1, 29}}, RGB(255, 255, 0));
        Glyph(Dc, "!", RGB(0, 0, 0), 6);
        return true;
    case IDI_ASTERISK:
        FillShape(Dc, Circle(), RGB(255, 255, 255));
        Glyph(Dc, "i", RGB(0, 0, 255), 4);
        return true;
    default:
        return false;
    }
}

// Splits the key colour off into the mask.
Icon Separate(HBITMAP Drawn)
{
    std::vector<std::uint32_t> pixels, mask;
    GetBitmapPixels(Drawn, pixels);
    for (std::uint32_t& p : pixels) {
        const bool clear = p == pfsys::PixelOf(Key);
        // Key pixels become black in the colour bitmap and white in the mask. Every other pixel
        // keeps its colour and gets a black mask.
        mask.push_back(clear ? 0xFFFFFF : 0);
        if (clear)
            p = 0;
    }
    return Icon{CreateBitmap(IconSize, IconSize, 1, 32, pixels.data()), CreateBitmap(IconSize, IconSize, 1, 1, mask.data())};
}

HICON Make(UINT Id)
{
    const HDC dc = CreateCompatibleDC(0);
    const HBITMAP drawn = CreateBitmap(IconSize, IconSize, 1, 32, nullptr);
    const HGDIOBJ old = SelectObject(dc, drawn);
    const HBRUSH key = CreateSolidBrush(Key);
    FillRect(dc, TRect{0, 0, IconSize, IconSize}, key);
    DeleteObject(key);
    const bool known = Picture(dc, Id);
    // The drawn bitmap is taken out of the context before its pixels are read and before it is
    // deleted.
    SelectObject(dc, old);
    DeleteDC(dc);
    HICON h = 0;
    if (known) {
        // Only a known id takes a handle. The icon's own bitmaps are new ones made by Separate, so
        // the drawn bitmap is deleted either way.
        h = pfsys::NewHandle();
        Icons()[h] = Separate(drawn);
    }
    DeleteObject(drawn);
    return h;
}

// Copies Source's rectangle onto the destination stretched.
void Stretch(HDC Dest, int X, int Y, int W, int H, HBITMAP Bitmap, DWORD Rop)
{
    const HDC dc = CreateCompatibleDC(0);
    const HGDIOBJ old = SelectObject(dc, Bitmap);
    StretchBlt(Dest, X, Y, W, H, dc, 0, 0, IconSize, IconSize, Rop);
    SelectObject(dc, old);
    DeleteDC(dc);
}

} // namespace

HICON LoadIcon(UINT Id) noexcept
{
    try {
        // Only known ids are cached, so an unknown id is drawn and discarded on every call. An
        // exception from the maps becomes 0.
        auto it = ById().find(Id);
        if (it != ById().end())
            return it->second;
        const HICON h = Make(Id);
        if (h)
            ById()[Id] = h;
        return h;
    } catch (...) {
        return 0;
    }
}

bool GetIconInfo(HICON Icon, ICONINFO& Info) noexcept
{
    auto it = Icons().find(Icon);
    if (it == Icons().end())
        return false;
    Info.hbmColor = it->second.Color;
    Info.hbmMask = it->second.Mask;
    return true;
}

bool DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height) noexcept
{
    ICONINFO info;
    if (!GetIconInfo(Icon, info) || !pfsys::FindDc(Dc))
        return false;
    // A zero size means 32, so Width 16 with Height 0 draws 16 x 32.
    const int w = Width ? Width : IconSize, h = Height ? Height : IconSize;
    // The mask keeps the destination where it is white and clears it where
    // the picture goes; the picture is then mixed in.
    const COLORREF text = SetTextColor(Dc, RGB(0, 0, 0));
    const COLORREF back = SetBkColor(Dc, RGB(255, 255, 255));
    Stretch(Dc, X, Y, w, h, info.hbmMask, SRCAND);
    Stretch(Dc, X, Y, w, h, info.hbmColor, SRCINVERT);
    // The caller's text and background colours are restored after both blits.
    SetTextColor(Dc, text);
    SetBkColor(Dc, back);
    return true;
}

bool DrawIcon(HDC Dc, int X, int Y, HICON Icon) noexcept
{
    return DrawIconEx(Dc, X, Y, Icon, 0, 0);
}

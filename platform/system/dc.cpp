/*
 * Holds the drawing state of device contexts. Each call finds its context by handle with FindDc
 * and reads or changes the DcState kept there. A change answers the earlier value; an unknown
 * handle answers that call's failure value (0, CLR_INVALID, RGN_ERROR). SaveDC and RestoreDC keep
 * a stack of whole DcState copies. Every clip change also submits a ClipRecord, so a context's
 * recording sees the clip that later drawing used.
 */
#include "platform/system/dc.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw_record.h"
#include "platform/system/gdi_table.h"
#include "platform/system/last_error.h"
#include "platform/system/printers.h"
#include "platform/system/window_dc.h"

using pfsys::Dc;
using pfsys::DcKind;
using pfsys::FindDc;

namespace {

// The size given to a screen context made by GetDC(0).
constexpr int ScreenWidth = 1920;
constexpr int ScreenHeight = 1080;

// The 1 x 1 monochrome bitmap every new memory context holds, shared and
// permanent, so that selecting it back never fails.
HBITMAP StockBitmap()
{
    static const HBITMAP bitmap = pfsys::AddObject(std::make_shared<pfsys::Surface>(1, 1, true), true);
    return bitmap;
}

HDC NewMemoryDc()
{
    Dc& d = pfsys::AddDc(DcKind::Memory);
    d.BitmapHandle = StockBitmap();
    // Target is set to the stock bitmap's pixels, looked up by its handle, so Target and
    // BitmapHandle agree from the start.
    d.Target = *pfsys::FindValue<std::shared_ptr<pfsys::Surface>>(d.BitmapHandle);
    return d.Handle;
}

// Stores the new value and returns the previous one; the setters here answer their earlier value
// this way.
template <class T>
T Exchange(T& Field, T Value)
{
    T old = Field;
    Field = Value;
    return old;
}

int ClipKind(const Dc& D)
{
    // ChangeClip answers this kind, the same value GetClipBox gives.
    return pfsys::DrawableRegion(D).Kind();
}

// Applies a clip change and records the clip that results.
int ChangeClip(Dc& D, std::optional<pfsys::Region> Clip)
{
    D.State.Clip = std::move(Clip);
    pfsys::Submit(D, pfsys::ClipRecord{D.State.Clip});
    return ClipKind(D);
}

HGDIOBJ SelectBitmap(Dc& D, HBITMAP Bitmap, std::shared_ptr<pfsys::Surface> Pixels)
{
    // Only memory contexts take a bitmap; any other answers 0 and keeps its target.
    if (D.Kind != DcKind::Memory)
        return 0;
    D.Target = std::move(Pixels);
    return Exchange(D.BitmapHandle, Bitmap);
}

} // namespace

HDC GetDC(HWND Window) noexcept
{
    if (Window != 0) {
        // Failures while making a window context become 0, since the function is noexcept.
        try {
            return pfsys::MakeWindowDc(Window, true, nullptr);
        } catch (...) {
            return 0;
        }
    }
    Dc& d = pfsys::AddDc(DcKind::Screen);
    d.Frame = TRect{0, 0, ScreenWidth, ScreenHeight};
    return d.Handle;
}

int ReleaseDC(HWND Window, HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    // Only screen and window contexts are released here, and only with the window they were made
    // for; memory and printer ones go through DeleteDC.
    if (!d || d->Window != Window || (d->Kind != DcKind::Screen && d->Kind != DcKind::Window))
        return 0;
    pfsys::EraseDc(Dc);
    return 1;
}

HDC CreateCompatibleDC(HDC Dc) noexcept
{
    try {
        return NewMemoryDc();
    } catch (...) {
        return 0;
    }
}

bool DeleteDC(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (!d || (d->Kind != DcKind::Memory && d->Kind != DcKind::Printer))
        return false;
    // A printer context is first dropped from the printer table, then erased like a memory one.
    if (d->Kind == DcKind::Printer)
        pfsys::ForgetPrinterDc(Dc);
    pfsys::EraseDc(Dc);
    return true;
}

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    pfsys::GdiObject* o = pfsys::FindObject(Object);
    // Only an unknown handle sets the last error. An object of another kind, or a bitmap for a
    // non-memory context, just answers 0.
    if (!d || !o) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    pfsys::DcState& s = d->State;
    // Pen and brush values are copied into the state, so later changes to the object itself do not
    // alter what this context draws with.
    if (auto* pen = std::get_if<LOGPEN>(&o->Value)) {
        s.Pen = *pen;
        return Exchange(s.PenHandle, Object);
    }
    if (auto* brush = std::get_if<LOGBRUSH>(&o->Value)) {
        s.Brush = *brush;
        return Exchange(s.BrushHandle, Object);
    }
    if (auto* font = std::get_if<std::shared_ptr<const pfsys::FontInstance>>(&o->Value)) {
        s.Font = *font;
        return Exchange(s.FontHandle, Object);
    }
    if (auto* bitmap = std::get_if<std::shared_ptr<pfsys::Surface>>(&o->Value))
        return SelectBitmap(*d, Object, *bitmap);
    if (auto* region = std::get_if<pfsys::Region>(&o->Value)) {
        // A region is not kept as a handle. A copy moved by the context's origin becomes the clip,
        // and the answer is the resulting region kind cast to a handle, not a previous object.
        pfsys::Region clip = *region;
        clip.Offset(d->Origin.X, d->Origin.Y);
        return static_cast<HGDIOBJ>(ChangeClip(*d, std::move(clip)));
    }
    return 0;
}

HGDIOBJ GetCurrentObject(HDC Dc, DWORD Type) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return 0;
    switch (Type) {
    case OBJ_PEN: return d->State.PenHandle;
    case OBJ_BRUSH: return d->State.BrushHandle;
    case OBJ_FONT: return d->State.FontHandle;
    case OBJ_BITMAP: return d->BitmapHandle;
    default: return 0;
    }
}

int SaveDC(HDC Dc) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return 0;
    // The whole state is copied, and the answer is the new depth: 1 for the first save.
    d->Saved.push_back(d->State);
    return static_cast<int>(d->Saved.size());
}

bool RestoreDC(HDC Dc, int Saved) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    const int depth = static_cast<int>(d->Saved.size());
    // A negative value counts back from the top. With 3 saves, -1 gives level 3 and -3 gives level
    // 1; restoring level 2 then drops levels 2 and 3.
    const int level = Saved < 0 ? depth + 1 + Saved : Saved;
    if (level < 1 || level > depth)
        return false;
    // Compared before the state is overwritten, so a ClipRecord is submitted only when the restore
    // really changes the clip.
    const bool clipChanged = !(d->Saved[level - 1].Clip == d->State.Clip);
    d->State = d->Saved[level - 1];
    d->Saved.resize(level - 1);
    if (clipChanged)
        pfsys::Submit(*d, pfsys::ClipRecord{d->State.Clip});
    return true;
}

COLORREF SetTextColor(HDC Dc, COLORREF Color) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    // Only the low 24 bits are kept: 0x01FF0000 is stored as 0xFF0000.
    return d ? Exchange(d->State.TextColor, Color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetTextColor(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    return d ? d->State.TextColor : CLR_INVALID;
}

COLORREF SetBkColor(HDC Dc, COLORREF Color) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    return d ? Exchange(d->State.BkColor, Color & 0xFFFFFF) : CLR_INVALID;
}

COLORREF GetBkColor(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    return d ? d->State.BkColor : CLR_INVALID;
}

int SetBkMode(HDC Dc, int Mode) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    // Any mode but TRANSPARENT or OPAQUE is refused with 0 and leaves the state as it was.
    if (!d || (Mode != TRANSPARENT && Mode != OPAQUE))
        return 0;
    return Exchange(d->State.BkMode, Mode);
}

int GetBkMode(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    return d ? d->State.BkMode : 0;
}

int SetROP2(HDC Dc, int Mode) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d || Mode < R2_BLACK || Mode > R2_WHITE)
        return 0;
    return Exchange(d->State.Rop2, Mode);
}

int GetROP2(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    return d ? d->State.Rop2 : 0;
}

UINT SetTextAlign(HDC Dc, UINT Align) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    return d ? Exchange(d->State.TextAlign, Align) : 0xFFFFFFFF;
}

UINT GetTextAlign(HDC Dc) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    return d ? d->State.TextAlign : 0xFFFFFFFF;
}

bool SetViewportOrgEx(HDC Dc, int X, int Y, TPoint* Old) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    const TPoint old = Exchange(d->State.ViewportOrg, TPoint{X, Y});
    if (Old)
        *Old = old;
    return true;
}

bool GetViewportOrgEx(HDC Dc, TPoint& Origin) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (d)
        Origin = d->State.ViewportOrg;
    return d != nullptr;
}

bool MoveToEx(HDC Dc, int X, int Y, TPoint* Old) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    const TPoint old = Exchange(d->State.Position, TPoint{X, Y});
    if (Old)
        *Old = old;
    return true;
}

bool GetCurrentPositionEx(HDC Dc, TPoint& Position) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (d)
        Position = d->State.Position;
    return d != nullptr;
}

int GetDeviceCaps(HDC Dc, int Index) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return 0;
    const TRect b = pfsys::DeviceBounds(*d);
    const int mmPerInch10 = 254;
    switch (Index) {
    case TECHNOLOGY:
        // Anything but a printer or metafile context reports a raster display.
        return d->Kind == DcKind::Printer ? DT_RASPRINTER : d->Kind == DcKind::Metafile ? DT_METAFILE : DT_RASDISPLAY;
    case HORZRES: case PHYSICALWIDTH: return b.Width();
    case VERTRES: case PHYSICALHEIGHT: return b.Height();
    // Millimetres from pixels: 1920 pixels at 96 dpi give 1920 * 254 / 960 = 508, truncated.
    case HORZSIZE: return b.Width() * mmPerInch10 / (10 * d->Dpi);
    case VERTSIZE: return b.Height() * mmPerInch10 / (10 * d->Dpi);
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case LOGPIXELSX: case LOGPIXELSY: return d->Dpi;
    default: return 0;
    }
}

int SelectClipRgn(HDC Dc, HRGN Region) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return RGN_ERROR;
    // A null region removes the clip.
    if (Region == 0)
        return ChangeClip(*d, std::nullopt);
    const pfsys::Region* r = pfsys::FindValue<pfsys::Region>(Region);
    if (!r)
        return RGN_ERROR;
    // The stored region is copied and moved by the context's origin, so later edits to the region
    // object leave this clip alone.
    pfsys::Region clip = *r;
    clip.Offset(d->Origin.X, d->Origin.Y);
    return ChangeClip(*d, std::move(clip));
}

int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return RGN_ERROR;
    // With no clip yet, the whole device bounds stand in, so the first call narrows the full
    // surface. The rectangle is mapped to device coordinates first.
    pfsys::Region r = d->State.Clip.value_or(pfsys::Region(pfsys::DeviceBounds(*d)));
    r.Intersect(pfsys::ToDevice(*d, TRect{Left, Top, Right, Bottom}));
    return ChangeClip(*d, std::move(r));
}

int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return RGN_ERROR;
    // Starts as IntersectClipRect does, but cuts the rectangle out instead.
    pfsys::Region r = d->State.Clip.value_or(pfsys::Region(pfsys::DeviceBounds(*d)));
    r.Subtract(pfsys::ToDevice(*d, TRect{Left, Top, Right, Bottom}));
    return ChangeClip(*d, std::move(r));
}

int GetClipBox(HDC Dc, TRect& Box) noexcept
{
    const pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return RGN_ERROR;
    const pfsys::Region r = pfsys::DrawableRegion(*d);
    const TRect b = r.Bounds();
    const TPoint o = pfsys::DeviceOffset(*d);
    // The device-space bounds are moved back by the device offset into the caller's coordinates.
    Box = TRect{b.Left - o.X, b.Top - o.Y, b.Right - o.X, b.Bottom - o.Y};
    return r.Kind();
}

bool StartDrawLog(HDC Dc) noexcept
{
    pfsys::Dc* d = FindDc(Dc);
    if (!d)
        return false;
    // A second call keeps the existing recording and its records.
    if (!d->Record)
        d->Record = std::make_shared<pfsys::Recording>();
    return true;
}

std::vector<std::string> GetDrawLog(HDC Dc) noexcept
{
    std::vector<std::string> lines;
    const pfsys::Dc* d = FindDc(Dc);
    // No context, or no recording, gives an empty list.
    if (d && d->Record)
        for (const pfsys::DrawRecord& r : d->Record->Records)
            lines.push_back(pfsys::Describe(r));
    return lines;
}

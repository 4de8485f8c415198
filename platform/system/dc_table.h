// The system library's device contexts (not exported): the record every
// drawing function works on.
#pragma once

#include "platform/system/dc.h"
#include "platform/system/font_instance.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/region.h"
#include "platform/system/surface.h"

#include <memory>
#include <optional>
#include <vector>

namespace pfsys {

struct Recording;

// What SaveDC keeps.
struct DcState {
    HPEN PenHandle = 0;
    LOGPEN Pen;
    HBRUSH BrushHandle = 0;
    LOGBRUSH Brush{BS_SOLID, 0xFFFFFF, 0};
    HFONT FontHandle = 0;
    std::shared_ptr<const FontInstance> Font;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
    int Rop2 = R2_COPYPEN;
    UINT TextAlign = TA_LEFT | TA_TOP;
    TPoint ViewportOrg;
    TPoint Position;          // logical
    std::optional<Region> Clip; // device coordinates; none: everything
};

enum class DcKind { Screen, Memory, Window, Metafile, Printer };

struct Dc {
    HDC Handle = 0;
    DcKind Kind = DcKind::Memory;
    int Dpi = 96;
    HBITMAP BitmapHandle = 0;
    std::shared_ptr<Surface> Target; // where drawing lands; null: nowhere
    TRect Frame;                     // device bounds without a target
    DcState State;
    std::vector<DcState> Saved;
    std::shared_ptr<Recording> Record; // every drawing call is also recorded
    HWND Window = 0;
    // A window's context draws on its top-level window's surface: device
    // (0, 0) lies at Origin there, and only the Visible part (surface
    // pixels: the window's area less what covers it) can be drawn on.
    // Clip regions and records are kept in surface pixels.
    TPoint Origin;
    std::optional<Region> Visible;
};

// A context with the default objects selected.
Dc& AddDc(DcKind Kind);
Dc* FindDc(HDC h);
void EraseDc(HDC h);

TRect DeviceBounds(const Dc& D);
// The device pixels drawing may touch: the clip within the bounds.
Region DrawableRegion(const Dc& D);
TPoint ToDevice(const Dc& D, int X, int Y);
TRect ToDevice(const Dc& D, const TRect& R);
// The total offset from logical coordinates to surface pixels.
TPoint DeviceOffset(const Dc& D);

} // namespace pfsys

// Drawing as data (not exported). Every drawing call becomes one
// self-contained record in device coordinates, carrying the pen, brush, font
// and colours it needs; the record is drawn on the context's surface and,
// when the context records (a metafile, a printer page, a draw log), kept.
// Replaying a recording scaled onto another context maps the records.
#pragma once

#include "platform/system/dc_table.h"
#include "platform/system/fonts.h"

#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <variant>
#include <vector>

namespace pfsys {

struct ClipRecord {
    std::optional<Region> Clip;
};

// A rectangle filled through a blit code with the brush as pattern.
struct FillRecord {
    TRect Rect;
    LOGBRUSH Brush;
    DWORD Rop = 0;
    COLORREF BkColor = 0;
    int BkMode = OPAQUE;
};

struct ShapeRecord {
    enum Kinds { Rectangle, Polygon, Polyline };
    Kinds Kind = Polyline;
    std::vector<TPoint> Points; // a rectangle's two corners
    LOGPEN Pen;
    LOGBRUSH Brush{BS_NULL, 0, 0};
    int Rop2 = R2_COPYPEN;
    COLORREF BkColor = 0;
    int BkMode = OPAQUE;
};

// Origin is the top-left of the first character cell.
struct TextRecord {
    TPoint Origin;
    UINT Options = 0;
    TRect Rect;
    std::string Text;
    std::vector<int> Advances;
    LOGFONT Font;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0;
    int BkMode = OPAQUE;
};

// One line of text as painting reads it, borrowed from a record or from the
// drawing call itself, so that a context that records nothing copies nothing.
struct TextRun {
    TPoint Origin;
    UINT Options = 0;
    TRect Rect;
    std::string_view Text;
    std::span<const int> Advances; // empty: the font's own widths
    int Width = 0;                 // the advances' sum
    const FontInstance* Font = nullptr;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0;
    int BkMode = OPAQUE;
};

// Source pixels already in the destination's format, stretched onto Dest.
struct BlitRecord {
    TRect Dest;
    std::shared_ptr<const Surface> Source;
    DWORD Rop = 0;
    LOGBRUSH Brush;
    std::optional<std::uint32_t> Key; // source pixels of this value are left out
};

using DrawRecord = std::variant<ClipRecord, FillRecord, ShapeRecord, TextRecord, BlitRecord>;

struct Recording {
    std::vector<DrawRecord> Records;
};

// A closed metafile: its frame (device pixels of the reference context) and
// what was drawn.
struct Metafile {
    TRect Frame;
    Recording Drawing;
};

// Replays Drawing, mapped from Frame onto To (device coordinates of D),
// clipped to To and D's clip; D's clip is restored afterwards.
void Replay(Dc& D, const Metafile& M, const TRect& To);

// Keeps R when D records and draws it when D has a surface.
void Submit(Dc& D, DrawRecord R);
// Draws onto D's surface within D's clip; a clip record draws nothing.
void Paint(Dc& D, const DrawRecord& R);
void PaintShape(Dc& D, const ShapeRecord& R);
void PaintText(Dc& D, const TextRecord& R);
void PaintText(Dc& D, const TextRun& R);
void PaintBlit(Dc& D, const BlitRecord& R);
void PaintFill(Dc& D, const FillRecord& R);
// One line of text, as draw logs and metafile dumps show it.
std::string Describe(const DrawRecord& R);

// From a recording's frame onto a destination rectangle.
struct Mapping {
    TRect From;
    TRect To;
    int X(int V) const;
    int Y(int V) const;
    TPoint Map(TPoint P) const { return {X(P.X), Y(P.Y)}; }
    TRect Map(const TRect& R) const { return {X(R.Left), Y(R.Top), X(R.Right), Y(R.Bottom)}; }
    // A length along y (font heights, pen widths), never below 1 in size.
    int Length(int V) const;
};
DrawRecord MapRecord(const DrawRecord& R, const Mapping& M);

} // namespace pfsys

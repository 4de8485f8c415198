/*
 * Turns draw records into painting, text lines and scaled copies. Submit paints a record when the
 * context has a surface and, when it records, appends it after shifting a window context's pixels
 * back to its own device coordinates. Describe formats each record kind as one line for draw logs
 * and metafile dumps. Mapping scales coordinates linearly from one rectangle onto another through
 * 64-bit products, and MapRecord applies it to points, rectangles, clip rectangles and, where set,
 * pen widths and font heights.
 */
#include "platform/system/draw_record.h"

#include <algorithm>
#include <cstdio>

namespace pfsys {

namespace {

std::string Hex(std::uint32_t V, int Digits = 6)
{
    char buffer[16];
    // The precision pads with zeros to Digits, so Hex(0xFF) gives "0000ff" and blit codes show
    // eight digits.
    std::snprintf(buffer, sizeof buffer, "%.*x", Digits, V);
    return buffer;
}

std::string Point(int X, int Y)
{
    return std::to_string(X) + "," + std::to_string(Y);
}

std::string RectText(const TRect& R)
{
    return "(" + Point(R.Left, R.Top) + "," + Point(R.Right, R.Bottom) + ")";
}

std::string PenText(const LOGPEN& P)
{
    if (P.lopnStyle == PS_NULL)
        return "pen=none";
    return "pen=" + std::to_string(P.lopnStyle) + "/" + std::to_string(P.lopnWidth) + "/" + Hex(P.lopnColor);
}

std::string BrushText(const LOGBRUSH& B)
{
    if (B.lbStyle == BS_NULL)
        return "brush=none";
    if (B.lbStyle == BS_HATCHED)
        return "brush=hatch" + std::to_string(B.lbHatch) + "/" + Hex(B.lbColor);
    return "brush=" + Hex(B.lbColor);
}

std::string Describe(const ClipRecord& R)
{
    if (!R.Clip)
        return "clip none";
    if (R.Clip->IsEmpty())
        return "clip empty";
    std::string s = "clip";
    for (const TRect& r : R.Clip->Rects())
        s += " " + RectText(r);
    return s;
}

std::string Describe(const FillRecord& R)
{
    return "fill " + RectText(R.Rect) + " " + BrushText(R.Brush) + " rop=" + Hex(R.Rop, 8);
}

std::string Describe(const ShapeRecord& R)
{
    // Indexed by Kind, so the order must follow the Kinds enum.
    static const char* const names[] = {"rectangle", "polygon", "polyline"};
    std::string s = names[R.Kind];
    for (const TPoint& p : R.Points)
        s += " " + Point(p.X, p.Y);
    s += " " + PenText(R.Pen);
    if (R.Kind != ShapeRecord::Polyline)
        s += " " + BrushText(R.Brush);
    // The default mix mode is left out to keep lines short.
    if (R.Rop2 != R2_COPYPEN)
        s += " rop2=" + std::to_string(R.Rop2);
    return s;
}

std::string Describe(const TextRecord& R)
{
    std::string s = "text " + Point(R.Origin.X, R.Origin.Y) + " \"" + R.Text + "\" font=" + R.Font.lfFaceName +
                    "/" + std::to_string(R.Font.lfHeight) + "/" + std::to_string(R.Font.lfWeight) +
                    " color=" + Hex(R.TextColor);
    if (R.Font.lfItalic)
        s += " italic";
    // With option bit 2 the rectangle and background colour are shown; otherwise the background
    // colour appears only in opaque mode.
    if (R.Options & 2)
        s += " opaque=" + RectText(R.Rect) + "/" + Hex(R.BkColor);
    else if (R.BkMode == OPAQUE)
        s += " back=" + Hex(R.BkColor);
    if (R.Options & 4)
        s += " clip=" + RectText(R.Rect);
    return s;
}

std::string Describe(const BlitRecord& R)
{
    std::string s = "blit " + RectText(R.Dest) + " from " + std::to_string(R.Source->Width) + "x" +
                    std::to_string(R.Source->Height) + " rop=" + Hex(R.Rop, 8);
    if (R.Key)
        s += " key=" + Hex(ColorOfPixel(*R.Key));
    return s;
}

} // namespace

void Submit(Dc& D, DrawRecord R)
{
    // Painting reads R before it is mapped or moved into the recording.
    if (D.Target)
        Paint(D, R);
    if (!D.Record)
        return;
    // A window's context records in its own device coordinates, not in
    // the pixels of the surface it shares with its top-level window.
    if (D.Origin.X != 0 || D.Origin.Y != 0) {
        const TPoint o = D.Origin;
        // Two 1 x 1 rectangles make a pure shift: with Origin (20, 30), point (25, 35) is kept as
        // (5, 5), and lengths stay as they are.
        R = MapRecord(R, Mapping{TRect{o.X, o.Y, o.X + 1, o.Y + 1}, TRect{0, 0, 1, 1}});
    }
    D.Record->Records.push_back(std::move(R));
}

void Paint(Dc& D, const DrawRecord& R)
{
    std::visit([&](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, FillRecord>)
            PaintFill(D, r);
        else if constexpr (std::is_same_v<T, ShapeRecord>)
            PaintShape(D, r);
        else if constexpr (std::is_same_v<T, TextRecord>)
            PaintText(D, r);
        else if constexpr (std::is_same_v<T, BlitRecord>)
            PaintBlit(D, r);
    }, R);
}

std::string Describe(const DrawRecord& R)
{
    return std::visit([](const auto& r) { return Describe(r); }, R);
}

int Mapping::X(int V) const
{
    // The divisor is at least 1, so an empty frame never divides by zero; the result truncates
    // toward zero. From width 100 onto width 50, X(33) gives 16.
    const long long w = std::max(From.Width(), 1);
    return To.Left + static_cast<int>((static_cast<long long>(V - From.Left) * To.Width()) / w);
}

int Mapping::Y(int V) const
{
    const long long h = std::max(From.Height(), 1);
    return To.Top + static_cast<int>((static_cast<long long>(V - From.Top) * To.Height()) / h);
}

int Mapping::Length(int V) const
{
    const long long h = std::max(From.Height(), 1);
    // Rounds half away from zero and keeps at least 1 in size: From height 100 onto 50, Length(3)
    // is (150 + 50) / 100 = 2 and Length(-3) is -2; onto 30, Length(1) computes 0 and is raised to
    // 1.
    const int scaled = static_cast<int>((static_cast<long long>(V) * To.Height() + (V < 0 ? -h / 2 : h / 2)) / h);
    return V < 0 ? std::min(scaled, -1) : std::max(scaled, 1);
}

namespace {

ClipRecord Mapped(ClipRecord R, const Mapping& M)
{
    if (R.Clip) {
        Region out;
        // Each clip rectangle is mapped on its own and the results united; an empty clip maps to
        // an empty one, an absent clip stays absent.
        for (const TRect& r : R.Clip->Rects())
            out.Unite(Region(M.Map(r)));
        R.Clip = std::move(out);
    }
    return R;
}

FillRecord Mapped(FillRecord R, const Mapping& M)
{
    R.Rect = M.Map(R.Rect);
    return R;
}

ShapeRecord Mapped(ShapeRecord R, const Mapping& M)
{
    for (TPoint& p : R.Points)
        p = M.Map(p);
    // Widths of 0 and 1 stay as they are, so thin pens stay thin after scaling.
    if (R.Pen.lopnWidth > 1)
        R.Pen.lopnWidth = M.Length(R.Pen.lopnWidth);
    return R;
}

TextRecord Mapped(TextRecord R, const Mapping& M)
{
    // Positions are mapped, not widths, so that rounding never accumulates.
    int x = R.Origin.X;
    int mappedX = M.X(x);
    // From X 0 with advances 3, 3, 3 at half scale, the positions 0, 3, 6, 9 map to 0, 1, 3, 4,
    // giving advances 1, 2, 1 that still add up to the mapped total.
    for (int& a : R.Advances) {
        x += a;
        const int next = M.X(x);
        a = next - mappedX;
        mappedX = next;
    }
    R.Origin = M.Map(R.Origin);
    R.Rect = M.Map(R.Rect);
    // A zero height stays zero, since Length would turn it into 1.
    R.Font.lfHeight = R.Font.lfHeight == 0 ? 0 : M.Length(R.Font.lfHeight);
    return R;
}

BlitRecord Mapped(BlitRecord R, const Mapping& M)
{
    // Only the destination is mapped; the source pixels are stretched onto it when painted.
    R.Dest = M.Map(R.Dest);
    return R;
}

} // namespace

DrawRecord MapRecord(const DrawRecord& R, const Mapping& M)
{
    return std::visit([&](const auto& r) { return DrawRecord(Mapped(r, M)); }, R);
}

} // namespace pfsys

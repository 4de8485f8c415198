// Rasterising lines, rectangles, polygons and pattern fills.
#include "platform/system/draw_record.h"
#include "platform/system/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pfsys {

namespace {

// On and off runs of the styled pens, in pixels.
std::span<const int> DashPattern(UINT Style)
{
    // Even entries are on runs and odd entries are off runs, counted by NextPatternBit; PS_DASH
    // draws 18 pixels, then skips 6.
    static constexpr int dash[] = {18, 6};
    static constexpr int dot[] = {3, 3};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (Style) {
    case PS_DASH: return dash;
    case PS_DOT: return dot;
    case PS_DASHDOT: return dashDot;
    case PS_DASHDOTDOT: return dashDotDot;
    // An empty span means a solid line. Dot then uses the full pen width instead of 1.
    default: return {};
    }
}

// The pattern position (run, step) lasts across Segment calls, so a dash continues round the
// corners of a polyline instead of restarting.
class LinePainter {
public:
    LinePainter(PixelWriter& W, const ShapeRecord& R) : writer(W), record(R), pattern(DashPattern(R.Pen.lopnStyle)) {}

    // Bresenham from A towards B, B left out.
    void Segment(TPoint A, TPoint B)
    {
        // dy is negated so that the single error term err tracks both axes. Example: from (0,0) to
        // (4,2), dx=4, dy=-2 and err starts at 2. The loop plots (0,0), (1,1), (2,1), (3,2) and
        // stops at (4,2).
        const int dx = std::abs(B.X - A.X), dy = -std::abs(B.Y - A.Y);
        const int sx = A.X < B.X ? 1 : -1, sy = A.Y < B.Y ? 1 : -1;
        int err = dx + dy;
        TPoint p = A;
        // B itself is not plotted, so the next segment, which starts at B, draws that shared point
        // once.
        while (!(p == B)) {
            Dot(p);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                p.X += sx;
            }
            if (e2 <= dx) {
                err += dx;
                p.Y += sy;
            }
        }
    }

private:
    void Dot(TPoint P)
    {
        // The pattern advances even for skipped pixels, so gaps keep their length. In opaque mode,
        // off pixels take the background colour.
        const bool on = NextPatternBit();
        if (!on && record.BkMode == TRANSPARENT)
            return;
        const std::uint32_t color = PixelOf(on ? record.Pen.lopnColor : record.BkColor);
        // Styled pens are one pixel wide whatever lopnWidth says. The square is w by w around P:
        // w=3 covers -1..1, and w=4 covers -2..1.
        const int w = pattern.empty() ? record.Pen.lopnWidth : 1;
        const int from = -(w / 2);
        for (int y = from; y < from + w; ++y)
            for (int x = from; x < from + w; ++x)
                writer.Plot(P.X + x, P.Y + y, color, record.Rop2);
    }

    bool NextPatternBit()
    {
        if (pattern.empty())
            return true;
        const bool on = run % 2 == 0;
        if (++step >= pattern[run]) {
            step = 0;
            run = (run + 1) % pattern.size();
        }
        return on;
    }

    PixelWriter& writer;
    const ShapeRecord& record;
    std::span<const int> pattern;
    std::size_t run = 0;
    int step = 0;
};

// A null pen or no points draws nothing. A single point draws nothing either, since no segment is
// formed.
void Outline(PixelWriter& W, const ShapeRecord& R, const std::vector<TPoint>& Points, bool Closed)
{
    if (R.Pen.lopnStyle == PS_NULL || Points.empty())
        return;
    LinePainter line(W, R);
    for (std::size_t i = 0; i + 1 < Points.size(); ++i)
        line.Segment(Points[i], Points[i + 1]);
    if (Closed && Points.size() > 1)
        line.Segment(Points.back(), Points.front());
}

// Pixel centres inside the polygon by the alternate rule.
void FillPolygon(PixelWriter& W, const ShapeRecord& R)
{
    const auto& pts = R.Points;
    if (pts.size() < 3)
        return;
    // Rows from the lowest to the highest Y, highest excluded, are sampled at the pixel centre yc.
    const auto [lo, hi] = std::minmax_element(pts.begin(), pts.end(), [](TPoint a, TPoint b) { return a.Y < b.Y; });
    std::vector<double> xs;
    for (int y = lo->Y; y < hi->Y; ++y) {
        const double yc = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex on the scan line once. Horizontal edges never
            // pass it, so the division never divides by zero.
            if ((a.Y <= yc) != (b.Y <= yc))
                xs.push_back(a.X + (yc - a.Y) * (b.X - a.X) / (b.Y - a.Y));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings are taken in pairs, which gives the alternate rule. ceil(x - 0.5) picks the
        // first pixel whose centre lies right of the crossing: crossings 2.3 and 5.7 fill pixels 2
        // to 5.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const int x0 = static_cast<int>(std::ceil(xs[i] - 0.5));
            const int x1 = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
            W.FillBrush(TRect{x0, y, x1, y + 1}, R.Brush, R.BkColor, R.BkMode, TableOfRop2(R.Rop2));
        }
    }
}

void PaintRectangle(PixelWriter& W, const ShapeRecord& R)
{
    // Points[0] and Points[1] are the corners, with right and bottom exclusive; at least two
    // points are required.
    const TRect r{R.Points[0].X, R.Points[0].Y, R.Points[1].X, R.Points[1].Y};
    const std::uint8_t table = TableOfRop2(R.Rop2);
    if (R.Pen.lopnStyle == PS_NULL) {
        // With a null pen the brush fills one pixel less on the right and bottom.
        W.FillBrush(TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1}, R.Brush, R.BkColor, R.BkMode, table);
        return;
    }
    // Clamping stops opposite border bands from overlapping past the middle: a 10 by 4 rectangle
    // with pen width 5 gets w = min(5, 6, 3) = 3.
    const int w = std::min({R.Pen.lopnWidth, r.Width() / 2 + 1, r.Height() / 2 + 1});
    W.FillBrush(TRect{r.Left + w, r.Top + w, r.Right - w, r.Bottom - w}, R.Brush, R.BkColor, R.BkMode, table);
    // One-pixel and styled borders are drawn as a closed outline whose far corners sit at Right-1
    // and Bottom-1, inside the rectangle.
    if (w == 1 || !DashPattern(R.Pen.lopnStyle).empty()) {
        Outline(W, R, {{r.Left, r.Top}, {r.Right - 1, r.Top}, {r.Right - 1, r.Bottom - 1}, {r.Left, r.Bottom - 1}}, true);
        return;
    }
    // A thick solid border is four bands filled with a solid brush in the pen colour. Top and
    // bottom span the full width, and the sides fill the space between them.
    const LOGBRUSH pen{BS_SOLID, R.Pen.lopnColor, 0};
    const TRect bands[] = {{r.Left, r.Top, r.Right, r.Top + w}, {r.Left, r.Bottom - w, r.Right, r.Bottom},
                           {r.Left, r.Top + w, r.Left + w, r.Bottom - w}, {r.Right - w, r.Top + w, r.Right, r.Bottom - w}};
    for (const TRect& b : bands)
        W.FillBrush(b, pen, R.BkColor, R.BkMode, table);
}

} // namespace

void PaintShape(Dc& D, const ShapeRecord& R)
{
    PixelWriter w(D);
    switch (R.Kind) {
    case ShapeRecord::Rectangle:
        PaintRectangle(w, R);
        break;
    case ShapeRecord::Polygon:
        FillPolygon(w, R);
        // The fill comes first so the outline lands on top of it.
        Outline(w, R, R.Points, true);
        break;
    case ShapeRecord::Polyline:
        Outline(w, R, R.Points, false);
        break;
    }
}

void PaintFill(Dc& D, const FillRecord& R)
{
    PixelWriter w(D);
    const std::uint8_t table = RopTable(R.Rop);
    // Operations that use a pattern go through the brush. The rest are mixed into the destination
    // from the ROP table alone, with 0 passed for the other two inputs.
    if (RopUsesPattern(R.Rop))
        w.FillBrush(R.Rect, R.Brush, R.BkColor, R.BkMode, table);
    else
        w.FillMix(R.Rect, MixOfDest3(table, 0, 0));
}

} // namespace pfsys

// Rasterising a line of text: background, glyphs, underline and strike-out.
#include "platform/system/draw_record.h"
#include "platform/system/raster.h"
#include "platform/system/text.h"

#include <algorithm>
#include <numeric>

namespace pfsys {

namespace {

// Full coverage blends to the text colour itself; a monochrome surface
// takes the colour where coverage reaches half.
void PaintGlyph(PixelWriter& W, const Glyph& G, int X, int Baseline, std::uint32_t Color)
{
    // The glyph bitmap is placed by its Left offset from X and its Top above the baseline.
    // Example: X=10, Left=1, Top=8, baseline 20 gives a top-left of (11,12).
    const TRect cell{X + G.Left, Baseline - G.Top, X + G.Left + G.Width, Baseline - G.Top + G.Rows};
    Surface& s = W.Target();
    const std::uint32_t mono = ToMono(Color);
    W.ForEachRect(cell, [&](const TRect& r) {
        const std::size_t n = static_cast<std::size_t>(r.Width());
        for (int y = r.Top; y < r.Bottom; ++y) {
            const std::uint8_t* coverage =
                &G.Coverage[static_cast<std::size_t>(y - cell.Top) * G.Width + (r.Left - cell.Left)];
            std::uint32_t* row = &s.At(r.Left, y);
            for (std::size_t i = 0; i < n; ++i) {
                const unsigned c = coverage[i];
                // Zero coverage leaves the pixel alone, on colour and monochrome surfaces alike.
                if (c == 0)
                    continue;
                if (s.Mono)
                    row[i] = c >= 128 ? mono : row[i];
                else
                    row[i] = c == 255 ? Color : BlendCoverage(Color, row[i], c);
            }
        }
    });
}

void FillSolid(PixelWriter& W, const TRect& R, COLORREF Color)
{
    W.FillMix(R, DestMix{PixelOf(Color), PixelOf(Color)});
}

} // namespace

void PaintText(Dc& D, const TextRun& R)
{
    PixelWriter w(D);
    if (!R.Font || !w.Active())
        return;
    const FontInstance& font = *R.Font;
    // Restricting the writer first makes the clip apply to the opaque fill, the glyphs and the
    // lines.
    if (R.Options & ETO_CLIPPED)
        w.Restrict(R.Rect);
    const TEXTMETRIC& m = font.Metrics;
    // ETO_OPAQUE fills the whole rectangle. Otherwise opaque background mode fills only the text
    // box, Width by tmHeight.
    if (R.Options & ETO_OPAQUE)
        FillSolid(w, R.Rect, R.BkColor);
    else if (R.BkMode == OPAQUE)
        FillSolid(w, TRect{R.Origin.X, R.Origin.Y, R.Origin.X + R.Width, R.Origin.Y + m.tmHeight}, R.BkColor);
    const int baseline = R.Origin.Y + m.tmAscent;
    const std::uint32_t color = PixelOf(R.TextColor);
    int x = R.Origin.X;
    for (std::size_t i = 0; i < R.Text.size(); ++i) {
        const unsigned char code = static_cast<unsigned char>(R.Text[i]);
        PaintGlyph(w, font.GlyphOf(code), x, baseline, color);
        x += R.Advances.empty() ? font.Widths[code] : R.Advances[i];
    }
    // Line thickness is PixelSize/14, at least 1: a size of 28 gives 2 and a size of 13 gives 1.
    const int thickness = std::max(font.PixelSize / 14, 1);
    if (font.Log.lfUnderline)
        FillSolid(w, TRect{R.Origin.X, baseline + 1, R.Origin.X + R.Width, baseline + 1 + thickness}, R.TextColor);
    if (font.Log.lfStrikeOut) {
        // The strike-out sits a third of the ascent above the baseline.
        const int y = baseline - m.tmAscent / 3;
        FillSolid(w, TRect{R.Origin.X, y, R.Origin.X + R.Width, y + thickness}, R.TextColor);
    }
}

void PaintText(Dc& D, const TextRecord& R)
{
    // The recorded font is resolved again from its LOGFONT and held in font for the call. The
    // width is the sum of the stored advances.
    const auto font = ResolveFont(R.Font);
    PaintText(D, TextRun{R.Origin, R.Options, R.Rect, R.Text, R.Advances,
                         std::accumulate(R.Advances.begin(), R.Advances.end(), 0), font.get(), R.TextColor,
                         R.BkColor, R.BkMode});
}

} // namespace pfsys

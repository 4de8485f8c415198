// Rasterising a line of text: background, glyphs, underline and strike-out.
#include "platform/system/draw_record.h"
#include "platform/system/raster.h"
#include "platform/system/text.h"

#include <algorithm>
#include <numeric>

namespace pfsys {

namespace {

std::uint32_t Blend(std::uint32_t Text, std::uint32_t Dest, unsigned Coverage)
{
    std::uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned t = (Text >> shift) & 0xFF, d = (Dest >> shift) & 0xFF;
        out |= ((t * Coverage + d * (255 - Coverage) + 127) / 255) << shift;
    }
    return out;
}

void PaintGlyph(PixelWriter& W, const Glyph& G, int X, int Baseline, std::uint32_t Color)
{
    Surface& s = W.Target();
    for (int gy = 0; gy < G.Rows; ++gy)
        for (int gx = 0; gx < G.Width; ++gx) {
            const unsigned coverage = G.Coverage[static_cast<std::size_t>(gy) * G.Width + gx];
            const int x = X + G.Left + gx, y = Baseline - G.Top + gy;
            if (coverage == 0 || !W.Inside(x, y))
                continue;
            if (s.Mono)
                s.Put(x, y, coverage >= 128 ? Color : s.At(x, y));
            else
                s.Put(x, y, Blend(Color, s.At(x, y), coverage));
        }
}

void FillSolid(PixelWriter& W, const TRect& R, COLORREF Color)
{
    W.FillBrush(R, LOGBRUSH{BS_SOLID, Color, 0}, Color, OPAQUE, R2_COPYPEN);
}

} // namespace

void PaintText(Dc& D, const TextRecord& R)
{
    const auto font = ResolveFont(R.Font);
    PixelWriter w(D);
    if (!font || !w.Active())
        return;
    if (R.Options & ETO_CLIPPED)
        w.Restrict(R.Rect);
    const TEXTMETRIC& m = font->Metrics;
    const int width = std::accumulate(R.Advances.begin(), R.Advances.end(), 0);
    if (R.Options & ETO_OPAQUE)
        FillSolid(w, R.Rect, R.BkColor);
    else if (R.BkMode == OPAQUE)
        FillSolid(w, TRect{R.Origin.X, R.Origin.Y, R.Origin.X + width, R.Origin.Y + m.tmHeight}, R.BkColor);
    const int baseline = R.Origin.Y + m.tmAscent;
    const std::uint32_t color = PixelOf(R.TextColor);
    int x = R.Origin.X;
    for (std::size_t i = 0; i < R.Text.size(); ++i) {
        PaintGlyph(w, font->GlyphOf(static_cast<unsigned char>(R.Text[i])), x, baseline, color);
        x += R.Advances[i];
    }
    const int thickness = std::max(font->PixelSize / 14, 1);
    if (R.Font.lfUnderline)
        FillSolid(w, TRect{R.Origin.X, baseline + 1, R.Origin.X + width, baseline + 1 + thickness}, R.TextColor);
    if (R.Font.lfStrikeOut) {
        const int y = baseline - m.tmAscent / 3;
        FillSolid(w, TRect{R.Origin.X, y, R.Origin.X + width, y + thickness}, R.TextColor);
    }
}

} // namespace pfsys

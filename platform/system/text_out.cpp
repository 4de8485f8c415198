/*
 * Turns text calls on a device context into a run in device coordinates. It checks the context and
 * the advances, works out the total width and places the first cell by the text alignment. It then
 * either paints at once or, on a recording context, submits a TextRecord that owns its text and
 * advances. TextOut is ExtTextOut with no options, no rectangle and no advances.
 */
#include "platform/system/text.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw_record.h"

#include <numeric>

namespace {

// The top-left of the first cell for the context's text alignment.
TPoint CellOrigin(const pfsys::Dc& D, TPoint P, int Width)
{
    const UINT align = D.State.TextAlign;
    // Centre is tested first and as an exact match because its bits include TA_RIGHT's; baseline
    // likewise includes TA_BOTTOM's. Example: width 40 centred at X=100 starts at 80.
    if ((align & TA_CENTER) == TA_CENTER)
        P.X -= Width / 2;
    else if (align & TA_RIGHT)
        P.X -= Width;
    if ((align & TA_BASELINE) == TA_BASELINE)
        P.Y -= D.State.Font->Metrics.tmAscent;
    else if (align & TA_BOTTOM)
        P.Y -= D.State.Font->Metrics.tmHeight;
    return P;
}

} // namespace

bool ExtTextOut(HDC Dc, int X, int Y, UINT Options, const TRect* Rect, std::string_view Text,
                std::span<const int> Dx) noexcept
{
    pfsys::Dc* d = pfsys::FindDc(Dc);
    if (!d || !d->State.Font || (!Dx.empty() && Dx.size() < Text.size()))
        return false;
    // Opaque and clipped output both need a rectangle. Without one the two flags are dropped
    // rather than the call failing.
    if ((Options & (ETO_OPAQUE | ETO_CLIPPED)) && !Rect)
        Options &= ~(ETO_OPAQUE | ETO_CLIPPED);
    try {
        const pfsys::FontInstance& font = *d->State.Font;
        // Advances beyond the text's length are cut off, so the width sums only one per character.
        const std::span<const int> advances = Dx.empty() ? Dx : Dx.first(Text.size());
        const int width = Dx.empty() ? font.TextWidth(Text) : std::accumulate(advances.begin(), advances.end(), 0);
        // With TA_UPDATECP, X and Y are ignored. Output starts at the current position, and only
        // its X moves on, by the width.
        const bool updateCp = d->State.TextAlign & TA_UPDATECP;
        const TPoint at = updateCp ? d->State.Position : TPoint{X, Y};
        const TPoint origin = CellOrigin(*d, at, width);
        if (updateCp)
            d->State.Position.X = at.X + width;
        const pfsys::TextRun run{pfsys::ToDevice(*d, origin.X, origin.Y),
                                 Options,
                                 Rect ? pfsys::ToDevice(*d, *Rect) : TRect{},
                                 Text,
                                 advances,
                                 width,
                                 &font,
                                 d->State.TextColor,
                                 d->State.BkColor,
                                 d->State.BkMode};
        // Painting reads the call's own text; only a recording keeps a copy.
        if (!d->Record) {
            if (d->Target)
                pfsys::PaintText(*d, run);
            return true;
        }
        pfsys::TextRecord r;
        r.Origin = run.Origin;
        r.Options = Options;
        r.Rect = run.Rect;
        r.Text = std::string(Text);
        // Each character gets an explicit advance, from the font's widths when Dx is empty. Replay
        // can then sum them for the width.
        for (std::size_t i = 0; i < Text.size(); ++i)
            r.Advances.push_back(Dx.empty() ? font.Widths[static_cast<unsigned char>(Text[i])] : Dx[i]);
        r.Font = font.Log;
        r.TextColor = run.TextColor;
        r.BkColor = run.BkColor;
        r.BkMode = run.BkMode;
        pfsys::Submit(*d, std::move(r));
        return true;
    } catch (...) {
        // Any exception, allocation included, becomes false because the function is noexcept.
        return false;
    }
}

bool TextOut(HDC Dc, int X, int Y, std::string_view Text) noexcept
{
    return ExtTextOut(Dc, X, Y, 0, nullptr, Text);
}

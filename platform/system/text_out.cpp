#include "platform/system/text.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw_record.h"

#include <numeric>

namespace {

// The top-left of the first cell for the context's text alignment.
TPoint CellOrigin(const pfsys::Dc& D, TPoint P, int Width)
{
    const UINT align = D.State.TextAlign;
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
    if ((Options & (ETO_OPAQUE | ETO_CLIPPED)) && !Rect)
        Options &= ~(ETO_OPAQUE | ETO_CLIPPED);
    try {
        pfsys::TextRecord r;
        r.Text = std::string(Text);
        for (std::size_t i = 0; i < Text.size(); ++i)
            r.Advances.push_back(Dx.empty() ? d->State.Font->Widths[static_cast<unsigned char>(Text[i])] : Dx[i]);
        const int width = std::accumulate(r.Advances.begin(), r.Advances.end(), 0);
        const bool updateCp = d->State.TextAlign & TA_UPDATECP;
        const TPoint at = updateCp ? d->State.Position : TPoint{X, Y};
        const TPoint origin = CellOrigin(*d, at, width);
        if (updateCp)
            d->State.Position.X = at.X + width;
        r.Origin = pfsys::ToDevice(*d, origin.X, origin.Y);
        r.Options = Options;
        if (Rect)
            r.Rect = pfsys::ToDevice(*d, *Rect);
        r.Font = d->State.Font->Log;
        r.TextColor = d->State.TextColor;
        r.BkColor = d->State.BkColor;
        r.BkMode = d->State.BkMode;
        pfsys::Submit(*d, std::move(r));
        return true;
    } catch (...) {
        return false;
    }
}

bool TextOut(HDC Dc, int X, int Y, std::string_view Text) noexcept
{
    return ExtTextOut(Dc, X, Y, 0, nullptr, Text);
}

/*
 * Font measurements on the screen device context; OnScreen selects the font, runs the measurement
 * and restores the previous object before releasing the context, and each public function takes
 * either the text metrics or the extent of a fixed sample text.
 */
#include "foundation/font_helpers.h"

#include "platform/classes/font.h"
#include "platform/system/dc.h"

#include <string_view>

namespace {

// Runs Measure(dc) with Font selected into a screen context.
template <class F>
void OnScreen(const TFont* Font, F&& Measure)
{
    const HDC dc = GetDC(0);
    const HGDIOBJ old = SelectObject(dc, Font->GetHandle());
    Measure(dc);
    // The old object goes back before the context is released, so the shared screen context is
    // left as it was.
    SelectObject(dc, old);
    ReleaseDC(0, dc);
}

int ExtentHeight(const TFont* Font, std::string_view Text)
{
    TSize size{};
    OnScreen(Font, [&](HDC dc) { GetTextExtentPoint32(dc, Text, size); });
    return size.cy;
}

} // namespace

void GetFontMetrics(const TFont* Font, TEXTMETRIC& Metrics)
{
    OnScreen(Font, [&](HDC dc) { GetTextMetrics(dc, Metrics); });
}

int GetFontAveCharWidth(const TFont* Font)
{
    TEXTMETRIC metrics;
    GetFontMetrics(Font, metrics);
    return metrics.tmAveCharWidth;
}

int GetFontTextHeight(const TFont* Font)
{
    return ExtentHeight(Font, "Wg");
}

int GetFontXHeight(const TFont* Font)
{
    return ExtentHeight(Font, "x");
}

bool IsFixedPitchFont(const TFont* Font)
{
    TEXTMETRIC metrics;
    GetFontMetrics(Font, metrics);
    return (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
}

int GetFontLineHeight(const TFont* Font)
{
    TEXTMETRIC metrics;
    GetFontMetrics(Font, metrics);
    return metrics.tmHeight + 1;
}

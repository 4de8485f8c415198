/*
 * Measures text by calling DrawText with DT_CALCRECT on the screen device context. TMeasureDC
 * selects the font only for the duration of one measure. Its destructor restores the previous
 * object and releases the context, including when an exception is thrown. FontLineHeight is one
 * measure of a fixed two-letter sample.
 */
#include "platform/classes/text_measure.h"

#include "platform/system/dc.h"
#include "platform/system/text.h"

#include <algorithm>

namespace {

// The screen context with the font selected, for the scope of a measure.
class TMeasureDC {
public:
    explicit TMeasureDC(const TFont* Font) : dc(GetDC(0)), old(SelectObject(dc, Font->GetHandle())) {}
    ~TMeasureDC()
    {
        SelectObject(dc, old);
        ReleaseDC(0, dc);
    }
    TMeasureDC(const TMeasureDC&) = delete;
    TMeasureDC& operator=(const TMeasureDC&) = delete;
    HDC Get() const { return dc; }

private:
    HDC dc;
    HGDIOBJ old;
};

} // namespace

TSize MeasureText(const TFont* Font, const std::string& Text, int WrapWidth, bool ShowAccel)
{
    TMeasureDC dc(Font);
    // Only a positive WrapWidth sets the width that DT_WORDBREAK wraps at. A single-line measure
    // starts at width 0 and lets DrawText widen the rectangle.
    TRect r{0, 0, std::max(WrapWidth, 0), 0};
    UINT format = DT_CALCRECT | DT_EXPANDTABS | (WrapWidth > 0 ? UINT{DT_WORDBREAK} : UINT{DT_SINGLELINE});
    if (!ShowAccel)
        format |= DT_NOPREFIX;
    // An empty caption still takes a line's height.
    DrawText(dc.Get(), Text.empty() ? std::string_view(" ") : std::string_view(Text), r, format);
    // An empty caption reports width 0 but keeps the height measured for the space.
    return TSize{Text.empty() ? 0 : r.Width(), r.Height()};
}

int FontLineHeight(const TFont* Font)
{
    return std::max(MeasureText(Font, "Wg", 0, false).cy, 1);
}

/*
 * Splits text into a before, bold and after part, then measures or draws each part in its own font
 * on a canvas. ParseBoldMarkers strips the markers and gives Start and Len, and SplitBoldText
 * turns those into the three parts. MeasureBoldText and DrawBoldText change the canvas font for
 * each part and rely on TSavedFont to restore it on every return path. NextColumnText takes one
 * "|"-separated field from a string per call.
 */
#include "foundation/bold_text.h"

#include "platform/classes/control_paint.h"
#include "platform/classes/font.h"
#include "platform/system/text.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Keeps the canvas font while parts are measured or drawn in other fonts.
class TSavedFont {
public:
    // The font's settings are copied, so the restore does not depend on the canvas font object
    // that the parts overwrite.
    explicit TSavedFont(TCanvas* ACanvas) : Canvas(ACanvas) { Saved.Assign(Canvas->GetFont()); }
    ~TSavedFont() { Canvas->SetFont(&Saved); }
    TSavedFont(const TSavedFont&) = delete;
    TSavedFont& operator=(const TSavedFont&) = delete;

private:
    TCanvas* Canvas;
    TFont Saved;
};

} // namespace

std::array<TBoldTextPart, 3> SplitBoldText(const std::string& Text, int Start, int Len)
{
    // A Start of 0 or less puts the split at the end, leaving the bold and after parts empty. For
    // clean "abcde" with Start 3 and Len 2, the parts are "ab", "cd" and "e".
    const std::size_t boldAt = Start > 0 ? std::min<std::size_t>(Start - 1, Text.size()) : Text.size();
    // Len is clipped to what follows boldAt, so neither substr goes past the text.
    const std::size_t boldLen = std::min<std::size_t>(std::max(Len, 0), Text.size() - boldAt);
    return {TBoldTextPart{Text.substr(0, boldAt), false}, TBoldTextPart{Text.substr(boldAt, boldLen), true},
            TBoldTextPart{Text.substr(boldAt + boldLen), false}};
}

TSize TextExtent(TCanvas* Canvas, const std::string& Text)
{
    return Text.empty() ? TSize{0, 0} : Canvas->TextExtent(Text);
}

TSize MeasureBoldText(TCanvas* Canvas, TFont* Font, TFont* BoldFont, const std::string& Text)
{
    int start = 0, len = 0;
    std::string clean;
    ParseBoldMarkers(Text, start, len, clean);
    TSavedFont saved(Canvas);
    TSize size{0, 0};
    for (const TBoldTextPart& part : SplitBoldText(clean, start, len)) {
        Canvas->SetFont(part.Bold ? BoldFont : Font);
        const TSize extent = TextExtent(Canvas, part.Text);
        size.cx += extent.cx;
        // The widths add up side by side, while the height is that of the tallest part.
        size.cy = std::max(size.cy, extent.cy);
    }
    return size;
}

void ParseBoldMarkers(const std::string& Text, int& Start, int& Len, std::string& Clean)
{
    const std::size_t first = Text.find(BoldMarker);
    if (first == std::string::npos) {
        Start = 0;
        Len = 0;
        Clean = Text;
        return;
    }
    // The search starts past the first marker, so the same "~" is not found twice.
    const std::size_t second = Text.find(BoldMarker, first + 1);
    Start = static_cast<int>(first) + 1;
    if (second == std::string::npos) {
        // With one marker the bold part runs to the end: "ab~cd" gives Start 3, Len 2 and Clean
        // "abcd".
        Len = static_cast<int>(Text.size() - first - 1);
        Clean = Text.substr(0, first) + Text.substr(first + 1);
        return;
    }
    Len = static_cast<int>(second - first - 1);
    Clean = Text.substr(0, first) + Text.substr(first + 1, second - first - 1) + Text.substr(second + 1);
}

void DrawBoldText(TCanvas* Canvas, TFont* Font, TFont* BoldFont, int Align, int Len, int Start,
                  const std::string& Text, const TRect& Rect)
{
    TSavedFont saved(Canvas);
    std::array<TBoldTextPart, 3> parts = SplitBoldText(Text, Start, Len);
    const bool right = Align == 1;
    // Swapping makes right alignment draw the after part first at the right edge, then the bold
    // part, then the before part, each further left.
    if (right)
        std::swap(parts[0], parts[2]);
    constexpr unsigned Format = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    TRect r = Rect;
    for (const TBoldTextPart& part : parts) {
        // Empty parts are skipped, so they take no room and set no font.
        if (part.Text.empty())
            continue;
        Canvas->SetFont(part.Bold ? BoldFont : Font);
        const int width = Canvas->TextWidth(part.Text);
        DrawCaption(Canvas, part.Text, r, Format | (right ? DT_RIGHT : DT_LEFT), true);
        if (right)
            r.Right -= width;
        else
            r.Left += width;
    }
}

void NextColumnText(const std::string& S, std::size_t& Pos, std::string& Part)
{
    // A Pos past the end is read as the end, giving an empty Part.
    const std::size_t start = std::min(Pos, S.size());
    const std::size_t bar = S.find('|', start);
    if (bar == std::string::npos) {
        Part = S.substr(start);
        Pos = S.size();
    } else {
        Part = S.substr(start, bar - start);
        // For "a|b", Pos 0 gives "a" and Pos 2; the next call gives "b" and Pos 3.
        Pos = bar + 1;
    }
}

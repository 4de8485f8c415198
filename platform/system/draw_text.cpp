// DrawText: prefix processing, line splitting, word breaks, tab expansion,
// end ellipsis and alignment, drawn through ExtTextOut.
#include "platform/system/text.h"

#include "platform/system/dc_table.h"
#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Line {
    std::string Text;
    int Underline = -1; // index of the character an "&" marked
};

// Holds a reference to the font, which must outlive the Layout. Every width comes from the font's
// per-byte Widths table, so measuring is by byte, not by character.
class Layout {
public:
    Layout(const pfsys::FontInstance& F, UINT Format) : font(F), format(Format) {}

    int Width(std::string_view Text) const
    {
        int x = 0;
        for (unsigned char c : Text)
            x = c == '\t' && (format & DT_EXPANDTABS) ? NextTab(x) : x + font.Widths[c];
        return x;
    }
    int NextTab(int X) const
    {
        const int stop = 8 * font.Metrics.tmAveCharWidth;
        // The stop lies strictly beyond X. With tmAveCharWidth 7 the stops are every 56, so X 56
        // gives 112 and X 60 also gives 112.
        return (X / stop + 1) * stop;
    }

    // "&&" becomes "&"; "&x" becomes x, marked for underlining.
    Line StripPrefix(std::string_view Text) const
    {
        Line line;
        if (format & DT_NOPREFIX) {
            line.Text = Text;
            return line;
        }
        for (std::size_t i = 0; i < Text.size(); ++i) {
            // A trailing "&" stays as a literal character, and only the first marked character is
            // underlined. The index counts positions in the stripped text: "a&&b&c" becomes "a&bc"
            // with Underline 3.
            if (Text[i] == '&' && i + 1 < Text.size()) {
                ++i;
                if (Text[i] != '&' && line.Underline < 0)
                    line.Underline = static_cast<int>(line.Text.size());
            }
            line.Text += Text[i];
        }
        return line;
    }

    std::vector<Line> Split(const Line& All, int MaxWidth) const
    {
        std::vector<Line> lines;
        std::size_t start = 0;
        const std::string& t = All.Text;
        while (true) {
            // With DT_SINGLELINE line breaks are kept as text. Otherwise CR, LF and CRLF each end
            // a line, and a text that is empty or ends with a break yields an empty line there.
            std::size_t end = (format & DT_SINGLELINE) ? t.size() : t.find_first_of("\r\n", start);
            if (end == std::string::npos)
                end = t.size();
            Wrap(All, start, end, MaxWidth, lines);
            if (end >= t.size())
                break;
            start = end + (t.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        return lines;
    }

    void Ellipsis(Line& L, int MaxWidth) const
    {
        if (Width(L.Text) <= MaxWidth)
            return;
        // The longest prefix that fits with the dots: widths grow with the
        // prefix, so a binary search keeps a long text from costing its
        // length squared.
        std::size_t fits = 0, over = L.Text.size();
        // fits is taken to fit (even 0 when the dots alone are wider), and over is known not to,
        // so the result is always at least "...".
        while (over - fits > 1) {
            const std::size_t mid = fits + (over - fits) / 2;
            if (Width(L.Text.substr(0, mid) + "...") > MaxWidth)
                over = mid;
            else
                fits = mid;
        }
        L.Text.resize(fits);
        L.Text += "...";
        // The underlined character was cut off.
        if (L.Underline >= static_cast<int>(L.Text.size()) - 3)
            L.Underline = -1;
    }

private:
    void Add(const Line& All, std::size_t From, std::size_t To, std::vector<Line>& Out) const
    {
        Line l{All.Text.substr(From, To - From), -1};
        // The underline survives only inside [From, To), shifted to be relative to the slice.
        if (All.Underline >= static_cast<int>(From) && All.Underline < static_cast<int>(To))
            l.Underline = All.Underline - static_cast<int>(From);
        Out.push_back(std::move(l));
    }

    // Breaks [From, To) at blanks so that each piece fits MaxWidth; a word
    // wider than MaxWidth stays whole.
    void Wrap(const Line& All, std::size_t From, std::size_t To, int MaxWidth, std::vector<Line>& Out) const
    {
        const std::string& t = All.Text;
        if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
            Add(All, From, To, Out);
            return;
        }
        while (true) {
            std::size_t end = From, fit = From;
            while (end < To) {
                std::size_t wordEnd = t.find(' ', end + 1);
                wordEnd = wordEnd == std::string::npos || wordEnd > To ? To : wordEnd;
                // The first word is always taken, so a word wider than MaxWidth stands alone. With
                // 10-pixel characters and MaxWidth 50, "aa bb cc" gives "aa bb", then "cc".
                if (fit > From && Width(std::string_view(t).substr(From, wordEnd - From)) > MaxWidth)
                    break;
                fit = end = wordEnd;
            }
            if (fit >= To) {
                Add(All, From, To, Out);
                return;
            }
            Add(All, From, fit, Out);
            From = fit;
            // Blanks at a break begin no line, and blanks that only end the text add no empty
            // line.
            while (From < To && t[From] == ' ')
                ++From;
            if (From >= To)
                return;
        }
    }

    const pfsys::FontInstance& font;
    UINT format;
};

void DrawLine(HDC Dc, const Layout& L, const Line& Text, int X, int Y, const TRect& Clip, UINT Format,
              const TEXTMETRIC& Metrics)
{
    const UINT options = (Format & DT_NOCLIP) ? 0u : UINT{ETO_CLIPPED};
    int x = X;
    std::size_t start = 0;
    const std::string& t = Text.Text;
    // An empty line still makes one empty call. A tab is never drawn: the pen jumps to a stop
    // measured from X, matching what Width counts, so the alignment below agrees with the drawing.
    while (start <= t.size()) {
        const std::size_t tab = (Format & DT_EXPANDTABS) ? t.find('\t', start) : std::string::npos;
        const std::size_t end = tab == std::string::npos ? t.size() : tab;
        const std::string_view piece = std::string_view(t).substr(start, end - start);
        ExtTextOut(Dc, x, Y, options, &Clip, piece);
        x += L.Width(piece);
        if (tab == std::string::npos)
            break;
        x = X + L.NextTab(x - X);
        start = tab + 1;
    }
    if (Text.Underline >= 0) {
        const int ux = X + L.Width(std::string_view(t).substr(0, Text.Underline));
        const int uw = L.Width(std::string_view(t).substr(Text.Underline, 1));
        const HBRUSH brush = CreateSolidBrush(GetTextColor(Dc));
        // A one-pixel bar in the text colour, one pixel below the baseline, as wide as the marked
        // character.
        const int y = Y + Metrics.tmAscent + 1;
        FillRect(Dc, TRect{ux, y, ux + uw, y + 1}, brush);
        DeleteObject(brush);
    }
}

} // namespace

// Answers the total height, or 0 when the DC is unknown, has no font, or anything throws. Lines
// are split and wrapped to the rectangle's width before any ellipsis is applied.
int DrawText(HDC Dc, std::string_view Text, TRect& Rect, UINT Format) noexcept
{
    const pfsys::Dc* d = pfsys::FindDc(Dc);
    if (!d || !d->State.Font)
        return 0;
    try {
        const pfsys::FontInstance& font = *d->State.Font;
        const TEXTMETRIC& m = font.Metrics;
        const Layout layout(font, Format);
        std::vector<Line> lines = layout.Split(layout.StripPrefix(Text), Rect.Width());
        if (Format & DT_END_ELLIPSIS)
            for (Line& l : lines)
                layout.Ellipsis(l, Rect.Width());
        const int height = static_cast<int>(lines.size()) * m.tmHeight;
        // Only Right and Bottom change, and nothing is drawn.
        if (Format & DT_CALCRECT) {
            int width = 0;
            for (const Line& l : lines)
                width = std::max(width, layout.Width(l.Text));
            Rect.Right = Rect.Left + width;
            Rect.Bottom = Rect.Top + height;
            return height;
        }
        int y = Rect.Top;
        // Vertical placement applies only to single-line text. With Height 30 and tmHeight 16, y
        // is Top + 7.
        if ((Format & DT_SINGLELINE) && (Format & DT_VCENTER))
            y += (Rect.Height() - height) / 2;
        else if ((Format & DT_SINGLELINE) && (Format & DT_BOTTOM))
            y = Rect.Bottom - height;
        for (const Line& l : lines) {
            const int w = layout.Width(l.Text);
            // DT_CENTER wins over DT_RIGHT. A line wider than the rectangle starts left of Left
            // and is clipped unless DT_NOCLIP is set.
            const int x = (Format & DT_CENTER) ? Rect.Left + (Rect.Width() - w) / 2
                          : (Format & DT_RIGHT) ? Rect.Right - w : Rect.Left;
            DrawLine(Dc, layout, l, x, y, Rect, Format, m);
            y += m.tmHeight;
        }
        return height;
    } catch (...) {
        return 0;
    }
}

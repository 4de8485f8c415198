/*
 * Tests the font layer: how face names map to installed families, how font handles are shared, and
 * what the metrics, widths, extents, drawing and DrawText layout give. Each test gets a device
 * context, either the screen's from GetDC(0) or a TestSurface's Dc. It selects a font built by
 * FontDescription, then measures or draws and checks the result. Drawn results are read back pixel
 * by pixel from the surface, or from its draw log.
 */
#include "draw_surface.h"

#include "platform/system/fonts.h"
#include "platform/system/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Gets the widths of character codes 0 to 255 in the font selected into Dc. A failed call is
// recorded as a test failure, but the table is still returned.
std::vector<int> Widths(HDC Dc)
{
    std::vector<int> w(256);
    EXPECT_TRUE(GetCharWidth32(Dc, 0, 255, w));
    return w;
}

// Known names match whatever their case, as "arial" shows. An unknown name falls back by pitch:
// fixed pitch gives DejaVu Sans Mono, and both variable and default pitch give DejaVu Sans.
TEST(Font, WindowsFacesMapThroughTheFaceTable)
{
    struct Case {
        const char* Name;
        std::uint8_t Pitch;
        const char* Family;
    };
    const Case cases[] = {
        {"Courier New", DEFAULT_PITCH, "Liberation Mono"}, {"MS Sans Serif", DEFAULT_PITCH, "Liberation Sans"},
        {"arial", DEFAULT_PITCH, "Liberation Sans"},        {"Times New Roman", DEFAULT_PITCH, "Liberation Serif"},
        {"Fixedsys", DEFAULT_PITCH, "Liberation Mono"},     {"No Such Face", FIXED_PITCH, "DejaVu Sans Mono"},
        {"No Such Face", VARIABLE_PITCH, "DejaVu Sans"},    {"No Such Face", DEFAULT_PITCH, "DejaVu Sans"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFontFamily(CreateFontIndirect(FontDescription(c.Name, -13, FW_NORMAL, false, c.Pitch))), c.Family) << c.Name;
}

// Descriptions that differ only in the case of the face name share one handle, while a different
// weight or height gets its own. DeleteObject reports success, yet the handle stays a font, is
// handed out again for the same description, and still reads back its height.
TEST(Font, HandlesAreInternedByDescriptionAndStayValid)
{
    const HFONT a = CreateFontIndirect(FontDescription("Courier New", -13));
    EXPECT_NE(a, 0u);
    EXPECT_EQ(CreateFontIndirect(FontDescription("courier new", -13)), a);
    EXPECT_NE(CreateFontIndirect(FontDescription("Courier New", -13, FW_BOLD)), a);
    EXPECT_NE(CreateFontIndirect(FontDescription("Courier New", -14)), a);
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_EQ(GetObjectType(a), DWORD{OBJ_FONT});
    EXPECT_EQ(CreateFontIndirect(FontDescription("Courier New", -13)), a);
    LOGFONT back;
    ASSERT_TRUE(GetObject(a, back));
    EXPECT_EQ(back.lfHeight, -13);
}

TEST(Font, MetricsAreWholeAndAtLeastOne)
{
    const HDC screen = GetDC(0);
    // Negative heights ask for the character height and positive ones for the cell height, and 0
    // is also tried. Every case must give whole metrics of at least 1, with tmHeight equal to
    // ascent plus descent.
    for (int height : {-1, -2, -8, -11, -13, -40, 1, 16, 0}) {
        SelectObject(screen, CreateFontIndirect(FontDescription("MS Sans Serif", height)));
        TEXTMETRIC m;
        ASSERT_TRUE(GetTextMetrics(screen, m));
        EXPECT_GE(m.tmAscent, 1) << height;
        EXPECT_GE(m.tmDescent, 1) << height;
        EXPECT_EQ(m.tmHeight, m.tmAscent + m.tmDescent);
        EXPECT_GE(m.tmAveCharWidth, 1) << height;
        TSize space;
        GetTextExtentPoint32(screen, " ", space);
        EXPECT_GE(space.cx, 1) << height;
        // Only a positive height names the cell, so only then is tmHeight compared with the
        // request; for example, 16 must give 15 to 17.
        if (height > 0) {
            EXPECT_NEAR(m.tmHeight, height, 1);
        }
    }
    ReleaseDC(0, screen);
}

TEST(Font, FixedPitchFacesHaveUniformWidthsAndTheVariableFlagClear)
{
    const HDC screen = GetDC(0);
    SelectObject(screen, CreateFontIndirect(FontDescription("Courier New", -13)));
    const std::vector<int> w = Widths(screen);
    // Every code from 0 to 255, control codes included, must have the width of 'M', and that width
    // must be at least 1.
    EXPECT_TRUE(std::all_of(w.begin(), w.end(), [&](int v) { return v == w['M'] && v >= 1; }));
    TEXTMETRIC m;
    GetTextMetrics(screen, m);
    // As in the Windows convention, TMPF_FIXED_PITCH set means variable pitch, so the bit is clear
    // here for the fixed face and set below for the proportional one.
    EXPECT_EQ(m.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    // In a fixed face the average width is that single width, read here at 'x'.
    EXPECT_EQ(m.tmAveCharWidth, w['x']);
    SelectObject(screen, CreateFontIndirect(FontDescription("MS Sans Serif", -11)));
    GetTextMetrics(screen, m);
    EXPECT_NE(m.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
    const std::vector<int> p = Widths(screen);
    EXPECT_LT(p['i'], p['W']);
    EXPECT_GT(p[0xE9], 0); // an accented letter of the code page
    EXPECT_GT(p[0x80], 0); // the euro sign
    ReleaseDC(0, screen);
}

TEST(Font, BoldWidensAndExtentsAreSumsOfWidths)
{
    const HDC screen = GetDC(0);
    SelectObject(screen, CreateFontIndirect(FontDescription("Arial", -13)));
    const std::vector<int> normal = Widths(screen);
    const std::string text = "Hello, Wg world!";
    TSize size;
    GetTextExtentPoint32(screen, text, size);
    int sum = 0;
    // Bytes are indexed as unsigned char, so a code above 127 cannot give a negative index.
    for (unsigned char c : text)
        sum += normal[c];
    EXPECT_EQ(size.cx, sum);
    std::vector<int> partial(text.size());
    int fit = 0;
    TSize ex;
    // The limit is exactly the width of "He", so fit is 2: a character counts when the running
    // width reaches the limit but does not pass it. partial still holds running widths for the
    // whole text, so its first two sum to "He" and its last equals the full extent.
    ASSERT_TRUE(GetTextExtentExPoint(screen, text, normal['H'] + normal['e'], &fit, partial, ex));
    EXPECT_EQ(fit, 2);
    EXPECT_EQ(partial[1], normal['H'] + normal['e']);
    EXPECT_EQ(partial.back(), sum);
    std::vector<int> tooShort(3);
    // A partial array shorter than the text makes the call fail.
    EXPECT_FALSE(GetTextExtentExPoint(screen, text, 0, nullptr, tooShort, ex));
    SelectObject(screen, CreateFontIndirect(FontDescription("Arial", -13, FW_BOLD)));
    const std::vector<int> bold = Widths(screen);
    // The range 'a' to 'z' + 1 covers all 26 lowercase letters.
    EXPECT_GT(std::accumulate(bold.begin() + 'a', bold.begin() + 'z' + 1, 0),
              std::accumulate(normal.begin() + 'a', normal.begin() + 'z' + 1, 0));
    ReleaseDC(0, screen);
}

// The bounding box of the non-white pixels.
TRect InkBox(const TestSurface& S, int Width, int Height)
{
    // The box starts inverted, so the first non-white pixel sets all four sides. With no ink it
    // stays at Width, Height, 0, 0.
    TRect box{Width, Height, 0, 0};
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (S.At(x, y) != kWhite)
                box = TRect{std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                            std::max(box.Bottom, y + 1)};
    return box;
}

// The text is drawn transparent at (10, 5). All ink must lie within the measured cell from that
// point, and be wider than half the cell, so that drawing nothing cannot pass.
TEST(Font, TextLandsInsideItsMeasuredCell)
{
    for (const LOGFONT& f : {FontDescription("Courier New", -13), FontDescription("MS Sans Serif", -11)}) {
        TestSurface s(200, 40);
        SelectObject(s.Dc, CreateFontIndirect(f));
        SetBkMode(s.Dc, TRANSPARENT);
        const std::string text = "Wg|Hello";
        TSize size;
        GetTextExtentPoint32(s.Dc, text, size);
        ASSERT_TRUE(TextOut(s.Dc, 10, 5, text));
        const TRect ink = InkBox(s, 200, 40);
        EXPECT_GE(ink.Left, 10) << f.lfFaceName;
        EXPECT_GE(ink.Top, 5) << f.lfFaceName;
        EXPECT_LE(ink.Right, 10 + size.cx) << f.lfFaceName;
        EXPECT_LE(ink.Bottom, 5 + size.cy) << f.lfFaceName;
        EXPECT_GT(ink.Width(), size.cx / 2) << f.lfFaceName;
    }
}

TEST(Font, OpaqueTextFillsTheCellAndAdvancesMustCoverTheText)
{
    TestSurface s(100, 30);
    SelectObject(s.Dc, CreateFontIndirect(FontDescription("Courier New", -13)));
    SetBkColor(s.Dc, kBlue);
    SetTextColor(s.Dc, kRed);
    TSize size;
    GetTextExtentPoint32(s.Dc, "ab", size);
    TextOut(s.Dc, 0, 0, "ab");
    // The background mode is still the default opaque one, so the whole cell fills with the
    // background colour: both corner pixels are blue and the pixel just past the right edge stays
    // white.
    EXPECT_EQ(s.At(0, 0), kBlue);
    EXPECT_EQ(s.At(size.cx - 1, size.cy - 1), kBlue);
    EXPECT_EQ(s.At(size.cx, 0), kWhite);
    const int two[] = {20, 20};
    // Two advances for three characters make the call fail.
    EXPECT_FALSE(ExtTextOut(s.Dc, 0, 0, 0, nullptr, "abc", two));
    const TRect clip{50, 0, 60, 20};
    SetBkMode(s.Dc, TRANSPARENT);
    // ETO_OPAQUE fills the clip rectangle with the background colour even in TRANSPARENT mode. The
    // rectangle's right and bottom edges are exclusive, so columns 50 to 59 and rows 0 to 19 are
    // blue, while columns 49 and 60 stay white.
    EXPECT_TRUE(ExtTextOut(s.Dc, 40, 0, ETO_CLIPPED | ETO_OPAQUE, &clip, "MMMM", {}));
    EXPECT_EQ(s.At(50, 19), kBlue);
    EXPECT_EQ(s.At(49, 5), kWhite);
    EXPECT_EQ(s.At(60, 5), kWhite);
}

TEST(Font, DrawTextMeasuresWrapsAndDropsPrefixes)
{
    const HDC screen = GetDC(0);
    SelectObject(screen, CreateFontIndirect(FontDescription("Arial", -13)));
    TEXTMETRIC m;
    GetTextMetrics(screen, m);
    TSize word;
    GetTextExtentPoint32(screen, "alpha", word);
    // The width fits "alpha" but not "alpha beta", so the three words take three lines.
    // DT_CALCRECT returns the height and also sets Bottom to it.
    TRect r{0, 0, word.cx + 2, 0};
    EXPECT_EQ(DrawText(screen, "alpha beta gamma", r, DT_CALCRECT | DT_WORDBREAK), 3 * m.tmHeight);
    EXPECT_EQ(r.Bottom, 3 * m.tmHeight);
    TSize amp;
    GetTextExtentPoint32(screen, "a&b", amp);
    TRect one{0, 0, 1000, 0};
    // Without DT_NOPREFIX, "&&" is measured as a single '&', matching the width of "a&b". With the
    // flag both ampersands are kept, so the text is wider.
    DrawText(screen, "a&&b", one, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(one.Right, amp.cx);
    TRect raw{0, 0, 1000, 0};
    DrawText(screen, "a&&b", raw, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(raw.Right, amp.cx);
    TRect lines{0, 0, 1000, 0};
    // Both "\r\n" and a lone "\n" end a line, giving three lines.
    EXPECT_EQ(DrawText(screen, "one\r\ntwo\nthree", lines, DT_CALCRECT), 3 * m.tmHeight);
    ReleaseDC(0, screen);
}

TEST(Font, EndEllipsisFitsTheRectangle)
{
    TestSurface s(60, 20);
    SelectObject(s.Dc, CreateFontIndirect(FontDescription("Arial", -13)));
    // From here each drawing call on the surface is logged as a string. The test expects exactly
    // one entry, with the shown text between its first and last double quote.
    StartDrawLog(s.Dc);
    TRect r{0, 0, 60, 20};
    DrawText(s.Dc, "a rather long caption", r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_LEFT);
    const auto log = GetDrawLog(s.Dc);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("...\""), std::string::npos) << log[0];
    // Takes the characters strictly between the first and the last quote, so the measured text
    // includes the ellipsis.
    const std::string shown = log[0].substr(log[0].find('"') + 1, log[0].rfind('"') - log[0].find('"') - 1);
    TSize size;
    GetTextExtentPoint32(s.Dc, shown, size);
    EXPECT_LE(size.cx, 60);
}

TEST(Font, TheMessageFontIsTheDefaultInterfaceFont)
{
    NONCLIENTMETRICS metrics;
    GetNonClientMetrics(metrics);
    EXPECT_EQ(metrics.lfMessageFont.lfHeight, -11);
    const HFONT message = CreateFontIndirect(metrics.lfMessageFont);
    // CreateFontIndirect with the message font returns the stock GUI font's handle, and a fresh
    // memory DC starts with that font selected.
    EXPECT_EQ(GetStockObject(DEFAULT_GUI_FONT), message);
    const HDC mem = CreateCompatibleDC(0);
    EXPECT_EQ(GetCurrentObject(mem, OBJ_FONT), message);
    DeleteDC(mem);
}

} // namespace

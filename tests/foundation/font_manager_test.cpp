/*
 * Tests TFontManager, which caches measurements per font with the most recent font first and keeps
 * at most 32 fonts. The tests cover text widths and metrics, and finding the character under an x.
 * A failed measurement must raise and cache nothing. The last test uses the library-wide instance
 * behind the free functions.
 */
#include "foundation/font_manager.h"

#include "platform/classes/exception.h"
#include "platform/system/dc.h"
#include "platform/system/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Only the face and height are set. A negative height asks for that character height in pixels;
// Courier New at -13 gives the 8-pixel cells checked below.
HFONT MakeFont(const char* Face, int Height)
{
    LOGFONT lf;
    lf.lfFaceName = Face;
    lf.lfHeight = Height;
    return CreateFontIndirect(lf);
}

HFONT Courier10()
{
    return MakeFont("Courier New", -13);
}

} // namespace

TEST(FontManager, TheThirtyThirdFontEvictsTheLeastRecentlyUsed)
{
    // CachedFonts lists the newest font first. Fonts 0 to 31 fill the cache, so font 31 is at the
    // front and font 0 at the back.
    TFontManager manager;
    std::vector<HFONT> fonts;
    for (int i = 0; i < 33; ++i)
        fonts.push_back(MakeFont("Arial", -(8 + i)));
    for (int i = 0; i < 32; ++i)
        manager.TextWidth(fonts[i], "x");
    ASSERT_EQ(manager.CachedFonts().size(), 32u);
    EXPECT_EQ(manager.CachedFonts().front(), fonts[31]);
    EXPECT_EQ(manager.CachedFonts().back(), fonts[0]);

    // Using font 0 makes it the newest, so font 1 is the oldest now.
    manager.TextWidth(fonts[0], "");
    EXPECT_EQ(manager.CachedFonts().front(), fonts[0]);
    EXPECT_EQ(manager.CachedFonts().back(), fonts[1]);

    // The 33rd font evicts font 1, leaving fonts 32, 0, 31 ... 2.
    manager.TextWidth(fonts[32], "x");
    const std::vector<HFONT> cached = manager.CachedFonts();
    ASSERT_EQ(cached.size(), 32u);
    EXPECT_EQ(cached.front(), fonts[32]);
    EXPECT_EQ(std::find(cached.begin(), cached.end(), fonts[1]), cached.end());
    EXPECT_EQ(cached[1], fonts[0]);
    EXPECT_EQ(cached.back(), fonts[2]);
}

TEST(FontManager, WidthsAndMetricsComeFromTheFont)
{
    TFontManager manager;
    const HFONT font = MakeFont("Arial", -13);
    const HDC dc = GetDC(0);
    const HGDIOBJ old = SelectObject(dc, font);
    // The expected widths come from GDI directly for codes 0 to 255, indexed by the unsigned byte.
    int expected[256];
    ASSERT_TRUE(GetCharWidth32(dc, 0, 255, expected));
    TEXTMETRIC tm;
    ASSERT_TRUE(GetTextMetrics(dc, tm));
    SelectObject(dc, old);
    ReleaseDC(0, dc);

    const std::string text = "Wil!";
    Integer widths[4] = {-1, -1, -1, -1};
    TFontMetrics metrics;
    // Height is preset to show that TextWidth fills the other metric fields but not Height. The
    // cached metrics from GetMetrics do carry the height.
    metrics.Height = 12345;
    const Integer sum = manager.TextWidth(font, text, widths, &metrics);
    Integer total = 0;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(widths[i], expected[static_cast<unsigned char>(text[i])]);
        total += widths[i];
    }
    EXPECT_EQ(sum, total);
    EXPECT_NE(widths[0], widths[1]);  // proportional
    EXPECT_EQ(metrics.Ascent, tm.tmAscent);
    EXPECT_EQ(metrics.Descent, tm.tmDescent);
    EXPECT_EQ(metrics.Overhang, tm.tmOverhang);
    EXPECT_EQ(metrics.AveCharWidth2, 2 * tm.tmAveCharWidth);
    EXPECT_EQ(metrics.Height, 12345);  // left alone
    EXPECT_EQ(manager.GetMetrics(font)->Height, tm.tmHeight);
    EXPECT_EQ(manager.TextWidth(font, ""), 0);
}

TEST(FontManager, CharIndexAtX)
{
    TFontManager manager;
    const HFONT font = Courier10();
    Integer probe[1];
    manager.TextWidth(font, "a", probe);
    ASSERT_EQ(probe[0], 8) << "the rows assume 8-pixel cells";

    struct Row {
        const char* Text;
        Integer X;
        bool Truncate;
        bool FromEnd;
        Integer Index;
        Integer CharX;
    };
    // With 8-pixel cells, 'a' covers 0 to 7. At x 4, 4 is not more than half of 8, so index 0 is
    // kept. At x 5 the answer is the next character, 1, at its left edge 8. At x 23, 7 pixels into
    // 'c', the answer is 3 at 24.
    const Row rows[] = {
        {"abc", 4, false, false, 0, 0},    // the middle still belongs to the character
        {"abc", 5, false, false, 1, 8},    // past it: the next one, at its left edge
        {"abc", 7, true, false, 0, 0},     // truncating keeps the containing one
        {"abc", 12, true, false, 1, 8},
        {"abc", 30, false, false, 3, 24},  // past the text: the count and the total
        {"abc", 0, false, false, 0, 0},
        {"abc", 23, false, false, 3, 24},
        {"abc", 5, false, true, 1, 8},     // counted from the end
        {"", 30, false, false, 0, 0},
    };
    for (const Row& r : rows) {
        Integer charX = -1;
        EXPECT_EQ(manager.CharAtX(font, r.Text, charX, r.Truncate, r.FromEnd, r.X), r.Index)
            << r.Text << " at " << r.X;
        EXPECT_EQ(charX, r.CharX) << r.Text << " at " << r.X;
    }
}

// A long proportional text, whose answer a walk of one character at a time
// gives at every pixel: from either end, truncating or not, wherever X falls
// among the characters (at a block's edge too), and past the text.
TEST(FontManager, CharIndexAtXOverALongTextAgreesWithACharacterWalk)
{
    TFontManager manager;
    const HFONT font = MakeFont("Arial", -13);
    std::string text;
    // The text is built to at least 301 characters, mixing wide and narrow glyphs with digits.
    for (int i = 0; text.size() < 301; ++i)
        text += "Wil!m.i" + std::to_string(i);
    std::vector<Integer> widths(text.size());
    const Integer total = manager.TextWidth(font, text, widths);
    for (const bool fromEnd : {false, true})
        for (const bool truncate : {false, true})
            for (Integer x = -1; x <= total + 2; ++x) {
                Integer index = 0, left = 0;
                const auto n = static_cast<Integer>(text.size());
                for (; index < n; ++index) {
                    const Integer w = widths[std::size_t(fromEnd ? n - 1 - index : index)];
                    if (x < left + w) {
                        if (!truncate && x - left > w / 2) {
                            left += w;
                            ++index;
                        }
                        break;
                    }
                    left += w;
                }
                Integer charX = -1;
                ASSERT_EQ(manager.CharAtX(font, text, charX, truncate, fromEnd, x), index)
                    << "x " << x << (fromEnd ? " from the end" : "") << (truncate ? " truncating" : "");
                ASSERT_EQ(charX, left) << "x " << x << (fromEnd ? " from the end" : "");
            }
}

TEST(FontManager, AnEmptyTextDoesNotLookTheFontUp)
{
    TFontManager manager;
    Integer charX = -1;
    // An empty text answers 0 before the font is looked up, so nothing is cached.
    EXPECT_EQ(manager.CharAtX(Courier10(), "", charX, false, false, 10), 0);
    EXPECT_TRUE(manager.CachedFonts().empty());
}

TEST(FontManager, AFailedMeasurementRaisesAndCachesNothing)
{
    TFontManager manager;
    const HFONT good = Courier10();
    manager.TextWidth(good, "a");
    // This handle names no font, so measuring raises EOSError with the system's message. The cache
    // keeps only the good font.
    const HFONT bogus = static_cast<HFONT>(0x7FFFFF00);
    try {
        manager.TextWidth(bogus, "abc");
        FAIL() << "no exception";
    } catch (const EOSError& e) {
        EXPECT_NE(e.GetMessage().find("The handle is invalid."), std::string::npos) << e.GetMessage();
    }
    EXPECT_EQ(manager.CachedFonts(), std::vector<HFONT>{good});
    // Asked again, it fails again instead of answering stale widths.
    EXPECT_THROW(manager.GetMetrics(bogus), EOSError);
    Integer charX = 0;
    EXPECT_THROW(manager.CharAtX(bogus, "a", charX, false, false, 1), EOSError);
    // The good font still measures: two 8-pixel cells give 16.
    EXPECT_EQ(manager.TextWidth(good, "ab"), 16);
}

TEST(FontManager, TheLibraryInstanceServesTheFreeFunctions)
{
    const HFONT font = Courier10();
    EXPECT_EQ(FontTextWidth(font, "abcd"), 32);
    Integer charX = 0;
    // x 17 falls 1 pixel into the third cell, which is not past its middle, so the answer is index
    // 2 at 16.
    EXPECT_EQ(FontCharIndexAtX(font, "abcd", charX, false, false, 17), 2);
    EXPECT_EQ(charX, 16);
    EXPECT_GE(GetCachedFontMetrics(font)->Height, 1);
    // After DoneFontManager the free functions still answer. The last call leaves the manager done
    // when the test ends.
    DoneFontManager();
    EXPECT_EQ(FontTextWidth(font, "ab"), 16);
    DoneFontManager();
}

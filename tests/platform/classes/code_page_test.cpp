/*
 * Tests the conversions between UTF-16 or UTF-32 text and Windows-1252 bytes, and the OEM copy
 * that leaves bytes unchanged.
 */
#include "platform/classes/code_page.h"

#include <gtest/gtest.h>

TEST(CodePage, EncodesWideTextWithQuestionMarksForTheRest)
{
    // The euro, trade mark and Y-diaeresis come from the code page's 0x80..0x9F range.
    EXPECT_EQ(WideToCp1252(u"A\u00E9\u20AC\u2122\u0178"), "A\xE9\x80\x99\x9F");
    // A character outside the code page becomes a question mark.
    EXPECT_EQ(WideToCp1252(u"\u0410x\u00FF"), "?x\xFF");
    // A surrogate pair is one character; lone halves are unmappable too.
    EXPECT_EQ(WideToCp1252(u"a\U0001F600b"), "a?b");
    EXPECT_EQ(WideToCp1252(std::u16string(u"\xD800z\xDC00")), "?z?");
    // U+0080 has no byte of its own here, since 0x80 holds the euro, so it becomes a question
    // mark.
    EXPECT_EQ(WideToCp1252(U"\U0001F600\u20AC\u0080"), "?\x80?");
}

TEST(CodePage, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const std::u16string wide = Cp1252ToWide(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(wide[0x80], u'\u20AC');
    // Byte 0x81 has no character in the code page and decodes to U+0081, which encodes back to
    // 0x81.
    EXPECT_EQ(wide[0x81], u'\u0081');
    EXPECT_EQ(wide[0x9F], u'\u0178');
    EXPECT_EQ(wide[0xE9], u'\u00E9');
    // Every byte survives the trip through both wide forms.
    EXPECT_EQ(WideToCp1252(wide), all);
    EXPECT_EQ(WideToCp1252(std::u32string(wide.begin(), wide.end())), all);
}

TEST(CodePage, OemConversionCopiesBytes)
{
    const char src[] = "\x80\xE9x";
    char dst[3] = {};
    CharToOemBuff(src, dst, 3);
    EXPECT_EQ(std::string(dst, 3), std::string(src, 3));
    char inPlace[] = "\xE9z";
    // Source and destination may be the same buffer.
    CharToOemBuff(inPlace, inPlace, 2);
    EXPECT_EQ(std::string(inPlace), "\xE9z");
}

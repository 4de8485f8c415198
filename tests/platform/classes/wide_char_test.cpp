/*
 * Checks WideCharToMultiByte for the ANSI code page. It covers the length count with a null
 * buffer, the bytes written into a buffer, and the flag for using the default character. It also
 * covers the refusal of an unsupported code page, or of a short or negative buffer size, without
 * touching the output.
 */
#include "platform/classes/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WideCharToMultiByte, EncodesTheAnsiCodePageWithQuestionMarksForTheRest)
{
    struct TCase {
        std::u16string Wide;
        std::string Narrow;
        bool UsedDefault;
    };
    // A surrogate pair and a lone surrogate each become one '?'. A '?' in the input does not set
    // the default-used flag.
    const TCase cases[] = {
        {u"A\u00E9\u20AC", "A\xE9\x80", false},
        {u"\u0410x", "?x", true},
        {u"?", "?", false},
        {u"a\U0001F600b", "a?b", true},
        {std::u16string(u"\xD800z"), "?z", true},
        {std::u16string(u"a\0b", 3), std::string("a\0b", 3), false},
    };
    for (const TCase& c : cases) {
        const auto length = static_cast<Integer>(c.Wide.size());
        // The flag is seeded with the opposite of the expected value, so the call must write it.
        bool used = !c.UsedDefault;
        EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, c.Wide.data(), length, nullptr, 0, nullptr, &used),
                  static_cast<Integer>(c.Narrow.size()));
        // The 'x' fill shows that nothing is written past the returned count.
        std::string out(8, 'x');
        const Integer written =
            WideCharToMultiByte(CP_WINDOWS_1252, 0, c.Wide.data(), length, out.data(), 8, nullptr, &used);
        EXPECT_EQ(out.substr(0, static_cast<size_t>(written)), c.Narrow);
        EXPECT_EQ(used, c.UsedDefault);
        EXPECT_EQ(out.substr(static_cast<size_t>(written)), std::string(8 - static_cast<size_t>(written), 'x'));
    }
}

TEST(WideCharToMultiByte, RefusesWhatItCannotDoWithoutWriting)
{
    const char16_t text[] = u"abc";
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(WideCharToMultiByte(65001, 0, text, 3, out, 4, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, out, 2, nullptr, nullptr), 0);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, 3, out, -1, nullptr, nullptr), 0);
    EXPECT_EQ(std::string(out, 4), "xxxx");
    // -1: up to and including the terminating #0.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, text, -1, out, 4, nullptr, nullptr), 4);
    EXPECT_EQ(std::string(out, 4), std::string("abc\0", 4));
    const char16_t cyrillic[] = u"\u0410";
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, cyrillic, 1, out, 4, "*", nullptr), 1);
    EXPECT_EQ(out[0], '*');
}

} // namespace

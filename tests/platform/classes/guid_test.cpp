/*
 * Tests reading and writing GUIDs in their braced text form, building a GUID's fields at compile
 * time, refusing malformed text, and creating new random GUIDs. Parsing accepts either case of hex
 * digit, while writing always gives upper case, so text and value round-trip.
 */
#include "platform/classes/exception.h"
#include "platform/classes/guid.h"
#include "platform/classes/unknown.h"

#include <gtest/gtest.h>

#include <regex>

TEST(Guid, TextRoundTrip)
{
    const struct {
        const char* Text;
        const char* Written;
    } rows[] = {
        {"{00000000-0000-0000-C000-000000000046}", "{00000000-0000-0000-C000-000000000046}"},
        {"{E41CD335-2DA9-45DA-84BB-7A2065F0E107}", "{E41CD335-2DA9-45DA-84BB-7A2065F0E107}"},
        {"{4e99d241-6e79-11d2-812c-0000e8da6ac4}", "{4E99D241-6E79-11D2-812C-0000E8DA6AC4}"},
        {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
    };
    for (const auto& row : rows) {
        const TGUID guid = StringToGUID(row.Text);
        EXPECT_EQ(GUIDToString(guid), row.Written);
        // Parsing the written text must give back an equal value.
        EXPECT_EQ(StringToGUID(GUIDToString(guid)), guid);
    }
}

TEST(Guid, FieldsAndEquality)
{
    constexpr TGUID guid = GuidLiteral("{4E99D241-6E79-11D2-812C-0000E8DA6AC4}");
    // These checks are static_asserts, so GuidLiteral parses at compile time. The last two groups
    // fill D4 byte by byte: "812C" gives 0x81 and 0x2C, and the final byte is 0xC4.
    static_assert(guid.D1 == 0x4E99D241 && guid.D2 == 0x6E79 && guid.D3 == 0x11D2);
    static_assert(guid.D4[0] == 0x81 && guid.D4[1] == 0x2C && guid.D4[7] == 0xC4);
    TGUID other = guid;
    EXPECT_EQ(other, guid);
    other.D4[7] ^= 1;
    EXPECT_FALSE(other == guid);
    EXPECT_EQ(GUIDToString(IUnknown::IID), "{00000000-0000-0000-C000-000000000046}");
}

TEST(Guid, MalformedTextIsRefused)
{
    const char* rows[] = {
        "",
        "00000000-0000-0000-C000-000000000046",     // no braces
        "{00000000-0000-0000-C000-000000000046",    // no closing brace
        "{00000000-0000-0000-C000-0000000000460}",  // too long
        "{0000000-00000-0000-C000-000000000046}",   // dash out of place
        "{00000000-0000-0000-C000+000000000046}",   // not a dash
        "{0000000G-0000-0000-C000-000000000046}",   // not hex
        " {00000000-0000-0000-C000-000000000046}",  // a blank before
        "{00000000-0000-0000-C000-00000000004 }",   // a blank inside
    };
    for (const char* text : rows) {
        // The target is first set to a known value so the test can see that a failed parse leaves
        // it unchanged.
        TGUID guid = IUnknown::IID;
        EXPECT_FALSE(TryStringToGUID(text, guid)) << text;
        EXPECT_EQ(guid, IUnknown::IID) << "changed by a failed parse: " << text;
        try {
            StringToGUID(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            // StringToGUID quotes the whole input text in its message.
            EXPECT_EQ(e.GetMessage(), "'" + std::string(text) + "' is not a valid GUID value");
        }
    }
}

TEST(Guid, NewGuidsAreRandomAndWrittenInRegistryForm)
{
    const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}");
    const TGUID a = CreateGUID();
    const TGUID b = CreateGUID();
    EXPECT_FALSE(a == b);
    const std::string text = GUIDToString(a);
    // 32 hex digits, 4 dashes and 2 braces make 38 characters.
    EXPECT_EQ(text.size(), 38u);
    EXPECT_TRUE(std::regex_match(text, form)) << text;
    EXPECT_EQ(StringToGUID(text), a);
}

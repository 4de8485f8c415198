/*
 * Tests the converter between an object's text form and its binary form, in both directions. Round
 * trips must reproduce the text and the bytes exactly. Hand-built binaries pin the byte layout,
 * float suffixes choose the stored type, and long strings are broken at 64 characters. The stream
 * overloads must stop at the end of the object. Malformed binary must fail with EReadError, and
 * malformed text must fail with EParserError naming its line. Edge cases cover name lengths,
 * nesting depth, currency and single limits, order indexes of either sign, and the extended-float
 * conversion. The helper functions build CR LF text, raw bytes, one-property binaries, long names
 * and the expected error messages.
 */
#include "platform/classes/exception.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/object_text.h"
#include "platform/classes/string_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Ends every line, the last included, with CR LF, because the converter's text ends with
// "end\r\n".
std::string CrLfLines(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// Builds raw bytes from small ints, so byte values above 127 can be written as plain numbers.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += static_cast<char>(b);
    return s;
}

// 64 characters, the longest string that stays on its own line in the text form.
const std::string sixtyFour(64, 'x');

// Every value form of the text, as the converter writes it.
const std::string everyForm = CrLfLines({
    "object Sample: TSampleRoot [3]",
    "  Width = 42",
    "  Big = 5000000000",
    "  Neg = -129",
    "  Wider = 70000",
    "  Hex = 255",
    "  Ratio = 2.5",
    "  Tiny = 1E-5",
    "  Scale = 0.100000001490116s",
    "  Price = 15000c",
    "  When = 36526.5d",
    "  Caption = 'It'#39's'#13#10'done'",
    "  Empty = ''",
    "  Wide = 'caf'#233",
    "  Raw = 'caf\xE9'",
    "  Shade = shDark",
    "  Flag = True",
    "  Off = False",
    "  Link = nil",
    "  Ref = Form1.Button1",
    "  Marks = [shLight, shDark]",
    "  NoMarks = []",
    "  Lines.Strings = (",
    "    'one'",
    "    'two')",
    "  Data = {0102FF}",
    "  Long = {",
    "    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F",
    "    20212223}",
    "  Items = <",
    "    item",
    "      Name = 'a'",
    "    end",
    "    item [2]",
    "      Name = 'b'",
    "      Sub = <>",
    "    end>",
    "  Text = ",
    "    'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' +",
    "    'yy'",
    "  object Child: TChild",
    "  end",
    "  inherited Other: TChild",
    "  end",
    "  inline TChild",
    "  end",
    "end",
});

} // namespace

TEST(StreamText, EveryValueFormRoundTripsByteForByte)
{
    // everyForm is written exactly as the converter writes, so the text must come back byte for
    // byte. This includes the empty-valued "Text = " line followed by the continued string.
    const std::string binary = ObjectTextToBinary(everyForm);
    EXPECT_EQ(ObjectBinaryToText(binary), everyForm);
    // Checks the reverse direction too: binary to text and back gives the same bytes.
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
}

TEST(StreamText, BinaryUsesThePlatformsValueTags)
{
    const std::string text = CrLfLines({
        "object A: TRoot [3]",
        "  W = 42",
        "  N = -129",
        "  B = 5000000000",
        "  S = 'hi'",
        "  T = True",
        "  M = [x]",
        "  C = <",
        "    item",
        "    end>",
        "  F = 1",
        "end",
    });
    // Built by hand, so that a change in any value tag, integer width or byte order shows up as a
    // mismatch and not only as a failed round trip.
    const std::string expected =
        "TPF0" + Bytes({0xF2, 2, 3}) + "\x05TRoot" + "\x01" "A" +
        "\x01W" + Bytes({2, 42}) +
        "\x01N" + Bytes({3, 0x7F, 0xFF}) +
        "\x01" "B" + Bytes({0x13, 0x00, 0xF2, 0x05, 0x2A, 0x01, 0, 0, 0}) +
        "\x01S" + Bytes({6, 2}) + "hi" +
        "\x01T" + Bytes({9}) +
        "\x01M" + Bytes({11, 1}) + "x" + Bytes({0}) +
        "\x01" "C" + Bytes({14, 1, 0, 0}) +
        "\x01" "F" + Bytes({2, 1}) +
        Bytes({0, 0});
    EXPECT_EQ(ObjectTextToBinary(text), expected);
}

TEST(StreamText, FloatsKeepTheirTypes)
{
    // Each suffix stores a different type: none, s, c and d. Each check searches for the
    // property's name followed by its expected value bytes.
    const std::string binary = ObjectTextToBinary(CrLfLines({"object TX", "  D = 2.5", "  S = 2.5s", "  C = 15000c",
                                                          "  T = 2.5d", "end"}));
    const std::string extended = Bytes({5, 0, 0, 0, 0, 0, 0, 0, 0xA0, 0x00, 0x40});
    EXPECT_NE(binary.find("\x01" "D" + extended), std::string::npos);
    EXPECT_NE(binary.find("\x01S" + Bytes({15, 0, 0, 0x20, 0x40})), std::string::npos);
    EXPECT_NE(binary.find("\x01" "C" + Bytes({16, 0x98, 0x3A, 0, 0, 0, 0, 0, 0})), std::string::npos);
    EXPECT_NE(binary.find("\x01T" + Bytes({17, 0, 0, 0, 0, 0, 0, 4, 0x40})), std::string::npos);
}

TEST(StreamText, LongStringsBreakEverySixtyFourCharacters)
{
    const struct {
        std::string value;
        std::string text;
    } rows[] = {
        {sixtyFour, "'" + sixtyFour + "'"},
        {sixtyFour + "y", "\r\n    '" + sixtyFour + "' +\r\n    'y'"},
        // A code counts as one character and ends a quoted run.
        {std::string(63, 'x') + "\r" + "y", "\r\n    '" + std::string(63, 'x') + "'#13 +\r\n    'y'"},
        {std::string(130, 'z'), "\r\n    '" + std::string(64, 'z') + "' +\r\n    '" + std::string(64, 'z') +
                                     "' +\r\n    'zz'"},
        {"a'b", "'a'#39'b'"},
        {std::string("\0", 1), "#0"},
    };
    for (const auto& row : rows) {
        // Wraps each value in a one-property object, so the text differs between rows only in the
        // value.
        const std::string text = CrLfLines({"object TX"}) + "  S = " + row.text + "\r\n" + CrLfLines({"end"});
        const std::string binary = ObjectTextToBinary(text);
        EXPECT_EQ(ObjectBinaryToText(binary), text) << row.text;
        // A length tag is built only for values of at most 255 characters; longer values are
        // searched for by their raw bytes alone.
        const std::string lengthTag = row.value.size() > 255 ? std::string() : Bytes({6, static_cast<int>(row.value.size())});
        EXPECT_NE(binary.find(lengthTag + row.value), std::string::npos) << row.text;
    }
}

TEST(StreamText, ReaderAcceptsLineFeedsAndAnEmptyText)
{
    std::string lf = everyForm;
    // Erases the CR of each CR LF, leaving LF-only text that must give the same binary.
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    EXPECT_EQ(ObjectTextToBinary(lf), ObjectTextToBinary(everyForm));
    // A doubled apostrophe inside quotes reads the same as #39.
    EXPECT_EQ(ObjectTextToBinary("object TX\n  S = 'It''s'\nend"), ObjectTextToBinary("object TX\n  S = 'It'#39's'\nend"));
    // Empty or whitespace-only text gives an empty binary, not an error.
    EXPECT_EQ(ObjectTextToBinary(""), "");
    EXPECT_EQ(ObjectTextToBinary(" \r\n\t"), "");
}

TEST(StreamText, StreamConversionLeavesInputAfterTheObject)
{
    const std::string binary = ObjectTextToBinary(everyForm);
    TStringStream in("junk" + binary + "tail");
    // Conversion starts after the 4 junk bytes. Afterwards the position must sit right after the
    // object, with "tail" still unread.
    in.SetPosition(4);
    TStringStream text;
    ObjectBinaryToText(&in, &text);
    EXPECT_EQ(text.GetDataString(), everyForm);
    EXPECT_EQ(in.GetPosition(), static_cast<Int64>(4 + binary.size()));

    TStringStream source(everyForm);
    TStringStream back;
    // TestStreamFormat tells text from binary by looking at the stream.
    EXPECT_EQ(TestStreamFormat(&source), sofText);
    ObjectTextToBinary(&source, &back);
    EXPECT_EQ(back.GetDataString(), binary);
    back.SetPosition(0);
    EXPECT_EQ(TestStreamFormat(&back), sofBinary);
    // Detecting the format leaves the position where it was.
    EXPECT_EQ(back.GetPosition(), 0);
    EXPECT_EQ(TestStreamFormat("\x07TBitmap"), sofUnknown);
}

// An object A of class TX with one property S of the given value bytes.
std::string Property(const std::string& Value)
{
    // Value must carry its own tag byte. Nothing here checks it, so malformed values reach the
    // reader as given.
    return "TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({1}) + "S" + Value + Bytes({0, 0});
}

std::string DoubleBytes(double Value)
{
    std::string bytes(8, '\0');
    // Copies the double's bytes in host order, as the reader takes them.
    std::memcpy(bytes.data(), &Value, 8);
    return bytes;
}

TEST(StreamText, MalformedBinaryIsRefusedWithAReaderError)
{
    // A small valid binary, from which the cut and re-signed variants below are made.
    const std::string good = ObjectTextToBinary(CrLfLines({"object A: TX", "  S = 'abc'", "  N = 5", "end"}));
    std::string deep = "TPF0";
    // 200 levels, deeper than the reader's nesting limit.
    for (int i = 0; i < 200; ++i)
        deep += "\x02TX" + Bytes({0, 0}); // no name, no properties, children follow
    const struct {
        std::string binary;
        std::string message;
    } rows[] = {
        {"TPF1" + good.substr(4), "Invalid stream format"},
        {good.substr(0, good.size() - 1), "Stream read error"},
        {good.substr(0, 14), "Error reading A.S: Stream read error"},
        {deep, "Objects nested too deeply"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({1}) + "S" + Bytes({12, 0xFF, 0xFF, 0xFF, 0x7F}) + "abc",
         "Error reading A.S: Stream read error"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({1}) + "S" + Bytes({18, 0, 0, 0, 0x40}) + "ab",
         "Error reading A.S: Stream read error"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({1}) + "S" + Bytes({10, 0xFE, 0xFF, 0xFF, 0xFF}),
         "Error reading A.S: Stream read error"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({1}) + "S" + Bytes({99}),
         "Error reading A.S: Invalid property value (value type 99)"},
        // What the text form cannot write is refused, not written as text
        // that reads back as something else.
        {"TPF0" + Bytes({3}) + "T X" + Bytes({1}) + "A" + Bytes({0, 0}), "Identifier expected"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({2}) + "A\x01" + Bytes({0, 0}), "Identifier expected"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({2}) + "A'" + Bytes({0, 0}), "Identifier expected"},
        {"TPF0" + Bytes({2}) + "TX" + Bytes({1}) + "A" + Bytes({3}) + "S T" + Bytes({2, 5, 0, 0}),
         "Error reading A.S T: Identifier expected"},
        {Property(Bytes({7, 3}) + "a b"), "Error reading A.S: Identifier expected"},
        {Property(Bytes({7, 2}) + "a\x02"), "Error reading A.S: Identifier expected"},
        {Property(Bytes({11, 2}) + "a'" + Bytes({0})), "Error reading A.S: Identifier expected"},
        {Property(Bytes({11, 2}) + "a " + Bytes({0})), "Error reading A.S: Identifier expected"},
        {Property(std::string(66, '\x01') + std::string(66, '\0')), "Error reading A.S: Objects nested too deeply"},
        {Property(Bytes({21}) + DoubleBytes(std::numeric_limits<double>::infinity())),
         "Error reading A.S: Invalid property value"},
        {Property(Bytes({21}) + DoubleBytes(std::numeric_limits<double>::quiet_NaN())),
         "Error reading A.S: Invalid property value"},
    };
    for (const auto& row : rows) {
        try {
            // Each row must throw EReadError with exactly its message; returning normally is
            // itself a failure.
            ObjectBinaryToText(row.binary);
            ADD_FAILURE() << row.message;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
    }
}

// A name of Length characters: "N", then C.
std::string LongName(char C, size_t Length)
{
    // Length counts the leading "N", so it must be at least 1. LongName('a', 3) gives "Naa".
    return "N" + std::string(Length - 1, C);
}

std::string NameTooLong(const std::string& What, const std::string& Text, int Limit, int Line)
{
    // Builds the message text the converter gives for a name too long for its length byte,
    // including the limit and the line.
    return What + " '" + Text + "' is too long for the binary form (at most " + std::to_string(Limit) +
           " characters) on line " + std::to_string(Line);
}

TEST(StreamText, MalformedTextIsRefusedWithAParserErrorAndItsLine)
{
    // 100 open brackets: deeper than the text reader's limit, which the 65-level round trip below
    // stays within.
    std::string deep = "object TX\r\n  L = ";
    for (int i = 0; i < 100; ++i)
        deep += "(";
    const struct {
        std::string text;
        std::string message;
    } rows[] = {
        {"thing TX\r\nend", "OBJECT expected on line 1"},
        {"object TX\r\n  S = 'abc\r\nend", "Invalid string constant on line 2"},
        {"object TX\r\n  S = #\r\nend", "Invalid string constant on line 2"},
        {"object TX\r\n  S = #70000\r\nend", "Invalid string constant on line 2"},
        {"object TX\r\n  S 'abc'\r\nend", "'=' expected on line 2"},
        {"object TX\r\n  S = ?\r\nend", "Invalid property value on line 2"},
        {"object TX\r\n  S = {ABC}\r\nend", "Invalid binary value on line 2"},
        {"object TX\r\n  S = {AB\r\n", "Invalid binary value on line 3"},
        {"object TX\r\n  S = 99999999999999999999\r\nend", "'99999999999999999999' is not a valid integer value on line 2"},
        {"object TX\r\n  S = 1.2.3\r\nend", "'1.2.3' is not a valid floating point value on line 2"},
        {"object TX\r\n  S = <\r\n    thing\r\n  >\r\nend", "item expected on line 3"},
        {"object TX\r\n  S = (1\r\n", "')' expected on line 3"},
        {"object TX\r\n  S = 1\r\n", "Identifier expected on line 3"},
        {"object TX\r\n  S = 'a' +\r\n  1\r\nend", "String expected on line 3"},
        {deep, "Objects nested too deeply on line 2"},
        // Values the binary form cannot hold are the converter's own error.
        {"object TX\r\n  C = 99999999999999999999c\r\nend", "Floating point overflow on line 2"},
        {"object TX\r\n  S = 1e39s\r\nend", "Floating point overflow on line 2"},
        {"object TX\r\n  S = -3.5E38s\r\nend", "Floating point overflow on line 2"},
        // A name longer than its length byte holds, named with its line.
        {"object TX\r\n  S = " + LongName('a', 256) + "\r\nend", NameTooLong("Identifier", LongName('a', 256), 255, 2)},
        {"object TX\r\n  S = a." + LongName('a', 255) + "\r\nend", NameTooLong("Identifier", "a." + LongName('a', 255), 255, 2)},
        {"object TX\r\n  S = [a, " + LongName('b', 256) + "]\r\nend", NameTooLong("Set element", LongName('b', 256), 255, 2)},
        {"object TX\r\n  " + LongName('a', 256) + " = 1\r\nend", NameTooLong("Property name", LongName('a', 256), 255, 2)},
        {"object TX\r\n  a." + LongName('a', 254) + " = 1\r\nend", NameTooLong("Property name", "a." + LongName('a', 254), 255, 2)},
        {"object " + LongName('a', 256) + "\r\nend", NameTooLong("Class name", LongName('a', 256), 255, 1)},
        {"object A: " + LongName('a', 256) + "\r\nend", NameTooLong("Class name", LongName('a', 256), 255, 1)},
        {"object " + LongName('a', 256) + ": TX\r\nend", NameTooLong("Object name", LongName('a', 256), 255, 1)},
        {"inherited A: " + LongName('T', 256) + "\r\nend", NameTooLong("Class name", LongName('T', 256), 255, 1)},
        // A record without a prefix starts with the class name's length, and
        // from 240 on that byte reads back as a prefix.
        {"object R333: " + LongName('T', 240) + "\r\nend", NameTooLong("Class name", LongName('T', 240), 239, 1)},
        {"object R333: " + LongName('T', 255) + "\r\nend", NameTooLong("Class name", LongName('T', 255), 239, 1)},
        {"object " + LongName('T', 247) + "\r\nend", NameTooLong("Class name", LongName('T', 247), 239, 1)},
        {"object A: TX\r\n  object B: " + LongName('T', 240) + "\r\n    S = 1\r\n  end\r\nend",
         NameTooLong("Class name", LongName('T', 240), 239, 2)},
        {"object A: TX\r\n  object B:\r\n    " + LongName('T', 250) + "\r\n  end\r\nend",
         NameTooLong("Class name", LongName('T', 250), 239, 3)},
        {"object TX [2147483648]\r\nend", "Invalid property value on line 1"},
        {"object TX\r\n  C = <\r\n    item [-2147483649]\r\n    end>\r\nend", "Invalid property value on line 3"},
        // A NUL byte is malformed input, not the end of the text.
        {std::string("\0object TX\r\nend", 15), "Null character in text on line 1"},
        {std::string("\r\n \0", 4), "Null character in text on line 2"},
        {std::string("object TX\r\n  S = 1\0\r\nend", 24), "Null character in text on line 2"},
    };
    for (const auto& row : rows) {
        try {
            // Each row must throw EParserError with exactly its message, line included.
            ObjectTextToBinary(row.text);
            ADD_FAILURE() << row.message;
        } catch (const EParserError& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
    }
}

// Whatever one direction writes, the other reads back to the same value.
TEST(StreamText, TheTwoDirectionsAgreeAtTheEdges)
{
    std::string nested65 = "object TX\r\n  L = ", closing;
    for (int i = 0; i < 65; ++i) {
        nested65 += "(";
        closing += ")";
    }
    // Exactly 65 levels of brackets, the deepest the text reader accepts.
    nested65 += closing + "\r\nend\r\n";
    // Currency at the limits of a 64-bit integer and the largest single, of either sign, must come
    // back unchanged in both directions.
    const std::string rows[] = {
        CrLfLines({"object TX", "  C = 12345678901234567c", "end"}),
        CrLfLines({"object TX", "  C = -9223372036854775808c", "end"}),
        CrLfLines({"object TX", "  C = 9223372036854775807c", "end"}),
        CrLfLines({"object TX", "  C = 123456789012345c", "end"}),
        // The largest single, as written, rounds to it.
        CrLfLines({"object TX", "  S = 3.40282346638529E38s", "end"}),
        CrLfLines({"object TX", "  S = -3.40282346638529E38s", "end"}),
    };
    for (const std::string& text : rows) {
        const std::string binary = ObjectTextToBinary(text);
        EXPECT_EQ(ObjectBinaryToText(binary), text);
        EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
    }
    // The longest names the binary form holds: a class name below the
    // prefix bytes where the record has no prefix, 255 characters elsewhere.
    const std::string names[] = {
        "object R333: " + LongName('T', 239) + "\r\nend\r\n",
        "object " + LongName('R', 255) + ": " + LongName('T', 239) + "\r\nend\r\n",
        "object A: TX\r\n  object B: " + LongName('T', 239) + "\r\n  end\r\nend\r\n",
        "inherited R333: " + LongName('T', 255) + "\r\nend\r\n",
        "inline R333: " + LongName('T', 240) + "\r\nend\r\n",
        "object R333: " + LongName('T', 255) + " [1]\r\nend\r\n",
        "object A: TX\r\n  inherited B: " + LongName('T', 250) + "\r\n  end\r\nend\r\n",
        "object TX\r\n  " + LongName('P', 255) + " = " + LongName('I', 255) + "\r\n  S = [" + LongName('E', 255) + "]\r\nend\r\n",
    };
    for (const std::string& text : names) {
        const std::string binary = ObjectTextToBinary(text);
        EXPECT_EQ(ObjectBinaryToText(binary), text) << text.size();
        EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary) << text.size();
    }
    // As deep as the text reader goes, and no deeper (see the refusals).
    const std::string deepest = ObjectTextToBinary(nested65);
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(deepest)), deepest);
    // A currency's exact scaled value survives text, 16 digits and more.
    const std::string binary = Property(Bytes({16}) + [] {
        std::string bytes(8, '\0');
        // 19 significant digits, more than a double holds, so the text must carry the scaled
        // integer exactly.
        const long long scaled = 1234567890123456789;
        std::memcpy(bytes.data(), &scaled, 8);
        return bytes;
    }());
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(binary)), binary);
}

// A child position and a collection item's order are carried whatever their
// sign: what one direction writes, the other reads back to the same bytes.
TEST(StreamText, OrderIndexesOfEitherSignConvertBothWays)
{
    // Builds a one-object binary whose position is given as raw tag and value bytes.
    const auto object = [](std::initializer_list<int> Position) {
        return "TPF0" + Bytes({0xF2}) + Bytes(Position) + "\x02TX" + Bytes({0, 0, 0});
    };
    // Builds a binary holding one collection item whose order is given as raw bytes. An empty list
    // means the item has no order.
    const auto collection = [](std::initializer_list<int> Order) {
        return "TPF0\x02TX" + Bytes({0, 1}) + "C" + Bytes({14}) + Bytes(Order) + Bytes({1, 0, 0, 0, 0});
    };
    const auto item = [](const char* Head) {
        return CrLfLines({"object TX", "  C = <", Head, "    end>", "end"});
    };
    const struct {
        std::string text;
        std::string binary;
    } rows[] = {
        {CrLfLines({"object TX [-1]", "end"}), object({2, 0xFF})},
        {CrLfLines({"object TX [0]", "end"}), object({2, 0})},
        {CrLfLines({"object TX [-129]", "end"}), object({3, 0x7F, 0xFF})},
        {CrLfLines({"object TX [-2147483648]", "end"}), object({4, 0, 0, 0, 0x80})},
        {CrLfLines({"object TX [2147483647]", "end"}), object({4, 0xFF, 0xFF, 0xFF, 0x7F})},
        {item("    item [-1]"), collection({2, 0xFF})},
        {item("    item [-40000]"), collection({4, 0xC0, 0x63, 0xFF, 0xFF})},
        {item("    item [0]"), collection({2, 0})},
        {item("    item"), collection({})},
    };
    // Each row is checked in both directions. SCOPED_TRACE labels any failure with the row's text.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ObjectBinaryToText(row.binary), row.text);
        EXPECT_EQ(ObjectTextToBinary(row.text), row.binary);
    }
}

TEST(StreamText, ExtendedFloatsMatchTheX87Format)
{
    // Makes the compiler's own long double the reference for the ten extended bytes.
    static_assert(std::numeric_limits<long double>::digits == 64, "x86-64 long double is the x87 format");
    // Covers both zeros, a subnormal, the smallest normal double, the largest double and infinity.
    const double values[] = {0.0, -0.0, 1.0, -2.5, 0.1, 1e300, -1e-300, 4.9e-324, 2.2250738585072014e-308,
                             std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()};
    for (double v : values) {
        const long double wide = v;
        TExtendedBytes expected{};
        std::memcpy(expected.data(), &wide, expected.size());
        // DoubleToExtended must match the bytes of the compiler's widening conversion exactly.
        EXPECT_EQ(DoubleToExtended(v), expected) << v;
        const double back = ExtendedToDouble(expected);
        // The sign is checked on its own because EXPECT_EQ cannot tell 0.0 from -0.0.
        EXPECT_EQ(std::signbit(back), std::signbit(v));
        EXPECT_EQ(back, v);
    }
    // Only NaN-ness has to survive; the NaN's bits are not compared.
    EXPECT_TRUE(std::isnan(ExtendedToDouble(DoubleToExtended(std::nan("")))));
    const long double precise = 1.0L / 3.0L; // more bits than a double holds: rounds to nearest
    TExtendedBytes bytes{};
    std::memcpy(bytes.data(), &precise, bytes.size());
    // ExtendedToDouble must round exactly as the compiler's cast does.
    EXPECT_EQ(ExtendedToDouble(bytes), static_cast<double>(precise));
}

/*
 * Checks the free functions that store values under ComponentRegistryRoot: how a name is split
 * into key and value, the registry type each Variant type is written as, how a read is steered by
 * the default's type, binary values with their sizes, and string lists. The RegistryTest fixture
 * empties the store and selects the NT platform around every test, and Raw reads back exactly what
 * was stored.
 */
#include "tests/foundation/registry_fixture.h"

#include "platform/classes/string_list.h"

#include <functional>

namespace {

const std::string Root = ComponentRegistryRoot;

using RegistryValues = RegistryTest;

// Splitting happens at the last backslash or colon, and a colon stays with the key ("Drive:" for
// "Drive:Value"). A trailing backslash or an empty name leaves the value part empty, and a name
// with no separator lives directly under Root.
TEST_F(RegistryValues, PathsSplitAtTheLastBackslashOrColon)
{
    const struct {
        std::string Name, Key, Value;
    } Rows[] = {
        {"SearchOptions\\TextToFind", Root + "\\SearchOptions", "TextToFind"},
        {"Plain", Root, "Plain"},
        {"CodeEdit\\Font\\Name", Root + "\\CodeEdit\\Font", "Name"},
        {"EditHistory\\SrchDialogSearText", Root + "\\EditHistory", "SrchDialogSearText"},
        {"Drive:Value", Root + "\\Drive:", "Value"},
        {"Key\\", Root + "\\Key", ""},
        {"", Root, ""},
    };
    for (const auto& R : Rows) {
        std::string Key = "?", Value = "?";
        SplitRegistryPath(R.Name, Key, Value);
        EXPECT_EQ(Key, R.Key) << R.Name;
        EXPECT_EQ(Value, R.Value) << R.Name;
    }
}

// Integer types and Booleans are stored as four-byte REG_DWORDs, with true as 1. Double, Single,
// Date and Currency are stored as eight-byte REG_BINARY. The Single 0.25 is stored with the bytes
// of the double 0.25, and Currency 123456 as its raw 64-bit count, 0x01E240, low byte first.
// Strings, wide ones included, are stored byte for byte as REG_SZ.
TEST_F(RegistryValues, VariantsAreStoredByTypeAndReadBackByTheDefaultsType)
{
    const struct {
        Variant Value;
        DWORD Type;
        std::string Data;
    } Rows[] = {
        {Variant(42), REG_DWORD, Dword(42)},
        {Variant::Smallint(-3), REG_DWORD, Dword(-3)},
        {Variant::Byte(200), REG_DWORD, Dword(200)},
        {Variant(true), REG_DWORD, Dword(1)},
        {Variant(false), REG_DWORD, Dword(0)},
        {Variant(2.5), REG_BINARY, Bytes(2.5)},
        {Variant::Single(0.25f), REG_BINARY, Bytes(0.25)},
        {Variant::Date(45000.5), REG_BINARY, Bytes(45000.5)},
        {Variant(Currency{123456}), REG_BINARY, std::string("\x40\xE2\x01\0\0\0\0\0", 8)},
        {Variant("a=b [c]\r\n\xE9"), REG_SZ, "a=b [c]\r\n\xE9"},
        {Variant::OleStr("wide"), REG_SZ, "wide"},
    };
    Integer Index = 0;
    for (const auto& R : Rows) {
        // Each row writes to its own value name, V0, V1 and so on, so that no row overwrites
        // another's data.
        const std::string Name = "V" + std::to_string(Index++);
        WriteVariantToRegistry("Values\\" + Name, R.Value);
        const TRaw Stored = Raw("Values", Name);
        ASSERT_TRUE(Stored.Exists) << Name;
        EXPECT_EQ(Stored.Type, R.Type) << Name;
        EXPECT_EQ(Stored.Data, R.Data) << Name;

        // Read back with a default of the same type: the stored value wins.
        Variant Back;
        ReadVariantFromRegistry("Values\\" + Name, R.Value, Back);
        // Comparing the string forms lets one comparison cover numbers, dates, currency and text
        // alike.
        EXPECT_EQ(VarToStr(Back), VarToStr(R.Value)) << Name;
    }
}

// The default only chooses how the stored data is read. A Boolean default turns a stored 5 into
// true.
TEST_F(RegistryValues, ReadingTakesTheStoredValueNotTheDefault)
{
    WriteVariantToRegistry("Values\\N", Variant(7));
    WriteVariantToRegistry("Values\\S", Variant("stored"));
    WriteVariantToRegistry("Values\\B", Variant(5));
    Variant V;
    ReadVariantFromRegistry("Values\\N", Variant(1), V);
    EXPECT_EQ(V, Variant(7));
    ReadVariantFromRegistry("Values\\S", Variant("default"), V);
    EXPECT_EQ(V, Variant("stored"));
    // A Boolean default reads the word as "not zero".
    ReadVariantFromRegistry("Values\\B", Variant(false), V);
    EXPECT_EQ(V, Variant(true));
    // Missing value, missing key, empty name: the default.
    for (const char* Name : {"Values\\Missing", "NoKey\\X", ""}) {
        ReadVariantFromRegistry(Name, Variant(3), V);
        EXPECT_EQ(V, Variant(3)) << Name;
    }
}

// Null and Empty variants cannot be written. A Null default on a read raises with the type code in
// the message. Reading a REG_SZ value with an integer or floating default raises an
// ERegistryException that names the value.
TEST_F(RegistryValues, UnsupportedTypesAndWrongRegistryTypesRaise)
{
    WriteVariantToRegistry("Values\\Text", Variant("x"));
    Variant V;
    const struct {
        std::function<void()> Call;
        std::string Expected;
    } Rows[] = {
        {[] { WriteVariantToRegistry("Values\\N", Variant::Null()); },
         "Exception: This type isn't supported by WriteToRegistry"},
        {[] { WriteVariantToRegistry("Values\\E", Variant()); },
         "Exception: This type isn't supported by WriteToRegistry"},
        {[&] { ReadVariantFromRegistry("Values\\Text", Variant::Null(), V); },
         "Exception: This type isn't supported by WriteToRegistry($0001)"},
        {[&] { ReadVariantFromRegistry("Values\\Text", Variant(1), V); },
         "ERegistryException: Invalid data type for 'Text'"},
        {[&] { ReadVariantFromRegistry("Values\\Text", Variant(1.5), V); },
         "ERegistryException: Invalid data type for 'Text'"},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(Raised(R.Call), R.Expected);
    // Nothing of the failed writes reached the store.
    EXPECT_FALSE(Raw("Values", "N").Exists);
    EXPECT_FALSE(Raw("Values", "E").Exists);
}

// GetRegistryDataSize returns -1 when the value or its key is missing, and ReadRegistryBinary then
// returns 0. Otherwise ReadRegistryBinary returns the number of bytes it copied.
TEST_F(RegistryValues, BinaryValuesAndTheirSizes)
{
    char Buffer[8] = {};
    EXPECT_EQ(GetRegistryDataSize("Bin\\Missing"), -1);
    EXPECT_EQ(ReadRegistryBinary("Bin\\Missing", Buffer, 8), 0);
    EXPECT_EQ(GetRegistryDataSize("NoKey\\Missing"), -1);

    WriteRegistryBinary("Bin\\Data", "\0\1\2", 3);
    EXPECT_EQ(GetRegistryDataSize("Bin\\Data"), 3);
    EXPECT_EQ(ReadRegistryBinary("Bin\\Data", Buffer, 8), 3);
    EXPECT_EQ(std::string(Buffer, 3), std::string("\0\1\2", 3));
    EXPECT_EQ(Raw("Bin", "Data").Type, REG_BINARY);
    // A value larger than the buffer is refused, not cut.
    EXPECT_EQ(Raised([&] { ReadRegistryBinary("Bin\\Data", Buffer, 2); }),
              "ERegistryException: Invalid data type for 'Data'");

    // An empty name, or one whose value part is empty, writes nothing.
    const std::string Before = RegStoreDump();
    // An empty value part is caught before anything is written, so the dump stays byte for byte
    // the same.
    WriteRegistryBinary("", "x", 1);
    WriteRegistryBinary("Bin\\", "x", 1);
    WriteVariantToRegistry("", Variant(1));
    EXPECT_EQ(RegStoreDump(), Before);
}

// The list is stored as its text, REG_SZ, with a line break added after the last line. Loading
// replaces the list's previous content ("old") with the stored lines.
TEST_F(RegistryValues, StringListsTravelAsTheirText)
{
    TStringList Lines;
    Lines.SetText("first\r\nsecond=2\r\n\r\nlast");
    SaveStringsToRegistry("EditHistory\\Default", &Lines);
    const TRaw Stored = Raw("EditHistory", "Default");
    EXPECT_EQ(Stored.Type, REG_SZ);
    EXPECT_EQ(Stored.Data, "first\r\nsecond=2\r\n\r\nlast\r\n");

    TStringList Back;
    Back.SetText("old");
    LoadStringsFromRegistry("EditHistory\\Default", &Back);
    EXPECT_EQ(Back.GetText(), Lines.GetText());

    // A missing value keeps the list's text.
    LoadStringsFromRegistry("EditHistory\\Missing", &Back);
    EXPECT_EQ(Back.GetText(), Lines.GetText());
}

} // namespace

/*
 * Drives TRegistry against a fresh store that ScopedRegistry gives each test. Typed values written
 * under HKEY_CURRENT_USER survive a flush and reset of the store, and they read back with key and
 * value names in any case. Wrong-type, missing and failed accesses raise ERegistryException with
 * fixed messages. Key paths open relative to the open key unless they start with a backslash.
 */
#include "platform/classes/exception.h"
#include "platform/classes/registry.h"
#include "tests/support/scoped_state.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const std::string Root = "Software\\Vorstal (Zovud UZA)\\Ruvavid Udevav\\Version 4.11";

// Returns the message of the ERegistryException that Call throws, or a marker no expected message
// equals when nothing is thrown.
template <class F>
std::string RaisedMessage(F&& Call)
{
    try {
        Call();
    } catch (const ERegistryException& E) {
        return E.GetMessage();
    }
    return "<nothing raised>";
}

TEST(TRegistry, TypedValuesRoundTripAndReportTheirType)
{
    const ScopedRegistry Fresh; // an empty registry of the test's own
    {
        // Scoped so this writer is destroyed before the store is flushed and reset.
        TRegistry Reg;
        EXPECT_EQ(Reg.GetRootKey(), HKEY_CURRENT_USER);
        ASSERT_TRUE(Reg.OpenKey(Root + "\\SearchOptions", true));
        Reg.WriteString("TextToFind", "a\r\nb \xE9");
        Reg.WriteInteger("Options", -5);
        Reg.WriteFloat("Ratio", 0.1);
        Reg.WriteDate("When", 45000.5);
        Reg.WriteCurrency("Price", 12345678);
        const unsigned char Bytes[] = {0, 1, 2, 255};
        Reg.WriteBinaryData("Raw", Bytes, sizeof Bytes);
    }
    // The reads below come after a flush and a reset of the store, so they check what the flush
    // kept.
    ASSERT_TRUE(RegStoreFlush());
    RegStoreReset();

    TRegistry Reg;
    // The leading backslash makes the path absolute, and the lowercase key name and uppercase
    // value name show that lookups ignore case.
    ASSERT_TRUE(Reg.OpenKey("\\" + Root + "\\searchoptions", false));
    EXPECT_EQ(Reg.ReadString("TEXTTOFIND"), "a\r\nb \xE9");
    EXPECT_EQ(Reg.ReadInteger("Options"), -5);
    EXPECT_EQ(Reg.ReadFloat("Ratio"), 0.1);
    EXPECT_EQ(Reg.ReadDate("When"), 45000.5);
    EXPECT_EQ(Reg.ReadCurrency("Price"), 12345678);
    unsigned char Back[8] = {};
    EXPECT_EQ(Reg.ReadBinaryData("Raw", Back, sizeof Back), 4);
    EXPECT_EQ(std::memcmp(Back, "\0\1\2\xFF", 4), 0);

    // The string "a\r\nb \xE9" has six characters and reports 7 bytes. The double Ratio is typed
    // rdBinary with 8 bytes. A missing value gives -1 and rdUnknown, and ValueExists follows the
    // size.
    const struct {
        const char* Name;
        Integer Size;
        TRegDataType Type;
    } Rows[] = {
        {"TextToFind", 7, rdString}, {"Options", 4, rdInteger}, {"Ratio", 8, rdBinary},
        {"Raw", 4, rdBinary},        {"Missing", -1, rdUnknown},
    };
    for (const auto& R : Rows) {
        EXPECT_EQ(Reg.GetDataSize(R.Name), R.Size) << R.Name;
        EXPECT_EQ(Reg.GetDataType(R.Name), R.Type) << R.Name;
        EXPECT_EQ(Reg.ValueExists(R.Name), R.Size >= 0) << R.Name;
    }
}

TEST(TRegistry, WrongTypesAndMissingValuesRaiseThePlatformErrors)
{
    const ScopedRegistry Fresh; // an empty registry of the test's own
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey(Root + "\\CodeEdit", true));
    Reg.WriteInteger("Number", 1);
    Reg.WriteString("Text", "x");
    Reg.WriteBinaryData("Long", "0123456789", 10);

    // A missing string reads as empty, while the numeric readers raise for a missing value.
    EXPECT_EQ(Reg.ReadString("Missing"), "");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadString("Number"); }), "Invalid data type for 'Number'");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadInteger("Text"); }), "Invalid data type for 'Text'");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadInteger("Missing"); }), "Failed to get data for 'Missing'");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadFloat("Number"); }), "Invalid data type for 'Number'");
    // The 10-byte binary is refused by ReadFloat as missing data, whereas ReadInteger on it below
    // reports a wrong type.
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadFloat("Long"); }), "Failed to get data for 'Long'");
    // A value of the wrong type is that, whatever its size.
    Reg.WriteString("Words", "longer than any number");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadInteger("Words"); }), "Invalid data type for 'Words'");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadFloat("Words"); }), "Invalid data type for 'Words'");
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadInteger("Long"); }), "Invalid data type for 'Long'");
    char Small[4];
    // A buffer smaller than the value raises rather than truncating, and a missing value copies
    // nothing and returns 0.
    EXPECT_EQ(RaisedMessage([&] { Reg.ReadBinaryData("Long", Small, sizeof Small); }), "Invalid data type for 'Long'");
    EXPECT_EQ(Reg.ReadBinaryData("Missing", Small, sizeof Small), 0);

    // With no key open, or with the open key deleted from the store beneath it, writes fail with
    // the set-data message.
    Reg.CloseKey();
    EXPECT_EQ(RaisedMessage([&] { Reg.WriteInteger("X", 1); }), "Failed to set data for 'X'");
    ASSERT_TRUE(Reg.OpenKey(Root + "\\Gone", true));
    ASSERT_TRUE(RegStoreDeleteKey(Root + "\\Gone"));
    EXPECT_EQ(RaisedMessage([&] { Reg.WriteString("Y", "v"); }), "Failed to set data for 'Y'");
}

TEST(TRegistry, KeysOpenRelativeToTheOpenKeyOrFromTheRoot)
{
    const ScopedRegistry Fresh; // an empty registry of the test's own
    TRegistry Reg;
    // The fresh store has no key yet, so opening without leave to create fails.
    EXPECT_FALSE(Reg.OpenKey(Root, false));
    ASSERT_TRUE(Reg.OpenKey(Root, true));
    // A relative name is joined to the key already open, as GetCurrentPath shows.
    ASSERT_TRUE(Reg.OpenKey("CodeEdit", true));
    EXPECT_EQ(Reg.GetCurrentPath(), Root + "\\CodeEdit");
    ASSERT_TRUE(Reg.OpenKey("Font", true));
    EXPECT_EQ(Reg.GetCurrentPath(), Root + "\\CodeEdit\\Font");
    EXPECT_TRUE(Reg.KeyExists("\\" + Root + "\\CODEEDIT"));
    EXPECT_FALSE(Reg.KeyExists("CodeEdit")) << "relative to ...\\Font";

    ASSERT_TRUE(Reg.OpenKey("\\" + Root, false));
    // Deleting removes the key with its subkeys, and a second delete reports false.
    EXPECT_TRUE(Reg.DeleteKey("CodeEdit"));
    EXPECT_FALSE(Reg.KeyExists("CodeEdit\\Font"));
    EXPECT_FALSE(Reg.DeleteKey("CodeEdit"));

    // Switching the root clears the current path, and under HKEY_LOCAL_MACHINE this store neither
    // creates nor finds Software.
    Reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(Reg.GetCurrentPath(), "");
    EXPECT_FALSE(Reg.OpenKey("Software", true));
    EXPECT_FALSE(Reg.KeyExists("Software"));
}

} // namespace

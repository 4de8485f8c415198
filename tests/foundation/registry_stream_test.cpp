// A memory stream over a registry value, and components kept in one.
#include "tests/foundation/registry_fixture.h"

#include "foundation/registry_stream.h"
#include "platform/classes/component.h"
#include "platform/classes/file_stream.h"
#include "platform/classes/typinfo.h"

namespace {

// A component with two published properties, so that saving has values to write and loading has
// fields to fill.
class TStoredProbe : public TComponent {
    DECLARE_CLASS(TStoredProbe, TComponent)
    DECLARE_PUBLISHED(TStoredProbe)
public:
    using TComponent::TComponent;
    Integer Size = 0;
    std::string Caption;
};

BEGIN_PUBLISHED(TStoredProbe)
    PROPERTY(Size, Size, Size),
    PROPERTY(Caption, Caption, Caption),
END_PUBLISHED

using RegistryStream = RegistryTest;

// Opening a missing value for reading gives an empty stream, and closing it must not create a key
// or value, so the whole store is compared before and after.
TEST_F(RegistryStream, ReadingAMissingValueLeavesTheRegistryAlone)
{
    const std::string Before = RegStoreDump();
    {
        TRegistryStream Stream("Streams\\Missing", fmOpenRead);
        EXPECT_EQ(Stream.GetSize(), 0);
        char Byte = 0;
        EXPECT_EQ(Stream.Read(&Byte, 1), 0);
    }
    EXPECT_EQ(RegStoreDump(), Before);
}

// The stream writes its buffer back when it is destroyed, and only if it changed. A plain read
// leaves the value as it was, while SetSize and an overwrite are saved.
TEST_F(RegistryStream, WritesBackOnlyWhatChanged)
{
    WriteRegistryBinary("Streams\\V", "0123456789", 10);
    {
        TRegistryStream Stream("Streams\\V", fmOpenRead);
        EXPECT_EQ(Stream.GetSize(), 10);
        char Head[4] = {};
        Stream.ReadBuffer(Head, 4);
        EXPECT_EQ(std::string(Head, 4), "0123");
    }
    EXPECT_EQ(Raw("Streams", "V").Data, "0123456789");

    {
        TRegistryStream Stream("Streams\\V", fmOpenRead);
        Stream.SetSize(4);
    }
    EXPECT_EQ(Raw("Streams", "V").Data, "0123");

    {
        TRegistryStream Stream("Streams\\V", fmOpenRead);
        Stream.SetPosition(1);
        // Writing two bytes at position 1 replaces "12" inside "0123" to give "0ab3", leaving the
        // size at 4.
        Stream.WriteBuffer("ab", 2);
        EXPECT_TRUE(Stream.GetModified());
    }
    EXPECT_EQ(Raw("Streams", "V").Data, "0ab3");

    // Create mode empties the value at once.
    TRegistryStream Created("Streams\\V", fmCreate);
    EXPECT_EQ(Raw("Streams", "V").Data, "");
    Created.WriteBuffer("xyz", 3);
    // WriteBack saves at once and clears the modified flag, so the later destruction has nothing
    // left to write.
    Created.WriteBack();
    EXPECT_EQ(Raw("Streams", "V").Data, "xyz");
    EXPECT_FALSE(Created.GetModified());
}

// On the 9x platform a long value is split. The main value holds a header with the total length of
// 10000 and the chunk size of 8192, and the remaining 10000 - 8192 = 1808 bytes go to "Long__1".
// Opening the stream for reading joins the pieces back into 10000 bytes.
TEST_F(RegistryStream, LongValuesGoThroughTheChunks)
{
    SetWin32Platform(VER_PLATFORM_WIN32_WINDOWS);
    const std::string Data(10000, 'q');
    {
        TRegistryStream Stream("Streams\\Long", fmCreate);
        Stream.WriteBuffer(Data.data(), static_cast<Integer>(Data.size()));
    }
    EXPECT_EQ(Raw("Streams", "Long").Data, "__Long RegKey__0000010000 0000008192");
    EXPECT_EQ(Raw("Streams", "Long__1").Data.size(), 1808u);
    TRegistryStream Stream("Streams\\Long", fmOpenRead);
    EXPECT_EQ(Stream.GetSize(), 10000);
}

TEST_F(RegistryStream, ComponentsRoundTripInBothForms)
{
    // Text form starts with the object header followed by the properties, and binary form starts
    // with the "TPF0" signature. The apostrophe in Caption has to survive the text form's quoting.
    for (bool AsText : {true, false}) {
        TStoredProbe Saved(nullptr);
        Saved.Size = 42;
        Saved.Caption = "it's";
        SaveComponentToRegistry("Streams\\Probe", &Saved, AsText);
        const std::string Stored = Raw("Streams", "Probe").Data;
        EXPECT_TRUE(Stored.starts_with(AsText ? "object TStoredProbe\r\n  Size = 42" : "TPF0")) << Stored;

        TStoredProbe Loaded(nullptr);
        LoadComponentFromRegistry("Streams\\Probe", &Loaded, AsText);
        EXPECT_EQ(Loaded.Size, 42) << AsText;
        EXPECT_EQ(Loaded.Caption, "it's") << AsText;
    }
    // Nothing stored: nothing read, nothing written.
    const std::string Before = RegStoreDump();
    TStoredProbe Untouched(nullptr);
    // Loading from a value that does not exist leaves both the component's fields and the store
    // unchanged.
    LoadComponentFromRegistry("Streams\\Nothing", &Untouched, true);
    EXPECT_EQ(Untouched.Size, 0);
    EXPECT_EQ(RegStoreDump(), Before);
}

} // namespace

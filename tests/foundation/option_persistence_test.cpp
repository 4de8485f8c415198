// Whole objects through the registry: what each property kind becomes, the
// round trip, and stored values that cannot be read.
#include "tests/foundation/registry_fixture.h"

#include "foundation/option_persistence.h"
#include "foundation/published_copy.h"
#include "platform/classes/collection.h"
#include "platform/classes/string_list.h"
#include "platform/classes/typinfo.h"

// There are three values, so a stored Shade is 0 to 2; the unreadable-values test stores 3 and -1
// and expects the default back.
enum class TShade : Byte { shLight, shMedium, shDark };
using enum TShade;
PUBLISH_ENUM(TShade, shLight, shMedium, shDark)

namespace {

// Published as Sub, so its fields are saved under the subkey Probe\Sub and not as values of Probe.
class TProbeSub : public TPersistent {
    DECLARE_CLASS(TProbeSub, TPersistent)
    DECLARE_PUBLISHED(TProbeSub)
public:
    Integer Depth = 1;
    std::string Label = "sub";
};

// The items of the Items collection. The whole collection is stored as one REG_BINARY value
// holding the text of a component stream.
class TProbeItem : public TCollectionItem {
    DECLARE_CLASS(TProbeItem, TCollectionItem)
    DECLARE_PUBLISHED(TProbeItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string Name;
    Integer Value = 0;
};

// Has one published property of each kind the saver handles. Hidden is marked Stored(false) and
// Absent is a null object; neither of them reaches the registry.
class TProbeOptions : public TPersistent {
    DECLARE_CLASS(TProbeOptions, TPersistent)
    DECLARE_PUBLISHED(TProbeOptions)
public:
    // Lines and Items get non-empty defaults here, so a load with nothing stored can be seen to
    // keep them.
    TProbeOptions()
    {
        Lines.SetText("default line");
        SetDefaultItems();
    }

    // Clears first, so a repeated call, as in ResetToDefault, still leaves exactly one item,
    // default=1.
    void SetDefaultItems()
    {
        Items.Clear();
        auto* Item = static_cast<TProbeItem*>(Items.Add());
        Item->Name = "default";
        Item->Value = 1;
    }

    Integer Count = 3;
    Cardinal Mask = 10;
    Word Width = 80;
    bool Enabled = false;
    TShade Shade = shLight;
    TSet<TShade> Shades;
    char Letter = 'a';
    double Ratio = 0.5;
    std::string Caption = "caption";
    bool Hidden = true; // not stored
    TStringList Lines;
    // The collection is made with TProbeItem's class, so Add creates TProbeItem objects and the
    // static_casts on its items are valid.
    TCollection Items{TProbeItem::StaticClass()};
    TProbeSub Sub;
    // Stays null; a nil object property writes neither a value nor a subkey.
    TProbeSub* Absent = nullptr;

    // The read-only properties need getters that return mutable pointers from a const object,
    // hence the const_casts; loading fills Lines, Items and Sub through them.
    TStringList* GetLines() const { return const_cast<TStringList*>(&Lines); }
    TCollection* GetItems() const { return const_cast<TCollection*>(&Items); }
    TProbeSub* GetSub() const { return const_cast<TProbeSub*>(&Sub); }
    TProbeSub* GetAbsent() const { return Absent; }

    // Builds "Name=Value;" for each item in order, for example item0=0;item1=10;item2=20; after
    // Change, so that whole collections compare as one string.
    std::string ItemsText() const
    {
        std::string Text;
        for (Integer i = 0; i < Items.GetCount(); ++i) {
            const auto* Item = static_cast<const TProbeItem*>(Items.GetItem(i));
            Text += Item->Name + "=" + std::to_string(Item->Value) + ";";
        }
        return Text;
    }
};

// Its only property is an Int64, a kind the saver refuses.
class TUnsupportedOptions : public TPersistent {
    DECLARE_CLASS(TUnsupportedOptions, TPersistent)
    DECLARE_PUBLISHED(TUnsupportedOptions)
public:
    Int64 Big = 1;
};

// Only the properties listed in these tables are saved or loaded.
BEGIN_PUBLISHED(TProbeSub)
    PROPERTY(Depth, Depth, Depth),
    PROPERTY(Label, Label, Label),
END_PUBLISHED

BEGIN_PUBLISHED(TProbeItem)
    PROPERTY(Name, Name, Name),
    PROPERTY(Value, Value, Value),
END_PUBLISHED

BEGIN_PUBLISHED(TProbeOptions)
    PROPERTY(Count, Count, Count),
    PROPERTY(Mask, Mask, Mask),
    PROPERTY(Width, Width, Width),
    PROPERTY(Enabled, Enabled, Enabled),
    PROPERTY(Shade, Shade, Shade),
    PROPERTY(Shades, Shades, Shades),
    PROPERTY(Letter, Letter, Letter),
    PROPERTY(Ratio, Ratio, Ratio),
    PROPERTY(Caption, Caption, Caption),
    PROPERTY(Hidden, Hidden, Hidden).Stored(false),
    PROPERTY_READONLY(Lines, GetLines),
    PROPERTY_READONLY(Items, GetItems),
    PROPERTY_READONLY(Sub, GetSub),
    PROPERTY_READONLY(Absent, GetAbsent),
END_PUBLISHED

BEGIN_PUBLISHED(TUnsupportedOptions)
    PROPERTY(Big, Big, Big),
END_PUBLISHED

// Every stored property away from its default.
void Change(TProbeOptions& O)
{
    O.Count = -12;
    // The top bit is set; the value is stored as the DWORD with the same bits as the Integer cast
    // of 0xFFFFFFF0.
    O.Mask = 0xFFFFFFF0u;
    // 65535 is the largest Word; 70000 does not fit, which the unreadable-values test uses.
    O.Width = 65535;
    O.Enabled = true;
    O.Shade = shDark;
    // shLight and shDark are ordinals 0 and 2, so the set's bits are 1 + 4 = 5, the DWORD that is
    // saved.
    O.Shades = TSet<TShade>{shLight, shDark};
    // This char is negative where char is signed, yet it is saved as the DWORD 0xE9.
    O.Letter = '\xE9';
    O.Ratio = -2.25;
    // Quotes, an equals sign, brackets and a line break must all come back unchanged from a REG_SZ
    // value.
    O.Caption = "a \"quoted\" = [text]\r\nline two";
    O.Hidden = false;
    // GetText adds a trailing line break, so what is saved and read back is "one\r\ntwo\r\n".
    O.Lines.SetText("one\r\ntwo");
    O.Items.Clear();
    for (Integer i = 0; i < 3; ++i) {
        auto* Item = static_cast<TProbeItem*>(O.Items.Add());
        Item->Name = "item" + std::to_string(i);
        Item->Value = i * 10;
    }
    O.Sub.Depth = 7;
    O.Sub.Label = "deep";
}

// Checks every stored property that Change sets; Hidden is left out because it is not stored.
void ExpectChanged(const TProbeOptions& O)
{
    EXPECT_EQ(O.Count, -12);
    EXPECT_EQ(O.Mask, 0xFFFFFFF0u);
    EXPECT_EQ(O.Width, 65535);
    EXPECT_TRUE(O.Enabled);
    EXPECT_EQ(O.Shade, shDark);
    EXPECT_EQ(O.Shades, (TSet<TShade>{shLight, shDark}));
    EXPECT_EQ(O.Letter, '\xE9');
    EXPECT_EQ(O.Ratio, -2.25);
    EXPECT_EQ(O.Caption, "a \"quoted\" = [text]\r\nline two");
    EXPECT_EQ(O.Lines.GetText(), "one\r\ntwo\r\n");
    EXPECT_EQ(O.ItemsText(), "item0=0;item1=10;item2=20;");
    EXPECT_EQ(O.Sub.Depth, 7);
    EXPECT_EQ(O.Sub.Label, "deep");
}

// Builds what a load should give when the value Key\Name is unreadable: Change's values with just
// that one property put back to a fresh object's default. The subkey and the non-ordinal kinds are
// handled by name; any other name is an ordinal property, copied with GetOrdProp and SetOrdProp.
void ResetToDefault(TProbeOptions& Options, const std::string& Key, const std::string& Name)
{
    const TProbeOptions Defaults;
    // Depth is the only subkey value in the table, so only Depth is reset for that key.
    if (Key == "Probe\\Sub")
        Options.Sub.Depth = Defaults.Sub.Depth;
    else if (Name == "Lines")
        Options.Lines.SetText(Defaults.Lines.GetText());
    else if (Name == "Items")
        Options.SetDefaultItems();
    else if (Name == "Ratio")
        Options.Ratio = Defaults.Ratio;
    else if (Name == "Caption")
        Options.Caption = Defaults.Caption;
    else
        SetOrdProp(&Options, GetPropInfo(&Options, Name), GetOrdProp(&Defaults, GetPropInfo(&Defaults, Name)));
}

// Turns a property of any kind into text through a Variant, so that a single EXPECT_EQ can compare
// properties of different kinds.
std::string PropText(const TProbeOptions& Options, const TPropInfo* Prop)
{
    Variant V;
    GetPropertyAsVariant(const_cast<TProbeOptions*>(&Options), Prop, V);
    return VarToStr(V);
}

using OptionPersistence = RegistryTest;

TEST_F(OptionPersistence, EachKindBecomesItsValueOrSubKey)
{
    TProbeOptions Options;
    Change(Options);
    // Each row below gives the key, the value name, the registry type and the raw data expected.
    SaveOptionsToRegistry(&Options, "Probe");

    // Ordinals of each size, bool, enum, set and char become REG_DWORD. The double becomes
    // REG_BINARY holding its bytes, strings and string lists become REG_SZ, and the subobject's
    // fields go under Probe\Sub.
    const struct {
        const char* Key;
        const char* Name;
        DWORD Type;
        std::string Data;
    } Rows[] = {
        {"Probe", "Count", REG_DWORD, Dword(-12)},
        {"Probe", "Mask", REG_DWORD, Dword(static_cast<Integer>(0xFFFFFFF0u))},
        {"Probe", "Width", REG_DWORD, Dword(65535)},
        {"Probe", "Enabled", REG_DWORD, Dword(1)},
        {"Probe", "Shade", REG_DWORD, Dword(2)},
        {"Probe", "Shades", REG_DWORD, Dword(5)},
        {"Probe", "Letter", REG_DWORD, Dword(0xE9)},
        {"Probe", "Ratio", REG_BINARY, Bytes(-2.25)},
        {"Probe", "Caption", REG_SZ, "a \"quoted\" = [text]\r\nline two"},
        {"Probe", "Lines", REG_SZ, "one\r\ntwo\r\n"},
        {"Probe\\Sub", "Depth", REG_DWORD, Dword(7)},
        {"Probe\\Sub", "Label", REG_SZ, "deep"},
    };
    for (const auto& R : Rows) {
        const TRaw Stored = Raw(R.Key, R.Name);
        // ASSERT stops at the first missing value, because its type and data cannot be compared.
        ASSERT_TRUE(Stored.Exists) << R.Name;
        EXPECT_EQ(Stored.Type, R.Type) << R.Name;
        EXPECT_EQ(Stored.Data, R.Data) << R.Name;
    }
    // The collection is its component stream in text form, inside a holder.
    const TRaw Items = Raw("Probe", "Items");
    // The start of the text shows the holder's property P holding the collection's items in order.
    EXPECT_EQ(Items.Type, REG_BINARY);
    EXPECT_TRUE(Items.Data.starts_with("object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'item0'"))
        << Items.Data;
    // Not stored, nil: nothing.
    EXPECT_FALSE(Raw("Probe", "Hidden").Exists);
    // A nil object property leaves no value and creates no subkey.
    EXPECT_FALSE(Raw("Probe", "Absent").Exists);
    EXPECT_FALSE(RegStoreKeyExists(std::string(ComponentRegistryRoot) + "\\Probe\\Absent"));
    // A trailing backslash on the key changes nothing.
    const std::string Before = RegStoreDump();
    SaveOptionsToRegistry(&Options, "Probe\\");
    EXPECT_EQ(RegStoreDump(), Before);
}

TEST_F(OptionPersistence, SavedObjectsLoadBack)
{
    TProbeOptions Saved;
    Change(Saved);
    SaveOptionsToRegistry(&Saved, "Probe");

    TProbeOptions Loaded;
    // Every value written above is read back into a default-constructed object.
    LoadOptionsFromRegistry(&Loaded, "Probe");
    ExpectChanged(Loaded);
    // Hidden was not saved, so it keeps its constructor value true even though Change set it to
    // false.
    EXPECT_TRUE(Loaded.Hidden);

    // Nothing stored: every property keeps its value.
    TProbeOptions Untouched;
    // A key with no values raises no error.
    LoadOptionsFromRegistry(&Untouched, "Elsewhere");
    EXPECT_EQ(Untouched.Count, 3);
    EXPECT_EQ(Untouched.Lines.GetText(), "default line\r\n");
    EXPECT_EQ(Untouched.ItemsText(), "default=1;");
}

// A stored value that does not fit its property leaves that property at
// its default, and every other property still loads.
TEST_F(OptionPersistence, UnreadableValuesKeepTheirDefaults)
{
    // Each row overwrites one good value with one that does not fit. The misfits are a wrong
    // registry type, an ordinal outside its range (Shade 3 or -1, Width 70000, Letter 256, Enabled
    // 5, set value 8 with a bit outside the three shades), a binary value of the wrong size for a
    // double, or a collection stream that does not parse or has an unknown property.
    const struct {
        const char* Key;
        const char* Name;
        DWORD Type;
        std::string Data;
    } Rows[] = {
        {"Probe", "Count", REG_SZ, "12"},
        {"Probe", "Count", REG_BINARY, Dword(12)},
        {"Probe", "Shade", REG_DWORD, Dword(3)},
        {"Probe", "Shade", REG_DWORD, Dword(-1)},
        {"Probe", "Shades", REG_DWORD, Dword(8)},
        {"Probe", "Enabled", REG_DWORD, Dword(5)},
        {"Probe", "Width", REG_DWORD, Dword(70000)},
        {"Probe", "Letter", REG_DWORD, Dword(256)},
        {"Probe", "Ratio", REG_BINARY, Dword(1)},
        {"Probe", "Ratio", REG_DWORD, Dword(1)},
        {"Probe", "Caption", REG_DWORD, Dword(1)},
        {"Probe", "Lines", REG_BINARY, "x"},
        {"Probe", "Items", REG_BINARY, "not a component stream"},
        {"Probe", "Items", REG_BINARY, "object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'half'\r\n    end\r\n    item\r\n      Nope = 1\r\n    end>\r\nend\r\n"},
        {"Probe", "Items", REG_SZ, "object TPersHolder\r\nend\r\n"},
        {"Probe\\Sub", "Depth", REG_SZ, "7"},
    };
    // Each row starts from an empty store and a full good save, so the overwritten value is the
    // only difference.
    for (const auto& R : Rows) {
        const std::string Case = std::string(R.Key) + "\\" + R.Name + " " + R.Data;
        Clear();
        TProbeOptions Good;
        Change(Good);
        SaveOptionsToRegistry(&Good, "Probe");
        Put(R.Key, R.Name, R.Type, R.Data);

        TProbeOptions Loaded;
        // Loading must not raise for any row.
        EXPECT_NO_THROW(LoadOptionsFromRegistry(&Loaded, "Probe")) << Case;

        // The broken property has its default, the others the saved values.
        TProbeOptions Expected;
        // Expected is the changed object with only the broken property reset.
        Change(Expected);
        ResetToDefault(Expected, R.Key, R.Name);
        // Every stored property that is not a class is compared through its text; IsStoredProp
        // skips Hidden, and the class properties Lines, Items and Sub are compared by content
        // below.
        for (const TPropInfo* Prop : GetPropList(TProbeOptions::StaticClass(), tkProperties - TTypeKinds{tkClass}))
            if (IsStoredProp(&Expected, Prop)) {
                EXPECT_EQ(PropText(Loaded, Prop), PropText(Expected, Prop)) << Case << ": " << Prop->Name;
            }
        EXPECT_EQ(Loaded.Lines.GetText(), Expected.Lines.GetText()) << Case;
        EXPECT_EQ(Loaded.ItemsText(), Expected.ItemsText()) << Case;
        EXPECT_EQ(Loaded.Sub.Depth, Expected.Sub.Depth) << Case;
        // No row breaks Label, so it must load "deep" every time, even when Depth in the same
        // subkey is unreadable.
        EXPECT_EQ(Loaded.Sub.Label, "deep") << Case;
    }
}

TEST_F(OptionPersistence, KindsAVariantCannotCarryAreRefusedOnSaving)
{
    TUnsupportedOptions Options;
    // An Int64 property makes the save raise with this message.
    EXPECT_EQ(Raised([&] { SaveOptionsToRegistry(&Options, "Unsupported"); }),
              "Exception: This type isn't supported by WriteToRegistry");
    // Loading passes over them.
    Put("Unsupported", "Big", REG_DWORD, Dword(5));
    // Loading raises nothing even with a DWORD stored under the Int64 property's name, and Big
    // keeps its value of 1.
    EXPECT_NO_THROW(LoadOptionsFromRegistry(&Options, "Unsupported"));
    EXPECT_EQ(Options.Big, 1);
}

} // namespace

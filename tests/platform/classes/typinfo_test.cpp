/*
 * Tests the type-information layer. PUBLISH_ENUM and the BEGIN_PUBLISHED blocks register an enum
 * and the published properties of TBase and TDerived. The tests look these up by name, list and
 * sort them, and read and write them through the typed Get/Set*Prop calls. TDerived has one
 * property per type kind, a read-only one, a stored predicate, and a redeclaration of the
 * inherited Hidden with another default and Stored(false). The accessors throw EPropertyError for
 * a wrong kind, a read-only property, an object of the wrong class or an instance lacking the
 * property.
 */
#include "platform/classes/event.h"
#include "platform/classes/exception.h"
#include "platform/classes/persistent.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/variant.h"

#include <gtest/gtest.h>

enum TShade { shLight, shMedium, shDark };
PUBLISH_ENUM(TShade, shLight, shMedium, shDark)

namespace {

using TMarks = TSet<TShade>;

class TBase : public TPersistent {
    DECLARE_CLASS(TBase, TPersistent)
    DECLARE_PUBLISHED(TBase)
public:
    Integer GetWidth() const { return width; }
    void SetWidth(Integer V) { width = V; }
    bool Hidden = false;
    std::string Caption;

private:
    // This field is private, so the Width property goes through GetWidth and SetWidth rather than
    // a field.
    Integer width = 0;
};

class TDerived : public TBase {
    DECLARE_CLASS(TDerived, TBase)
    DECLARE_PUBLISHED(TDerived)
public:
    TShade Shade = shLight;
    TMarks Marks;
    double Ratio = 0;
    float Scale = 0;
    Currency Price;
    char Letter = 'a';
    Int64 Big = 0;
    Variant Tag;
    TBase* Link = nullptr;
    TNotifyEvent OnPing;
    // Predicate for Ratio's stored flag: it is true only when Ratio exceeds 1.
    bool IsRatioStored() const { return Ratio > 1; }
    std::string GetTitle() const { return "title"; }
    // Shadows TBase::Hidden, so a TDerived object has two separate Hidden fields.
    bool Hidden = true; // redeclared below with another default
};

} // namespace


// PROPERTY takes the published name, then the getter and the setter, each a field or a method,
// while Default and Stored add streaming data. Published names need not match the member, as
// caption and Caption show.
BEGIN_PUBLISHED(TBase)
    PROPERTY(Width, GetWidth, SetWidth).Default(0),
    PROPERTY(Hidden, Hidden, Hidden).Default(false),
    PROPERTY(caption, Caption, Caption),
END_PUBLISHED

BEGIN_PUBLISHED(TDerived)
    PROPERTY(Shade, Shade, Shade).Default(shMedium),
    PROPERTY(Marks, Marks, Marks),
    PROPERTY(Ratio, Ratio, Ratio).StoredWhen<&TDerived::IsRatioStored>(),
    PROPERTY(Scale, Scale, Scale),
    PROPERTY(Price, Price, Price),
    PROPERTY(Letter, Letter, Letter),
    PROPERTY(Big, Big, Big),
    PROPERTY(Tag, Tag, Tag),
    PROPERTY(Link, Link, Link),
    PROPERTY(OnPing, OnPing, OnPing),
    PROPERTY_READONLY(Title, GetTitle),
    PROPERTY(Hidden, Hidden, Hidden).Default(true).Stored(false),
END_PUBLISHED

namespace {

// Target for TNotifyEvent::Bind; it counts how often the event fires.
struct TPingListener {
    int calls = 0;
    void Ping(TObject*) { ++calls; }
};

std::vector<std::string> Names(const TPropList& list)
{
    std::vector<std::string> names;
    for (const TPropInfo* p : list)
        names.push_back(p->Name);
    return names;
}

} // namespace

TEST(TypInfo, ListsAncestorsFirstInDeclarationOrderWithRedeclarationsInPlace)
{
    const TPropList all = GetPropInfos(TDerived::StaticClass());
    // Hidden stays in its inherited second slot instead of appearing again among TDerived's, so 3
    // + 12 declarations give 14 names.
    EXPECT_EQ(Names(all), (std::vector<std::string>{"Width", "Hidden", "caption", "Shade", "Marks", "Ratio",
                                                    "Scale", "Price", "Letter", "Big", "Tag", "Link", "OnPing",
                                                    "Title"}));
    EXPECT_EQ(all[1]->Default, 1); // the descendant's redeclaration
    EXPECT_EQ(all[1]->Owner, TDerived::StaticClass());
    EXPECT_TRUE(GetPropInfos(TPersistent::StaticClass()).empty());
    EXPECT_EQ(GetPropInfos(TBase::StaticClass()).size(), 3u);
}

TEST(TypInfo, SortsByNameIgnoringCaseAndFiltersKinds)
{
    // Sorting ignores case, so "caption" comes before "Hidden".
    EXPECT_EQ(Names(GetPropList(TBase::StaticClass())), (std::vector<std::string>{"caption", "Hidden", "Width"}));
    // tkOrdinal takes integers, enumerations including the Boolean, chars and sets, but not Int64.
    EXPECT_EQ(Names(GetPropList(TDerived::StaticClass(), tkOrdinal)),
              (std::vector<std::string>{"Hidden", "Letter", "Marks", "Shade", "Width"}));
    EXPECT_EQ(Names(GetPropList(TDerived::StaticClass(), {tkMethod, tkClass}, false)),
              (std::vector<std::string>{"Link", "OnPing"}));
}

TEST(TypInfo, KindsFollowTheGetterType)
{
    const struct {
        const char* name;
        TTypeKind kind;
        const char* type;
    } rows[] = {
        {"Width", tkInteger, "Integer"}, {"Hidden", tkEnumeration, "Boolean"}, {"caption", tkLString, "string"},
        {"Shade", tkEnumeration, "TShade"}, {"Marks", tkSet, "set of TShade"}, {"Ratio", tkFloat, "Double"},
        {"Scale", tkFloat, "Single"}, {"Price", tkFloat, "Currency"}, {"Letter", tkChar, "Char"},
        {"Big", tkInt64, "Int64"}, {"Tag", tkVariant, "Variant"}, {"Link", tkClass, "TBase"},
        {"OnPing", tkMethod, "TMethod"},
    };
    for (const auto& row : rows) {
        const TPropInfo* p = GetPropInfo(TDerived::StaticClass(), row.name);
        ASSERT_NE(p, nullptr) << row.name;
        EXPECT_EQ(p->PropType->Kind, row.kind) << row.name;
        EXPECT_EQ(p->PropType->Name, row.type) << row.name;
    }
    const TTypeInfo* marks = GetPropInfo(TDerived::StaticClass(), "Marks")->PropType;
    EXPECT_EQ(marks->CompType, TypeInfoOf<TShade>::Get());
    EXPECT_EQ(GetEnumName(TypeInfoOf<TShade>::Get(), 2), "shDark");
    // An ordinal with no name gives an empty string. GetEnumValue ignores case and returns -1 when
    // nothing matches.
    EXPECT_EQ(GetEnumName(TypeInfoOf<TShade>::Get(), 3), "");
    EXPECT_EQ(GetEnumValue(TypeInfoOf<TShade>::Get(), "SHMEDIUM"), 1);
    EXPECT_EQ(GetEnumValue(TypeInfoOf<bool>::Get(), "maybe"), -1);
    EXPECT_EQ(GetPropInfo(TDerived::StaticClass(), "ratio")->Name, "Ratio");
    EXPECT_EQ(GetPropInfo(TDerived::StaticClass(), "Nothing"), nullptr);
}

TEST(TypInfo, GetsAndSetsEveryKind)
{
    TDerived d;
    TBase other;
    auto prop = [&](const char* name) { return GetPropInfo(&d, name); };
    SetOrdProp(&d, prop("Width"), 42);
    SetOrdProp(&d, prop("Shade"), shDark);
    // The value 5 sets bits 0 and 2, that is, shLight and shDark.
    SetOrdProp(&d, prop("Marks"), 5);
    SetOrdProp(&d, prop("Letter"), 0xE9);
    SetOrdProp(&d, prop("Big"), Int64(1) << 40);
    SetFloatProp(&d, prop("Ratio"), 2.5);
    SetFloatProp(&d, prop("Price"), 1.23456);
    SetStrProp(&d, prop("Caption"), "hello");
    SetVariantProp(&d, prop("Tag"), Variant(7));
    SetObjectProp(&d, prop("Link"), &other);
    EXPECT_EQ(d.GetWidth(), 42);
    EXPECT_EQ(d.Shade, shDark);
    EXPECT_EQ(d.Marks.Bits(), 5u);
    EXPECT_EQ(d.Letter, '\xE9');
    // The char reads back as 0xE9, not as a negative signed value.
    EXPECT_EQ(GetOrdProp(&d, prop("Letter")), 0xE9);
    EXPECT_EQ(d.Big, Int64(1) << 40);
    EXPECT_EQ(d.Ratio, 2.5);
    // Currency keeps four decimals as a scaled integer. So 1.23456 is stored as 12346 and reads
    // back as 1.2346.
    EXPECT_EQ(d.Price.Scaled, 12346);
    EXPECT_EQ(GetFloatProp(&d, prop("Price")), 1.2346);
    EXPECT_EQ(d.Caption, "hello");
    EXPECT_EQ(GetVariantProp(&d, prop("Tag")).VarType(), varInteger);
    EXPECT_EQ(GetObjectProp(&d, prop("Link")), &other);
    EXPECT_EQ(GetStrProp(&d, prop("Title")), "title");
}

TEST(TypInfo, MethodPropertiesCarryTheirEventType)
{
    TPingListener listener;
    TDerived a, b;
    a.OnPing = TNotifyEvent::Bind<&TPingListener::Ping>(&listener);
    const TPropInfo* ping = GetPropInfo(&a, "OnPing");
    SetMethodProp(&b, ping, GetMethodProp(&a, ping));
    EXPECT_EQ(b.OnPing, a.OnPing);
    b.OnPing(nullptr);
    EXPECT_EQ(listener.calls, 1);
    TMethod foreign = GetMethodProp(&a, ping);
    // The TMethod carries its event type, and SetMethodProp throws when that type does not match
    // the property's.
    foreign.Type = TypeInfoOf<bool>::Get();
    EXPECT_THROW(SetMethodProp(&b, ping, foreign), EPropertyError);
}

TEST(TypInfo, RefusesWrongKindsReadOnlyPropertiesAndForeignObjects)
{
    TDerived d;
    TPersistent stranger;
    // The refusals, in order: a float read of an integer property, a write to the getter-only
    // Title, an object for Link that is not a TBase, and a TDerived property used on a plain
    // TPersistent.
    EXPECT_THROW(GetFloatProp(&d, GetPropInfo(&d, "Width")), EPropertyError);
    EXPECT_THROW(SetStrProp(&d, GetPropInfo(&d, "Title"), "x"), EPropertyError);
    EXPECT_THROW(SetObjectProp(&d, GetPropInfo(&d, "Link"), &stranger), EPropertyError);
    EXPECT_THROW(GetOrdProp(&stranger, GetPropInfo(&d, "Shade")), EPropertyError);
    SetObjectProp(&d, GetPropInfo(&d, "Link"), nullptr);
    EXPECT_EQ(d.Link, nullptr);
}

TEST(TypInfo, StoredIsConstantOrPredicate)
{
    TDerived d;
    // Width has no stored rule, so it is stored. The redeclared Hidden is Stored(false). Ratio
    // follows IsRatioStored: false at 0 and true at 3.
    EXPECT_TRUE(IsStoredProp(&d, GetPropInfo(&d, "Width")));
    EXPECT_FALSE(IsStoredProp(&d, GetPropInfo(&d, "Hidden")));
    EXPECT_FALSE(IsStoredProp(&d, GetPropInfo(&d, "Ratio")));
    d.Ratio = 3;
    EXPECT_TRUE(IsStoredProp(&d, GetPropInfo(&d, "Ratio")));
    EXPECT_EQ(GetPropInfo(&d, "Shade")->Default, shMedium);
    EXPECT_EQ(GetPropInfo(&d, "Marks")->Default, NoDefault);
}

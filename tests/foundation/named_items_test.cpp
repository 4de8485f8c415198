/*
 * Tests named-item collections and related helpers. A collection can be saved as text, as binary
 * or as nothing, chosen by format number, and either saved form loads back. A load from an empty
 * or broken stream keeps the old items. Names are looked up ignoring case, and a freed owner is
 * forgotten. Further tests copy published properties, convert them to and from variants, and
 * signal once when a plain object is freed. TTestTemplate and TTestStyle share only the published
 * Name property, which the copy tests rely on.
 */
#include "foundation/component_streaming.h"
#include "foundation/free_notifier.h"
#include "foundation/named_items.h"
#include "foundation/published_copy.h"
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/typinfo.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class TTestTemplate : public TDCNamedItem {
    DECLARE_CLASS(TTestTemplate, TDCNamedItem)
    DECLARE_PUBLISHED(TTestTemplate)
public:
    using TDCNamedItem::TDCNamedItem;
    std::string Code;
    bool Enabled = false;
};

// Name goes through accessor methods, while Code and Enabled map straight to fields; Enabled has a
// default of false.
BEGIN_PUBLISHED(TTestTemplate)
    PROPERTY(Name, GetName, SetName),
    PROPERTY(Code, Code, Code),
    PROPERTY(Enabled, Enabled, Enabled).Default(false),
END_PUBLISHED

class TTestStyle : public TDCNamedItem {
    DECLARE_CLASS(TTestStyle, TDCNamedItem)
    DECLARE_PUBLISHED(TTestStyle)
public:
    using TDCNamedItem::TDCNamedItem;
    Integer Size = 0;
};

BEGIN_PUBLISHED(TTestStyle)
    PROPERTY(Name, GetName, SetName),
    PROPERTY(Size, Size, Size).Default(0),
END_PUBLISHED

// Saved in text form by default, as code templates are.
class TTestTemplates : public TDCNamedItems {
    DECLARE_CLASS(TTestTemplates, TDCNamedItems)
public:
    explicit TTestTemplates(TComponent* AOwner = nullptr) : TDCNamedItems(AOwner, TTestTemplate::StaticClass()) {}
    // Format 1 is the text form, as the file written by SaveToFile shows; format 0 gives binary
    // and format 2 writes nothing.
    Byte GetDefaultFormat() const override { return 1; }
    TTestTemplate* Add(const std::string& Name, const std::string& Code)
    {
        auto* item = static_cast<TTestTemplate*>(TCollection::Add());
        item->SetName(Name);
        item->Code = Code;
        return item;
    }
    // The cast relies on the item class passed to the base constructor.
    TTestTemplate* At(Integer I) const { return static_cast<TTestTemplate*>(GetItem(I)); }
};

std::string TempPath(const std::string& Name)
{
    // Test files go in the directory named by the TMPDIR environment variable.
    return (std::filesystem::path(std::getenv("TMPDIR")) / Name).string();
}

} // namespace

TEST(NamedItems, TextFileRoundTripAndBinaryToo)
{
    TTestTemplates saved;
    saved.Add("Begin", "begin\r\nend;");
    saved.Add("If", "if 'x' then");
    saved.SaveToFile(TempPath("t.dci"));
    const std::string text = ReadFile(TempPath("t.dci"));
    // rfind starting at 0 matches only at the front, so this checks the file's prefix: a
    // TPersHolder object whose P list opens with the first item.
    EXPECT_EQ(text.rfind("object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'Begin'\r\n", 0), 0u) << text;
    TTestTemplates loaded;
    loaded.LoadFromFile(TempPath("t.dci"));
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.At(0)->Code, "begin\r\nend;");
    EXPECT_EQ(loaded.At(1)->GetName(), "If");

    saved.SaveToFileFormat(TempPath("t.bin"), 0);
    EXPECT_EQ(ReadFile(TempPath("t.bin")).substr(0, 4), "TPF0");
    TTestTemplates fromBinary;
    // LoadFromFile takes no format argument, yet it reads this binary file as well as the text
    // one.
    fromBinary.LoadFromFile(TempPath("t.bin"));
    EXPECT_EQ(fromBinary.At(1)->Code, "if 'x' then");

    TMemoryStream nothing;
    saved.SaveToStreamFormat(&nothing, 2);
    // Format 2 writes no bytes at all.
    EXPECT_EQ(nothing.GetSize(), 0);
}

TEST(NamedItems, EmptyStreamsAndBrokenStreams)
{
    TTestTemplates items;
    items.Add("Keep", "x");
    TStringStream empty("");
    // An empty stream loads nothing, so the one item stays.
    items.LoadFromStream(&empty);
    EXPECT_EQ(items.GetCount(), 1);

    TStringStream broken("object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'New'\r\n      Code = 5 +\r\n");
    // The stream ends in the middle of a value, and the load throws while leaving the earlier item
    // in place, not a partial load.
    EXPECT_ANY_THROW(items.LoadFromStream(&broken));
    ASSERT_EQ(items.GetCount(), 1);
    EXPECT_EQ(items.At(0)->GetName(), "Keep");

    TStringStream none("object TPersHolder\r\n  P = <>\r\nend\r\n");
    // An explicitly empty list does replace the items, leaving none.
    items.LoadFromStream(&none);
    EXPECT_EQ(items.GetCount(), 0);
}

TEST(NamedItems, IndexOfNameIgnoresCaseAndFindsTheFirst)
{
    TTestTemplates items;
    items.Add("Begin", "1");
    items.Add("begin", "2");
    // Both items match BEGIN, and the lower index is returned.
    EXPECT_EQ(items.IndexOfName("BEGIN"), 0);
    EXPECT_EQ(items.IndexOfName("end"), -1);
    EXPECT_EQ(items.At(0)->GetDisplayName(), "Begin");
    items.At(0)->SetDisplayName("");
    // With the name cleared, the display name falls back to the class name.
    EXPECT_EQ(items.At(0)->GetDisplayName(), "TTestTemplate");
}

TEST(NamedItems, OwnerFreedFirstIsForgotten)
{
    auto* owner = new TComponent(nullptr);
    auto items = std::make_unique<TTestTemplates>(owner);
    EXPECT_EQ(items->GetOwnerComponent(), owner);
    delete owner;
    // Deleting the owner clears the collection's reference to it.
    EXPECT_EQ(items->GetOwnerComponent(), nullptr);
    items.reset();
    // Once the last collection is gone, the shared notifier storage is released as well.
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
}

TEST(PublishedCopy, CopiesSharedPropertiesOnly)
{
    TTestTemplates templates;
    TTestTemplate* t = templates.Add("Tpl", "code");
    // Copying an item onto itself leaves its values as they were.
    CopyPublishedProperties(t, t);
    EXPECT_EQ(t->Code, "code");
    TCollection styles(TTestStyle::StaticClass());
    auto* style = static_cast<TTestStyle*>(styles.Add());
    style->SetName("Comment");
    style->Size = 9;
    // Assign copies the Name that both classes publish; it leaves Code, which the style lacks,
    // unchanged.
    t->Assign(style);
    EXPECT_EQ(t->GetName(), "Comment");
    EXPECT_EQ(t->Code, "code");
    CopyPublishedPropertiesByName(style, t, "Size,Name");
    EXPECT_EQ(t->GetName(), "Comment");
}

TEST(PublishedCopy, VariantsInAndOut)
{
    TTestTemplates templates;
    TTestTemplate* t = templates.Add("Tpl", "code");
    const TPropInfo* enabled = GetPropInfo(t, "Enabled");
    // The string "1" converts to true, while "yes" fails with EConvertError.
    SetPropertyFromVariant(t, enabled, Variant(std::string("1")));
    EXPECT_TRUE(t->Enabled);
    EXPECT_THROW(SetPropertyFromVariant(t, enabled, Variant(std::string("yes"))), EConvertError);
    SetPropertyFromVariant(t, enabled, Variant(false));
    EXPECT_FALSE(t->Enabled);
    Variant v;
    GetPropertyAsVariant(t, GetPropInfo(t, "Code"), v);
    EXPECT_EQ(v.AsString(), "code");
    // A null property info gives an empty variant.
    GetPropertyAsVariant(t, nullptr, v);
    EXPECT_TRUE(v.IsEmpty());
}

TEST(FreeNotifier, PlainObjectsFireOnceWhenReleased)
{
    InitFreeNotifiers();
    struct Heard : TObject {
        int Count = 0;
        void Freed(TObject*) { ++Count; }
    } heard;
    auto* object = new TPersistent();
    AddFreeNotifier(object, TFreeNotifyProc::Bind<&Heard::Freed>(&heard));
    delete object;
    EXPECT_EQ(heard.Count, 1);
    auto* again = new TPersistent(); // may reuse the address
    delete again;
    // The registration ended when the first object was freed, so a second object fires nothing,
    // even at the same address.
    EXPECT_EQ(heard.Count, 1);
    DoneFreeNotifiers();
}

// A component with every property kind through the writer, both forms and
// the reader; the reader's loading bracket and its refusals.
#include "platform/classes/class_registry.h"
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/exception.h"
#include "platform/classes/font.h"
#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_list.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/variant.h"
#include "platform/classes/writer.h"

#include "tests/support/text_forms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

// Published by name, so the writer emits toDark and the reader refuses a name outside the list,
// such as toBlack.
enum TTone { toLight, toMedium, toDark };
PUBLISH_ENUM(TTone, toLight, toMedium, toDark)

namespace {

// Each Loaded override appends the component's name, plus " loading" when csLoading is still set;
// SetUp clears it for every test.
std::vector<std::string> loadedLog;

// Reached only through TOptions::Inner, so its property is written under the dotted path
// Options.Inner.Depth.
class TInner : public TPersistent {
    DECLARE_CLASS(TInner, TPersistent)
    DECLARE_PUBLISHED(TInner)
public:
    Integer Depth = 0;
};

class TOptions : public TPersistent {
    DECLARE_CLASS(TOptions, TPersistent)
    DECLARE_PUBLISHED(TOptions)
public:
    Integer Level = 0;
    TInner Inner;
    // Hands out the member itself, so the read-only Inner property is filled in place.
    TInner* GetInner() const { return const_cast<TInner*>(&Inner); }
};

class TSampleItem : public TCollectionItem {
    DECLARE_CLASS(TSampleItem, TCollectionItem)
    DECLARE_PUBLISHED(TSampleItem)
public:
    using TCollectionItem::TCollectionItem;
    // freed counts destructions, letting a test see that a half-read item was destroyed.
    ~TSampleItem() override { ++freed; }
    std::string Name;
    Integer Value = 0;
    static inline int freed = 0;
};

class TSampleChild : public TComponent {
    DECLARE_CLASS(TSampleChild, TComponent)
    DECLARE_PUBLISHED(TSampleChild)
public:
    using TComponent::TComponent;
    Integer Size = 0;

protected:
    // Records whether the reader calls Loaded while csLoading is still set.
    void Loaded() override
    {
        loadedLog.push_back(GetName() + (GetComponentState().Contains(csLoading) ? " loading" : ""));
        inherited::Loaded();
    }
};

// Holds published properties of many kinds, plus EolBytes, which is streamed through
// DefineProperties instead.
class TSampleRoot : public TComponent {
    DECLARE_CLASS(TSampleRoot, TComponent)
    DECLARE_PUBLISHED(TSampleRoot)
public:
    using TComponent::TComponent;
    Integer Count = 0;
    char Letter = 'a';
    TTone Tone = toLight;
    bool Enabled = true;
    TSet<TTone> Tones;
    double Ratio = 0;
    float Scale = 0;
    Currency Price;
    double When = 0;
    std::string Caption;
    Int64 Big = 0;
    Variant Tag;
    TStringList Lines;
    TFont Font;
    TOptions Options;
    TCollection Items{TSampleItem::StaticClass()};
    // Written only when not clWindow; 0x123456 appears in the text as 1193046.
    TColor Color = clWindow;
    TNotifyEvent OnPing;
    std::string EolBytes;

    // Lines has a setter that copies with Assign, while Font, Options and Items are read-only and
    // filled in place.
    TStringList* GetLines() const { return const_cast<TStringList*>(&Lines); }
    void SetLines(TStringList* Value) { Lines.Assign(Value); }
    TFont* GetFont() const { return const_cast<TFont*>(&Font); }
    TOptions* GetOptions() const { return const_cast<TOptions*>(&Options); }
    TCollection* GetItems() const { return const_cast<TCollection*>(&Items); }
    TComponentState State() const { return GetComponentState(); }

protected:
    // Passing every owned component makes the writer emit each one as a nested object, as First is
    // in the sample.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override
    {
        for (Integer i = 0; i < GetComponentCount(); ++i)
            Proc(GetComponent(i));
    }
    void Loaded() override
    {
        loadedLog.push_back(GetName() + (GetComponentState().Contains(csLoading) ? " loading" : ""));
        inherited::Loaded();
    }
    void DefineProperties(TFiler* Filer) override
    {
        // Stored only when EolBytes is not empty, so a plain root writes no EOLStringBinary. For
        // "\r\n" the bytes are the count 2 in four little-endian bytes, then 0D 0A, giving
        // {020000000D0A}.
        Filer->DefineBinaryProperty("EOLStringBinary", TStreamProc::Bind<&TSampleRoot::ReadEol>(this),
                                    TStreamProc::Bind<&TSampleRoot::WriteEol>(this), !EolBytes.empty());
    }

private:
    // A 32-bit count, then the bytes.
    void ReadEol(TStream* Stream)
    {
        Integer count = 0;
        Stream->ReadBuffer(&count, 4);
        // The count is checked against the stream before the string is sized to it.
        Stream->CheckRemaining(count);
        EolBytes.assign(static_cast<size_t>(count), '\0');
        Stream->ReadBuffer(EolBytes.data(), count);
    }
    void WriteEol(TStream* Stream)
    {
        const Integer count = static_cast<Integer>(EolBytes.size());
        Stream->WriteBuffer(&count, 4);
        Stream->WriteBuffer(EolBytes.data(), count);
    }
};

// Not a TSampleRoot, so a text naming it as the root's class is refused.
class TOtherRoot : public TComponent {
    DECLARE_CLASS(TOtherRoot, TComponent)
public:
    using TComponent::TComponent;
};

} // namespace

BEGIN_PUBLISHED(TInner)
    PROPERTY(Depth, Depth, Depth).Default(0),
END_PUBLISHED

BEGIN_PUBLISHED(TOptions)
    PROPERTY(Level, Level, Level).Default(0),
    PROPERTY_READONLY(Inner, GetInner),
END_PUBLISHED

BEGIN_PUBLISHED(TSampleItem)
    PROPERTY(Name, Name, Name),
    PROPERTY(Value, Value, Value).Default(0),
END_PUBLISHED

BEGIN_PUBLISHED(TSampleChild)
    PROPERTY(Size, Size, Size).Default(0),
END_PUBLISHED

BEGIN_PUBLISHED(TSampleRoot)
    PROPERTY(Count, Count, Count).Default(0),
    PROPERTY(Letter, Letter, Letter),
    PROPERTY(Tone, Tone, Tone).Default(toLight),
    PROPERTY(Enabled, Enabled, Enabled).Default(true),
    PROPERTY(Tones, Tones, Tones),
    PROPERTY(Ratio, Ratio, Ratio),
    PROPERTY(Scale, Scale, Scale),
    PROPERTY(Price, Price, Price),
    PROPERTY(When, When, When).As(DateTimeTypeInfo()),
    PROPERTY(Caption, Caption, Caption),
    PROPERTY(Big, Big, Big).Default(0),
    PROPERTY(Tag, Tag, Tag),
    PROPERTY(Lines, GetLines, SetLines),
    PROPERTY_READONLY(Font, GetFont),
    PROPERTY_READONLY(Options, GetOptions),
    PROPERTY_READONLY(Items, GetItems),
    PROPERTY(Color, Color, Color).As(ColorTypeInfo()).Default(clWindow),
    PROPERTY(OnPing, OnPing, OnPing),
END_PUBLISHED

namespace {

// The text form of Fill's values. The suffixes s, c and d mark the single Scale, the currency
// Price and the date When. Caption's tab and apostrophes are written as #9 and #39 outside the
// quotes.
const std::string fullText = CrLf(R"(object Root: TSampleRoot
  Count = 7
  Letter = 'q'
  Tone = toDark
  Enabled = False
  Tones = [toLight, toDark]
  Ratio = 0.125
  Scale = 1.5s
  Price = 12345c
  When = 45351.5d
  Caption = 'Tab'#9'here '#39'quoted'#39
  Big = 5000000000
  Tag = 'tagged'
  Lines.Strings = (
    'first'
    'second')
  Font.Charset = ANSI_CHARSET
  Font.Color = clRed
  Font.Height = -16
  Font.Name = 'Arial'
  Font.Pitch = fpFixed
  Font.Style = [fsBold, fsUnderline]
  Options.Level = 3
  Options.Inner.Depth = 9
  Items = <
    item
      Name = 'one'
    end
    item
      Name = 'two'
      Value = 2
    end>
  Color = 1193046
  EOLStringBinary = {020000000D0A}
  object First: TSampleChild
    Size = 4
  end
end
)");

// Sets every value shown in fullText and adds one owned child, First.
void Fill(TSampleRoot& root)
{
    root.SetName("Root");
    root.Count = 7;
    root.Letter = 'q';
    root.Tone = toDark;
    root.Enabled = false;
    root.Tones = {toLight, toDark};
    root.Ratio = 0.125;
    root.Scale = 1.5f;
    root.Price = Currency{12345};
    root.When = 45351.5;
    root.Caption = "Tab\there 'quoted'";
    root.Big = 5000000000;
    root.Tag = Variant("tagged");
    root.Lines.Add("first");
    root.Lines.Add("second");
    root.Font.SetCharset(ANSI_CHARSET);
    root.Font.SetColor(clRed);
    root.Font.SetHeight(-16);
    root.Font.SetName("Arial");
    root.Font.SetPitch(fpFixed);
    root.Font.SetStyle({fsBold, fsUnderline});
    root.Options.Level = 3;
    root.Options.Inner.Depth = 9;
    static_cast<TSampleItem*>(root.Items.Add())->Name = "one";
    auto* two = static_cast<TSampleItem*>(root.Items.Add());
    two->Name = "two";
    two->Value = 2;
    root.Color = 0x123456;
    root.EolBytes = "\r\n";
    (new TSampleChild(&root))->SetName("First");
    static_cast<TSampleChild*>(root.GetComponent(0))->Size = 4;
}

// Writes the binary form and converts it to text, so a comparison with fullText checks the writer
// and the converter together.
std::string TextOf(TSampleRoot& root)
{
    TStringStream binary;
    WriteComponent(&binary, &root);
    return ObjectBinaryToText(binary.GetDataString());
}

// Reads into the existing root; onError, when bound, decides which errors are skipped.
void ReadBinary(const std::string& bytes, TComponent& root, TReaderError onError = {})
{
    TStringStream binary(bytes);
    TReader reader(&binary);
    reader.OnError = onError;
    reader.ReadRootComponent(&root);
}

void ReadText(const std::string& text, TComponent& root, TReaderError onError = {})
{
    ReadBinary(ObjectTextToBinary(text), root, onError);
}

// The full sample's binary form with the bytes From and Extra more made To.
std::string Patched(const std::string& From, const std::string& To, size_t Extra = 0)
{
    // Only the first occurrence of From is replaced, so Patched("\x05Ratio\x05", "\x05Ratio\x05" +
    // hugeExtended, 10) keeps the name and the byte after it and swaps the 10 bytes that follow.
    std::string binary = ObjectTextToBinary(fullText);
    return binary.replace(binary.find(From), From.size() + Extra, To);
}

// Copies the raw bytes of Value in memory order, for splicing into a binary form.
template <class T>
std::string BytesOf(T Value)
{
    std::string bytes(sizeof Value, '\0');
    std::memcpy(bytes.data(), &Value, sizeof Value);
    return bytes;
}

// An x87 extended value far beyond a double's range (about 1.2E4932).
const std::string hugeExtended("\0\0\0\0\0\0\0\x80\xFE\x7F", 10);

// Logs each message and sets Handled, so the reader skips the bad value and reads on; BindFunction
// supplies the log as the first argument.
void SkipAll(std::vector<std::string>* Log, TReader*, const std::string& Message, bool& Handled)
{
    Log->push_back(Message);
    Handled = true;
}

class StreamComponent : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registered so the reader can find TSampleChild by the class name in "First:
        // TSampleChild".
        RegisterClass(TSampleChild::StaticClass());
        loadedLog.clear();
    }
};

} // namespace

TEST_F(StreamComponent, EveryPropertyKindWritesAsTheTextForm)
{
    TSampleRoot root(nullptr);
    Fill(root);
    EXPECT_EQ(TextOf(root), fullText);
    // A default instance leaves out the properties that match their Default() and those that are
    // zero or empty, such as Ratio and Caption. It still writes Letter, Tones and Items, which
    // have no default.
    TSampleRoot plain(nullptr);
    EXPECT_EQ(TextOf(plain), CrLf("object TSampleRoot\n  Letter = 'a'\n  Tones = []\n  Font.Charset = DEFAULT_CHARSET\n"
                                  "  Font.Color = clWindowText\n  Font.Height = -11\n  Font.Name = 'MS Sans Serif'\n"
                                  "  Font.Style = []\n  Items = <>\nend\n"));
}

TEST_F(StreamComponent, TheTextReadsBackIntoTheInstanceAndWritesTheSame)
{
    TSampleRoot root(nullptr);
    ReadText(fullText, root);
    EXPECT_EQ(root.GetName(), "Root");
    EXPECT_EQ(root.Tone, toDark);
    EXPECT_EQ(root.Tones, (TSet<TTone>{toLight, toDark}));
    EXPECT_EQ(root.Price.Scaled, 12345);
    EXPECT_EQ(root.Scale, 1.5f);
    EXPECT_EQ(root.Caption, "Tab\there 'quoted'");
    EXPECT_EQ(root.Tag, Variant("tagged"));
    EXPECT_EQ(root.Lines.GetText(), "first\r\nsecond\r\n");
    EXPECT_EQ(root.Font.GetSize(), 12);
    EXPECT_EQ(root.Options.Inner.Depth, 9);
    EXPECT_EQ(root.Items.GetCount(), 2);
    EXPECT_EQ(root.EolBytes, "\r\n");
    ASSERT_EQ(root.GetComponentCount(), 1);
    EXPECT_EQ(root.GetComponent(0)->ClassName(), "TSampleChild");
    // Reading and then writing gives back the same text, so neither direction loses anything.
    EXPECT_EQ(TextOf(root), fullText);
}

TEST_F(StreamComponent, EveryComponentReadHearsLoadedOnceWhileStillLoading)
{
    TSampleRoot root(nullptr);
    ReadText(fullText, root);
    // Loaded runs once per component, root first, while csLoading is still set, and the state is
    // empty afterwards.
    EXPECT_EQ(loadedLog, (std::vector<std::string>{"Root loading", "First loading"}));
    EXPECT_TRUE(root.State().Empty());

    TSampleRoot later(nullptr);
    loadedLog.clear();
    // Inside a global loading bracket the read calls no Loaded and leaves csLoading set.
    // NotifyGlobalLoading then calls Loaded for both components, and the state is empty after
    // EndGlobalLoading.
    BeginGlobalLoading();
    ReadText(fullText, later);
    EXPECT_TRUE(loadedLog.empty());
    EXPECT_TRUE(later.State().Contains(csLoading));
    NotifyGlobalLoading();
    EndGlobalLoading();
    EXPECT_EQ(loadedLog.size(), 2u);
    EXPECT_TRUE(later.State().Empty());
}

TEST_F(StreamComponent, BadInputIsRefusedAndLeavesNothingHalfMade)
{
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Each row is a damaged sample, in text or binary form, with the EFilerError message it must
    // raise. Messages name the object and the property path, so a bad item value reports
    // Root.Value and a bad child value reports First.Size.
    const struct {
        std::string text;
        std::string message;
        Integer items = -1; // items left behind, when the failure is inside the collection
        std::string binary = {}; // read instead of the text, for what no text can say
    } rows[] = {
        {replace(fullText, "  Count = 7", "  Nope = 7"), "Error reading Root.Nope: Property Nope does not exist"},
        {replace(fullText, "toDark\r\n", "toBlack\r\n"), "Error reading Root.Tone: Invalid property value"},
        {replace(fullText, "[toLight, toDark]", "[toLight, toGrey]"), "Error reading Root.Tones: Invalid property value"},
        {replace(fullText, "Count = 7", "Count = 'seven'"), "Error reading Root.Count: Invalid property value (value type 6 at offset 27)"},
        {replace(fullText, "Options.Level", "Options.Nothing.Level"), "Error reading Root.Options.Nothing.Level: Invalid property path"},
        {replace(fullText, "      Value = 2", "      Value = x"), "Error reading Root.Value: Invalid property value", 1},
        {replace(fullText, "    Size = 4", "    Size = x"), "Error reading First.Size: Invalid property value"},
        {replace(fullText, "  Color = 1193046", "  OnPing = Ping"), "Error reading Root.OnPing: Method Ping not found"},
        {replace(fullText, "First: TSampleChild", "First: TMissing"), "Class TMissing not found"},
        {replace(fullText, "Root: TSampleRoot", "Root: TOtherRoot"), "Cannot read a TOtherRoot into a TSampleRoot"},
        // An empty name is never written, so it could not come back: the
        // font would silently take its default face after a save.
        {replace(fullText, "Font.Name = 'Arial'", "Font.Name = ''"), "Error reading Root.Font.Name: Invalid property value"},
        // The binary form holds names and floats that the text form cannot
        // write: they are refused when read, not when the result is saved.
        {"", "Identifier expected", -1, Patched("\x05" "First", "\x05" "Fi st")},
        {"", "Identifier expected", -1, Patched("\x04Root", "\x05" "9Root")},
        {"", "Error reading Root.Ratio: Invalid property value", -1,
         Patched("\x05Ratio\x05", "\x05Ratio\x05" + hugeExtended, 10)},
        {"", "Error reading Root.Ratio: Invalid property value", -1,
         Patched("\x05Ratio\x05", "\x05Ratio\x15" + BytesOf(std::numeric_limits<double>::quiet_NaN()), 10)},
        {"", "Error reading Root.Scale: Invalid property value", -1,
         Patched("\x05Scale\x0F", "\x05Scale\x0F" + BytesOf(std::numeric_limits<float>::infinity()), 4)},
        {"", "Error reading Root.Scale: Invalid property value", -1,
         Patched("\x05Scale\x0F", "\x05Scale\x15" + BytesOf(1e39), 4)},
        {"", "Error reading Root.When: Invalid property value", -1,
         Patched("\x04When\x11", "\x04When\x11" + BytesOf(-std::numeric_limits<double>::infinity()), 8)},
        {"", "Error reading Root.Tag: Invalid property value", -1,
         Patched("\x03Tag\x06\x06tagged", "\x03Tag\x05" + hugeExtended)},
    };
    // Each row reads into a fresh root, with the item destruction count reset.
    for (const auto& row : rows) {
        TSampleRoot root(nullptr);
        TSampleItem::freed = 0;
        try {
            if (row.binary.empty())
                ReadText(row.text, root);
            else
                ReadBinary(row.binary, root);
            // Reached only when the read raised nothing.
            ADD_FAILURE() << row.message;
        } catch (const EFilerError& e) {
            EXPECT_EQ(e.GetMessage(), row.message);
        }
        // A refused read leaves no loading state and no child components behind.
        EXPECT_TRUE(root.State().Empty()) << row.message;
        EXPECT_EQ(root.GetComponentCount(), 0) << row.message;
        // In the collection row the first item stays and the half-read second one is destroyed.
        if (row.items >= 0) {
            EXPECT_EQ(root.Items.GetCount(), row.items);
            EXPECT_EQ(TSampleItem::freed, 1); // the half-read item
        }
    }
    TSampleRoot root(nullptr);
    // Sixty bytes of the binary form, and an empty stream, both end before the root object is
    // complete.
    TStringStream truncated(ObjectTextToBinary(fullText).substr(0, 60));
    EXPECT_THROW(ReadComponent(&truncated, &root), EReadError);
    TStringStream empty;
    EXPECT_THROW(ReadComponent(&empty, &root), EReadError);
}

TEST_F(StreamComponent, AnEmptyFontNameIsRefusedWhenSetSoTheFontReadsBack)
{
    TSampleRoot root(nullptr);
    Fill(root);
    int changes = 0;
    struct TCounter {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter{&changes};
    // Counts OnChange calls, to show that the refused empty name changes nothing.
    root.Font.OnChange = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
    root.Font.SetName("");
    EXPECT_EQ(root.Font.GetName(), "Arial");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(TextOf(root), fullText);
}

TEST_F(StreamComponent, AnErrorHandlerSkipsWhatCannotBeRead)
{
    std::string text = fullText;
    // 11 and 15 are the lengths of the replaced lines. The unknown property's value is a list
    // holding an empty collection, so skipping has to step over nested values.
    text.replace(text.find("  Count = 7"), 11, "  Nope = (1 2 <>)");
    text.replace(text.find("      Value = 2"), 15, "      Value = x");
    std::vector<std::string> messages;
    TSampleRoot root(nullptr);
    ReadText(text, root, TReaderError::BindFunction<&SkipAll>(&messages));
    // The handler gets the bare message, without the "Error reading Root.Nope:" prefix of the
    // raised form.
    EXPECT_EQ(messages, (std::vector<std::string>{"Property Nope does not exist",
                                                  "Invalid property value"}));
    // Count stays 0 because its line was replaced, and the item whose Value was skipped is kept,
    // so two items remain.
    EXPECT_EQ(root.Count, 0);
    EXPECT_EQ(root.Items.GetCount(), 2);
    EXPECT_EQ(root.Tone, toDark); // read on after the skipped values
    EXPECT_EQ(root.EolBytes, "\r\n");
}

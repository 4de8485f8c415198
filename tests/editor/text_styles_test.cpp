/*
 * Tests the text styles of a TDCMemo: the default table, AddStyle, when a style may follow the
 * memo font, and scheme files saved and loaded through the dialogs, where a failed load must leave
 * the table as it was. It also checks counted strings and TLineHighlight::Assign. Files live in
 * the TMPDIR folder and are read and written as raw bytes, so the CR LF of the component text
 * compares exactly. UiDriver handlers answer the modal forms.
 */
#include "editor/dc_memo.h"
#include "editor/memo_env_options.h"

#include "platform/classes/exception.h"
#include "platform/classes/file_dialog.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/memory_stream.h"
#include "tests/support/ui/ui_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

std::string ReadAll(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& Name, const std::string& Text)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the caller reads or loads it.
    std::ofstream(Name, std::ios::binary) << Text;
}

std::string TempDir()
{
    return std::getenv("TMPDIR");
}

// Each test gets its own memo, so style edits never carry over to the next test; Styles() goes
// through the memo on every call.
struct StylesFixture : testing::Test {
    void SetUp() override { memo = NewObject<TDCMemo>(nullptr); }
    void TearDown() override { delete memo; }
    TTextStyles* Styles() { return memo->GetTextStyles(); }
    TDCMemo* memo = nullptr;
};

} // namespace

TEST_F(StylesFixture, TheDefaultTable)
{
    struct Row {
        Integer Index;
        const char* Name;
        TColor FontColor;
        TColor Back;
        bool FollowsColor;
        TUpdateMemoColors Drives;
    };
    // These rows are a sample of the 26 default entries. For each one the brush colour must match
    // the background colour, and no entry follows the memo font.
    const Row rows[] = {
        {0, "Whitespace", clBlack, clWindow, true, mcNone},
        {2, "Comment", clGray, clWindow, true, mcNone},
        {12, "Url", clBlue, clWindow, true, mcNone},
        {13, "BreakPoint", clWindow, clRed, false, mcNone},
        {16, "Marked Block", clWhite, clNavy, false, mcSelection},
        {17, "Search Match", clLime, clBlack, false, mcSearchMatch},
        {25, "Script ResWord", clBlack, clWindow, true, mcNone},
    };
    for (const Row& r : rows) {
        TTextStyle* s = Styles()->GetItem(r.Index);
        EXPECT_EQ(s->GetName(), r.Name);
        EXPECT_EQ(s->GetFont()->GetColor(), r.FontColor) << r.Name;
        EXPECT_EQ(s->GetColor(), r.Back) << r.Name;
        EXPECT_EQ(s->GetBrush()->GetColor(), r.Back) << r.Name;
        EXPECT_EQ(s->GetUseMemoColor(), r.FollowsColor) << r.Name;
        EXPECT_FALSE(s->GetUseMemoFont()) << r.Name;
        EXPECT_EQ(s->GetUpdateMemoColors(), r.Drives) << r.Name;
        EXPECT_EQ(s->GetFont()->GetName(), "Courier New") << r.Name;
    }
    EXPECT_TRUE(Styles()->GetItem(12)->GetFont()->GetStyle().Contains(fsUnderline));
    EXPECT_TRUE(Styles()->GetItem(6)->GetFont()->GetStyle().Contains(fsBold));
}

TEST_F(StylesFixture, AddStyleFindsByNameOrAppends)
{
    // The name matches the existing Whitespace entry regardless of case, so entry 0 is updated and
    // renamed in place and the count stays at 26.
    TTextStyle* s = Styles()->AddStyle("WHITESPACE", clRed, clYellow, {}, mcNone, false, false);
    EXPECT_EQ(s, Styles()->GetItem(0));
    EXPECT_EQ(Styles()->GetCount(), 26);
    EXPECT_EQ(s->GetName(), "WHITESPACE");
    EXPECT_EQ(s->GetColor(), clYellow);
    // An unknown name is appended at index 26, and earlier entries keep their indexes. Either
    // change marks the memo's styles as stored.
    TTextStyle* added = Styles()->AddStyle("ExecutionPoint", clWhite, clBlue, {}, mcNone, false, false);
    EXPECT_EQ(added->GetIndex(), 26);
    EXPECT_EQ(Styles()->GetItem(16)->GetName(), "Marked Block");
    EXPECT_TRUE(memo->GetStylesStored());
}

TEST_F(StylesFixture, UseMemoFontRefusedWhileAStyleDrivesColours)
{
    TTextStyle* block = Styles()->GetItem(16);
    // Marked Block drives the selection colours, so it refuses to follow the memo font until that
    // is set to mcNone.
    block->SetUseMemoFont(true);
    EXPECT_FALSE(block->GetUseMemoFont());
    block->SetUpdateMemoColors(mcNone);
    memo->GetFont()->SetSize(14);
    // Once accepted, the style's font shows the memo's size 14 and the colour black.
    block->SetUseMemoFont(true);
    EXPECT_TRUE(block->GetUseMemoFont());
    EXPECT_EQ(block->GetFont()->GetSize(), 14);
    EXPECT_EQ(block->GetFont()->GetColor(), clBlack);
    // Following the control's font is no font change of the style.
    memo->GetFont()->SetName("Arial");
    EXPECT_TRUE(block->GetUseMemoFont());
    EXPECT_EQ(block->GetFont()->GetName(), "Arial");
    // Changing the style's own font counts as a font change and clears UseMemoFont.
    block->GetFont()->SetColor(clRed);
    EXPECT_FALSE(block->GetUseMemoFont());
}

TEST_F(StylesFixture, SchemeFilesRoundTripThroughTheDialogs)
{
    Styles()->AddStyle("Comment", clPurple, clSilver, TFontStyles{fsBold}, mcNone, false, false);
    const std::string chosen = TempDir() + "/scheme.txt";
    const std::string written = TempDir() + "/scheme.RGB";
    // The handler answers the modal file dialog by typing scheme.txt and pressing OK.
    UiDriver::TModalAnswer answer([&](TCustomForm& F) {
        TEdit* name = UiDriver::Find<TEdit>(&F, "FileNameEdit");
        ASSERT_NE(name, nullptr);
        name->SetText(chosen);
        UiDriver::ClickNamed(F, "OKButton");
    });
    // The extension is forced to .RGB, so scheme.RGB is written and scheme.txt never appears.
    Styles()->SaveToFileDialog();
    ASSERT_TRUE(std::filesystem::exists(written));
    EXPECT_FALSE(std::filesystem::exists(chosen));
    const std::string text = ReadAll(written);
    EXPECT_EQ(text.rfind("object TPersHolder\r\n  P = <\r\n    item\r\n      Name = 'Whitespace'\r\n", 0), 0u)
        << text.substr(0, 120);

    TDCMemo* other = NewObject<TDCMemo>(nullptr);
    // Loading into a second memo restores the changed Comment entry, and saving that memo again
    // must give identical bytes.
    other->GetTextStyles()->LoadSchemeFile(written);
    EXPECT_EQ(other->GetTextStyles()->GetItem(2)->GetColor(), clSilver);
    EXPECT_EQ(other->GetTextStyles()->GetItem(2)->GetFont()->GetColor(), clPurple);
    const std::string again = TempDir() + "/again.RGB";
    other->GetTextStyles()->SaveSchemeFile(again);
    EXPECT_EQ(ReadAll(again), text);
    delete other;
}

TEST_F(StylesFixture, BadSchemeFilesLeaveTheTable)
{
    const std::string good = TempDir() + "/good.RGB";
    Styles()->SaveSchemeFile(good);
    const std::string text = ReadAll(good);
    struct Row {
        const char* Name;
        std::string Content;
        bool Throws;
    };
    // The bogus property is spliced in front of the Identifier item's Name line, keeping the
    // six-space indent, so the entries before it have already been read when the load fails.
    const std::size_t item3 = text.find("Name = 'Identifier'");
    const Row rows[] = {
        {"empty", "", false},
        {"not component text", "hello world\r\n", true},
        {"wrong root class", "object TSyntaxScheme\r\nend\r\n", true},
        {"unknown property in item 3", text.substr(0, item3) + "Bogus = 1\r\n      " + text.substr(item3), true},
        {"truncated", text.substr(0, text.size() / 2), true},
        {"1 MB string", "object TPersHolder\r\n  P = <\r\n    item\r\n      Name = '" + std::string(1 << 20, 'x') +
                            "'\r\n      Bogus = 1\r\n    end>\r\nend\r\n",
         true},
        {"binary garbage", std::string("TPF0\xff\xfe\x01\x02\x03", 9), true},
    };
    for (const Row& r : rows) {
        const std::string file = TempDir() + "/bad.RGB";
        WriteAll(file, r.Content);
        // Aqua is set before each load, so the checks after it prove that nothing was applied, not
        // even items read before the error. An empty file loads without error and also changes
        // nothing.
        Styles()->GetItem(2)->SetColor(clAqua);
        if (r.Throws)
            EXPECT_THROW(Styles()->LoadSchemeFile(file), Exception) << r.Name;
        else
            EXPECT_NO_THROW(Styles()->LoadSchemeFile(file)) << r.Name;
        EXPECT_EQ(Styles()->GetCount(), 26) << r.Name;
        EXPECT_EQ(Styles()->GetItem(2)->GetColor(), clAqua) << r.Name;
    }
    EXPECT_THROW(Styles()->LoadSchemeFile(TempDir() + "/missing.RGB"), EFOpenError);
}

TEST(SpecialSymbols, BinaryPropertiesStreamCountedBytes)
{
    TMemoryStream s;
    // A counted string is a four-byte little-endian count followed by the bytes. The one-byte
    // end-of-line string therefore takes 5 bytes, and an empty string takes only the 4 count
    // bytes.
    WriteCountedString(&s, std::string(DefaultEOLString));
    ASSERT_EQ(s.GetSize(), 5);
    const auto* p = static_cast<const unsigned char*>(s.GetMemory());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 5), std::string("\x01\x00\x00\x00\xB6", 5));
    TMemoryStream empty;
    WriteCountedString(&empty, "");
    EXPECT_EQ(empty.GetSize(), 4);

    struct Row {
        std::string Bytes;
        bool Ok;
    };
    // A count of 2 followed by two bytes reads back as ab. A count with all bits set, or one
    // larger than the bytes left, raises EReadError.
    const Row rows[] = {
        {std::string("\x02\x00\x00\x00" "ab", 6), true},
        {std::string("\xff\xff\xff\xff", 4), false},
        {std::string("\x05\x00\x00\x00" "ab", 6), false},
    };
    for (const Row& r : rows) {
        TMemoryStream in;
        in.WriteBuffer(r.Bytes.data(), static_cast<Integer>(r.Bytes.size()));
        in.SetPosition(0);
        if (r.Ok)
            EXPECT_EQ(ReadCountedString(&in), "ab");
        else
            EXPECT_THROW(ReadCountedString(&in), EReadError);
    }
}

TEST(LineHighlight, AssignKeepsTheShape)
{
    TLineHighlight a(nullptr), b(nullptr);
    a.SetVisible(true);
    a.GetPen()->SetColor(clRed);
    a.SetShape(shSingleLine);
    b.Assign(&a);
    EXPECT_TRUE(b.GetVisible());
    EXPECT_EQ(b.GetPen()->GetColor(), clRed);
    // Assign does not take a's shape: b ends with shDoubleLine although a is set to shSingleLine.
    EXPECT_EQ(b.GetShape(), shDoubleLine);
}

TEST_F(StylesFixture, ForcingTheExtensionAsksBeforeReplacingAnotherFile)
{
    const std::string chosen = TempDir() + "/x.txt";
    const std::string target = TempDir() + "/x.RGB";
    WriteAll(target, "precious");
    // The target already exists, so each save asks once. No leaves its content as it was, and Yes
    // replaces it with the scheme text.
    for (const char* reply : {"No", "Yes"}) {
        int asked = 0;
        UiDriver::TModalAnswer answer([&](TCustomForm& F) {
            // Only the file dialog has FileNameEdit, so any other modal form is the confirmation;
            // it is answered with the button named by reply and counted.
            if (auto* name = UiDriver::Find<TEdit>(&F, "FileNameEdit")) {
                name->SetText(chosen);
                UiDriver::ClickNamed(F, "OKButton");
            } else {
                ++asked;
                UiDriver::ClickNamed(F, reply);
            }
        });
        Styles()->SaveToFileDialog();
        EXPECT_EQ(asked, 1) << reply;
        if (std::string(reply) == "No")
            EXPECT_EQ(ReadAll(target), "precious");
        else
            EXPECT_EQ(ReadAll(target).rfind("object TPersHolder", 0), 0u);
    }
}

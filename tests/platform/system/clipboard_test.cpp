/*
 * Tests the clipboard model: open it with an owner handle, empty it to take ownership, set data
 * per format, close it, and read the data back. Each test calls ResetClipboard first, so owner,
 * content and the sequence counter start from a known state. The Inject functions act for a
 * program outside the process and take ownership away from it. ClipboardTextOf turns a raw CF_TEXT
 * block into text by cutting at the first zero byte. SetClipboardData and SetClipboardBlock both
 * fail unless the clipboard is open and held by its current owner.
 */
#include "platform/system/clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two distinct handle values used as two applications' windows. No window is made for them here,
// and the clipboard accepts them as owners as given.
constexpr HWND CorvelApp = 101;
constexpr HWND BrisandApp = 202;

// Follows the full write order: open, empty, set, close. Emptying is what makes Owner the owner,
// so without it the set fails whenever another owner's content is present. The appended zero byte
// ends the text block.
void PutText(HWND Owner, const std::string& Text)
{
    ASSERT_TRUE(OpenClipboard(Owner));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(CF_TEXT, Text + '\0'));
    ASSERT_TRUE(CloseClipboard());
}

// Handle 0 is enough to open for reading. Reading leaves the sequence counter unchanged, as
// TheCounterCountsEveryChange checks.
std::string ReadText()
{
    std::string Block;
    EXPECT_TRUE(OpenClipboard(0));
    EXPECT_TRUE(GetClipboardData(CF_TEXT, Block));
    EXPECT_TRUE(CloseClipboard());
    return ClipboardTextOf(Block);
}

TEST(Clipboard, EachApplicationWindowIsItsOwnOwner)
{
    ResetClipboard();
    PutText(CorvelApp, "from Corvel");
    EXPECT_EQ(GetClipboardOwner(), CorvelApp);

    // Another window may not add to Corvel's content without emptying first.
    ASSERT_TRUE(OpenClipboard(BrisandApp));
    // The explicit lengths include the trailing zero byte: 11 covers the ten characters of
    // "sneaked in" plus its terminator.
    EXPECT_FALSE(SetClipboardData(CF_TEXT, std::string("sneaked in", 11)));
    EXPECT_TRUE(EmptyClipboard());
    EXPECT_TRUE(SetClipboardData(CF_TEXT, std::string("from Brisand", 13)));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), BrisandApp);
    EXPECT_EQ(ReadText(), "from Brisand");
}

TEST(Clipboard, TheOwnerAddsASecondFormatWithoutEmptying)
{
    ResetClipboard();
    // Registered ids come from 0xC000 upward. Names match regardless of case, different names get
    // different ids, and the empty name gets 0.
    const UINT Rtf = RegisterClipboardFormat("Rich Text Format");
    EXPECT_GE(Rtf, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("RICH TEXT FORMAT"), Rtf);
    const UINT Other = RegisterClipboardFormat("Another Format");
    EXPECT_GE(Other, 0xC000u);
    EXPECT_NE(Other, Rtf);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);

    PutText(CorvelApp, "plain");
    ASSERT_TRUE(OpenClipboard(CorvelApp));
    // The owner may add a second format while the clipboard is open without emptying it first, and
    // the earlier CF_TEXT stays beside the new format.
    ASSERT_TRUE(SetClipboardData(Rtf, std::string("{\\rtf1 x}\0", 10)));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(Rtf));
    EXPECT_FALSE(IsClipboardFormatAvailable(Other));
    EXPECT_EQ(ReadText(), "plain");
}

// A handed-over block obeys the same rules as a copied one and arrives whole.
TEST(Clipboard, AHandedOverBlockNeedsTheOwnerAndArrivesWhole)
{
    ResetClipboard();
    PutText(CorvelApp, "plain");
    // A refused handover, whether from a non-owner or on a closed clipboard, leaves both the
    // content and the counter untouched. The accepted one below adds exactly 1.
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(OpenClipboard(BrisandApp));
    EXPECT_FALSE(SetClipboardBlock(CF_TEXT, std::string("not the owner", 14)));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_FALSE(SetClipboardBlock(CF_TEXT, std::string("closed", 7)));
    EXPECT_EQ(ReadText(), "plain");
    EXPECT_EQ(GetClipboardSequenceNumber(), before);

    ASSERT_TRUE(OpenClipboard(CorvelApp));
    // The whole 10-byte block is kept, past its first zero. GetClipboardData returns all of it,
    // whereas ReadText would stop at "mine".
    EXPECT_TRUE(SetClipboardBlock(CF_TEXT, std::string("mine\0tail", 10)));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardSequenceNumber(), before + 1);
    std::string block;
    ASSERT_TRUE(OpenClipboard(0));
    EXPECT_TRUE(GetClipboardData(CF_TEXT, block));
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(block, std::string("mine\0tail", 10));
}

TEST(Clipboard, TheCounterCountsEveryChange)
{
    ResetClipboard();
    const DWORD Start = GetClipboardSequenceNumber();
    // Emptying and setting each add 1, so PutText adds 2, while opening, closing and reading add
    // nothing.
    PutText(CorvelApp, "one"); // empty + set
    EXPECT_EQ(GetClipboardSequenceNumber(), Start + 2);
    ReadText();
    EXPECT_EQ(GetClipboardSequenceNumber(), Start + 2) << "reading changes nothing";
    InjectForeignClipboardText("two");
    // Only "greater" is checked, because this test does not fix how many steps the foreign
    // injection counts.
    EXPECT_GT(GetClipboardSequenceNumber(), Start + 2);
}

TEST(Clipboard, PlainTextEndsAtItsFirstNulOrTheBlockEnd)
{
    ResetClipboard();
    std::string High;
    // Every byte value from 1 to 255 survives the round trip. 0 is left out because it would end
    // the text.
    for (int B = 1; B < 256; ++B)
        High += static_cast<char>(B);
    PutText(CorvelApp, High);
    EXPECT_EQ(ReadText(), High);

    const struct {
        std::string Block, Text;
    } Rows[] = {
        {std::string("abc\0def", 7), "abc"},
        {"no terminator", "no terminator"},
        {std::string("\0", 1), ""},
        {"", ""},
    };
    // A zero in the middle cuts the text there, a block with no zero is used whole, and a lone
    // zero or an empty block both give empty text.
    for (const auto& R : Rows)
        EXPECT_EQ(ClipboardTextOf(R.Block), R.Text);
}

TEST(Clipboard, AForeignProgramTakesOwnership)
{
    ResetClipboard();
    PutText(CorvelApp, "mine");
    // Injected text ends this process's ownership. The owner then reads as ForeignClipboardOwner,
    // the value reported for the outside program.
    InjectForeignClipboardText("theirs");
    EXPECT_EQ(GetClipboardOwner(), ForeignClipboardOwner);
    EXPECT_NE(GetClipboardOwner(), CorvelApp);
    EXPECT_EQ(ReadText(), "theirs");
}

TEST(Clipboard, ForeignBlocksAreAddedBesideTheForeignTextAndReadWhole)
{
    ResetClipboard();
    const UINT Rtf = RegisterClipboardFormat("Rich Text Format");
    PutText(CorvelApp, "mine");
    const std::string Data("{\\rtf1 a\0b}\0", 12);
    // Injecting data alone already takes ownership and drops our CF_TEXT. Once foreign text is
    // present, a later data injection is added beside it instead of clearing it.
    InjectForeignClipboardData(Rtf, Data);
    EXPECT_EQ(GetClipboardOwner(), ForeignClipboardOwner);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "our text went when the other program took over";
    InjectForeignClipboardText("theirs");
    InjectForeignClipboardData(Rtf, Data);
    EXPECT_EQ(ReadText(), "theirs") << "added beside what the other program placed";
    std::string Block;
    ASSERT_TRUE(OpenClipboard(CorvelApp));
    ASSERT_TRUE(GetClipboardData(Rtf, Block));
    // Opening under a window that is not the owner allows reading the foreign block but not
    // setting one.
    EXPECT_FALSE(SetClipboardData(Rtf, "x")) << "we do not own it";
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(Block, Data) << "zero bytes and all";
}

TEST(Clipboard, OpeningFailsWhileOpenOrWhenMadeToFail)
{
    ResetClipboard();
    std::string Block;
    EXPECT_FALSE(EmptyClipboard()) << "not open";
    EXPECT_FALSE(SetClipboardData(CF_TEXT, "x")) << "not open";
    EXPECT_FALSE(GetClipboardData(CF_TEXT, Block)) << "not open";
    EXPECT_FALSE(CloseClipboard());

    ASSERT_TRUE(OpenClipboard(CorvelApp));
    EXPECT_FALSE(OpenClipboard(BrisandApp));
    ASSERT_TRUE(CloseClipboard());

    // While this is on, every OpenClipboard fails; it must be switched off again so that later
    // opens succeed.
    SetClipboardOpenFails(true);
    EXPECT_FALSE(OpenClipboard(CorvelApp));
    SetClipboardOpenFails(false);
    EXPECT_TRUE(OpenClipboard(CorvelApp));
    EXPECT_TRUE(CloseClipboard());
}

} // namespace

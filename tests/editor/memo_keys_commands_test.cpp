// Typed characters, the control's own cursor commands and go to line.
#include "tests/editor/memo_keys_fixture.h"

#include "platform/classes/edit.h"

#include <optional>
#include <vector>

namespace {

using Commands = KeyMapFixture;

// ProcessChar returns true exactly when it inserts. Those are codes 32 to 126 and 128 to 255; the
// control codes and 127 are refused, leaving the text empty and the cursor at 0,0.
TEST_F(Commands, OnlyPrintableCharactersInsert)
{
    for (int code = 1; code <= 255; ++code) {
        // The text is cleared on each pass, so each code is checked on its own against an empty
        // line.
        Memo->GetLines()->SetText("");
        const bool inserts = (code >= 32 && code <= 126) || code >= 128;
        EXPECT_EQ(Memo->ProcessChar(static_cast<char>(code)), inserts) << code;
        EXPECT_EQ(Memo->GetLines()->GetText(), inserts ? std::string(1, static_cast<char>(code)) : "") << code;
        EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(inserts ? 1 : 0, 0)) << code;
    }
}

// While a sequence is pending (state 1), the character is refused and nothing is inserted.
TEST_F(Commands, APendingSequenceDropsTheCharacter)
{
    Memo->SetKeySequenceState(1);
    EXPECT_FALSE(Memo->ProcessChar('a'));
    EXPECT_EQ(Memo->GetLines()->GetText(), "");
}

// On a read-only source ProcessChar still reports the character as handled, but the text and
// cursor stay as they were.
TEST_F(Commands, AReadOnlySourceConsumesTheCharacter)
{
    Memo->GetLines()->SetText("abc");
    Memo->SetReadOnly(true);
    EXPECT_TRUE(Memo->ProcessChar('x'));
    EXPECT_EQ(Memo->GetLines()->GetText(), "abc");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 0));
    UiDriver::Press("Delete End Enter");
    EXPECT_EQ(Memo->GetLines()->GetText(), "abc") << "keys edit nothing either";
}

// Typing "xy" from column 0 replaces "a" and "b", leaving "xyc" with the cursor after the second
// replacement.
TEST_F(Commands, OverwriteModeReplacesTheCharacterAtTheCursor)
{
    Memo->GetLines()->SetText("abc");
    Memo->GetTextSource()->SelectOverwriteMode();
    UiDriver::Type("xy");
    EXPECT_EQ(Memo->GetLines()->GetText(), "xyc");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(2, 0));
}

// With persistent blocks, typing in overwrite mode replaces the "c" at the cursor, not the
// selected "ab", and the selection survives unchanged.
TEST_F(Commands, PersistentBlocksInOverwriteModeKeepTheBlock)
{
    TCustomMemoSource* source = Memo->GetTextSource();
    source->SetOptions(source->GetOptions() + TStringsOptions{soPersistentBlocks, soOverwriteBlocks});
    Memo->GetLines()->SetText("abcd");
    source->SetSelection(stStream, At(0, 0), At(2, 0));
    source->SetCursorPos(At(2, 0));
    source->SelectOverwriteMode();
    UiDriver::Type("x");
    EXPECT_EQ(Memo->GetLines()->GetText(), "abxd");
    EXPECT_EQ(DescribeSelection(source), "S 0,0-2,0");
}

TEST_F(Commands, NotepadCursorWrapsLeftToThePreviousLineEnd)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moNotePadCursorStyle});
    Memo->GetLines()->SetText("a\nbcd\ne");
    Memo->GetTextSource()->SetCursorPos(At(0, 2));
    UiDriver::Press("Left");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(3, 1));
    Memo->GetTextSource()->SetCursorPos(At(0, 0));
    UiDriver::Press("Left");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 0));
}

// The page must exceed 2 so that one page and two pages give distinguishable lines. Ctrl+PgUp and
// Ctrl+PgDn keep column 2 and go to the window's top line (10) and to 10 plus one page.
TEST_F(Commands, PagesAndWindowEdgesMoveByThePageSize)
{
    Memo->GetLines()->SetText(Numbered(100));
    const Integer page = Memo->GetPageSize();
    ASSERT_GT(page, 2);
    UiDriver::Press("PgDn");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, page);
    UiDriver::Press("PgDn PgUp");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, page);
    Memo->SetTopLine(10);
    Memo->GetTextSource()->SetCursorPos(At(2, 12));
    UiDriver::Press("Ctrl+PgUp");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(2, 10));
    UiDriver::Press("Ctrl+PgDn");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(2, 10 + page));
}

TEST_F(Commands, KeysOnAnEmptyDocument)
{
    for (const char* keys : {"Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Delete", "Backspace",
                             "Ctrl+Left", "Ctrl+Right", "Ctrl+PgDn", "Shift+End", "Ctrl+Y", "Ctrl+A"}) {
        Memo->GetLines()->SetText("");
        UiDriver::Press(keys);
        EXPECT_EQ(Memo->GetLines()->GetText(), "") << keys;
        EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, 0) << keys;
    }
}

// The line holds 1,048,576 characters with a blank at every hundredth index from 100. End
// therefore reaches column 1<<20, and Ctrl+Right from the line start stops at 101, just past the
// first blank.
TEST_F(Commands, LineMovesOnAHugeLineFinish)
{
    std::string line(1 << 20, 'w');
    for (std::size_t i = 100; i < line.size(); i += 100)
        line[i] = ' ';
    Memo->GetLines()->SetText(line);
    UiDriver::Press("End");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Column.Value, 1 << 20);
    UiDriver::Press("Ctrl+Left Home Ctrl+Right");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Column.Value, 101);
}

struct GotoLine : Commands {
    // Answers the go-to-line form with Typed and Key; records what it showed.
    void Answer(const char* Typed, const char* Key)
    {
        // The form is modal, so this answer runs inside the Ctrl+O+G press below; Typed and Key
        // captured by reference are still valid then.
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            Caption = f.GetCaption();
            auto* edit = UiDriver::Find<TEdit>(&f, "PropEdit");
            Opened = edit->GetText();
            // A null Typed keeps the form's own text. An empty one clears the edit with Delete
            // after selecting everything.
            if (Typed) {
                edit->SelectAll();
                if (*Typed)
                    UiDriver::Type(Typed);
                else
                    UiDriver::Press("Delete");
            }
            UiDriver::Press(Key);
            // An error raised once the form has closed goes to a message box.
            Message.emplace(mrOk);
        });
        // Calls counts how often the answer ran, that is, how often the form was shown.
        UiDriver::Press("Ctrl+O+G");
        Shown = answer.Calls();
        Messages = Message ? Message->Texts : std::vector<std::string>{};
        // Clearing Message keeps one call's message answer from leaking into the next Answer.
        Message.reset();
    }
    void SetUp() override
    {
        Commands::SetUp();
        Memo->GetLines()->SetText(Numbered(100));
        Memo->GetTextSource()->SetCursorPos(At(3, 6));
    }
    std::string Caption;
    std::string Opened;
    int Shown = 0;
    std::optional<UiDriver::TMessageAnswer> Message;
    std::vector<std::string> Messages;
};

TEST_F(GotoLine, OkGoesToTheLineAndCentresIt)
{
    Answer("40", "Enter");
    EXPECT_EQ(Shown, 1);
    EXPECT_EQ(Caption, "Go to line Number");
    EXPECT_EQ(Opened, "7") << "the cursor line counted from 1";
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 39));
    EXPECT_EQ(Memo->GetTopLine(), 39 - Memo->GetPageSize() / 2);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(GotoLine, CancelChangesNothing)
{
    Answer("40", "Esc");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(3, 6));
    EXPECT_EQ(Memo->GetTopLine(), 0);
}

TEST_F(GotoLine, ZeroAndBelowGoToTheFirstLine)
{
    for (const char* text : {"0", "-5", "-2147483648"}) {
        Memo->GetTextSource()->SetCursorPos(At(3, 6));
        Answer(text, "Enter");
        EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 0)) << text;
    }
}

TEST_F(GotoLine, ANumberPastTheEndStopsAtTheLastLine)
{
    Answer(" 12", "Enter");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 11));
    Answer("2147483647", "Enter");
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, Memo->GetTextSource()->GetLineCount() - 1);
}

TEST_F(GotoLine, ANonNumberReachesTheApplicationsHandler)
{
    // Each input fails conversion, including 99999999999, which is past the 32-bit range; the
    // error reaches a message box that quotes it.
    for (const char* text : {"abc", "", "99999999999"}) {
        Focus(Memo);
        Memo->GetTextSource()->SetCursorPos(At(3, 6));
        Answer(text, "Enter");
        ASSERT_EQ(Messages.size(), 1u) << text;
        EXPECT_EQ(Messages[0], "'" + std::string(text) + "' is not a valid integer value");
        EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(3, 6));
        EXPECT_EQ(Memo->GetLines()->GetCount(), 100) << "nothing typed into the text";
        EXPECT_EQ(Memo->GetLines()->Get(6), "line 6");
    }
}

} // namespace

// The control's clipboard commands, reached through keys and through the
// standard edit messages.
#include "tests/editor/memo_keys_fixture.h"

#include "editor/editor_startup.h"
#include "platform/classes/memory_stream.h"
#include "platform/system/clipboard.h"
#include "platform/system/messages.h"

#include <functional>
#include <string>

namespace {

// A shown, focused memo for each test, with ResetClipboard called both before and after it so
// clipboard contents do not pass from one test to the next.
struct ClipboardFixture : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    TCustomMemoSource* Source = Memo->GetTextSource();

    void SetUp() override
    {
        ResetClipboard();
        Show();
        Focus(Memo);
    }
    void TearDown() override { ResetClipboard(); }

    static std::string ClipboardText()
    {
        std::string block;
        EXPECT_TRUE(OpenClipboard(0));
        const bool has = GetClipboardData(CF_TEXT, block);
        CloseClipboard();
        return has ? ClipboardTextOf(block) : std::string("<none>");
    }
    std::string Text() const { return Memo->GetLines()->GetText(); }
    // Sets a stream selection directly on the text source, with no keys involved.
    void SelectStream(TTextPos From, TTextPos To) { Source->SetSelection(stStream, From, To); }
};

// A command as a key chord or as a message.
struct Way {
    const char* Name;
    // The chord for UiDriver::Press; when it is null, the command is sent as Message instead.
    const char* Keys;
    // Read only when Keys is null; the chord rows carry 0 here.
    UINT Message;
};

// Keys win over Message: a row that set both would be sent as a key press only. Messages go to the
// control through Perform with zero parameters.
void Send(TDCMemo* Memo, const Way& W)
{
    if (W.Keys)
        UiDriver::Press(W.Keys);
    else
        Memo->Perform(W.Message, 0, 0);
}

// Each array holds two chords and one message for the same command, so a loop over it runs one
// test body along all three routes.
const Way CopyWays[] = {{"CtrlC", "Ctrl+C", 0}, {"CtrlIns", "Ctrl+Ins", 0}, {"WmCopy", nullptr, WM_COPY}};
const Way CutWays[] = {{"CtrlX", "Ctrl+X", 0}, {"ShiftDel", "Shift+Del", 0}, {"WmCut", nullptr, WM_CUT}};
const Way PasteWays[] = {{"CtrlV", "Ctrl+V", 0}, {"ShiftIns", "Shift+Ins", 0}, {"WmPaste", nullptr, WM_PASTE}};

TEST_F(ClipboardFixture, CopyPutsTheSelectionAsCrLfText)
{
    for (const Way& way : CopyWays) {
        SCOPED_TRACE(way.Name);
        // Cleared on every round, so the copy from an earlier way cannot satisfy this round's
        // check.
        ResetClipboard();
        Memo->GetLines()->SetText("ab\ncd\nef\n");
        SelectStream(At(0, 0), At(2, 1));
        Send(Memo, way);
        EXPECT_EQ(ClipboardText(), "ab\r\ncd");
        // The text was set with LF breaks and a trailing break, yet it reads back with CRLF breaks
        // and no trailing one.
        EXPECT_EQ(Text(), "ab\r\ncd\r\nef") << "a copy leaves the text";
    }
}

TEST_F(ClipboardFixture, CutIsOneUndoStepWithItsDeletion)
{
    for (const Way& way : CutWays) {
        SCOPED_TRACE(way.Name);
        Memo->GetLines()->SetText("ab\ncd\nef\n");
        // Emptied so that the undo list holds only the records that this cut writes.
        Source->EmptyUndoBuffer();
        SelectStream(At(1, 0), At(1, 1));
        Send(Memo, way);
        EXPECT_EQ(ClipboardText(), "b\r\nc");
        EXPECT_EQ(Text(), "ad\r\nef");
        const TUndoList& undo = Source->GetUndoList();
        ASSERT_GT(undo.Count(), 0);
        // Every record must carry the Cut code; a deletion recorded under another code would need
        // its own undo step.
        for (Integer i = 0; i < undo.Count(); ++i)
            EXPECT_EQ(undo[i].Code, ChangeCode::Cut) << "record " << i;
        // A single Undo brings back all three lines, which shows the copy and the deletion form
        // one step.
        Source->Undo();
        EXPECT_EQ(Text(), "ab\r\ncd\r\nef");
    }
}

TEST_F(ClipboardFixture, CutWithNothingSelectedLeavesTheClipboardAlone)
{
    // Text from another owner; both cuts below run with nothing selected and must leave it in
    // place.
    InjectForeignClipboardText("kept");
    Memo->GetLines()->SetText("ab\n");
    UiDriver::Press("Ctrl+X");
    Memo->Perform(WM_CUT, 0, 0);
    EXPECT_EQ(ClipboardText(), "kept");
    // Unlike the key and the message, the source's own CutToClipboard empties the clipboard even
    // with no selection.
    Source->CutToClipboard();
    EXPECT_EQ(ClipboardText(), "<none>") << "the source's own Cut empties it";
    EXPECT_EQ(Text(), "ab");
}

TEST_F(ClipboardFixture, PasteInsertsAtTheCursor)
{
    for (const Way& way : PasteWays) {
        SCOPED_TRACE(way.Name);
        InjectForeignClipboardText("X\r\nY");
        Memo->GetLines()->SetText("ab\n");
        // The cursor sits after "a"; the pasted CRLF splits the line, so "b" ends up after "Y".
        Source->SetCursorPos(At(1, 0));
        Send(Memo, way);
        EXPECT_EQ(Text(), "aX\r\nYb");
    }
}

TEST_F(ClipboardFixture, PasteIntoAReadOnlyControlDoesNothing)
{
    for (const Way& way : PasteWays) {
        SCOPED_TRACE(way.Name);
        InjectForeignClipboardText("X");
        Memo->GetLines()->SetText("ab\n");
        Memo->SetReadOnly(true);
        Send(Memo, way);
        EXPECT_EQ(Text(), "ab");
        // Turned back off so the next way starts from a writable control.
        Memo->SetReadOnly(false);
    }
}

TEST_F(ClipboardFixture, AColumnBlockComesBackAsAColumnBlockUntilAnotherOwnerWrites)
{
    Memo->GetLines()->SetText("abcd\nefgh\nijkl\n");
    Source->SetSelection(stBlock, At(1, 0), At(2, 1));
    UiDriver::Press("Ctrl+C");
    EXPECT_EQ(ClipboardText(), "bc\r\nfg");
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(0, 1));
    UiDriver::Press("Ctrl+V");
    // A block reaching the last line opens one more below it.
    EXPECT_EQ(Text(), "abcd\r\nbcefgh\r\nfgijkl\r\n") << "each line of the block at the same column";

    InjectForeignClipboardText("bc\r\nfg");
    Memo->GetLines()->SetText("abcd\nefgh\nijkl\n");
    Source->SetCursorPos(At(0, 1));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "abcd\r\nbc\r\nfgefgh\r\nijkl") << "a stream insert";
}

TEST_F(ClipboardFixture, ClearDeletesTheWholeTextAndUndoBringsItBack)
{
    // Both the generic undo message and the edit-control one must restore the cleared text.
    for (UINT undo : {WM_UNDO, EM_UNDO}) {
        Memo->GetLines()->SetText("ab\ncd\n");
        Source->EmptyUndoBuffer();
        // The cursor is placed away from the origin so that the check after the clear shows it
        // reset to (0,0).
        Source->SetCursorPos(At(1, 1));
        Memo->Perform(WM_CLEAR, 0, 0);
        // Zero lines, not one empty line.
        EXPECT_EQ(Memo->GetLines()->GetCount(), 0);
        EXPECT_EQ(Source->GetCursor(), At(0, 0));
        Memo->Perform(undo, 0, 0);
        EXPECT_EQ(Text(), "ab\r\ncd") << undo;
    }
}

TEST_F(ClipboardFixture, RichTextModeCopiesAndPastesAsPlainText)
{
    // Choosing the rich-text clipboard type turns plain text off, yet CF_TEXT still receives the
    // selection and the paste inserts it.
    Memo->SetClipboardType(cbRtf);
    EXPECT_FALSE(Memo->GetPlainText());
    Memo->GetLines()->SetText("ab\ncd\n");
    SelectStream(At(0, 0), At(2, 0));
    UiDriver::Press("Ctrl+C");
    EXPECT_EQ(ClipboardText(), "ab");
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(0, 1));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "ab\r\nabcd");
}

TEST_F(ClipboardFixture, WrittenDataJoinsTheTextAndReadsBackWhole)
{
    Memo->GetLines()->SetText("ab\n");
    SelectStream(At(0, 0), At(2, 0));
    UiDriver::Press("Ctrl+C");
    // The length constructor keeps the trailing NUL, so all eleven bytes are written and compared.
    const std::string rich("{\\rtf1 ab}\0", 11);
    // The memo has just copied and so owns the clipboard; this write adds a format beside the text
    // already there.
    ASSERT_TRUE(Memo->WriteClipboardData(GetRichTextFormat(), rich.data(), rich.size()));
    EXPECT_EQ(ClipboardText(), "ab") << "nothing was emptied";
    TMemoryStream stream;
    ASSERT_TRUE(Memo->ReadClipboardData(GetRichTextFormat(), &stream));
    // After the read the stream is rewound to its start.
    EXPECT_EQ(stream.GetPosition(), 0);
    ASSERT_EQ(stream.GetSize(), 11);
    EXPECT_EQ(std::string(static_cast<const char*>(stream.GetMemory()), 11), rich);

    // Now another owner holds the clipboard: the read fails and leaves the stream empty, and the
    // write is refused.
    InjectForeignClipboardText("other");
    TMemoryStream none;
    EXPECT_FALSE(Memo->ReadClipboardData(GetRichTextFormat(), &none));
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_FALSE(Memo->WriteClipboardData(GetRichTextFormat(), rich.data(), rich.size()))
        << "another program's clipboard is not added to";
    EXPECT_EQ(ClipboardText(), "other");
}

TEST_F(ClipboardFixture, AClipboardThatCannotBeOpenedRaisesItsError)
{
    Memo->GetLines()->SetText("ab\n");
    SelectStream(At(0, 0), At(2, 0));
    // Every open now fails; both copy and cut must throw instead of going on.
    SetClipboardOpenFails(true);
    EXPECT_ANY_THROW(Memo->CopyToClipboard());
    EXPECT_ANY_THROW(Memo->CutToClipboard());
    // Switched back before the check so that it affects no other test.
    SetClipboardOpenFails(false);
    EXPECT_EQ(Text(), "ab") << "a failed cut deletes nothing";
}

// Bad input.

TEST_F(ClipboardFixture, PastedTextStopsAtANulAndKeepsEightBitBytes)
{
    // Six bytes with a NUL at index 3: the paste stops before it, and the two high bytes go in
    // unchanged.
    InjectForeignClipboardText(std::string("a\xE9\xFF\0zz", 6));
    Memo->GetLines()->SetText("[]\n");
    Source->SetCursorPos(At(1, 0));
    UiDriver::Press("Ctrl+V");
    EXPECT_EQ(Text(), "[a\xE9\xFF]");
}

TEST_F(ClipboardFixture, CuttingASelectionWithANulKeepsIt)
{
    // The line's three bytes include a NUL in the middle.
    Memo->GetLines()->SetText(std::string("a\0b\n", 4));
    SelectStream(At(0, 0), At(3, 0));
    UiDriver::Press("Ctrl+X");
    // The clipboard gets only the text before the NUL, and the cut then leaves the line whole.
    EXPECT_EQ(ClipboardText(), "a");
    EXPECT_EQ(Memo->GetLines()->Get(0), std::string("a\0b", 3)) << "nothing that the clipboard could not take is lost";
}

TEST_F(ClipboardFixture, ATenMegabytePasteArrivesWhole)
{
    std::string big;
    const std::string line(99, 'x');
    // Each piece is 99 x's plus CRLF, 101 bytes; the loop stops at 99,010 pieces, 10,000,010
    // bytes.
    while (big.size() < 10'000'000)
        big += line + "\r\n";
    InjectForeignClipboardText(big);
    Memo->GetLines()->Clear();
    UiDriver::Press("Ctrl+V");
    const Integer lines = static_cast<Integer>(big.size() / 101);
    // 10,000,010 / 101 = 99,010 full lines, plus the empty line after the final break.
    EXPECT_EQ(Memo->GetLines()->GetCount(), lines + 1);
    EXPECT_EQ(Memo->GetLines()->Get(lines - 1), line);
}

TEST_F(ClipboardFixture, AForeignBinaryFormatAloneIsNotPasted)
{
    const UINT binary = RegisterClipboardFormat("Some Binary Format");
    // Written under ForeignClipboardOwner, so the clipboard holds only this registered format and
    // no text.
    ASSERT_TRUE(OpenClipboard(ForeignClipboardOwner));
    EmptyClipboard();
    ASSERT_TRUE(SetClipboardData(binary, std::string("\x01\x02\0\xFF", 4)));
    CloseClipboard();
    Memo->GetLines()->SetText("ab\n");
    UiDriver::Press("Ctrl+V");
    Memo->Perform(WM_PASTE, 0, 0);
    EXPECT_EQ(Text(), "ab");
    // Neither the key nor the message pasted anything, and CanPasteNow agrees that there is
    // nothing to paste.
    EXPECT_FALSE(Memo->CanPasteNow());
}

} // namespace

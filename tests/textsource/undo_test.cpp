#include "source_fixture.h"

#include "textsource/undo_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(Undo, GroupUndoTakesBackARunOfTyping)
{
    for (bool group : {true, false}) {
        TTestSource source(nullptr);
        LoadText(source, "x");
        if (!group)
            Options(source, {}, {soGroupUndo});
        source.SetCursorPos(At(1, 0));
        Type(source, "abc");
        EXPECT_EQ(source.GetLineText(0), "xabc");
        source.Undo();
        EXPECT_EQ(source.GetLineText(0), group ? "x" : "xab") << group;
        EXPECT_EQ(source.GetCursor(), At(group ? 1 : 3, 0));
        source.Redo();
        EXPECT_EQ(source.GetLineText(0), "xabc");
    }
}

TEST(Undo, AnUndoBlockGoesBackWholeAndAloneWithoutGrouping)
{
    TTestSource source(nullptr);
    Options(source, {}, {soGroupUndo, soSmartTab});
    LoadText(source, "ab");
    source.SetCursorPos(At(2, 0));
    source.TabKey(); // a record of the insert, one of the move, one closing the block
    source.TabKey();
    EXPECT_EQ(source.GetLineText(0), "ab" + std::string(15, ' '));
    EXPECT_EQ(source.GetCursor(), At(17, 0));
    source.Undo();
    EXPECT_EQ(source.GetLineText(0), "ab" + std::string(7, ' '));
    EXPECT_EQ(source.GetCursor(), At(9, 0));
    source.Undo();
    EXPECT_EQ(source.GetLineText(0), "ab");
    EXPECT_EQ(source.GetCursor(), At(2, 0));
}

TEST(Undo, TheSavePointIsRemembered)
{
    TTestSource source(nullptr);
    LoadText(source, "text");
    source.SetCursorPos(At(4, 0));
    Options(source, {}, {soGroupUndo});
    Type(source, "x");
    source.SetModified(false);
    Type(source, "y");
    EXPECT_TRUE(source.GetModified());
    source.Undo();
    EXPECT_FALSE(source.GetModified()); // back at the saved text
    source.Undo();
    EXPECT_TRUE(source.GetModified()); // before it
    source.Redo();
    EXPECT_TRUE(source.GetModified());
    EXPECT_EQ(source.GetLineText(0), "textx");
}

TEST(Undo, ChangesThroughLinesEmptyTheListsAndCountAsUnsaved)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb");
    source.GetLines()->Put(0, "changed");
    EXPECT_FALSE(source.CanUndo());
    source.SetCursorPos(At(0, 1));
    Type(source, "z");
    source.Undo();
    // The text still differs from what was loaded.
    EXPECT_TRUE(source.GetModified());
}

TEST(Undo, PrimitivesAndTheirInverses)
{
    const struct {
        const char* Name;
        const char* Text;
        TTextPos Cursor;
        void (*Edit)(TCustomMemoSource&);
        const char* After;
        const char* Undone; // padding blanks that an edit beyond the line end added stay
    } rows[] = {
        {"break", "abcdef|gh", At(2, 0), [](TCustomMemoSource& S) { S.BreakLine(); }, "ab|cdef|gh", "abcdef|gh"},
        {"join", "abc|def", At(3, 0), [](TCustomMemoSource& S) { S.JoinLines(); }, "abcdef", "abc|def"},
        {"join padded", "abc|def", At(5, 0), [](TCustomMemoSource& S) { S.JoinLines(); }, "abc  def", "abc  |def"},
        {"insert", "abc", At(1, 0), [](TCustomMemoSource& S) { S.InsertText("XY"); }, "aXYbc", "abc"},
        {"insert beyond", "abc", At(5, 0), [](TCustomMemoSource& S) { S.InsertText("Z"); }, "abc  Z", "abc  "},
        {"delete", "abcdef", At(1, 0), [](TCustomMemoSource& S) { S.DeleteChars(3); }, "aef", "abcdef"},
        {"delete to end", "abcdef|x", At(2, 0), [](TCustomMemoSource& S) { S.DeleteChars(MaxInt); }, "ab|x", "abcdef|x"},
        {"delete line", "a|b|c", At(1, 1), [](TCustomMemoSource& S) { S.DeleteLine(); }, "a|c", "a|b|c"},
    };
    for (const auto& row : rows) {
        TTestSource source(nullptr);
        std::string text = row.Text;
        std::replace(text.begin(), text.end(), '|', '\n');
        LoadText(source, text);
        source.SetCursorPos(row.Cursor);
        row.Edit(source);
        EXPECT_EQ(Joined(source), row.After) << row.Name;
        source.Undo();
        EXPECT_EQ(Joined(source), row.Undone) << row.Name;
        EXPECT_EQ(source.GetCursor(), row.Cursor) << row.Name;
        source.Redo();
        EXPECT_EQ(Joined(source), row.After) << row.Name;
    }
}

TEST(Undo, JoinInsideALineDoesNothing)
{
    TTestSource source(nullptr);
    LoadText(source, "abc\ndef");
    source.SetCursorPos(At(1, 0));
    const Integer records = source.GetUndoList().Count();
    source.JoinLines();
    EXPECT_EQ(Joined(source), "abc|def");
    EXPECT_EQ(source.GetUndoList().Count(), records);
}

TEST(Undo, DeletingInsideATabBlanksItsLeftPart)
{
    TTestSource source(nullptr);
    Options(source, {soUseTabCharacter});
    LoadText(source, "\tb"); // the tab covers columns 0..8
    source.SetCursorPos(At(4, 0));
    source.DeleteChars(1);
    EXPECT_EQ(source.GetLineText(0), "    b");
    source.Undo();
    EXPECT_EQ(source.GetLineText(0), "\tb");
}

TEST(Undo, BreakAtColumnZeroTakesTheLineMarksDown)
{
    TTestSource source(nullptr);
    LoadText(source, "first\nsecond");
    source.SetLineState(1, 3, true);
    source.SetCursorPos(At(6, 1));
    source.BreakLine(); // at the end: the marks stay
    EXPECT_TRUE(source.HasLineState(1, 3));
    EXPECT_FALSE(source.HasLineState(2, 3));
    source.SetCursorPos(At(0, 1));
    source.BreakLine();
    EXPECT_FALSE(source.HasLineState(1, 3));
    EXPECT_TRUE(source.HasLineState(2, 3));
}

TEST(Undo, TheLimitCutsOnlyPastAHundredOverAndAtAnUpdateStart)
{
    TTestSource source(nullptr);
    Options(source, {}, {soGroupUndo});
    LoadText(source, "");
    source.SetUndoLimit(10);
    Type(source, std::string(55, 'a')); // 55 updates of two records each
    EXPECT_EQ(source.GetUndoList().Count(), 110);
    Type(source, "b");
    const TUndoList& list = source.GetUndoList();
    const Integer kept = list.Count();
    EXPECT_LT(kept, 20);
    EXPECT_EQ(kept % 2, 0);
    EXPECT_TRUE(list[0].First);
    // Every remaining update still undoes whole: what is left is the typing
    // of the updates that were cut.
    while (source.CanUndo())
        source.Undo();
    EXPECT_EQ(source.GetLineText(0), std::string(std::size_t(56 - kept / 2), 'a'));
}

// A move inside an update joins a move along one line just before it: one
// record that weighs two for the limit, and whose undo and redo put the
// cursor where the two would. A move after a line change, or the first of
// an update, starts a record of its own.
TEST(Undo, MovesJoinAMoveAlongALineBeforeThem)
{
    TTestSource source(nullptr);
    Options(source, {}, {soGroupUndo});
    LoadText(source, "abcdef\nghijkl\nmnop");
    source.SetCursorPos(At(1, 0));
    const TUndoList& list = source.GetUndoList();
    const Integer records = list.Count();
    const Int64 weight = list.Weight();
    TMemoUpdate update(source, 5);
    source.MoveCursor(0, 2);  // the update's first: its own record
    source.MoveCursor(1, 1);  // joins it
    source.MoveCursor(0, -2); // after a line change: its own record
    source.MoveCursor(0, 1);  // joins it
    source.InsertText("X");
    update.Close();
    EXPECT_EQ(list.Count(), records + 3);
    EXPECT_EQ(list.Weight(), weight + 5);
    EXPECT_EQ(source.GetCursor(), At(3, 1));
    TMemoUpdate next(source, 5);
    source.MoveCursor(0, 1); // a new update: not joined to the last one's move
    next.Close();
    EXPECT_EQ(list.Count(), records + 4);

    source.Undo();
    EXPECT_EQ(source.GetCursor(), At(3, 1));
    source.Undo();
    EXPECT_EQ(Joined(source), "abcdef|ghijkl|mnop");
    EXPECT_EQ(source.GetCursor(), At(1, 0));
    source.Redo();
    EXPECT_EQ(Joined(source), "abcdef|ghiXjkl|mnop");
    EXPECT_EQ(source.GetCursor(), At(3, 1));
}

TEST(Undo, OneLongUpdateIsKeptWhole)
{
    TTestSource source(nullptr);
    LoadText(source, "");
    source.SetUndoLimit(5);
    TMemoUpdate update(source, 5);
    for (int i = 0; i < 1000; ++i)
        source.InsertText("a");
    update.Close();
    EXPECT_EQ(source.GetUndoList().Count(), 1000); // no update start to cut at
    source.Undo();
    EXPECT_EQ(source.GetLineCount(), 0);
}

// The two sides of a history trade emptied blocks while undo and redo move
// records across: every record must arrive whole and in order, trimming and
// clearing one side must leave the other's records alone, and a side must
// stay usable after its partner is gone.
TEST(UndoLists, PairedSidesKeepEveryRecordWhileTheyTradeBlocks)
{
    const auto record = [](Integer I) {
        TUndoRecord r;
        r.Kind = ukDelete;
        r.Int1 = I;
        r.Str1.Assign("text " + std::to_string(I));
        return r;
    };
    const auto expectRecords = [](const TUndoList& List, const std::vector<Integer>& Ints) {
        ASSERT_EQ(List.Count(), Integer(Ints.size()));
        for (Integer i = 0; i < List.Count(); ++i) {
            ASSERT_EQ(List[i].Int1, Ints[std::size_t(i)]) << i;
            ASSERT_EQ(List[i].Str1.View(), "text " + std::to_string(Ints[std::size_t(i)])) << i;
        }
    };
    const auto moveAll = [](TUndoList& From, TUndoList& To) {
        while (!From.Empty()) {
            To.Add(std::move(From.Last()));
            From.DeleteLast();
        }
    };
    auto undo = std::make_unique<TUndoList>();
    TUndoList redo;
    TUndoList::Pair(*undo, redo);
    std::vector<Integer> ints;
    for (Integer i = 0; i < 5000; ++i) {
        undo->Add(record(i));
        ints.push_back(i);
    }
    moveAll(*undo, redo);
    expectRecords(redo, std::vector<Integer>(ints.rbegin(), ints.rend()));
    EXPECT_TRUE(undo->Empty());
    moveAll(redo, *undo);
    expectRecords(*undo, ints);

    undo->DeleteFirst(2500);
    ints.erase(ints.begin(), ints.begin() + 2500);
    for (Integer i = 0; i < 3000; ++i) {
        redo.Add(record(-i));
        undo->Add(record(9000 + i));
        ints.push_back(9000 + i);
    }
    redo.Clear();
    expectRecords(*undo, ints);
    EXPECT_TRUE(redo.Empty());

    undo.reset();
    for (Integer i = 0; i < 3000; ++i)
        redo.Add(record(i));
    while (redo.Count() > 10)
        redo.DeleteLast();
    expectRecords(redo, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

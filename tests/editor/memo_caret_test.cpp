#include "tests/editor/memo_view_fixture.h"

#include "platform/system/caret.h"

namespace {

struct Caret : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Memo->SetBorderStyle(bsNone);
        Memo->GetLines()->SetText(Numbered(60));
        Show();
        Focus(Memo);
    }
    void SetOverwrite(bool On)
    {
        if (On)
            Memo->GetTextSource()->SelectOverwriteMode();
        else
            Memo->GetTextSource()->SelectInsertMode();
    }
    void TearDown() override { SetOverwrite(false); }
};

TEST_F(Caret, SizeFollowsModeOptionAndHiding)
{
    const Integer w = Memo->GetCharWidth();
    const Integer h = Memo->GetLineHeight();
    const Integer insert = Memo->GetInsertCaretWidth();
    ASSERT_EQ(insert, 2);
    struct Row {
        bool Overwrite;
        bool WideOption;
        bool Hidden;
        TSize Size;
    };
    const Row rows[] = {
        {false, false, false, {insert, h}}, {false, true, false, {insert, h}}, {true, false, false, {insert, h}},
        {true, true, false, {w, h}},        {true, true, true, {1, 1}},        {false, false, true, {1, 1}},
    };
    for (const Row& r : rows) {
        TMemoOptions options = Memo->GetOptions();
        if (r.WideOption)
            options.Include(moOverwriteCaret);
        else
            options.Exclude(moOverwriteCaret);
        Memo->SetOptions(options);
        SetOverwrite(r.Overwrite);
        Memo->SetHideCaret(r.Hidden);
        Memo->UpdateCaret();
        const TCaretState caret = GetCaretState();
        EXPECT_TRUE(caret.Exists);
        EXPECT_EQ(caret.Size.cx, r.Size.cx) << r.Overwrite << r.WideOption << r.Hidden;
        EXPECT_EQ(caret.Size.cy, r.Size.cy) << r.Overwrite << r.WideOption << r.Hidden;
    }
}

TEST_F(Caret, PlacedAtTheCursorHiddenOrParked)
{
    const Integer w = Memo->GetCharWidth();
    const Integer h = Memo->GetLineHeight();
    Memo->GetTextSource()->SetCursorPos(At(3, 2));
    EXPECT_EQ(GetCaretState().Position, (TPoint{Memo->GetTextLeft() + 3 * w, 2 * h}));

    Memo->SetHideCaret(true);
    EXPECT_EQ(GetCaretState().Position, (TPoint{-5, -5}));
    Memo->SetHideCaret(false);

    // The view scrolled right past the cursor's column.
    Memo->SetLeftColumn(5);
    EXPECT_EQ(GetCaretState().Position, (TPoint{-w - 10, -10}));
    // And down past its row.
    Memo->SetLeftColumn(0);
    Memo->SetTopLine(4);
    EXPECT_EQ(GetCaretState().Position, (TPoint{-w - 10, -10}));
}

TEST_F(Caret, RecreatedOnlyWhenTheSizeChanges)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moOverwriteCaret});
    EXPECT_FALSE(Memo->UpdateCaret()) << "nothing changed since the focus made it";
    Memo->GetTextSource()->SetCursorPos(At(3, 2));
    SetOverwrite(true);
    // The change notice already re-made it one character wide, and the
    // new caret stands at the cursor.
    EXPECT_EQ(GetCaretState().Size.cx, Memo->GetCharWidth());
    const TPoint cursorCell{Memo->GetTextLeft() + 3 * Memo->GetCharWidth(), 2 * Memo->GetLineHeight()};
    EXPECT_EQ(GetCaretState().Position, cursorCell);
    EXPECT_FALSE(Memo->UpdateCaret());
    SetOverwrite(false);
    EXPECT_EQ(GetCaretState().Size.cx, Memo->GetInsertCaretWidth());
}

// Switching the mode re-makes the caret in the new shape; it stays at the
// cursor instead of starting at the window's origin.
TEST_F(Caret, ARecreatedCaretStaysAtTheCursor)
{
    const Integer w = Memo->GetCharWidth();
    const Integer h = Memo->GetLineHeight();
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moOverwriteCaret});
    Memo->GetTextSource()->SetCursorPos(At(3, 2));
    const TPoint at{Memo->GetTextLeft() + 3 * w, 2 * h};
    for (const bool overwrite : {true, false}) {
        UiDriver::Press("Ins");
        ASSERT_EQ(Memo->GetTextSource()->GetOverwriteMode(), overwrite);
        const TCaretState caret = GetCaretState();
        EXPECT_EQ(caret.Size.cx, overwrite ? w : Memo->GetInsertCaretWidth());
        EXPECT_EQ(caret.Position, at) << overwrite;
    }
}

TEST_F(Caret, NothingWithoutTheFocus)
{
    TDCMemo* other = AddMemo(160);
    UiDriver::Pump();
    other->SetOptions(other->GetOptions() + TMemoOptions{moOverwriteCaret});
    SetOverwrite(true);
    EXPECT_FALSE(other->UpdateCaret());
    other->PlaceCaret();
    EXPECT_EQ(GetCaretState().Owner, Memo->GetHandle());
}

TEST_F(Caret, ProportionalCaretIsTheCharactersHeight)
{
    Memo->SetUseMonoFont(false);
    Memo->GetFont()->SetName("Arial");
    Memo->GetLines()->SetText("Wide words\n\nx\n");
    Memo->GetTextSource()->SetCursorPos(At(0, 0));
    Memo->UpdateCaret();
    TCaretState caret = GetCaretState();
    EXPECT_EQ(caret.Size.cx, Memo->GetInsertCaretWidth());
    EXPECT_GT(caret.Size.cy, 0);
    EXPECT_LE(caret.Size.cy, Memo->GetRowHeight(0) + 1);
    // An empty line: the row's height.
    Memo->GetTextSource()->SetCursorPos(At(0, 1));
    Memo->UpdateCaret();
    EXPECT_EQ(GetCaretState().Size.cy, Memo->GetRowHeight(1));
    // Overwrite with the option: the character's width ("W" is wider than "x").
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moOverwriteCaret});
    SetOverwrite(true);
    Memo->GetTextSource()->SetCursorPos(At(0, 0));
    Memo->UpdateCaret();
    const Integer wide = GetCaretState().Size.cx;
    Memo->GetTextSource()->SetCursorPos(At(0, 2));
    Memo->UpdateCaret();
    EXPECT_GT(wide, GetCaretState().Size.cx);
}

// With wrap, a cursor at a wrapped line's break column stands at the start
// of the continuation row: the caret is drawn there, at the row's left edge,
// not at the end of the row before it; it is as tall as the row's first
// character.
TEST_F(Caret, ProportionalCaretAtAWrappedRowsStartStandsAtThatRow)
{
    Memo->SetUseMonoFont(false);
    Memo->GetFont()->SetName("Arial");
    Memo->GetLines()->SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu\nx\n");
    Memo->SetWordWrap(true);
    TTextPos rowStart;
    Memo->DisplayToText(TDisplayPos{0, 1}, true, rowStart);
    ASSERT_EQ(rowStart.Line, 0) << "the first line wraps into a second row";
    ASSERT_GT(rowStart.Column.Value, 0);
    Integer line = 0, start = 0;
    const Integer firstRowHeight = Memo->DisplayRowHeight(0, line, start);
    const Integer secondRowHeight = Memo->DisplayRowHeight(1, line, start);

    for (const bool overwrite : {false, true}) {
        SetOverwrite(overwrite);
        Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moOverwriteCaret});
        Memo->GetTextSource()->SetCursorPos(rowStart);
        Memo->UpdateCaret();
        const TCaretState caret = GetCaretState();
        EXPECT_EQ(caret.Position.X, Memo->GetTextLeft()) << "overwrite " << overwrite;
        EXPECT_GE(caret.Position.Y, firstRowHeight) << "overwrite " << overwrite;
        EXPECT_LE(caret.Position.Y + caret.Size.cy, firstRowHeight + secondRowHeight) << "overwrite " << overwrite;
        // One position earlier the caret stands on the first row, right of
        // the row's start.
        Memo->GetTextSource()->SetCursorPos(At(rowStart.Column.Value - 1, 0));
        Memo->UpdateCaret();
        EXPECT_LT(GetCaretState().Position.Y, firstRowHeight) << "overwrite " << overwrite;
        EXPECT_GT(GetCaretState().Position.X, Memo->GetTextLeft()) << "overwrite " << overwrite;
    }
}

} // namespace

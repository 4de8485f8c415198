#include "tests/editor/memo_view_fixture.h"

namespace {

struct DisplayKeys : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Memo->SetBorderStyle(bsNone);
        Show();
        Focus(Memo);
    }
    TTextPos Cursor() { return Memo->GetTextSource()->GetCursor(); }
    void Put(Integer Col, Integer Line) { Memo->GetTextSource()->SetCursorPos(At(Col, Line)); }
};

TEST_F(DisplayKeys, HomeAndEndStayOnTheWrappedRow)
{
    // Nine cells: the line's rows start at columns 0, 8 and 16.
    Memo->SetBounds(0, 0, 10 * Memo->GetCharWidth() + Memo->GetTextLeft(), 150);
    UiDriver::Pump();
    Memo->GetLines()->SetText("aaaaaaa bbbbbbb ccccccc\nnext\n");
    struct Row {
        bool Wrap;
        Integer From;
        const char* Key;
        Integer To;
    };
    const Row rows[] = {
        {true, 10, "End", 15},  {true, 10, "Home", 8}, {true, 3, "End", 7},    {true, 3, "Home", 0},
        {true, 18, "End", 23},  {true, 18, "Home", 16}, {false, 10, "End", 23}, {false, 10, "Home", 0},
    };
    for (const Row& r : rows) {
        Memo->SetWordWrap(r.Wrap);
        Put(r.From, 0);
        UiDriver::Press(r.Key);
        EXPECT_EQ(Cursor(), At(r.To, 0)) << r.Wrap << " " << r.From << " " << r.Key;
    }
    // Shift+End selects to the row's end only.
    Memo->SetWordWrap(true);
    Put(9, 0);
    UiDriver::Press("Shift+End");
    Integer start = 0, end = 0;
    Memo->GetTextSource()->GetSelectionOnLine(0, start, end);
    EXPECT_EQ(start, 9);
    EXPECT_EQ(end, 15);
}

TEST_F(DisplayKeys, PagesInMonospace)
{
    Memo->GetLines()->SetText(Numbered(100));
    Memo->SetBounds(0, 0, 300, 10 * Memo->GetLineHeight());
    UiDriver::Pump();
    const Integer page = Memo->GetPageSize();
    ASSERT_EQ(page, 9);
    UiDriver::Press("PgDn");
    EXPECT_EQ(Cursor().Line, page);
    UiDriver::Press("PgDn PgDn");
    EXPECT_EQ(Cursor().Line, 3 * page);
    EXPECT_TRUE(Memo->IsPositionVisible(Cursor()));
    UiDriver::Press("PgUp");
    EXPECT_EQ(Cursor().Line, 2 * page);
    UiDriver::Press("PgUp PgUp PgUp");
    EXPECT_EQ(Cursor().Line, 0);
}

TEST_F(DisplayKeys, PagesOfUnequalRowsKeepTheCursorsPlace)
{
    Memo->SetUseMonoFont(false);
    Memo->GetFont()->SetName("Arial");
    Memo->GetLines()->SetText(Numbered(100));
    Memo->SetBounds(0, 0, 300, 150);
    UiDriver::Pump();
    const Integer rowHeight = Memo->GetRowHeight(0);
    // The row one client height below the top, one row back, is the new top.
    const Integer page = Memo->GetClientHeight() / rowHeight - 1;
    Put(0, 2);
    UiDriver::Press("PgDn");
    EXPECT_EQ(Memo->GetTopLine(), page);
    EXPECT_EQ(Cursor().Line, 2 + page);
    UiDriver::Press("PgDn");
    EXPECT_EQ(Memo->GetTopLine(), 2 * page);
    EXPECT_EQ(Cursor().Line, 2 + 2 * page);
    UiDriver::Press("PgUp");
    EXPECT_EQ(Memo->GetTopLine(), page);
    EXPECT_EQ(Cursor().Line, 2 + page);
    UiDriver::Press("PgUp");
    EXPECT_EQ(Memo->GetTopLine(), 0);
    EXPECT_EQ(Cursor().Line, 2);
    // At the top the view stays and the cursor goes up a page.
    UiDriver::Press("PgUp");
    EXPECT_EQ(Memo->GetTopLine(), 0);
    EXPECT_EQ(Cursor().Line, 0);
    // At the end the cursor stops on the last line.
    for (int i = 0; i < 30; ++i)
        UiDriver::Press("PgDn");
    EXPECT_EQ(Cursor().Line, 99);
    EXPECT_TRUE(Memo->IsPositionVisible(Cursor()));
}

} // namespace

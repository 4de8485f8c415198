#include "tests/editor/memo_view_fixture.h"

#include "editor/text_styles.h"
#include "tests/support/lambda_event.h"
#include "textsource/url_marking.h"

#include <set>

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

// Lines 0, 5, 7, 10, 14, ... in the link style, twice the size of the rest:
// a page holds a different number of rows wherever it stands.
// The last row wholly shown becomes the top row (nothing is skipped), and
// the cursor moves by as many rows as the view.
TEST_F(DisplayKeys, PagesOfRowsOfDifferentHeights)
{
    TLambdaHandler<void(TObject*, Integer, std::string_view, std::string&)> tall;
    TCustomMemoSource* source = Memo->GetTextSource();
    source->OnAfterParse = tall.Bind([](TObject*, Integer Line, std::string_view Text, std::string& Colors) {
        if (Line % 5 == 0 || Line % 7 == 0)
            Colors.assign(Text.size(), static_cast<char>(UrlStyle));
    });
    Memo->SetHighlightUrls(true);
    Memo->SetUseMonoFont(false);
    Memo->GetFont()->SetName("Arial");
    Memo->GetTextStyles()->GetItem(UrlStyle)->GetFont()->SetSize(Memo->GetFont()->GetSize() * 2);
    Memo->GetLines()->SetText(Numbered(100));
    source->ReparseAll();
    Memo->SetBounds(0, 0, 300, 150);
    UiDriver::Pump();
    ASSERT_GT(Memo->GetRowHeight(0), Memo->GetRowHeight(1));
    const Integer height = Memo->GetClientHeight();
    // The row that holds client y Offset from the top row's top.
    const auto rowAt = [&](Integer Offset) {
        Integer row = Memo->GetTopLine();
        Integer y = 0;
        if (Offset >= 0) {
            for (; y + Memo->GetRowHeight(row) <= Offset; ++row)
                y += Memo->GetRowHeight(row);
        } else {
            for (; y > Offset && row > 0; --row)
                y -= Memo->GetRowHeight(row - 1);
        }
        return row;
    };
    Put(0, 1);
    std::set<Integer> steps;
    for (int press = 0; press < 6; ++press) {
        SCOPED_TRACE(press);
        const Integer top = Memo->GetTopLine();
        const Integer line = Cursor().Line;
        const Integer lastWhole = rowAt(height) - 1;
        UiDriver::Press("PgDn");
        EXPECT_EQ(Memo->GetTopLine(), lastWhole) << "the last whole row is the new top";
        EXPECT_EQ(Cursor().Line, line + Memo->GetTopLine() - top);
        EXPECT_TRUE(Memo->IsPositionVisible(Cursor()));
        steps.insert(Memo->GetTopLine() - top);
    }
    EXPECT_GT(steps.size(), 1u) << "pages of different row counts";
    for (int press = 0; press < 3; ++press) {
        SCOPED_TRACE(press);
        const Integer top = Memo->GetTopLine();
        const Integer line = Cursor().Line;
        const Integer expected = rowAt(-height) + 1;
        UiDriver::Press("PgUp");
        EXPECT_EQ(Memo->GetTopLine(), expected);
        EXPECT_EQ(Cursor().Line, line + Memo->GetTopLine() - top);
    }
}

} // namespace

#include "tests/editor/memo_view_fixture.h"

#include "platform/system/scroll_bars.h"

namespace {

// Every line of "word word word" breaks into three rows of one word in a
// window nine cells wide.
std::string ThreeRowLines(int Count)
{
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += "aaaaaaa bbbbbbb ccccccc\n";
    return text;
}

struct ScrollWrap : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Memo->SetBorderStyle(bsNone);
        Show();
    }
    // Nine cells wide; a page of Rows rows.
    void Window(Integer Rows)
    {
        const Integer w = Memo->GetCharWidth();
        const Integer frame = Memo->GetWidth() - Memo->GetClientWidth();
        Memo->SetBounds(0, 0, 10 * w + Memo->GetTextLeft() + frame, (Rows + 1) * Memo->GetLineHeight());
        UiDriver::Pump();
        ASSERT_EQ(Memo->GetVisibleColumns(), 9);
    }
};

TEST_F(ScrollWrap, CentringCountsTheCursorsDisplayRow)
{
    Window(20);
    Memo->GetLines()->SetText(ThreeRowLines(10) + Numbered(100));
    Memo->SetWordWrap(true);
    struct Row {
        Integer Line;
        Integer Top;
    };
    // Line 30 is display row 50 (ten lines of three rows above it).
    const Row rows[] = {{30, 40}, {10, 20}, {2, 0}, {6, 8}};
    for (const Row& r : rows) {
        Memo->GetTextSource()->SetCursorPos(At(0, r.Line));
        Memo->CenterCursorLine();
        EXPECT_EQ(Memo->GetTopLine(), r.Top) << r.Line;
        EXPECT_TRUE(Memo->IsPositionVisible(At(0, r.Line)));
    }
}

TEST_F(ScrollWrap, ScrollingStopsAtTheLastDisplayRow)
{
    Window(5);
    Memo->GetLines()->SetText(ThreeRowLines(4));
    Memo->SetWordWrap(true);
    Memo->ScrollLines(100);
    EXPECT_EQ(Memo->GetTopLine(), 11) << "four lines of three rows";
    // A cursor on a later row of a wrapped line comes into view by its row.
    Memo->SetTopLine(0);
    Memo->ScrollPointIntoView(At(20, 3));
    EXPECT_EQ(Memo->GetTopLine(), 11 - 5);
}

TEST_F(ScrollWrap, TheVerticalRangeGrowsAsWrappingReachesFurther)
{
    Window(10);
    Memo->SetScrollBars(ssVertical);
    Window(10);
    Memo->GetLines()->SetText(ThreeRowLines(2000));
    Memo->SetWordWrap(true);
    SCROLLINFO bar;
    bar.fMask = SIF_RANGE;
    GetScrollInfo(Memo->GetHandle(), SB_VERT, bar);
    const Integer first = bar.nMax;
    EXPECT_LT(first, 3 * 2000 - 1) << "lines below the view are not wrapped yet";
    EXPECT_GE(first, 2000 - 1) << "each of them counts one row";
    // Dragging the thumb to the bottom again and again reaches the end.
    for (int i = 0; i < 100 && Memo->GetTopLine() < 3 * 2000 - 1; ++i) {
        GetScrollInfo(Memo->GetHandle(), SB_VERT, bar);
        SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBPOSITION, bar.nMax);
        UiDriver::Pump();
    }
    GetScrollInfo(Memo->GetHandle(), SB_VERT, bar);
    EXPECT_EQ(bar.nMax, 3 * 2000 - 1);
    EXPECT_EQ(Memo->GetTopLine(), 3 * 2000 - 1);
}

TEST_F(ScrollWrap, ABarThatAppearsRewrapsOnce)
{
    // Rows of the narrower client once the bar takes its place.
    Window(10);
    Memo->SetScrollBars(ssVertical);
    Memo->SetHideScrollBars(true);
    Window(10);
    Memo->GetLines()->SetText(ThreeRowLines(3));
    Memo->SetWordWrap(true);
    EXPECT_FALSE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT)) << "nine rows fit";
    Memo->GetLines()->SetText(ThreeRowLines(12));
    EXPECT_TRUE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT));
    // The narrower client holds fewer cells, and the rows follow it.
    const Integer columns = Memo->GetVisibleColumns();
    EXPECT_LT(columns, 9);
    EXPECT_EQ(Memo->GetWrapColumns(), std::max(columns, 1));
    // Scroll updates are off while the bar's re-wrap runs; the range it
    // sets still counts the rows of the narrower wrap.
    int min = 0, max = 0;
    ASSERT_TRUE(GetScrollRange(Memo->GetHandle(), SB_VERT, min, max));
    EXPECT_EQ(max, Memo->GetRowCount());
    EXPECT_GT(Memo->GetRowCount(), 36) << "more than three rows a line";
    Memo->GetLines()->SetText(ThreeRowLines(1));
    EXPECT_FALSE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT));
    EXPECT_EQ(Memo->GetWrapColumns(), 9);
}

} // namespace

/*
 * Checks the scroll bar helpers on one visible 300 by 200 window made through WindowRecorder.
 * Settle paints any pending update, so RedrawnSince afterwards shows only what a helper
 * invalidated. Read fetches every SCROLLINFO field of one bar.
 */
#include "foundation/scroll_helpers.h"

#include "tests/platform/system/window_recorder.h"

#include "platform/system/paint.h"
#include "platform/system/scroll_bars.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ScrollHelpers : testing::Test {
    WindowRecorder Rec{"scroll helpers"};
    HWND Main = Rec.Make(0, TRect{0, 0, 300, 200}, WS_VISIBLE);

    // Paints whatever is due, so that a later redraw shows as an update region.
    bool RedrawnSince()
    {
        TRect r;
        return GetUpdateRect(Main, r);
    }
    void Settle() { UpdateWindow(Main); }
    SCROLLINFO Read(int Bar)
    {
        SCROLLINFO i;
        i.fMask = SIF_ALL;
        GetScrollInfo(Main, Bar, i);
        return i;
    }
};

// The answer is the position after clamping. A range of 0 to 100 with a page of 10 allows at most
// 100 - 10 + 1 = 91, so asking for 200 gives 91. Asking for the current position returns it
// without a redraw.
TEST_F(ScrollHelpers, SetScrollPosIfChangedRedrawsOnlyOnAChange)
{
    SetScrollRangePage(Main, SB_VERT, 0, 100, 10);
    SetScrollRangePage(Main, SB_HORZ, 0, 50, 5);
    struct Row {
        int Bar, Start, Pos, Answer;
        bool Redrawn;
    };
    const Row rows[] = {
        {SB_VERT, 20, 20, 20, false},
        {SB_VERT, 20, 50, 50, true},
        {SB_VERT, 20, 200, 91, true},  // clamped: the last page stays full
        {SB_VERT, 20, -5, 0, true},
        {SB_VERT, 91, 91, 91, false},
        {SB_HORZ, 0, 0, 0, false},
        {SB_HORZ, 0, 30, 30, true},
    };
    for (const Row& r : rows) {
        SetScrollPos(Main, r.Bar, r.Start, false);
        // 1 - Bar names the other bar, since SB_HORZ is 0 and SB_VERT is 1.
        const int other = GetScrollPos(Main, 1 - r.Bar);
        Settle();
        ASSERT_FALSE(RedrawnSince());
        EXPECT_EQ(SetScrollPosIfChanged(Main, r.Bar, r.Pos), r.Answer) << r.Bar << " " << r.Pos;
        EXPECT_EQ(GetScrollPos(Main, r.Bar), r.Answer);
        EXPECT_EQ(GetScrollPos(Main, 1 - r.Bar), other) << "the other bar is left alone";
        EXPECT_EQ(RedrawnSince(), r.Redrawn) << r.Bar << " " << r.Pos;
    }
}

// A page of -1 reads back as the whole range, 0 to 100 giving 101, and hides the bar. So does a
// page at least as large as the range. Every call causes a redraw.
TEST_F(ScrollHelpers, SetScrollRangePageSetsBothAndRedraws)
{
    struct Row {
        int Min, Max, Page;
        bool Visible;
        int ReadPage;
    };
    const Row rows[] = {
        {0, 100, 10, true, 10},
        {0, 100, -1, false, 101},  // a page of -1 hides the bar
        {0, 9, 10, false, 10},     // the page covers the range
        {5, 500, 50, true, 50},
        {0, 0, 0, false, 0},
    };
    for (const Row& r : rows) {
        Settle();
        SetScrollRangePage(Main, SB_VERT, r.Min, r.Max, r.Page);
        const SCROLLINFO i = Read(SB_VERT);
        EXPECT_EQ(i.nMin, r.Min);
        EXPECT_EQ(i.nMax, r.Max);
        EXPECT_EQ(i.nPage, r.ReadPage) << r.Max << " " << r.Page;
        EXPECT_EQ(IsScrollBarVisible(Main, SB_VERT), r.Visible) << r.Max << " " << r.Page;
        EXPECT_TRUE(RedrawnSince()) << r.Max << " " << r.Page;
    }
}

// The 300000 range does not fit in 16 bits. While WM_HSCROLL is handled for a thumb track or thumb
// position, GetScrollTrackPos gives the full drag position. For other codes it gives the bar's
// position, 12 here, and for a window handle that does not exist it gives 0.
TEST_F(ScrollHelpers, GetScrollTrackPosHasAll32BitsDuringADrag)
{
    SetScrollRangePage(Main, SB_HORZ, 0, 300000, 100);
    SetScrollPos(Main, SB_HORZ, 12, false);
    std::vector<int> during;
    Rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_HSCROLL)
            during.push_back(GetScrollTrackPos(h, SB_HORZ));
        return std::nullopt;
    };
    SendScrollMessage(Main, SB_HORZ, SB_THUMBTRACK, 70000);
    SendScrollMessage(Main, SB_HORZ, SB_THUMBTRACK, 250001);
    SendScrollMessage(Main, SB_HORZ, SB_THUMBPOSITION, 250002);
    SendScrollMessage(Main, SB_HORZ, SB_LINERIGHT);
    EXPECT_EQ(during, (std::vector<int>{70000, 250001, 250002, 12}));
    EXPECT_EQ(GetScrollTrackPos(Main, SB_HORZ), 12) << "no drag: the position";
    EXPECT_EQ(GetScrollTrackPos(0x7FFFFFFF, SB_HORZ), 0);
}

} // namespace

/*
 * Tests the two scroll bars of a 217 by 117 visible top-level window. It checks how SetScrollInfo
 * clamps page and position, when a bar shows, and how showing or hiding a bar shrinks or restores
 * the client area and sends WM_SIZE. It also covers the older range and position calls and the
 * WM_VSCROLL and WM_HSCROLL messages that SendScrollMessage injects. The fixture's Read and Set
 * wrap GetScrollInfo and SetScrollInfo with one SCROLLINFO each. Set always asks for a redraw and
 * passes all four values, leaving the mask to decide which of them apply.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/scroll_bars.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

namespace {

struct ScrollBar : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{0, 0, 217, 117}, WS_VISIBLE);

    TRect Client()
    {
        TRect r;
        GetClientRect(Main, r);
        return r;
    }
    // Read expects the call to succeed, so a failed read is also reported against the calling
    // test.
    SCROLLINFO Read(int Bar)
    {
        SCROLLINFO i;
        i.fMask = SIF_ALL;
        EXPECT_TRUE(GetScrollInfo(Main, Bar, i));
        return i;
    }
    void Set(int Bar, UINT Mask, int Min, int Max, int Page, int Pos = 0)
    {
        SCROLLINFO i;
        i.fMask = Mask;
        i.nMin = Min;
        i.nMax = Max;
        i.nPage = Page;
        i.nPos = Pos;
        SetScrollInfo(Main, Bar, i, true);
    }
};

TEST_F(ScrollBar, InfoIsReadBackClampedAndAPageOfMinusOneHidesTheBar)
{
    struct Row {
        int Min, Max, Page, Pos;
        bool Visible;
        int ReadPage, ReadPos;
    };
    // On read-back the position is clamped to Min..Max - Page + 1, with page 0 counted as 1: for
    // 0..100 with page 10 the largest position is 91, and with page 0 it is 100. A page of -1
    // reads back as the range's size, 101, which covers the whole range, so the position becomes 0
    // and the bar hides. A position below Min rises to Min, so 1 becomes 5.
    const Row rows[] = {
        {0, 100, 10, 50, true, 10, 50},
        {0, 100, 10, 95, true, 10, 91},    // the last position leaves a full page
        {0, 100, 0, 200, true, 0, 100},
        {0, 100, -1, 5, false, 101, 0},    // page -1: nothing to scroll
        {0, 40, 41, 0, false, 41, 0},      // the page covers the range
        {0, 40, 40, 0, true, 40, 0},       // one position is left to scroll
        {0, 0, 0, 0, false, 0, 0},         // an empty range
        {5, 20, 4, 1, true, 4, 5},
    };
    for (const Row& r : rows) {
        Set(SB_VERT, SIF_RANGE | SIF_PAGE | SIF_POS, r.Min, r.Max, r.Page, r.Pos);
        const SCROLLINFO i = Read(SB_VERT);
        EXPECT_EQ(IsScrollBarVisible(Main, SB_VERT), r.Visible) << r.Max << " " << r.Page;
        EXPECT_EQ(i.nMin, r.Min);
        EXPECT_EQ(i.nMax, r.Max);
        EXPECT_EQ(i.nPage, r.ReadPage) << r.Max << " " << r.Page;
        EXPECT_EQ(i.nPos, r.ReadPos) << r.Max << " " << r.Page;
        EXPECT_EQ(GetScrollPos(Main, SB_VERT), r.ReadPos);
    }
}

TEST_F(ScrollBar, ABarThatAppearsOrVanishesChangesTheClientSize)
{
    EXPECT_EQ(Client(), (TRect{0, 0, 217, 117}));
    Rec.Log.clear();
    Set(SB_VERT, SIF_RANGE | SIF_PAGE, 0, 100, 10);
    // A shown vertical bar takes 17 pixels of width (217 to 200), and a horizontal one takes 17 of
    // height (117 to 100).
    EXPECT_EQ(Client(), (TRect{0, 0, 200, 117}));
    ASSERT_EQ(Rec.Of(WM_SIZE).size(), 1u);
    EXPECT_EQ(Rec.Of(WM_SIZE)[0].L, MAKELPARAM(200, 117));
    Set(SB_HORZ, SIF_RANGE | SIF_PAGE, 0, 500, 100);
    EXPECT_EQ(Client(), (TRect{0, 0, 200, 100}));
    // Only SIF_PAGE is in the mask, so the zero range values are ignored. The page of -1 hides the
    // vertical bar and gives the width back, which sends the third WM_SIZE.
    Set(SB_VERT, SIF_PAGE, 0, 0, -1);
    EXPECT_EQ(Client(), (TRect{0, 0, 217, 100}));
    EXPECT_EQ(Rec.Of(WM_SIZE).size(), 3u);
    Set(SB_HORZ, SIF_RANGE | SIF_PAGE, 0, 500, 100);
    EXPECT_EQ(Rec.Of(WM_SIZE).size(), 3u) << "no change, no WM_SIZE";
    // Disabled instead of hidden keeps the client size.
    Set(SB_HORZ, SIF_PAGE | SIF_DISABLENOSCROLL, 0, 0, -1);
    EXPECT_TRUE(IsScrollBarVisible(Main, SB_HORZ));
    EXPECT_EQ(Client(), (TRect{0, 0, 217, 100}));
    EXPECT_TRUE(ShowScrollBar(Main, SB_HORZ, false));
    EXPECT_EQ(Client(), (TRect{0, 0, 217, 117}));
}

TEST_F(ScrollBar, PositionAndRangeFunctions)
{
    EXPECT_TRUE(SetScrollRange(Main, SB_HORZ, 0, 1000, false));
    int min = -1, max = -1;
    EXPECT_TRUE(GetScrollRange(Main, SB_HORZ, min, max));
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 1000);
    // SetScrollPos returns the previous position, and 2000 is clamped to the range end, 1000.
    EXPECT_EQ(SetScrollPos(Main, SB_HORZ, 300, true), 0);
    EXPECT_EQ(SetScrollPos(Main, SB_HORZ, 2000, true), 300);
    EXPECT_EQ(GetScrollPos(Main, SB_HORZ), 1000);
    // An unknown bar index reads as position 0 rather than failing.
    EXPECT_EQ(GetScrollPos(Main, 7), 0);
    SCROLLINFO i;
    i.fMask = SIF_ALL;
    EXPECT_FALSE(GetScrollInfo(Main, 2, i)) << "only the window's own two bars";
    EXPECT_FALSE(GetScrollInfo(0x7FFFFFFF, SB_VERT, i));
}

TEST_F(ScrollBar, InjectedBarUseSendsTheCodesWithTheTrackPosition)
{
    Set(SB_VERT, SIF_RANGE | SIF_PAGE, 0, 200000, 10);
    std::vector<int> trackDuring;
    // Records the track position as seen while each WM_VSCROLL is being handled.
    Rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_VSCROLL) {
            SCROLLINFO i;
            i.fMask = SIF_TRACKPOS;
            GetScrollInfo(h, SB_VERT, i);
            trackDuring.push_back(i.nTrackPos);
        }
        return std::nullopt;
    };
    // None of the injected codes moves the position, so 7 is what the track reads outside a drag.
    SetScrollPos(Main, SB_VERT, 7, false);
    Rec.Log.clear();
    const int codes[] = {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_TOP, SB_BOTTOM};
    for (int c : codes)
        SendScrollMessage(Main, SB_VERT, c);
    // 150000 needs more than 16 bits, so it shows that the 32-bit track position survives where
    // the message word cannot hold it.
    SendScrollMessage(Main, SB_VERT, SB_THUMBTRACK, 150000);
    SendScrollMessage(Main, SB_VERT, SB_THUMBPOSITION, 150001);
    SendScrollMessage(Main, SB_VERT, SB_ENDSCROLL);
    SendScrollMessage(Main, SB_HORZ, SB_LINERIGHT);
    const std::vector<RecordedMessage> v = Rec.Of(WM_VSCROLL);
    ASSERT_EQ(v.size(), 9u);
    // The standard scroll codes in send order: line up 0, line down 1, page up 2, page down 3, top
    // 6, bottom 7, thumb track 5, thumb position 4, end 8. The horizontal message is logged
    // separately.
    const int expected[] = {0, 1, 2, 3, 6, 7, 5, 4, 8};
    for (std::size_t n = 0; n < v.size(); ++n)
        EXPECT_EQ(LOWORD(v[n].W), expected[n]);
    EXPECT_EQ(HIWORD(v[6].W), 150000 & 0xFFFF) << "the message carries only 16 bits";
    EXPECT_EQ(trackDuring, (std::vector<int>{7, 7, 7, 7, 7, 7, 150000, 150001, 7}))
        << "the 32-bit track position during a drag, the position otherwise";
    EXPECT_EQ(Rec.Of(WM_HSCROLL).size(), 1u);
}

} // namespace

// A list box's scroll bar under the display's pointer (XTest from a second
// client): the arrows, the track and the thumb scroll the list, a held
// arrow repeats, and the bar is seen to move.
#include "tests/platform/system/x11/display_fixture.h"
#include "tests/support/scroll_bar_points.h"

#include "platform/classes/form.h"
#include "platform/classes/list_box.h"
#include "platform/system/presenter.h"

#include <string>

namespace {

// A 260x220 form at (60,60) holding a 160x150 list of 500 entries, far more than fit, so the
// list's vertical scroll bar can move.
struct ListBarOnDisplay : FormOnDisplay {
    TListBox* List = nullptr;

    ListBarOnDisplay() : FormOnDisplay(60, 60, 260, 220) {}
    void SetUp() override
    {
        FormOnDisplay::SetUp();
        if (HasFatalFailure())
            return;
        List = new TListBox(Form.get());
        List->SetParent(Form.get());
        List->SetBounds(10, 10, 160, 150);
        TStrings* items = List->GetItems();
        items->BeginUpdate();
        for (int i = 0; i < 500; ++i)
            items->Add("entry " + std::to_string(i));
        items->EndUpdate();
        ShowForm();
        ASSERT_NE(X, 0u);
    }

    // Converts a point in the list's client coordinates to screen coordinates, which the pointer
    // moves sent through Peer need.
    TPoint Screen(TPoint Client) { return List->ClientToScreen(Client); }
    void ClickAt(TPoint Client)
    {
        const TPoint p = Screen(Client);
        Peer->Click(p.X, p.Y);
    }
    // Pumps messages until the list's top index equals Index, or until the default PumpUntil limit
    // passes.
    bool TopReaches(int Index)
    {
        return PumpUntil([&] { return List->GetTopIndex() == Index; });
    }
    // The highest possible top index. For example, 500 items with 9 visible give 491.
    int Last() { return List->GetCount() - List->VisibleItemCount(); }
};

TEST_F(ListBarOnDisplay, ArrowsTrackAndThumbScrollTheList)
{
    const HWND h = List->GetHandle();
    // The test expects a page step to be one row less than the visible rows; with 9 visible rows
    // that is 8.
    const int page = List->VisibleItemCount() - 1;
    const std::vector<std::uint32_t> before = Peer->Pixels(X, 260, 220);
    ClickAt(ScrollBarPoints::DownArrow(h));
    ASSERT_TRUE(TopReaches(1)) << List->GetTopIndex();
    EXPECT_TRUE(PumpUntil([&] { return Peer->Pixels(X, 260, 220) != before; })) << "the scrolled list shows";

    // A point 30 pixels above the bottom of the client area is on the track below the thumb, so
    // the list moves one page down from row 1.
    ClickAt(ScrollBarPoints::OnVerticalBar(h, List->GetClientHeight() - 30));
    ASSERT_TRUE(TopReaches(1 + page)) << "a page: " << List->GetTopIndex();
    // A point 4 pixels down the bar is on the up arrow, so the list moves one row up, from 1 +
    // page to page.
    ClickAt(ScrollBarPoints::OnVerticalBar(h, 4));
    ASSERT_TRUE(TopReaches(page)) << "the up arrow: " << List->GetTopIndex();

    const TPoint thumb = Screen(ScrollBarPoints::VerticalThumb(h));
    Peer->MoveTo(thumb.X, thumb.Y);
    // The thumb is pressed, dragged 300 pixels down (past the bar's end) and released, so the list
    // must end at Last.
    Peer->Button(1, true);
    Peer->MoveTo(thumb.X, thumb.Y + 300);
    Peer->Button(1, false);
    ASSERT_TRUE(TopReaches(Last())) << "the thumb below the bar: " << List->GetTopIndex();
    EXPECT_EQ(GetScrollPos(h, SB_VERT), Last());
    // No item may become selected by any of the scrolling above.
    EXPECT_EQ(List->GetItemIndex(), -1) << "scrolling selects nothing";
}

TEST_F(ListBarOnDisplay, AHeldArrowRepeats)
{
    const TPoint down = Screen(ScrollBarPoints::DownArrow(List->GetHandle()));
    Peer->MoveTo(down.X, down.Y);
    Peer->Button(1, true);
    // A single press held down must move the list by at least 5 rows, which only happens if the
    // arrow repeats.
    EXPECT_TRUE(PumpUntil([&] { return List->GetTopIndex() >= 5; })) << "one press: " << List->GetTopIndex();
    Peer->Button(1, false);
}

} // namespace

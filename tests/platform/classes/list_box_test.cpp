/*
 * Tests TListBox behaviour as a user meets it: arrow and Home/End keys, typed letters, find
 * messages, selection tracking, mouse hits, sorting, bulk adds and its vertical scroll bar.
 * ListBoxTest fills five fruits (apple, Banana, blueberry, cherry, banana at 0-4), focuses the
 * list and records OnClick and OnKeyDown in Events; SwallowKey names a key that OnKeyDown zeroes.
 * ListBoxBar adds helpers that refill the list in one bracket and probe the bar's visibility,
 * position and points.
 */
#include "tests/platform/classes/form_fixture.h"
#include "tests/support/scroll_bar_points.h"

#include "platform/classes/list_box.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/virtual_keys.h"

namespace {

struct ListBoxTest : FormFixture {
    TListBox* List = Add<TListBox>("List", 120, 10);

    void SetUp() override
    {
        FormFixture::SetUp();
        List->SetBounds(120, 10, 150, 80);
        List->GetItems()->SetCommaText("apple,Banana,blueberry,cherry,banana");
        List->OnClick = TNotifyEvent::Bind<&ListBoxTest::ListClick>(this);
        List->OnKeyDown = TKeyEvent::Bind<&ListBoxTest::ListKeyDown>(this);
        List->SetFocus();
        UiDriver::Pump();
    }
    // Records the index after the change, so the log shows where a click left the selection.
    void ListClick(TObject*) { Record("click " + std::to_string(List->GetItemIndex())); }
    void ListDblClick(TObject*) { Record("dblclick " + std::to_string(List->GetItemIndex())); }
    Word SwallowKey = 0;
    void ListKeyDown(TObject*, Word& Key, TShiftState)
    {
        // Records the index before the default handling moves it.
        Record("keydown " + std::to_string(Key) + " at " + std::to_string(List->GetItemIndex()));
        if (Key == SwallowKey)
            Key = 0;
    }
};

TEST_F(ListBoxTest, KeysMoveTheSelectionAfterTheKeyDownEvent)
{
    UiDriver::Press("Down");
    EXPECT_EQ(List->GetItemIndex(), 0);
    UiDriver::Press("Down Down End Home");
    // Each keydown logs the old index and the click the new one: End moves from 2 to 4 (the last
    // item), Home back to 0.
    EXPECT_EQ(Events, (std::vector<std::string>{"keydown 40 at -1", "click 0", "keydown 40 at 0", "click 1",
                                                "keydown 40 at 1", "click 2", "keydown 35 at 2", "click 4",
                                                "keydown 36 at 4", "click 0"}));
    Events.clear();
    UiDriver::Press("Up");
    // At index 0, Up changes nothing, so no click follows.
    EXPECT_EQ(Events, (std::vector<std::string>{"keydown 38 at 0"})) << "no change at the top, no click";
}

TEST_F(ListBoxTest, AKeyTakenInOnKeyDownSkipsTheDefaultHandling)
{
    SwallowKey = VK_DOWN;
    UiDriver::Press("Down");
    EXPECT_EQ(List->GetItemIndex(), -1);
    EXPECT_EQ(Events, (std::vector<std::string>{"keydown 40 at -1"}));
}

TEST_F(ListBoxTest, TypingSelectsTheNextItemWithThatLetter)
{
    // Typing searches forward from the selection for the next item starting with the letter,
    // ignoring case, and wraps: "B" after 2 finds "banana" at 4, the next "b" wraps to 1, and "z"
    // matches nothing and leaves 3.
    const std::vector<std::pair<std::string, int>> rows = {{"b", 1}, {"b", 2}, {"B", 4}, {"b", 1}, {"c", 3}, {"z", 3}};
    for (const auto& [typed, expected] : rows) {
        UiDriver::Type(typed);
        EXPECT_EQ(List->GetItemIndex(), expected) << typed;
    }
}

TEST_F(ListBoxTest, FindStringMessagesSearchPrefixAndWholeIgnoringCase)
{
    struct Row {
        UINT Msg;
        int Start;
        const char* Text;
        NativeInt Expected;
    };
    const Row rows[] = {
        {LB_FINDSTRING, -1, "BL", 2},        {LB_FINDSTRING, 2, "b", 4},     {LB_FINDSTRING, 4, "b", 1},
        {LB_FINDSTRING, -1, "kiwi", -1},     {LB_FINDSTRINGEXACT, -1, "BANANA", 1},
        {LB_FINDSTRINGEXACT, 1, "banana", 4}, {LB_FINDSTRINGEXACT, -1, "Ban", -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(List->Perform(r.Msg, static_cast<NativeUInt>(static_cast<NativeInt>(r.Start)),
                                reinterpret_cast<NativeInt>(r.Text)),
                  r.Expected)
            << r.Text << " from " << r.Start;
    EXPECT_EQ(List->GetItems()->IndexOf("CHERRY"), 3);
}

TEST_F(ListBoxTest, TheSelectionFollowsItsItemThroughInsertsAndDeletes)
{
    List->SetItemIndex(2);
    List->GetItems()->Insert(0, "first");
    // Inserting at 0 moves the selected item from 2 to 3; deleting index 0 moves it back.
    EXPECT_EQ(List->GetItemIndex(), 3);
    List->GetItems()->Delete(0);
    EXPECT_EQ(List->GetItemIndex(), 2);
    List->GetItems()->Delete(2);
    // Deleting the selected item itself leaves nothing selected.
    EXPECT_EQ(List->GetItemIndex(), -1);
    List->SetItemIndex(1);
    List->GetItems()->Clear();
    EXPECT_EQ(List->GetItemIndex(), -1);
    List->SetItemIndex(7);
    EXPECT_EQ(List->GetItemIndex(), -1) << "out of range selects nothing";
    EXPECT_TRUE(Events.empty()) << "changes in code run no OnClick";
}

TEST_F(ListBoxTest, ClicksSelectTheItemUnderTheMouse)
{
    const int h = List->GetItemHeight();
    // A zero height would put every test point on row 0.
    ASSERT_GT(h, 0);
    // y = 3h + 1 lies just inside row 3.
    UiDriver::Click(List, TPoint{5, h * 3 + 1});
    EXPECT_EQ(List->GetItemIndex(), 3);
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 4 + 1}, true), 4);
    // With true, a point below the five items gives -1; with false it gives 5, the count.
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 5 + 1}, true), -1);
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 5 + 1}, false), 5);
    List->OnDblClick = TNotifyEvent::Bind<&ListBoxTest::ListDblClick>(this);
    Events.clear();
    UiDriver::DoubleClick(List, TPoint{5, 1});
    EXPECT_EQ(List->GetItemIndex(), 0);
    // One double click raises OnDblClick exactly once.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "dblclick 0"), 1);
}

TEST_F(ListBoxTest, SortedIgnoresCaseAndKeepsDuplicates)
{
    List->SetSorted(true);
    List->GetItems()->Add("Apricot");
    // Sorting ignores case, so "Apricot" follows "apple", and "Banana" and "banana" are both kept.
    EXPECT_EQ(List->GetItems()->GetCommaText(), "apple,Apricot,Banana,banana,blueberry,cherry");
}

TEST_F(ListBoxTest, AppendsManyItemsInOneUpdate)
{
    TStrings* items = List->GetItems();
    items->BeginUpdate();
    for (int i = 0; i < 100000; ++i)
        items->Add("item");
    items->EndUpdate();
    // 5 seeded items plus 100000 added.
    EXPECT_EQ(List->GetCount(), 100005);
    List->SetItemIndex(100004);
    // The top index must leave item 100004 within the visible rows.
    EXPECT_GE(List->GetTopIndex(), 100004 - List->VisibleItemCount() + 1) << "the selection is scrolled into view";
}

// The list's own vertical bar, as a user meets it: there only while the
// items pass the height, and scrolling the list from its arrows, its track
// and its thumb.
struct ListBoxBar : ListBoxTest {
    void Fill(int Count)
    {
        TStrings* items = List->GetItems();
        items->BeginUpdate();
        items->Clear();
        for (int i = 0; i < Count; ++i)
            items->Add("item " + std::to_string(i));
        items->EndUpdate();
        UiDriver::Pump();
    }
    bool BarShown() { return IsScrollBarVisible(List->GetHandle(), SB_VERT); }
    TPoint Bar(int Y) { return ScrollBarPoints::OnVerticalBar(List->GetHandle(), Y); }
    // The top index of the full last page: 100 items with 5 visible gives 95.
    int Last() { return List->GetCount() - List->VisibleItemCount(); }
    int BarPos() { return GetScrollPos(List->GetHandle(), SB_VERT); }
};

TEST_F(ListBoxBar, ShowsWhileTheItemsPassTheHeight)
{
    const int width = List->GetClientWidth();
    const int visible = List->VisibleItemCount();
    ASSERT_GT(visible, 2);
    EXPECT_FALSE(BarShown()) << "five items fit";
    const struct {
        int Count;
        bool Shown;
    } rows[] = {{visible, false}, {visible + 1, true}, {25000, true}, {0, false}, {visible + 1, true}, {1, false}};
    for (const auto& r : rows) {
        Fill(r.Count);
        EXPECT_EQ(BarShown(), r.Shown) << r.Count;
        // A shown bar takes 17 pixels from the client width.
        EXPECT_EQ(List->GetClientWidth(), r.Shown ? width - 17 : width) << r.Count;
    }
    // Items added one by one, outside a bracket, show it too; deleting
    // them hides it again.
    Fill(visible);
    List->GetItems()->Add("one more");
    EXPECT_TRUE(BarShown());
    List->GetItems()->Delete(0);
    EXPECT_FALSE(BarShown());
    Fill(25000);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(List->GetHandle(), SB_VERT, info));
    // The range runs from 0 to count - 1 (24999 for 25000), and the page equals the number of
    // visible rows.
    EXPECT_EQ(info.nMax, 24999);
    EXPECT_EQ(info.nPage, visible);
}

TEST_F(ListBoxBar, ArrowsTrackAndThumbScrollTheList)
{
    Fill(100);
    const int h = List->GetClientHeight();
    // Four pixels above the bottom edge hits the down arrow.
    UiDriver::Click(List, Bar(h - 4));
    EXPECT_EQ(List->GetTopIndex(), 1) << "the down arrow";
    UiDriver::Click(List, Bar(h - 24));
    // A click in the track below the thumb pages by visible - 1, so the top goes from 1 to the
    // number of visible rows.
    EXPECT_EQ(List->GetTopIndex(), 1 + List->VisibleItemCount() - 1) << "the track below the thumb pages";
    UiDriver::Click(List, Bar(4));
    EXPECT_EQ(List->GetTopIndex(), List->VisibleItemCount() - 1) << "the up arrow";
    // The thumb dragged past the bottom arrow: the last page, full.
    UiDriver::Drag(List, ScrollBarPoints::VerticalThumb(List->GetHandle()), Bar(h + 40));
    EXPECT_EQ(List->GetTopIndex(), Last());
    EXPECT_EQ(BarPos(), Last());
    UiDriver::Click(List, Bar(h - 4));
    // Already on the last page, the down arrow does nothing.
    EXPECT_EQ(List->GetTopIndex(), Last()) << "nothing below the last page";
    EXPECT_EQ(List->GetItemIndex(), -1) << "scrolling selects nothing";
    EXPECT_TRUE(Events.empty());
}

TEST_F(ListBoxBar, AHeldArrowRepeatsOnTheClock)
{
    Fill(100);
    const TPoint down = Bar(List->GetClientHeight() - 4);
    UiDriver::MouseButton(List, down, true);
    // The press scrolls once, the first repeat comes at ScrollRepeatDelay and five more follow at
    // the interval: 1 + 1 + 5 = 7.
    UiDriver::AdvanceTime(ScrollRepeatDelay + ScrollRepeatInterval * 5);
    EXPECT_EQ(List->GetTopIndex(), 7);
    UiDriver::MouseButton(List, down, false);
    UiDriver::AdvanceTime(ScrollRepeatDelay * 2);
    // After release, even a long wait adds no scrolling.
    EXPECT_EQ(List->GetTopIndex(), 7) << "released";
}

TEST_F(ListBoxBar, TheBarFollowsTheListAndTheLastPageStaysFull)
{
    Fill(100);
    List->SetItemIndex(50);
    // The bar position follows the top index set by the selection.
    EXPECT_EQ(BarPos(), List->GetTopIndex());
    UiDriver::Press("End");
    EXPECT_EQ(List->GetTopIndex(), Last());
    EXPECT_EQ(BarPos(), Last());
    List->SetTopIndex(99);
    // SetTopIndex(99) is clamped to Last() so the last page stays full.
    EXPECT_EQ(List->GetTopIndex(), Last()) << "no top item leaves the last page short";
    List->SetHeight(List->GetHeight() + List->GetItemHeight() * 3);
    // Three more rows of height lower Last() by three, and the top index follows it down.
    EXPECT_EQ(List->GetTopIndex(), Last()) << "a taller list shows more items above";
    EXPECT_EQ(BarPos(), Last());
    // SB_TOP scrolls the list and its bar back to 0.
    List->Perform(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(List->GetTopIndex(), 0);
    EXPECT_EQ(BarPos(), 0);
}

} // namespace

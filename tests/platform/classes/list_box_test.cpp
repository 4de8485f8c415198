#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/list_box.h"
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
    void ListClick(TObject*) { Record("click " + std::to_string(List->GetItemIndex())); }
    void ListDblClick(TObject*) { Record("dblclick " + std::to_string(List->GetItemIndex())); }
    Word SwallowKey = 0;
    void ListKeyDown(TObject*, Word& Key, TShiftState)
    {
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
    EXPECT_EQ(Events, (std::vector<std::string>{"keydown 40 at -1", "click 0", "keydown 40 at 0", "click 1",
                                                "keydown 40 at 1", "click 2", "keydown 35 at 2", "click 4",
                                                "keydown 36 at 4", "click 0"}));
    Events.clear();
    UiDriver::Press("Up");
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
    EXPECT_EQ(List->GetItemIndex(), 3);
    List->GetItems()->Delete(0);
    EXPECT_EQ(List->GetItemIndex(), 2);
    List->GetItems()->Delete(2);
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
    ASSERT_GT(h, 0);
    UiDriver::Click(List, TPoint{5, h * 3 + 1});
    EXPECT_EQ(List->GetItemIndex(), 3);
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 4 + 1}, true), 4);
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 5 + 1}, true), -1);
    EXPECT_EQ(List->ItemAtPos(TPoint{5, h * 5 + 1}, false), 5);
    List->OnDblClick = TNotifyEvent::Bind<&ListBoxTest::ListDblClick>(this);
    Events.clear();
    UiDriver::DoubleClick(List, TPoint{5, 1});
    EXPECT_EQ(List->GetItemIndex(), 0);
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "dblclick 0"), 1);
}

TEST_F(ListBoxTest, SortedIgnoresCaseAndKeepsDuplicates)
{
    List->SetSorted(true);
    List->GetItems()->Add("Apricot");
    EXPECT_EQ(List->GetItems()->GetCommaText(), "apple,Apricot,Banana,banana,blueberry,cherry");
}

TEST_F(ListBoxTest, AppendsManyItemsInOneUpdate)
{
    TStrings* items = List->GetItems();
    items->BeginUpdate();
    for (int i = 0; i < 100000; ++i)
        items->Add("item");
    items->EndUpdate();
    EXPECT_EQ(List->GetCount(), 100005);
    List->SetItemIndex(100004);
    EXPECT_GE(List->GetTopIndex(), 100004 - List->VisibleItemCount() + 1) << "the selection is scrolled into view";
}

} // namespace

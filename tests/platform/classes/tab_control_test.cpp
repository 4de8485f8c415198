/*
 * Drives a page control of three sheets and a bare tab control. The page control's middle sheet
 * has no tab. The tests check which page is active and shown, how keys, clicks and mnemonics
 * change pages, and what happens when the active page goes away. The fixture creates the sheets
 * and their edit before FormFixture::SetUp, then binds OnChanging and OnChange to handlers that
 * record the active page's name, so a test can compare the order of notices and, through Allow,
 * refuse a change.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/page_control.h"

namespace {

struct PageControlTest : FormFixture {
    TPageControl* Pages = Add<TPageControl>("Pages", 10, 140);
    TTabSheet* General = nullptr;
    TTabSheet* Hidden = nullptr;
    TTabSheet* Colors = nullptr;
    TEdit* PageEdit = nullptr;
    bool Allow = true;

    void SetUp() override
    {
        General = Sheet("GeneralSheet", "&General");
        Hidden = Sheet("HiddenSheet", "Hidden");
        Colors = Sheet("ColorsSheet", "&Colors");
        // The page stays in the control but gets no tab; keys and page removal skip it.
        Hidden->SetTabVisible(false);
        PageEdit = new TEdit(Form.get());
        PageEdit->SetParent(General);
        FormFixture::SetUp();
        Form->SetBounds(100, 100, 400, 400);
        Pages->SetBounds(10, 140, 300, 200);
        Pages->OnChange = TNotifyEvent::Bind<&PageControlTest::Changed>(this);
        Pages->OnChanging = TTabChangingEvent::Bind<&PageControlTest::Changing>(this);
        UiDriver::Pump();
    }
    TTabSheet* Sheet(const char* Name, const char* Caption)
    {
        auto* s = new TTabSheet(Form.get());
        s->SetName(Name);
        s->SetCaption(Caption);
        s->SetPageControl(Pages);
        return s;
    }
    void Changed(TObject*) { Record("change " + Pages->GetActivePage()->GetName()); }
    void Changing(TObject*, bool& AllowChange)
    {
        // Runs before the switch, so it names the page being left.
        Record("changing " + Pages->GetActivePage()->GetName());
        AllowChange = Allow;
    }
};

TEST_F(PageControlTest, TheFirstPageIsActiveAndOnlyItIsShown)
{
    EXPECT_EQ(Pages->GetActivePage(), General);
    EXPECT_EQ(Pages->GetActivePageIndex(), 0);
    EXPECT_TRUE(General->GetVisible());
    EXPECT_FALSE(Colors->GetVisible());
    EXPECT_EQ(Pages->TabCount(), 2) << "the hidden page has no tab";
    EXPECT_EQ(General->GetBoundsRect(), Pages->GetDisplayRect());
    // Page indexes count the untabbed page, so index 2 is Colors.
    Pages->SetActivePageIndex(2);
    EXPECT_TRUE(Colors->GetVisible());
    EXPECT_FALSE(General->GetVisible());
    EXPECT_TRUE(Events.empty()) << "a change in code runs no events";
}

TEST_F(PageControlTest, CtrlTabChangesPagesSkippingTheOneWithoutATab)
{
    PageEdit->SetFocus();
    UiDriver::Press("Ctrl+Tab");
    EXPECT_EQ(Pages->GetActivePage(), Colors);
    UiDriver::Press("Ctrl+Shift+Tab");
    EXPECT_EQ(Pages->GetActivePage(), General);
    // Each switch records "changing" for the page left, then "change" for the page reached.
    EXPECT_EQ(Events, (std::vector<std::string>{"changing GeneralSheet", "change ColorsSheet", "changing ColorsSheet",
                                                "change GeneralSheet"}));
}

TEST_F(PageControlTest, OnChangingCanRefuseAClickOnATab)
{
    Allow = false;
    // Tab 1 is Colors, since the hidden page has no tab.
    const TRect tab = Pages->TabRect(1);
    UiDriver::Click(Pages, TPoint{tab.Left + 3, tab.Top + 3});
    EXPECT_EQ(Pages->GetActivePage(), General);
    Allow = true;
    UiDriver::Click(Pages, TPoint{tab.Left + 3, tab.Top + 3});
    EXPECT_EQ(Pages->GetActivePage(), Colors);
    UiDriver::Press("Alt+G");
    EXPECT_EQ(Pages->GetActivePage(), General) << "a tab's mnemonic selects it";
}

TEST_F(PageControlTest, RemovingTheActivePageActivatesTheNextTabbedOne)
{
    // Deleting the sheet takes it out of the control. The next page, Hidden, has no tab, so Colors
    // becomes active.
    delete General;
    EXPECT_EQ(Pages->GetActivePage(), Colors);
    EXPECT_EQ(Pages->GetPageCount(), 2);
    Colors->SetTabVisible(false);
    EXPECT_EQ(Pages->GetActivePage(), nullptr);
    EXPECT_EQ(Pages->TabCount(), 0);
}

TEST(TabControlTest, ATabControlWithoutTabsIsAPlainContainer)
{
    TForm form(nullptr);
    auto* tabs = new TTabControl(&form);
    tabs->SetParent(&form);
    tabs->SetBounds(0, 0, 200, 100);
    form.Show();
    EXPECT_EQ(tabs->GetTabIndex(), -1);
    // With no tabs, the display area is the 200 by 100 client area inset by 4 pixels on each side.
    EXPECT_EQ(tabs->GetDisplayRect(), (TRect{4, 4, 196, 96}));
    tabs->GetTabs()->SetCommaText("One,Two");
    EXPECT_EQ(tabs->GetTabIndex(), 0);
    EXPECT_GT(tabs->GetDisplayRect().Top, 4);
    tabs->SetTabIndex(1);
    EXPECT_EQ(tabs->GetTabIndex(), 1);
    // An index past the two tabs leaves no tab selected.
    tabs->SetTabIndex(5);
    EXPECT_EQ(tabs->GetTabIndex(), -1);
}

} // namespace

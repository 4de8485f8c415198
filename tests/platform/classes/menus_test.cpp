/*
 * Tests popup menus linked to controls: one popup of Copy, a line and Paste serves both the edit
 * and a label, and item clicks and popup openings are recorded. Shortcuts of the focused control's
 * popup click its items, while right-clicks, the Apps key and WM_CONTEXTMENU open the popup. In
 * each opening test, a callback set by TPopupChooserScope receives the menu and its screen point
 * and returns the item to click, or nullptr. The tests pin where the menu opens and what deleting
 * the popup does to the linked controls.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/label.h"
#include "platform/classes/menus.h"
#include "platform/system/caret.h"
#include "platform/system/virtual_keys.h"

namespace {

struct MenusTest : FormFixture {
    TPopupMenu* Popup = new TPopupMenu(Form.get());
    // UniqueName names each item as it is made, so Copy, Line and Paste become MenuItem1, 2 and 3;
    // clicks record these names.
    TMenuItem* Copy = Item("&Copy", ShortCut('C', TShiftState{ssCtrl}));
    TMenuItem* Line = Item("-", 0);
    TMenuItem* Paste = Item("&Paste", ShortCut(VK_INSERT, TShiftState{ssShift}));
    TLabel* Label = Add<TLabel>("Label1", 200, 10);
    std::vector<TPoint> Opened;

    TMenuItem* Item(const char* Caption, TShortCut Key)
    {
        auto* item = new TMenuItem(Form.get());
        item->SetName(UniqueName(Form.get(), "MenuItem"));
        item->SetCaption(Caption);
        item->SetShortCut(Key);
        item->OnClick = TNotifyEvent::Bind<&MenusTest::ItemClick>(this);
        Popup->GetItems()->Add(item);
        return item;
    }
    void ItemClick(TObject* Sender) { Record("click " + static_cast<TMenuItem*>(Sender)->GetName()); }
    void OnPopup(TObject*) { Record("popup"); }

    void SetUp() override
    {
        FormFixture::SetUp();
        // The edit and the label share this one popup, and Edit2 gets none.
        Edit->SetPopupMenu(Popup);
        Label->SetCaption("Label");
        Label->SetPopupMenu(Popup);
        Popup->OnPopup = TNotifyEvent::Bind<&MenusTest::OnPopup>(this);
        Edit->SetFocus();
    }
};

TEST_F(MenusTest, ItemsAreNamedUniquelyAndSeparatorsAreLines)
{
    EXPECT_EQ(Copy->GetName(), "MenuItem1");
    EXPECT_EQ(Paste->GetName(), "MenuItem3");
    EXPECT_TRUE(Line->IsLine());
    // Looking up "paste" finds the item captioned "&Paste", so the lookup ignores letter case and
    // the hotkey marker. StripHotkey turns "&&" into "&" and drops a lone "&".
    EXPECT_EQ(FindMenuItem(Popup->GetItems(), "paste"), Paste);
    EXPECT_EQ(StripHotkey("Fish && &Chips"), "Fish & Chips");
}

TEST_F(MenusTest, AShortcutOfTheFocusedControlsPopupMenuClicksItsItem)
{
    // The menu takes both shortcuts: the clicks arrive in order and no character reaches the edit.
    UiDriver::Press("Ctrl+C Shift+Insert");
    EXPECT_EQ(Events, (std::vector<std::string>{"click MenuItem1", "click MenuItem3"}));
    EXPECT_EQ(Edit->GetText(), "") << "a consumed shortcut types nothing";
    Paste->SetEnabled(false);
    Events.clear();
    UiDriver::Press("Shift+Insert");
    EXPECT_TRUE(Events.empty()) << "a disabled item's shortcut does nothing";
    // Edit2 has no popup menu, so the same shortcut does nothing there.
    Edit2->SetFocus();
    UiDriver::Press("Ctrl+C");
    EXPECT_TRUE(Events.empty()) << "another control without the menu";
}

TEST_F(MenusTest, ARightClickOpensThePopupAtTheMouseAndClicksTheChosenItem)
{
    // The chooser returns Copy, so the single opening records the popup event and then Copy's
    // click.
    TPopupChooserScope chooser([&](TPopupMenu& Menu, TPoint At) {
        Opened.push_back(At);
        EXPECT_EQ(Menu.GetPopupComponent(), Label);
        return FindMenuItem(Menu.GetItems(), "Copy");
    });
    UiDriver::RightClick(Label, TPoint{3, 4});
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], UiDriver::ScreenPoint(Label, TPoint{3, 4}));
    EXPECT_EQ(Events, (std::vector<std::string>{"popup", "click MenuItem1"}));
}

TEST_F(MenusTest, TheKeyboardsContextMenuOpensAtTheControlAndNothingChosenClicksNothing)
{
    TPopupChooserScope chooser([&](TPopupMenu&, TPoint At) {
        Opened.push_back(At);
        return nullptr;
    });
    // With its caret hidden the edit offers no point of its own.
    HideCaret(Edit->GetHandle());
    // An lParam of -1 is the keyboard form of WM_CONTEXTMENU and carries no mouse point; with the
    // caret hidden, the menu opens at the control's client origin.
    Edit->Perform(WM_CONTEXTMENU, Edit->GetHandle(), -1);
    ShowCaret(Edit->GetHandle());
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], Edit->ClientToScreen(TPoint{0, 0}));
    EXPECT_EQ(Events, (std::vector<std::string>{"popup"}));
    EXPECT_EQ(Popup->GetPopupComponent(), Edit);
}

TEST_F(MenusTest, TheContextKeyAsksTheFocusedControlForItsMenu)
{
    TPopupChooserScope chooser([&](TPopupMenu&, TPoint At) {
        Opened.push_back(At);
        return nullptr;
    });
    ASSERT_TRUE(Edit->Focused());
    // The Apps key reaches the focused edit, which opens its menu at its caret.
    UiDriver::Press("Apps");
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], Edit->ClientToScreen(GetCaretState().Position)) << "at the edit's caret";
    EXPECT_EQ(Popup->GetPopupComponent(), Edit);
    UiDriver::Press("Shift");
    EXPECT_EQ(Opened.size(), 1u) << "other keys ask nothing";
}

TEST_F(MenusTest, TheKeyboardsContextMenuOpensAtTheCaretWhenItShowsInTheControl)
{
    TPopupChooserScope chooser([&](TPopupMenu&, TPoint At) {
        Opened.push_back(At);
        return nullptr;
    });
    ASSERT_TRUE(Edit->Focused());
    const HWND h = Edit->GetHandle();
    // A new caret starts hidden. The four requests therefore cover a hidden caret, a caret shown
    // at (30,3), a caret moved past the client width, and focus moved to Edit2; only the shown
    // caret inside the focused control gives its own point.
    CreateCaret(h, 0, 1, 13);
    SetCaretPos(30, 3);
    Edit->Perform(WM_CONTEXTMENU, h, -1);
    ShowCaret(h);
    Edit->Perform(WM_CONTEXTMENU, h, -1);
    SetCaretPos(Edit->GetClientWidth() + 5, 3);
    Edit->Perform(WM_CONTEXTMENU, h, -1);
    SetCaretPos(30, 3);
    Edit2->SetFocus();
    Edit->Perform(WM_CONTEXTMENU, h, -1);
    DestroyCaret();
    const TPoint origin = Edit->ClientToScreen(TPoint{0, 0}), caret = Edit->ClientToScreen(TPoint{30, 3});
    EXPECT_EQ(Opened, (std::vector<TPoint>{origin, caret, origin, origin}))
        << "hidden caret, shown caret, caret outside the client area, control not focused";
}

TEST_F(MenusTest, FreeingThePopupMenuClearsTheControlsLink)
{
    // Deleting the popup clears the link in both controls, after which neither the right-click nor
    // the shortcut reaches a menu.
    delete Popup;
    EXPECT_EQ(Edit->GetPopupMenu(), nullptr);
    EXPECT_EQ(Label->GetPopupMenu(), nullptr);
    UiDriver::RightClick(Label);
    UiDriver::Press("Ctrl+C");
    EXPECT_TRUE(Events.empty());
}

} // namespace

/*
 * Drives a menu bar with no user present: the fixture builds a File and Edit bar over the form and
 * records each drop-down opening and item click. Every test queues keyboard or mouse input to the
 * focused edit and then opens the bar. After the bar returns, the test compares the recorded
 * events with what that input should produce, and checks that the bar and drop-down closed with no
 * key reaching the edit. Screen points for rows are measured beforehand by briefly laying the
 * drop-down out.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/menu_bar.h"
#include "platform/classes/menu_drop_down.h"
#include "platform/classes/menus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

namespace {

// A bar of File (Open, a line, a disabled Save, Close) and Edit (Cut,
// Copy) over the fixture's form, the focus in its edit. Input for the
// menu is queued before it opens: the menu's loop takes what is queued and
// closes when the queue runs dry, as nothing else arrives headless.
struct MenuBarTest : FormFixture {
    // Member initializers run in declaration order, so Menu and Bar exist before Top and Item add
    // to them; Menu must stay declared above File.
    TMenu* Menu = new TMenu(Form.get());
    TMenuBar* Bar = new TMenuBar(Form.get());
    TMenuItem* File = Top("File");
    // File's rows are Open, the line, Save and Close, at indexes 0 to 3, and Edit's are Cut and
    // Copy; the tests' row numbers are these indexes.
    TMenuItem* Open = Item(File, "Open", ShortCut('O', TShiftState{ssCtrl}));
    TMenuItem* Line = Item(File, "-");
    TMenuItem* Save = Item(File, "Save");
    TMenuItem* Close = Item(File, "Close", static_cast<TShortCut>(VK_F1 + 3));
    TMenuItem* EditMenu = Top("Edit");
    TMenuItem* Cut = Item(EditMenu, "Cut");
    TMenuItem* Copy = Item(EditMenu, "&Copy");

    TMenuItem* Top(const char* Caption)
    {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(Caption);
        // A top item's click handler records "drop <caption>", so each drop-down opening shows up
        // in Events.
        item->OnClick = TNotifyEvent::Bind<&MenuBarTest::Dropped>(this);
        Menu->GetItems()->Add(item);
        return item;
    }
    TMenuItem* Item(TMenuItem* Parent, const char* Caption, TShortCut Key = scNone)
    {
        auto* item = new TMenuItem(Form.get());
        item->SetCaption(Caption);
        item->SetShortCut(Key);
        item->OnClick = TNotifyEvent::Bind<&MenuBarTest::Clicked>(this);
        Parent->Add(item);
        return item;
    }
    void Dropped(TObject* Sender) { Record("drop " + static_cast<TMenuItem*>(Sender)->GetCaption()); }
    // The hotkey marker is stripped, so "&Copy" records as "click Copy".
    void Clicked(TObject* Sender) { Record("click " + StripHotkey(static_cast<TMenuItem*>(Sender)->GetCaption())); }

    void SetUp() override
    {
        // The bar gets its parent and menu before the fixture's own SetUp runs. The edit is
        // focused afterwards and the pump runs before any test queues input.
        Save->SetEnabled(false);
        Bar->SetName("Bar");
        Bar->SetParent(Form.get());
        Bar->SetMenu(Menu);
        FormFixture::SetUp();
        Edit->SetFocus();
        UiDriver::Pump();
    }
    void QueueKeys(const std::vector<UINT>& Keys)
    {
        for (const UINT key : Keys) {
            // Keys are posted to the edit because it holds the focus: a down and an up for each
            // key, in the order given.
            PostMessage(Edit->GetHandle(), WM_KEYDOWN, key, 0);
            PostMessage(Edit->GetHandle(), WM_KEYUP, key, 0);
        }
    }
    // A mouse message at a screen point, queued.
    void QueueMouse(UINT Message, TPoint At)
    {
        // The cursor is moved as well as the message posted, and the message carries the point in
        // the edit's client coordinates.
        SetCursorPos(At.X, At.Y);
        TPoint client = At;
        ScreenToClient(Edit->GetHandle(), client);
        PostMessage(Edit->GetHandle(), Message, 0, MAKELPARAM(client.X, client.Y));
    }
    static TPoint Centre(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
    TPoint OnBar(int Index)
    {
        TPoint p = Centre(Bar->GetItemRect(Index));
        ClientToScreen(Bar->GetHandle(), p);
        return p;
    }
    // Where Row of bar item Index's drop-down will be, laid out once here.
    TPoint OnRow(int Index, int Row)
    {
        // The drop-down opens below the bar item, with its left edge at the bar's bottom; the
        // bar's height is that bottom in its own client coordinates.
        TPoint under{Bar->GetItemRect(Index).Left, Bar->GetHeight()};
        ClientToScreen(Bar->GetHandle(), under);
        TMenuDropDown& dropDown = Bar->GetDropDown();
        // Showing and then closing the drop-down gives real row rectangles. Callers must therefore
        // take points before the menu opens.
        dropDown.ShowItems(Bar->GetBarItem(Index), under);
        TPoint p = Centre(dropDown.GetRowRect(Row));
        ClientToScreen(dropDown.GetHandle(), p);
        dropDown.CloseUp();
        return p;
    }
    void ExpectClosed()
    {
        // -1 means that no bar item is highlighted.
        EXPECT_EQ(Bar->GetHighlight(), -1);
        EXPECT_FALSE(IsWindowVisible(Bar->GetDropDown().GetHandle()));
        EXPECT_EQ(Edit->GetText(), "") << "no key reached the edit";
    }
};

TEST(MenuShortCutText, NamesTheKeysAMenuShows)
{
    struct Row {
        TShortCut Key;
        const char* Text;
    };
    // Modifiers come before the key in Ctrl, Shift, Alt order; VK_F1 + n is named F(n+1), Insert
    // is Ins and scNone is empty.
    for (const Row row : {Row{ShortCut('S', TShiftState{ssCtrl}), "Ctrl+S"}, Row{ShortCut(VK_F1 + 2, {}), "F3"},
                          Row{ShortCut(VK_INSERT, TShiftState{ssShift}), "Shift+Ins"},
                          Row{ShortCut(VK_F1 + 9, TShiftState{ssCtrl, ssShift}), "Ctrl+Shift+F10"},
                          Row{ShortCut('7', TShiftState{ssAlt}), "Alt+7"}, Row{scNone, ""}})
        EXPECT_EQ(ShortCutToText(row.Key), row.Text) << row.Text;
}

TEST_F(MenuBarTest, TheDropDownListsTheItemsAndStepsOverLinesAndDisabledItems)
{
    // The result is unused: the call lays the drop-down out once under the bar before File's rows
    // are shown at a fixed point.
    OnRow(0, 0);
    TMenuDropDown& dropDown = Bar->GetDropDown();
    dropDown.ShowItems(File, TPoint{10, 10});
    ASSERT_EQ(dropDown.GetRowCount(), 4);
    // Going forward from -1 gives the first choosable row, 0. Going forward from 0 skips the line
    // at 1 and the disabled Save at 2, reaching 3, and from 3 it wraps to 0. Going backward from
    // -1 or from 0 both give 3.
    EXPECT_EQ(dropDown.NextChoosable(-1, 1), 0);
    EXPECT_EQ(dropDown.NextChoosable(0, 1), 3) << "over the line and the disabled Save";
    EXPECT_EQ(dropDown.NextChoosable(3, 1), 0) << "round from the end";
    EXPECT_EQ(dropDown.NextChoosable(-1, -1), 3);
    EXPECT_EQ(dropDown.NextChoosable(0, -1), 3);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(dropDown.RowAt(Centre(dropDown.GetRowRect(row))), row);
    EXPECT_LT(dropDown.GetRowRect(1).Height(), dropDown.GetRowRect(0).Height()) << "a line is a thin row";
    // Points left of or below the drop-down's client area hit no row.
    EXPECT_EQ(dropDown.RowAt(TPoint{-1, 1}), -1);
    EXPECT_EQ(dropDown.RowAt(TPoint{1, dropDown.GetClientHeight() + 1}), -1);
    Close->SetVisible(false);
    dropDown.ShowItems(File, TPoint{10, 10});
    EXPECT_EQ(dropDown.GetRowCount(), 3) << "a hidden item is not listed";
    dropDown.CloseUp();
}

TEST_F(MenuBarTest, TheMenuKeyLeavesTheRestToTheArrowsEnterAndEscape)
{
    struct Row {
        const char* Name;
        std::vector<UINT> Keys;
        std::vector<std::string> Events;
    };
    // VK_F1 + 9 is the key the text test names F10. In the Right row, Right highlights Edit, the
    // first Down opens it on Cut, the second Down moves to Copy and Enter clicks it.
    const Row rows[] = {
        {"Down opens on the first item", {VK_DOWN, VK_RETURN}, {"drop File", "click Open"}},
        {"Down steps over a line and a disabled item", {VK_DOWN, VK_DOWN, VK_RETURN}, {"drop File", "click Close"}},
        {"Up opens on the last item", {VK_UP, VK_RETURN}, {"drop File", "click Close"}},
        {"Enter opens", {VK_RETURN, VK_RETURN}, {"drop File", "click Open"}},
        {"Right moves along the bar", {VK_RIGHT, VK_DOWN, VK_DOWN, VK_RETURN}, {"drop Edit", "click Copy"}},
        {"Left comes round", {VK_LEFT, VK_DOWN, VK_RETURN}, {"drop Edit", "click Cut"}},
        {"Right with a drop-down open opens the next", {VK_DOWN, VK_RIGHT, VK_RETURN},
         {"drop File", "drop Edit", "click Cut"}},
        {"Escape closes the drop-down, not the bar", {VK_DOWN, VK_ESCAPE, VK_RIGHT, VK_DOWN, VK_RETURN},
         {"drop File", "drop Edit", "click Cut"}},
        {"Escape twice chooses nothing", {VK_DOWN, VK_ESCAPE, VK_ESCAPE, VK_RETURN}, {"drop File"}},
        {"the menu key again closes it", {VK_DOWN, VK_F1 + 9, VK_RETURN}, {"drop File"}},
        {"letters type nothing", {'C', 'X', VK_ESCAPE}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // Events is cleared for each row so each expectation stands alone; Activate returns only
        // after its loop has taken the queued keys.
        Events.clear();
        QueueKeys(row.Keys);
        Bar->Activate();
        EXPECT_EQ(Events, row.Events);
        // The pump delivers anything the loop left queued, so a leaked key would reach the edit
        // before ExpectClosed checks its text.
        UiDriver::Pump(); // whatever the menu left queued
        ExpectClosed();
    }
}

TEST_F(MenuBarTest, AClickOpensTheDropDownAndAReleaseOnARowChoosesIt)
{
    struct Row {
        const char* Name;
        std::vector<std::pair<UINT, TPoint>> Mouse;
        std::vector<std::string> Events;
    };
    // Every point is computed while this table is built, before Open, because OnRow opens and
    // closes the drop-down itself. A release on the bar after Open leaves File dropped. A release
    // on disabled Save (row 2) or on the line (row 1) chooses nothing. A press at screen point
    // (5,5) lies outside the menu, so the release on row 0 that follows chooses nothing.
    const Row rows[] = {
        {"a row clicked", {{WM_LBUTTONUP, OnBar(0)}, {WM_MOUSEMOVE, OnRow(0, 3)}, {WM_LBUTTONDOWN, OnRow(0, 3)},
                           {WM_LBUTTONUP, OnRow(0, 3)}},
         {"drop File", "click Close"}},
        {"dragged from the bar to a row", {{WM_MOUSEMOVE, OnRow(0, 0)}, {WM_LBUTTONUP, OnRow(0, 0)}},
         {"drop File", "click Open"}},
        {"moved over the next bar item", {{WM_MOUSEMOVE, OnBar(1)}, {WM_LBUTTONUP, OnRow(1, 1)}},
         {"drop File", "drop Edit", "click Copy"}},
        {"a disabled item", {{WM_LBUTTONUP, OnRow(0, 2)}, {WM_LBUTTONDOWN, OnBar(0)}}, {"drop File"}},
        {"a line", {{WM_LBUTTONUP, OnRow(0, 1)}}, {"drop File"}},
        {"a click outside", {{WM_LBUTTONDOWN, TPoint{5, 5}}, {WM_LBUTTONUP, OnRow(0, 0)}}, {"drop File"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Events.clear();
        for (const auto& [message, at] : row.Mouse)
            QueueMouse(message, at);
        // Opens File's drop-down; its loop then takes the mouse messages queued above.
        Bar->Open(0, false);
        EXPECT_EQ(Events, row.Events);
        UiDriver::Pump();
        ExpectClosed();
    }
}

TEST_F(MenuBarTest, TheBarLaysItsItemsOutLeftToRightAndForgetsAFreedMenu)
{
    // The two top items are laid out edge to edge, and a point right of the last one hits nothing.
    ASSERT_EQ(Bar->GetItemCount(), 2);
    const TRect file = Bar->GetItemRect(0), edit = Bar->GetItemRect(1);
    EXPECT_EQ(file.Right, edit.Left);
    EXPECT_EQ(Bar->ItemAt(Centre(file)), 0);
    EXPECT_EQ(Bar->ItemAt(Centre(edit)), 1);
    EXPECT_EQ(Bar->ItemAt(TPoint{edit.Right + 5, 5}), -1);
    EXPECT_EQ(Bar->GetTop(), 0);
    EXPECT_EQ(Bar->GetWidth(), Form->GetClientWidth()) << "along the top of the form";
    // A hidden top item leaves the bar, so Edit becomes item 0.
    File->SetVisible(false);
    EXPECT_EQ(Bar->GetItemCount(), 1);
    EXPECT_EQ(Bar->GetBarItem(0), EditMenu);
    // Deleting the menu clears the bar's link to it and empties the bar. Activate then has nothing
    // to open and returns with everything closed.
    delete Menu;
    EXPECT_EQ(Bar->GetMenu(), nullptr);
    EXPECT_EQ(Bar->GetItemCount(), 0);
    Bar->Activate(); // nothing to open
    ExpectClosed();
}

} // namespace

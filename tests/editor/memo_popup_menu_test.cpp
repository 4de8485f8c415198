// The default popup menu: its items, their enabled states, the right
// button and the context key.
#include "tests/editor/memo_mouse_fixture.h"

#include "platform/classes/menus.h"
#include "platform/system/caret.h"
#include "platform/system/clipboard.h"

#include <functional>
#include <vector>

namespace {

struct Shown {
    // Parallel vectors indexed by item position, filled in menu order.
    std::vector<std::string> Names;
    std::vector<std::string> Captions;
    std::vector<bool> Enabled;
    TPoint At;
};

// Gives every test the memo with its default menu enabled and an empty clipboard. Every popup that
// reaches the chooser is recorded here, so tests can count and inspect them.
struct MenuFixture : MouseFixture {
    // One entry per popup that reached the chooser, oldest first; tests compare its size to tell
    // whether a menu opened at all.
    std::vector<Shown> Menus;
    // The caption of the item to choose, or "" for none.
    std::string Choose;
    // Receives each popup with its screen point and records the items before returning a choice.
    // An empty Choose yields nullptr, so the menu closes without acting.
    TPopupChooserScope Chooser{[this](TPopupMenu& Menu, TPoint At) -> TMenuItem* {
        Shown shown;
        shown.At = At;
        TMenuItem* items = Menu.GetItems();
        for (int i = 0; i < items->GetCount(); ++i) {
            shown.Names.push_back(items->GetItem(i)->GetName());
            shown.Captions.push_back(items->GetItem(i)->GetCaption());
            shown.Enabled.push_back(items->GetItem(i)->GetEnabled());
        }
        Menus.push_back(shown);
        return Choose.empty() ? nullptr : FindMenuItem(items, Choose);
    }};

    void SetUp() override
    {
        MouseFixture::SetUp();
        // Cleared before and after each test so that clipboard text left by one test cannot turn
        // on Paste in the next.
        ResetClipboard();
        Memo->SetUseDefaultMenu(true);
    }
    void TearDown() override
    {
        ResetClipboard();
        MouseFixture::TearDown();
    }
};

TEST_F(MenuFixture, TheRightButtonShowsEightNamedItemsAndLeavesNoPopupMenu)
{
    UiDriver::RightClick(Memo, PointAt(2, 1));
    ASSERT_EQ(Menus.size(), 1u);
    EXPECT_EQ(Menus[0].Captions, (std::vector<std::string>{"&Undo", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-",
                                                           "Se&lect All"}));
    EXPECT_EQ(Menus[0].Names, (std::vector<std::string>{"MenuItem1", "MenuItem2", "MenuItem3", "MenuItem4",
                                                        "MenuItem5", "MenuItem6", "MenuItem7", "MenuItem8"}));
    // The recorded point is the click point converted to screen coordinates.
    EXPECT_EQ(Menus[0].At, UiDriver::ScreenPoint(Memo, PointAt(2, 1)));
    EXPECT_EQ(Memo->GetPopupMenu(), nullptr);
    UiDriver::RightClick(Memo, PointAt(2, 1));
    ASSERT_EQ(Menus.size(), 2u);
    // The second popup carries the same item names as the first.
    EXPECT_EQ(Menus[1].Names, Menus[0].Names) << "made once";
}

TEST_F(MenuFixture, EnabledStatesFollowTheDocument)
{
    // Each row lists the four setup conditions, then the expected enabled flag for every item in
    // the menu's order.
    struct Row {
        const char* Name;
        bool ReadOnly;
        bool Select;
        bool ClipboardText;
        bool Edited;
        std::vector<bool> Enabled;
    };
    // Undo, -, Cut, Copy, Paste, Delete, -, Select All; separators are
    // never chosen, whatever their state.
    for (const Row& row : {Row{"fresh", false, false, false, false, {false, true, false, false, false, false, true, true}},
                           Row{"selected", false, true, true, true, {true, true, true, true, true, true, true, true}},
                           Row{"readOnly", true, true, true, false, {false, true, false, true, false, false, true, true}}}) {
        SCOPED_TRACE(row.Name);
        Menus.clear();
        ResetClipboard();
        // Writable first, so the text reset and the typed "x" set up every row the same way. The
        // row's read-only value is applied only afterwards.
        Memo->SetReadOnly(false);
        Memo->GetLines()->SetText("zero line\none line\n");
        // Emptied so that Undo's state reflects only whether this row typed "x".
        Source->EmptyUndoBuffer();
        if (row.Edited)
            UiDriver::Type("x");
        if (row.ClipboardText)
            InjectForeignClipboardText("clip");
        Memo->SetReadOnly(row.ReadOnly);
        if (row.Select)
            Source->SetSelection(stStream, At(0, 0), At(4, 0));
        Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDisableRightClickMove});
        UiDriver::RightClick(Memo, PointAt(2, 0));
        ASSERT_EQ(Menus.size(), 1u);
        EXPECT_EQ(Menus[0].Enabled, row.Enabled);
    }
    Memo->SetReadOnly(false);
}

TEST_F(MenuFixture, ChosenItemsAct)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDisableRightClickMove});
    Choose = "Select All";
    UiDriver::RightClick(Memo, PointAt(2, 0));
    EXPECT_EQ(Selection(), "S 0,0-9,4");
    Choose = "Cut";
    UiDriver::RightClick(Memo, PointAt(2, 0));
    EXPECT_EQ(Memo->GetLines()->GetCount(), 0);
    Choose = "Undo";
    UiDriver::RightClick(Memo, PointAt(2, 0));
    EXPECT_EQ(Memo->GetLines()->GetCount(), 5);
    Source->SetSelection(stStream, At(0, 0), At(4, 0));
    Choose = "Delete";
    UiDriver::RightClick(Memo, PointAt(2, 0));
    EXPECT_EQ(Memo->GetLines()->Get(0), " line");
    Source->SetCursorPos(At(0, 0));
    Choose = "Paste";
    UiDriver::RightClick(Memo, PointAt(2, 0));
    EXPECT_EQ(Memo->GetLines()->Get(0), "zero line") << "what Cut took";
}

TEST_F(MenuFixture, TheContextKeyOpensTheMenuAtTheCaret)
{
    Source->SetCursorPos(At(3, 2));
    UiDriver::Press("Apps");
    ASSERT_EQ(Menus.size(), 1u);
    const TCaretState caret = GetCaretState();
    // The expected point follows the caret state the system reports: the caret's client position
    // when it is visible and owned by the memo, otherwise the memo's client origin.
    if (caret.Visible && caret.Owner == Memo->GetHandle())
        EXPECT_EQ(Menus[0].At, Memo->ClientToScreen(caret.Position));
    else
        EXPECT_EQ(Menus[0].At, Memo->ClientToScreen(TPoint{0, 0}));
    EXPECT_EQ(Memo->GetPopupMenu(), nullptr);
}

// A menu assigned by the caller is shown instead of the default and stays assigned. With neither
// an assigned menu nor the default, a right click reaches the chooser no more.
TEST_F(MenuFixture, AnAssignedMenuOrNoDefaultMenuShowsNoDefault)
{
    auto* own = NewObject<TPopupMenu>(Form.get());
    auto* item = NewObject<TMenuItem>(own);
    item->SetCaption("Mine");
    own->GetItems()->Add(item);
    Memo->SetPopupMenu(own);
    UiDriver::RightClick(Memo, PointAt(2, 1));
    ASSERT_EQ(Menus.size(), 1u);
    EXPECT_EQ(Menus[0].Captions, (std::vector<std::string>{"Mine"}));
    EXPECT_EQ(Memo->GetPopupMenu(), own);
    Memo->SetPopupMenu(nullptr);
    Memo->SetUseDefaultMenu(false);
    UiDriver::RightClick(Memo, PointAt(2, 1));
    EXPECT_EQ(Menus.size(), 1u);
}

} // namespace

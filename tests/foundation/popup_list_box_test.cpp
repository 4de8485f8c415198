/*
 * Drives a TPopupListBox on a real form through UiDriver and injected input. The fixture puts an
 * edit field, a cancel button and a TRecordingPopup on a form, sets the list's item height to 13,
 * shows everything and focuses the edit. Each test therefore starts with the list's window made
 * and filled with Alpha, Beta, Bezel and Gamma. TRecordingPopup logs the Accept flag of every
 * CloseUp and counts FillItems calls, which shows how keys, clicks and drags close the popup and
 * when its window is remade. The last test loads a form resource holding an unnamed hidden
 * instance.
 */
#include "tests/support/ui/ui_driver.h"

#include "foundation/font_helpers.h"
#include "foundation/popup_list_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/button.h"
#include "platform/classes/form_resource.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records how it was closed and fills itself with four items when its
// window is made and it has none.
class TRecordingPopup : public TPopupListBox {
    DECLARE_CLASS(TRecordingPopup, TPopupListBox)
public:
    using TPopupListBox::TPopupListBox;
    std::vector<bool> Closes;
    int Fills = 0;

    // Only records Accept: the tests read Closes, where true is an accept and false a cancel.
    void CloseUp(bool Accept) override { Closes.push_back(Accept); }
    // Fills only an empty list, so remaking the window when items are already present keeps them;
    // Fills counts every call.
    void FillItems() override
    {
        ++Fills;
        if (GetCount() == 0)
            GetItems()->SetCommaText("Alpha,Beta,Bezel,Gamma");
    }
};

struct PopupListBox : testing::Test {
    // Form is declared first, so it already exists when the controls below are constructed with it
    // as their owner.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TEdit* Edit = new TEdit(Form.get());
    TButton* Cancel = new TButton(Form.get());
    TRecordingPopup* List = new TRecordingPopup(Form.get());

    void SetUp() override
    {
        Form->SetBounds(100, 100, 300, 240);
        Edit->SetBounds(10, 10, 150, 21);
        Edit->SetParent(Form.get());
        Cancel->SetBounds(200, 180, 75, 25);
        // Escape reaching this mrCancel button would change the form's modal result, which the
        // Return/Escape test checks did not happen.
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Cancel->SetParent(Form.get());
        List->SetBounds(10, 31, 150, 60);
        List->SetParent(Form.get());
        // An item height of 13 underlies every pixel figure below: rows 13 pixels high and client
        // heights that are multiples of 13.
        List->SetItemHeight(13);
        Form->Show();
        List->Show();
        // The edit holds the focus, and the click test checks that the list never takes it.
        Edit->SetFocus();
        UiDriver::Pump();
    }
    void TearDown() override
    {
        // Drops any capture a test set, so that it cannot leak into the next test.
        ReleaseCapture();
        UiDriver::Pump();
    }
};

TEST_F(PopupListBox, StartsHiddenOutOfTheTabOrderAndFillsItselfWithItsWindow)
{
    // An instance with no SetUp applied shows the constructor's state: hidden and without a tab
    // stop.
    TPopupListBox fresh(nullptr);
    EXPECT_FALSE(fresh.GetVisible());
    EXPECT_FALSE(fresh.GetTabStop());
    // The fixture's window was made once in SetUp, so FillItems ran once and put in four items.
    EXPECT_EQ(List->Fills, 1) << "the window was made once";
    EXPECT_EQ(List->GetCount(), 4);
    const HWND h = List->GetHandle();
    const DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
    for (DWORD bit : {WS_CHILD, WS_BORDER, WS_VSCROLL, LBS_NOTIFY, LBS_HASSTRINGS})
        EXPECT_TRUE(style & bit) << std::hex << bit;
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetClassStyle(h) & CS_SAVEBITS);
}

TEST_F(PopupListBox, AdjustHeightShowsOneToSevenRows)
{
    // The client height is 13 times the item count held to 1 to 7 rows: 3 items give 39, 20 and 7
    // give 91, and 0 and 1 both give 13.
    const struct {
        int Items;
        int ClientHeight;
    } rows[] = {{3, 39}, {20, 91}, {0, 13}, {7, 91}, {1, 13}};
    for (const auto& row : rows) {
        List->GetItems()->Clear();
        for (int i = 0; i < row.Items; ++i)
            List->GetItems()->Add("item " + std::to_string(i));
        List->AdjustHeight();
        EXPECT_EQ(List->GetClientHeight(), row.ClientHeight) << row.Items << " items";
    }
}

TEST_F(PopupListBox, ItemHeightIsTheFontsLineHeightButNeverBelowNine)
{
    // A large font's line height is used as the item height; with size 1 the height is held at the
    // minimum of 9.
    List->GetFont()->SetSize(14);
    EXPECT_EQ(List->GetItemHeight(), GetFontLineHeight(List->GetFont()));
    EXPECT_GT(List->GetItemHeight(), 13);
    List->GetFont()->SetSize(1);
    EXPECT_EQ(List->GetItemHeight(), 9);
}

TEST_F(PopupListBox, AFontChangeRemakesTheWindowKeepingTheItemsAndSelection)
{
    // A selection is set first so that its survival across the new window can be checked.
    List->SetItemIndex(2);
    const HWND before = List->GetHandle();
    List->GetFont()->SetSize(12);
    // The old window is destroyed and a new one made; FillItems runs again, but the list already
    // has items, so they stay.
    EXPECT_FALSE(IsWindow(before));
    EXPECT_TRUE(List->HandleAllocated());
    EXPECT_EQ(List->Fills, 2) << "the new window is filled afresh";
    EXPECT_EQ(List->GetItemIndex(), 2);
}

TEST_F(PopupListBox, ReturnAcceptsAndEscapeCancelsAndTheDialogNeverSeesThem)
{
    List->SetFocus();
    // Escape then Return give a cancel and then an accept, and mrNone shows the Cancel button
    // never received the Escape.
    UiDriver::Press("Esc");
    UiDriver::Press("Enter");
    EXPECT_EQ(List->Closes, (std::vector<bool>{false, true}));
    EXPECT_EQ(Form->GetModalResult(), mrNone) << "the cancel button stayed unpressed";
    UiDriver::Press("Shift+Enter");
    EXPECT_EQ(List->Closes.size(), 2u) << "a shifted Return does not close";
    // Down, with no current item, selects the first item.
    UiDriver::Press("Down");
    EXPECT_EQ(List->GetItemIndex(), 0) << "other keys keep the list box's own handling";
}

TEST_F(PopupListBox, SettingTheWindowTextSelectsByPrefixAndReadingItAnswersTheCurrentItem)
{
    const HWND h = List->GetHandle();
    EXPECT_EQ(GetWindowText(h), "") << "no current item";
    // Setting the text selects the first item starting with it, ignoring case, so "BEZ" gives
    // Bezel; "x" matches nothing and keeps the current item.
    const struct {
        const char* Set;
        int Index;
        const char* Text;
    } rows[] = {{"be", 1, "Beta"}, {"BEZ", 2, "Bezel"}, {"g", 3, "Gamma"}, {"x", 3, "Gamma"}};
    for (const auto& row : rows) {
        EXPECT_TRUE(SetWindowText(h, row.Set));
        EXPECT_EQ(List->GetItemIndex(), row.Index) << row.Set;
        EXPECT_EQ(GetWindowText(h), row.Text) << row.Set;
        // Each set also adjusts the height: four items at 13 pixels give 52.
        EXPECT_EQ(List->GetClientHeight(), 4 * 13) << "the height is adjusted";
    }
    EXPECT_EQ(List->GetCount(), 4) << "the text is not stored as an item";
}

TEST_F(PopupListBox, APressPicksTheItemWithoutTakingTheFocus)
{
    // y = 13 + 6 lies in the second row, which is index 1.
    UiDriver::Click(List, TPoint{20, 13 + 6});
    EXPECT_EQ(List->GetItemIndex(), 1);
    EXPECT_TRUE(Edit->Focused()) << "the edit field keeps the focus";
    EXPECT_EQ(List->Closes, (std::vector<bool>{true})) << "released inside: accepted";
}

TEST_F(PopupListBox, DraggingBeyondTheEdgeStepsOneItemPerMoveAndReleasingOutsideCancels)
{
    List->GetItems()->Clear();
    for (int i = 0; i < 10; ++i)
        List->GetItems()->Add("item " + std::to_string(i));
    List->AdjustHeight();
    SetCapture(List->GetHandle()); // as the list's owner does while it is open
    // Five pixels below the client area.
    const int below = List->GetClientHeight() + 5;
    UiDriver::MoveMouse(List, TPoint{20, 6});
    InjectMouseButton(VK_LBUTTON, true, UiDriver::ScreenPoint(List, TPoint{20, 6}));
    UiDriver::Pump();
    EXPECT_EQ(List->GetItemIndex(), 0);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        // Switching y by one pixel makes each pass a real move. Each move outside steps one item,
        // from 1 to 9 for ten items, and then stays at 9.
        InjectMouseMove(UiDriver::ScreenPoint(List, TPoint{20, below + (i % 2)}));
        UiDriver::Pump();
        seen.push_back(List->GetItemIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9})) << "stops at the last item";
    // Above the top edge the selection steps back by one, from 9 to 8.
    InjectMouseMove(UiDriver::ScreenPoint(List, TPoint{20, -3}));
    UiDriver::Pump();
    EXPECT_EQ(List->GetItemIndex(), 8) << "above the list it steps back";
    // y = 29 lies in the third visible row, so the result is TopIndex + 2 whether or not the list
    // has scrolled.
    InjectMouseMove(UiDriver::ScreenPoint(List, TPoint{20, 13 * 2 + 3}));
    UiDriver::Pump();
    EXPECT_EQ(List->GetItemIndex(), List->GetTopIndex() + 2) << "inside, the item under the pointer";
    // Releasing the button below the list closes it with Accept false.
    InjectMouseButton(VK_LBUTTON, false, UiDriver::ScreenPoint(List, TPoint{20, below}));
    UiDriver::Pump();
    EXPECT_EQ(List->Closes, (std::vector<bool>{false}));
}

TEST_F(PopupListBox, MovesWithoutTheButtonChangeNothing)
{
    List->SetItemIndex(0);
    SetCapture(List->GetHandle());
    // With capture held but no button pressed, a move far below changes neither the selection nor
    // the open state.
    InjectMouseMove(UiDriver::ScreenPoint(List, TPoint{20, 200}));
    UiDriver::Pump();
    EXPECT_EQ(List->GetItemIndex(), 0);
    EXPECT_TRUE(List->Closes.empty());
}

// A dialog that carries an unnamed, hidden instance under its edit field,
// as stored dialog forms do.
class TCarrierForm : public TForm {
    DECLARE_CLASS(TCarrierForm, TForm)
public:
    using TForm::TForm;
};

TEST(PopupListBoxStreaming, AFormWithAnUnnamedHiddenInstanceLoads)
{
    // The class is registered so that the unnamed "object TPopupListBox" entry can be read.
    RegisterPopupListBoxClass();
    RegisterFormResource(TCarrierForm::StaticClass(), R"(object CarrierForm: TCarrierForm
  Left = 0
  Top = 0
  Caption = 'Carrier'
  ClientWidth = 200
  ClientHeight = 100
  object ValueEdit: TEdit
    Left = 8
    Top = 8
    Width = 120
    Height = 21
    TabOrder = 0
    object TPopupListBox
      Left = 0
      Top = 0
      Width = 120
      Height = 13
      Visible = False
      ItemHeight = 13
    end
  end
end
)");
    std::unique_ptr<TCarrierForm> form(NewObject<TCarrierForm>(nullptr));
    // The resource is only needed while the form is being constructed.
    UnregisterFormResource(TCarrierForm::StaticClass());
    auto* edit = UiDriver::Find<TEdit>(form.get(), "ValueEdit");
    ASSERT_NE(edit, nullptr);
    // The instance loads as the edit's only child, unnamed and hidden.
    ASSERT_EQ(edit->GetControlCount(), 1);
    auto* hidden = dynamic_cast<TPopupListBox*>(edit->GetControl(0));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetName(), "");
    EXPECT_FALSE(hidden->GetVisible());
    form->Show();
    UiDriver::Pump();
    // Showing the form does not make the hidden instance's window visible.
    EXPECT_FALSE(IsWindowVisible(hidden->GetHandle())) << "shows nothing of it";
}

} // namespace

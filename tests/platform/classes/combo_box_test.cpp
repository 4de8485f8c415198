/*
 * Drives a combo box on a test form with key presses, clicks and focus changes, then checks its
 * text, selection, item index, drop-down state and drawing. The fixture fills the box with five
 * items and counts OnChange and OnSelect calls. This lets each test tell user actions, which fire
 * events, from the program's own property changes, which fire none. Input goes through UiDriver,
 * and Pump lets queued messages be handled before a result is read.
 */
#include "tests/platform/classes/form_fixture.h"
#include "tests/support/png_pixels.h"

#include "platform/classes/color.h"
#include "platform/classes/combo_box.h"
#include "platform/system/caret.h"
#include "platform/system/metrics.h"
#include "platform/system/window_dc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct ComboBox : FormFixture {
    TComboBox* Combo = Add<TComboBox>("cbKeyMapping", 150, 10);
    // Counts of OnChange and OnSelect calls. The test of the program's own changes expects both to
    // stay 0.
    int Changes = 0;
    int Selects = 0;
    void Changed(TObject*) { ++Changes; }
    void Selected(TObject*) { ++Selects; }

    void SetUp() override
    {
        FormFixture::SetUp();
        // The quotes keep "Visual Studio" as one item. This gives indexes 0 Default, 1 Classic, 2
        // Brief, 3 Epsilon and 4 Visual Studio, which every expected index below relies on.
        Combo->GetItems()->SetCommaText("Default,Classic,Brief,Epsilon,\"Visual Studio\"");
        Combo->OnChange = TNotifyEvent::Bind<&ComboBox::Changed>(this);
        Combo->OnSelect = TNotifyEvent::Bind<&ComboBox::Selected>(this);
        // Focus is set and pumped before any test types, so the keys reach the combo box.
        Combo->SetFocus();
        UiDriver::Pump();
    }
};

// The completed text is the item's, in its own letter case.
TEST_F(ComboBox, TypingCompletesFromTheItemsAndSelectsTheCompletedTail)
{
    // SelStart and SelLength show what completion left selected. After "VIS" the text is "Visual
    // Studio", the caret stays at 3 and the 10 remaining letters are selected, so the next typed
    // key replaces them.
    const struct {
        const char* Keys; // typed (or pressed, with a leading '!')
        const char* Text;
        int SelStart, SelLength, ItemIndex;
    } steps[] = {
        {"b", "Brief", 1, 4, 2},
        {"x", "Bx", 2, 0, -1}, // typed over the tail; nothing begins with it
        {"!Backspace", "B", 1, 0, -1},
        {"!Backspace", "", 0, 0, -1},
        {"VIS", "Visual Studio", 3, 10, 4},
        {"!End", "Visual Studio", 13, 0, 4},
        {"!Backspace", "Visual Studi", 12, 0, -1}, // deleting never completes
    };
    for (const auto& step : steps) {
        // A leading '!' marks a named key for Press. Anything else is typed as text.
        if (step.Keys[0] == '!')
            UiDriver::Press(step.Keys + 1);
        else
            UiDriver::Type(step.Keys);
        EXPECT_EQ(Combo->GetText(), step.Text) << step.Keys;
        EXPECT_EQ(Combo->GetSelStart(), step.SelStart) << step.Keys;
        EXPECT_EQ(Combo->GetSelLength(), step.SelLength) << step.Keys;
        EXPECT_EQ(Combo->GetItemIndex(), step.ItemIndex) << step.Keys;
    }
    // Only checks that changes fired, without pinning how many the typing produced.
    EXPECT_GT(Changes, 0);
}

TEST_F(ComboBox, WithoutAutoCompleteTypingOnlyFindsAnExactItem)
{
    Combo->SetAutoComplete(false);
    UiDriver::Type("brief");
    // The text keeps the case as typed; only the index follows the matching item.
    EXPECT_EQ(Combo->GetText(), "brief");
    EXPECT_EQ(Combo->GetItemIndex(), 2) << "the exact item, ignoring case";
}

TEST_F(ComboBox, TheProgramsChangesFireNothingAndMinusOneClearsTheText)
{
    Combo->SetItemIndex(3);
    EXPECT_EQ(Combo->GetText(), "Epsilon");
    Combo->SetItemIndex(-1);
    EXPECT_EQ(Combo->GetText(), "");
    // An index past the last item leaves no selection rather than throwing.
    Combo->SetItemIndex(99);
    EXPECT_EQ(Combo->GetItemIndex(), -1);
    Combo->SetItemIndex(4);
    // Deleting the selected item resets the index.
    Combo->GetItems()->Delete(4);
    EXPECT_EQ(Combo->GetItemIndex(), -1) << "its item went";
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(Selects, 0);
}

TEST_F(ComboBox, ADropDownListSelectsByArrowsAndFirstLetters)
{
    Combo->SetStyle(csDropDownList);
    // Traced from no selection: Down to 0, Down to 1, Up to 0, 'e' to Epsilon at 3, 'z' matches
    // nothing and stays, End to 4, Home to 0, 'd' finds Default already selected, Delete does
    // nothing, and 'c' moves to Classic at 1.
    const struct {
        const char* Keys;
        bool Typed;
        int ItemIndex;
        const char* Text;
    } steps[] = {
        {"Down", false, 0, "Default"}, {"Down", false, 1, "Classic"}, {"Up", false, 0, "Default"},
        {"e", true, 3, "Epsilon"},     {"z", true, 3, "Epsilon"},     {"End", false, 4, "Visual Studio"},
        {"Home", false, 0, "Default"}, {"d", true, 0, "Default"},    {"Delete", false, 0, "Default"},
        {"c", true, 1, "Classic"},
    };
    for (const auto& step : steps) {
        if (step.Typed)
            UiDriver::Type(step.Keys);
        else
            UiDriver::Press(step.Keys);
        EXPECT_EQ(Combo->GetItemIndex(), step.ItemIndex) << step.Keys;
        EXPECT_EQ(Combo->GetText(), step.Text) << step.Keys;
    }
    // Seven of the ten steps move the selection; 'z', 'd' and Delete do not. Each move fires one
    // OnSelect and one OnChange.
    EXPECT_EQ(Selects, 7) << "each move of the selection, and no more";
    EXPECT_EQ(Changes, 7);
}

TEST_F(ComboBox, TheDroppedListKeepsReturnAndEscapeFromTheDialog)
{
    UiDriver::Press("F4");
    EXPECT_TRUE(Combo->GetDroppedDown());
    // Enter only closes the open list and is not passed on to the form.
    UiDriver::Press("Enter");
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_EQ(Form->GetModalResult(), mrNone) << "the default button stayed unpressed";
    UiDriver::Press("Alt+Down");
    EXPECT_TRUE(Combo->GetDroppedDown());
    UiDriver::Press("Esc");
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_EQ(Form->GetModalResult(), mrNone) << "the cancel button stayed unpressed";
    // With the list closed, the second Esc reaches the form and cancels it.
    UiDriver::Press("Esc");
    EXPECT_EQ(Form->GetModalResult(), mrCancel) << "closed, Esc is the dialog's again";
}

TEST_F(ComboBox, TheListShowsUpToDropDownCountRows)
{
    Combo->SetDropDownCount(4);
    // With five items and a count of 4, the list shows 4 rows. An empty list still shows one row,
    // and a count of 0 is stored as 1.
    EXPECT_EQ(Combo->VisibleRows(), 4);
    Combo->GetItems()->Clear();
    EXPECT_EQ(Combo->VisibleRows(), 1);
    Combo->SetDropDownCount(0);
    EXPECT_EQ(Combo->GetDropDownCount(), 1);
}

// A text longer than the field ends where the drop-down button starts: no
// letter, highlight or caret is drawn under the button, whether the caret
// stands at the text's end or a selection of all of it does; written for a
// person to look at.
TEST_F(ComboBox, TheTextEndsWhereTheDropDownButtonStarts)
{
    Combo->SetText(std::string(60, 'W'));
    // The button's left edge is the client width less one scroll-bar width and 2 more pixels. The
    // drawing and click tests below both use it.
    const int buttonLeft = Combo->GetClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 2;
    const TPoint client = Combo->ClientToScreen(TPoint{0, 0});
    const TPoint window = Form->ClientToScreen(TPoint{Combo->GetLeft(), Combo->GetTop()});
    // The saved picture covers the whole window, so dx and dy shift client coordinates onto its
    // pixels.
    const int dx = client.X - window.X, dy = client.Y - window.Y;
    const std::uint32_t face = PixelOf(static_cast<COLORREF>(ColorToRGB(clBtnFace)));
    const struct {
        const char* Keys;
        const char* Picture;
    } rows[] = {
        {"End", "ComboBox_TheTextEndsWhereTheDropDownButtonStarts.png"},
        {"Home Shift+End", "ComboBox_TheTextEndsWhereTheDropDownButtonStarts_selected.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Keys);
        // The first row leaves the caret after the text; the second selects all of it.
        UiDriver::Press(row.Keys);
        UiDriver::Pump();
        const TCaretState caret = GetCaretState();
        ASSERT_EQ(caret.Owner, Combo->GetHandle());
        EXPECT_LE(caret.Position.X + caret.Size.cx, buttonLeft) << "the caret stays left of the button";
        std::string error;
        const std::string path = BuildFolderPicture(row.Picture);
        ASSERT_TRUE(SaveWindowPng(Combo->GetHandle(), path, error)) << error;
        const PngPixels picture = ReadPngPixels(path, error);
        ASSERT_EQ(picture.Width, Combo->GetWidth()) << error;
        // Inside the button's raised edges only its face shows.
        int ink = 0, faces = 0;
        // Skips 4 pixels at the top and bottom, 2 at the button's left and 4 at its right, so its
        // raised edges aren't counted.
        for (int y = 4; y < Combo->GetClientHeight() - 4; ++y)
            for (int x = buttonLeft + 2; x < Combo->GetClientWidth() - 4; ++x)
                (picture.At(x + dx, y + dy) == face ? faces : ink) += 1;
        EXPECT_EQ(ink, 0) << "pixels under the button that are not its face";
        EXPECT_GT(faces, 0);
        // The text itself is shown, up to the button.
        int text = 0;
        for (int y = 4; y < Combo->GetClientHeight() - 4; ++y)
            for (int x = 4; x < buttonLeft; ++x)
                text += picture.At(x + dx, y + dy) != PixelOf(static_cast<COLORREF>(ColorToRGB(Combo->GetColor())));
        EXPECT_GT(text, 50);
    }
}

// A click drops the list where the button is drawn, and only there: the
// field left of it takes the click as text.
TEST_F(ComboBox, AClickDropsTheListExactlyOnTheButton)
{
    const int buttonLeft = Combo->GetClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - 2;
    const int middle = Combo->GetClientHeight() / 2;
    const struct {
        int X;
        bool Drops;
    } rows[] = {
        {buttonLeft - 1, false},
        {buttonLeft, true},
        {buttonLeft + 1, true},
        {Combo->GetClientWidth() - 3, true},
        {4, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.X);
        // Closed before each click, so every click starts from the same state and a drop can't
        // come from a toggle.
        Combo->SetDroppedDown(false);
        UiDriver::Click(Combo, TPoint{row.X, middle});
        UiDriver::Pump();
        EXPECT_EQ(Combo->GetDroppedDown(), row.Drops);
    }
    // Leaves the list closed after the last row.
    Combo->SetDroppedDown(false);
}

TEST_F(ComboBox, LeavingClosesTheList)
{
    UiDriver::Press("F4");
    // Moving focus to the fixture's Edit must close the dropped list.
    Edit->SetFocus();
    UiDriver::Pump();
    EXPECT_FALSE(Combo->GetDroppedDown());
}

} // namespace

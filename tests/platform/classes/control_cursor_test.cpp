/*
 * Checks which mouse cursor shows over a form's controls. The cases are a control's own cursor,
 * crDefault falling back to the parent, and the class cursor when none is set. They also cover the
 * screen-wide override and changes made while the mouse is over a control, including changes from
 * an OnMouseMove handler. The fixture builds and shows the form in SetUp, and UiDriver moves the
 * mouse. Each check compares the shown cursor's name with the name registered under the expected
 * cursor number.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/button.h"
#include "platform/classes/form.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/panel.h"
#include "platform/classes/screen.h"
#include "platform/system/cursor.h"
#include "platform/system/messages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A custom cursor number, registered once for the whole suite in SetUpTestSuite.
constexpr TCursor crHand = 104;

std::string Current()
{
    // The name of the cursor shown right now.
    return GetCursorName(GetCursor());
}

std::string NameOf(TCursor Cursor)
{
    // The name of the cursor the screen holds under that number, for comparison with Current.
    return GetCursorName(Screen->GetCursors(Cursor));
}

// A form with a panel (hourglass) holding a windowed child, a label and an
// image (no-drop); a button and a "link" panel that shows the hand over its
// left part, as an editor does over a URL.
struct ControlCursor : testing::Test {
    // Every control is owned by the form, so the unique_ptr frees all of them with it.
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPanel* Panel = new TPanel(Form.get());
    TPanel* Inner = new TPanel(Form.get());
    TLabel* Label = new TLabel(Form.get());
    TImage* Image = new TImage(Form.get());
    TButton* Button = new TButton(Form.get());
    TPanel* Link = new TPanel(Form.get());
    // Link's cursor from before the hand, put back when the mouse leaves the hand area.
    TCursor Saved = crDefault;

    static void SetUpTestSuite() { Screen->SetCursors(crHand, LoadCursorResource("MEMOHANDPT")); }

    // Bounds are given in the parent's client coordinates, so the parent is set first.
    void Place(TControl* Control, TWinControl* Parent, TRect Bounds, TCursor Cursor)
    {
        Control->SetParent(Parent);
        Control->SetBoundsRect(Bounds);
        Control->SetCursor(Cursor);
    }

    void SetUp() override
    {
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(50, 50, 300, 200);
        Place(Panel, Form.get(), TRect{10, 10, 160, 130}, crHourGlass);
        Place(Inner, Panel, TRect{10, 10, 60, 50}, crDefault);
        Place(Label, Panel, TRect{70, 10, 110, 30}, crDefault);
        Place(Image, Panel, TRect{70, 50, 110, 70}, crNoDrop);
        Place(Button, Form.get(), TRect{170, 10, 250, 35}, crDefault);
        Place(Link, Form.get(), TRect{170, 60, 250, 100}, crDefault);
        Link->OnMouseMove = TMouseMoveEvent::Bind<&ControlCursor::LinkMouseMove>(this);
        Form->Show();
        UiDriver::Pump();
    }

    // Resets the screen-wide cursor so an override set by one test doesn't carry into the next.
    void TearDown() override { Screen->SetCursor(crDefault); }

    void LinkMouseMove(TObject*, TShiftState, int X, int)
    {
        // The left 40 pixels of Link act as the link. The inner check stops later moves inside
        // that area from overwriting Saved with crHand.
        if (X < 40) {
            if (Link->GetCursor() != crHand) {
                Saved = Link->GetCursor();
                Link->SetCursor(crHand);
            }
        } else if (Link->GetCursor() == crHand) {
            Link->SetCursor(Saved);
        }
    }
};

TEST_F(ControlCursor, TheControlUnderTheMouseChoosesAndCrDefaultFallsBackToTheParent)
{
    struct Row {
        TControl* Over;
        TPoint At;
        TCursor Expected;
        const char* What;
    };
    const Row rows[] = {
        {Panel, {140, 100}, crHourGlass, "its own cursor"},
        {Inner, {20, 20}, crHourGlass, "a windowed child at crDefault: the parent's"},
        {Label, {5, 5}, crHourGlass, "a windowless child at crDefault: the parent's"},
        {Image, {5, 5}, crNoDrop, "a windowless child's own cursor"},
        {Button, {20, 10}, crArrow, "nobody sets one: the class cursor"},
        {Form.get(), {280, 180}, crArrow, "the form's free area"},
    };
    for (const Row& r : rows) {
        // Clears the shown cursor so each row's result comes from its own mouse move.
        SetCursor(0);
        UiDriver::MoveMouse(r.Over, r.At);
        EXPECT_EQ(Current(), NameOf(r.Expected)) << r.What;
    }
    // A disabled windowless child is passed over.
    Image->SetEnabled(false);
    UiDriver::MoveMouse(Image, TPoint{6, 6});
    EXPECT_EQ(Current(), NameOf(crHourGlass));
}

TEST_F(ControlCursor, TheScreenCursorOverridesEveryControlUntilItIsReset)
{
    UiDriver::MoveMouse(Image, TPoint{5, 5});
    ASSERT_EQ(Current(), NameOf(crNoDrop));
    Screen->SetCursor(crDrag);
    EXPECT_EQ(Current(), NameOf(crDrag)) << "at once";
    for (TControl* c : {static_cast<TControl*>(Image), static_cast<TControl*>(Inner), static_cast<TControl*>(Button)}) {
        UiDriver::MoveMouse(c, TPoint{6, 6});
        EXPECT_EQ(Current(), NameOf(crDrag)) << c->ClassName();
    }
    // With the screen override set, the button's WM_SETCURSOR handling still returns 1, the value
    // for handled.
    EXPECT_EQ(Button->Perform(WM_SETCURSOR, Button->GetHandle(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    // Back to the default: the control under the mouse shows its own again
    // without waiting for a move.
    UiDriver::MoveMouse(Image, TPoint{5, 5});
    // The mouse already rests over Image, so resetting the override shows crNoDrop without another
    // move.
    Screen->SetCursor(crDefault);
    EXPECT_EQ(Current(), NameOf(crNoDrop));
}

TEST_F(ControlCursor, AChangedCursorShowsAtOnceOnlyUnderTheMouse)
{
    UiDriver::MoveMouse(Button);
    ASSERT_EQ(Current(), NameOf(crArrow));
    Button->SetCursor(crIBeam);
    EXPECT_EQ(Current(), NameOf(crIBeam));
    // Neither control is under the mouse, so the shown cursor stays crIBeam.
    Panel->SetCursor(crArrow);  // elsewhere: nothing changes now
    Image->SetCursor(crDrag);
    EXPECT_EQ(Current(), NameOf(crIBeam));

    // A windowless control under the mouse shows its change at once too.
    UiDriver::MoveMouse(Label, TPoint{5, 5});
    EXPECT_EQ(Current(), NameOf(crArrow)) << "the panel's new cursor";
    // Label's own cursor now replaces the one inherited from the panel.
    Label->SetCursor(crHourGlass);
    EXPECT_EQ(Current(), NameOf(crHourGlass));
}

TEST_F(ControlCursor, AMouseMoveHandlerSwitchesToTheHandAndBack)
{
    // X 10 and 20 lie inside the left 40 pixels. X 60 is outside, where the handler puts back the
    // saved crDefault, which shows as the arrow.
    UiDriver::MoveMouse(Link, TPoint{10, 10});
    EXPECT_EQ(Link->GetCursor(), crHand);
    EXPECT_EQ(Current(), "MEMOHANDPT") << "shown during the move that set it";
    UiDriver::MoveMouse(Link, TPoint{20, 10});
    EXPECT_EQ(Current(), "MEMOHANDPT");
    UiDriver::MoveMouse(Link, TPoint{60, 10});
    EXPECT_EQ(Link->GetCursor(), crDefault);
    EXPECT_EQ(Current(), NameOf(crArrow)) << "the saved cursor is back at once";
}

} // namespace

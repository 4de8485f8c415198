/*
 * Tests the order of focus and click events when the mouse presses a control on the shared fixture
 * form. SetUp binds recording handlers to Edit1 and OKButton, focuses Edit1 and then clears
 * Events. Each test therefore starts with the edit focused and an empty log. The expected order
 * for a click is the edit's OnExit, then the button's OnEnter, then its OnClick. Further cases
 * cover refocusing inside OnExit, releasing off the button, controls that cannot take focus,
 * typing after a click and focus coming back when the form is activated again.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/system/focus.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"

namespace {

struct FocusClick : FormFixture {
    // When set, EditExit hands the focus straight back to Edit1, the case
    // SetFocusBackInsideOnExitCancelsTheClick relies on.
    bool TakeFocusBack = false;
    void EditExit(TObject*)
    {
        Record("exit Edit1");
        if (TakeFocusBack)
            Edit->SetFocus();
    }
    void EditEnter(TObject*) { Record("enter Edit1"); }
    void OkEnter(TObject*) { Record("enter OKButton"); }
    void OkClick(TObject*) { Record("click OKButton"); }

    void SetUp() override
    {
        FormFixture::SetUp();
        Edit->OnExit = TNotifyEvent::Bind<&FocusClick::EditExit>(this);
        Edit->OnEnter = TNotifyEvent::Bind<&FocusClick::EditEnter>(this);
        Ok->OnEnter = TNotifyEvent::Bind<&FocusClick::OkEnter>(this);
        Ok->OnClick = TNotifyEvent::Bind<&FocusClick::OkClick>(this);
        Edit->SetFocus();
        // Cleared after SetFocus so whatever the handlers recorded while focusing Edit1 is not
        // part of any test's expected log.
        Events.clear();
    }
};

TEST_F(FocusClick, ExitOfTheFocusedEditRunsBeforeTheClick)
{
    UiDriver::Click(Ok);
    EXPECT_EQ(Events, (std::vector<std::string>{"exit Edit1", "enter OKButton", "click OKButton"}));
    EXPECT_TRUE(Ok->Focused());
    EXPECT_EQ(Form->GetActiveControl(), Ok);
}

TEST_F(FocusClick, SetFocusBackInsideOnExitCancelsTheClick)
{
    TakeFocusBack = true;
    UiDriver::Click(Ok);
    // Only the absence of the click entry is asserted; the exit and enter entries around it are
    // left unchecked.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "click OKButton"), 0);
    EXPECT_TRUE(Edit->Focused());
    EXPECT_EQ(Form->GetActiveControl(), Edit);
    EXPECT_EQ(GetCapture(), 0u) << "a cancelled press captures nothing";
}

TEST_F(FocusClick, ReleasingOutsideTheButtonIsNoClick)
{
    const TPoint inside = UiDriver::ScreenPoint(Ok);
    InjectMouseButton(VK_LBUTTON, true, inside);
    // The release lands 200 pixels right of the press point, which this test takes as off the
    // button, so press and release hit different places.
    InjectMouseButton(VK_LBUTTON, false, TPoint{inside.X + 200, inside.Y});
    UiDriver::Pump();
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "click OKButton"), 0);
    EXPECT_TRUE(Ok->Focused()) << "the focus moved on the press";
}

TEST_F(FocusClick, DisabledAndHiddenControlsCannotTakeTheFocus)
{
    Edit2->SetEnabled(false);
    EXPECT_FALSE(Edit2->CanFocus());
    EXPECT_THROW(Edit2->SetFocus(), EInvalidOperation);
    UiDriver::Click(Edit2);
    EXPECT_TRUE(Edit->Focused()) << "the press went to the form, which keeps the focus where it was";
    Edit2->SetEnabled(true);
    Edit2->Hide();
    EXPECT_FALSE(Edit2->CanFocus());
}

TEST_F(FocusClick, ControlsOfAHiddenOrDisabledFormCannotTakeTheFocusYet)
{
    struct Row {
        const char* What;
        void (*Change)(TForm&, bool Undo);
    };
    const Row rows[] = {
        {"hidden", [](TForm& F, bool Undo) { F.SetVisible(Undo); }},
        {"disabled", [](TForm& F, bool Undo) { F.SetEnabled(Undo); }},
    };
    for (const Row& r : rows) {
        // Change(false) hides or disables the form and Change(true) restores it;
        // CanFocusWhenFormShown stays true while the form is down, so only the form's state blocks
        // CanFocus.
        r.Change(*Form, false);
        EXPECT_FALSE(Edit2->CanFocus()) << r.What;
        EXPECT_TRUE(Edit2->CanFocusWhenFormShown()) << r.What;
        r.Change(*Form, true);
        EXPECT_TRUE(Edit2->CanFocus()) << r.What;
    }
    // A hidden form may still name the control it will focus when shown.
    Form->Hide();
    EXPECT_NO_THROW(Form->SetActiveControl(Edit2));
    EXPECT_EQ(Form->GetActiveControl(), Edit2);
}

TEST_F(FocusClick, TypingGoesWhereTheClickPutTheFocus)
{
    UiDriver::Click(Edit2);
    UiDriver::Type("Hello, World!");
    EXPECT_EQ(Edit2->GetText(), "Hello, World!");
    EXPECT_EQ(Edit->GetText(), "");
}

TEST_F(FocusClick, TheFocusReturnsToAFormWhenItIsActivatedAgain)
{
    // Edit2 is the control the fixture form should focus again once the other form is hidden and
    // the fixture form becomes active.
    Edit2->SetFocus();
    TForm other(nullptr);
    other.Show();
    EXPECT_EQ(GetActiveWindow(), other.GetHandle());
    EXPECT_FALSE(Edit2->Focused());
    other.Hide();
    EXPECT_EQ(GetActiveWindow(), Form->GetHandle());
    EXPECT_TRUE(Edit2->Focused());
}

} // namespace

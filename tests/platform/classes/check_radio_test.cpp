/*
 * Tests check boxes, radio buttons in a group box, and a radio group, driven by mouse, keys and
 * code on a FormFixture form. Every control's OnClick records "click" and its name in Events, so
 * each test can check how many clicks a step raised and in what order. SetUp gives the focus to
 * Edit first, so each click or key press starts from another control.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/check_box.h"
#include "platform/classes/group_box.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"

namespace {

struct CheckRadio : FormFixture {
    // These fields are built when the fixture is constructed, before SetUp runs.
    TCheckBox* Check = Add<TCheckBox>("CaseSens", 120, 10);
    TGroupBox* Direction = Add<TGroupBox>("DirectionGroup", 120, 40);
    TRadioButton* Forward = nullptr;
    TRadioButton* Backward = nullptr;
    TRadioGroup* Scope = Add<TRadioGroup>("ScopeGroup", 120, 150);

    void SetUp() override
    {
        // Both radio buttons are parented to the group box, which makes them siblings of each
        // other but not of the check box.
        Forward = AddTo<TRadioButton>("dirForward", 8, 16);
        Backward = AddTo<TRadioButton>("dirBackward", 8, 40);
        FormFixture::SetUp();
        Form->SetBounds(100, 100, 400, 300);
        Check->SetCaption("&Case sensitive");
        Direction->SetCaption("Direction");
        Forward->SetCaption("&Forward");
        Backward->SetCaption("&Backward");
        Scope->SetCaption("Scope");
        // The quoted item keeps its space, giving the two items "Global" and "Selected text".
        Scope->GetItems()->SetCommaText("Global,\"Selected text\"");
        for (TControl* c : std::initializer_list<TControl*>{Check, Forward, Backward, Scope})
            c->OnClick = TNotifyEvent::Bind<&CheckRadio::Clicked>(this);
        Edit->SetFocus();
        UiDriver::Pump();
    }
    template <class T>
    T* AddTo(const char* Name, int X, int Y)
    {
        auto* c = new T(Form.get());
        c->SetName(Name);
        c->SetBounds(X, Y, 100, 17);
        c->SetParent(Direction);
        return c;
    }
    // Every sender bound here is a component, so its name can be read.
    void Clicked(TObject* Sender) { Record("click " + static_cast<TComponent*>(Sender)->GetName()); }
};

TEST_F(CheckRadio, ACheckBoxTogglesByClickSpaceAndMnemonic)
{
    UiDriver::Click(Check);
    EXPECT_TRUE(Check->GetChecked());
    // A click on an unfocused check box gives it the focus as well as toggling it.
    EXPECT_TRUE(Check->Focused()) << "the focus moves to it first";
    UiDriver::Press("Space");
    EXPECT_FALSE(Check->GetChecked());
    Edit2->SetFocus();
    UiDriver::Press("Alt+C");
    EXPECT_TRUE(Check->GetChecked());
    EXPECT_TRUE(Check->Focused());
    // The click, the Space and the mnemonic each raised one OnClick.
    EXPECT_EQ(Events, (std::vector<std::string>(3, "click CaseSens")));
    Check->SetChecked(false);
    EXPECT_EQ(Events.size(), 4u) << "a change in code runs OnClick too";
    Check->SetChecked(false);
    EXPECT_EQ(Events.size(), 4u) << "no change, no click";
}

TEST_F(CheckRadio, CheckingARadioButtonUnchecksItsSiblings)
{
    Forward->SetChecked(true);
    UiDriver::Click(Backward);
    EXPECT_TRUE(Backward->GetChecked());
    EXPECT_FALSE(Forward->GetChecked());
    UiDriver::Press("Up");
    // Up moves the check from Backward to the sibling above it.
    EXPECT_TRUE(Forward->GetChecked()) << "arrows move the check within the group";
    EXPECT_TRUE(Forward->Focused());
    UiDriver::Press("Alt+B");
    EXPECT_TRUE(Backward->GetChecked());
    // The first click comes from SetChecked in code, before any user input.
    EXPECT_EQ(Events, (std::vector<std::string>{"click dirForward", "click dirBackward", "click dirForward",
                                                "click dirBackward"}));
    EXPECT_FALSE(Check->GetChecked()) << "a check box in another parent is no sibling";
}

TEST_F(CheckRadio, ARadioGroupChecksItsItemButton)
{
    EXPECT_EQ(Scope->GetItemIndex(), -1);
    Scope->SetItemIndex(1);
    EXPECT_TRUE(Scope->GetButton(1)->GetChecked());
    EXPECT_EQ(Scope->GetButton(1)->GetCaption(), "Selected text");
    UiDriver::Click(Scope->GetButton(0));
    EXPECT_EQ(Scope->GetItemIndex(), 0);
    EXPECT_FALSE(Scope->GetButton(1)->GetChecked());
    // The group reports its own name; SetItemIndex and the click on an item button each raise one
    // click.
    EXPECT_EQ(Events, (std::vector<std::string>{"click ScopeGroup", "click ScopeGroup"}));
    Scope->GetItems()->Delete(1);
    Scope->SetItemIndex(1);
    // With one item left, index 1 is out of range and the group ends with nothing selected.
    EXPECT_EQ(Scope->GetItemIndex(), -1) << "out of range selects nothing";
}

TEST_F(CheckRadio, AGroupBoxMnemonicFocusesItsFirstControl)
{
    Direction->SetCaption("&Direction");
    Backward->SetChecked(true);
    UiDriver::Press("Alt+D");
    EXPECT_TRUE(Backward->Focused()) << "the checked button is the group's tab stop";
}

} // namespace

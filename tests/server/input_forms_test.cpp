// The small input forms driven headless: what each shows, which inputs OK
// refuses (the form staying open with the focus in the empty edit), what
// comes back on OK, and that Cancel leaves the caller's values.
#include "tests/support/ui/ui_driver.h"

#include "editor/attr_item.h"
#include "host/library_globals.h"
#include "hostapp/standin_client.h"
#include "platform/classes/application.h"
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "platform/system/focus.h"
#include "server/input_forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using UiDriver::Find;

// Registers the input forms for each test and builds an owner form at left 100, top 60, 600 wide
// and 400 high, which the centring checks use.
class InputForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterInputForms();
        Owner = std::make_unique<TForm>(nullptr);
        Owner->SetBounds(100, 60, 600, 400);
    }
    void TearDown() override
    {
        // The owner is destroyed before the forms are unregistered.
        Owner.reset();
        UnregisterInputForms();
    }

    // Runs Show with Answer answering the form while it is modal.
    bool Run(const std::function<bool()>& Show, const std::function<void(TCustomForm&)>& Answer)
    {
        // Answer runs once the form is modal. Calls must be 1, so a Show that opens no form, or
        // two, fails.
        UiDriver::TModalAnswer modal([&](TCustomForm& Form) { Answer(Form); });
        const bool result = Show();
        EXPECT_EQ(modal.Calls(), 1);
        return result;
    }

    static void SetEdit(TCustomForm& F, const char* Name, const std::string& Text)
    {
        Find<TEdit>(&F, Name)->SetText(Text);
    }
    // Compares the focused window handle with the control's handle.
    static bool Focused(TCustomForm& F, const char* Name)
    {
        return GetFocus() == Find<TWinControl>(&F, Name)->GetHandle();
    }
    // OK refused: the form stays open and the named edit has the focus.
    static void ExpectRefused(TCustomForm& F, const char* Edit)
    {
        UiDriver::ClickNamed(F, "OkButton");
        EXPECT_EQ(F.GetModalResult(), mrNone);
        EXPECT_TRUE(Focused(F, Edit)) << Edit;
    }

    std::unique_ptr<TForm> Owner;
};

} // namespace

TEST_F(InputForms, TheSingleLineFormShowsTheCallersTextsAndReturnsTheValueUntrimmed)
{
    struct Row {
        const char* Typed;
        bool Accepted;
    };
    // Empty and all-space text are refused. Text with spaces around it is accepted and returned as
    // typed, spaces kept.
    for (const Row& row : {Row{"", false}, Row{"   ", false}, Row{"  word  ", true}, Row{"x", true}}) {
        SCOPED_TRACE(row.Typed);
        std::string value = "start";
        const bool ok = Run([&] { return ShowSingleLineDialog(Owner.get(), "Add Keyword", "Keyword :", value); },
                            [&](TCustomForm& F) {
                                EXPECT_EQ(F.GetOwner(), Owner.get());
                                EXPECT_EQ(F.GetCaption(), "Add Keyword");
                                EXPECT_EQ(Find<TLabel>(&F, "DelimiterLabel")->GetCaption(), "Keyword :");
                                EXPECT_EQ(Find<TEdit>(&F, "DelimiterEdit")->GetText(), "start");
                                // The edit takes at most 255 characters.
                                EXPECT_EQ(Find<TEdit>(&F, "DelimiterEdit")->GetMaxLength(), 255);
                                SetEdit(F, "DelimiterEdit", row.Typed);
                                UiDriver::ClickNamed(F, "OkButton");
                                // A refused OK leaves the form open, so Cancel closes it and the
                                // value stays "start".
                                if (!row.Accepted) {
                                    EXPECT_EQ(F.GetModalResult(), mrNone);
                                    EXPECT_TRUE(Focused(F, "DelimiterEdit"));
                                    UiDriver::ClickNamed(F, "CancelButton");
                                }
                            });
        EXPECT_EQ(ok, row.Accepted);
        EXPECT_EQ(value, row.Accepted ? row.Typed : "start");
    }
}

TEST_F(InputForms, TheDualLineFormDemandsLeftThenRight)
{
    std::string left = "(*", right = "*)";
    EXPECT_TRUE(Run([&] { return ShowDualLineDialog(Owner.get(), "Block", "Begin :", "End :", left, right); },
                    [&](TCustomForm& F) {
                        EXPECT_EQ(F.GetCaption(), "Block");
                        EXPECT_EQ(Find<TLabel>(&F, "LeftDelimiterLabel")->GetCaption(), "Begin :");
                        EXPECT_EQ(Find<TLabel>(&F, "RightDelimiterLabel")->GetCaption(), "End :");
                        EXPECT_EQ(Find<TEdit>(&F, "RightDelimiterEdit")->GetText(), "*)");
                        // The left edit is checked first, so with both unusable the focus goes
                        // left; once left is filled, the empty right is refused.
                        SetEdit(F, "LeftDelimiterEdit", " ");
                        SetEdit(F, "RightDelimiterEdit", "");
                        ExpectRefused(F, "LeftDelimiterEdit");
                        SetEdit(F, "LeftDelimiterEdit", "begin");
                        ExpectRefused(F, "RightDelimiterEdit");
                        // The trailing space is kept in the returned right delimiter.
                        SetEdit(F, "RightDelimiterEdit", "end ");
                        UiDriver::ClickNamed(F, "OkButton");
                    }));
    EXPECT_EQ(left, "begin");
    EXPECT_EQ(right, "end ");
}

TEST_F(InputForms, TheCommentFormAsksForTheRightDelimiterOfAMultiLineCommentOnly)
{
    std::string left = "--", right = "old";
    int kind = 0;
    EXPECT_TRUE(Run([&] { return ShowCommentDialog(Owner.get(), left, right, kind); },
                    [&](TCustomForm& F) {
                        EXPECT_EQ(F.GetCaption(), " Edit Comment");
                        EXPECT_EQ(Find<TLabel>(&F, "LeftLabel")->GetCaption(), "Left Delimeter ");
                        auto* rg = Find<TRadioGroup>(&F, "CommentTypeRG");
                        auto* rightEdit = Find<TEdit>(&F, "RightEdit");
                        EXPECT_EQ(rg->GetCaption(), "Comment type ");
                        ASSERT_EQ(rg->GetItems()->GetCount(), 3);
                        EXPECT_EQ(rg->GetItems()->Get(2), "Full line comment");
                        EXPECT_FALSE(rightEdit->GetEnabled());
                        EXPECT_FALSE(Find<TLabel>(&F, "RightLabel")->GetEnabled());
                        // Kind 0 opens with the right edit and its label disabled. Choosing the
                        // second type enables both and gives the edit the window colour.
                        UiDriver::Click(rg->GetButton(1));
                        EXPECT_TRUE(rightEdit->GetEnabled());
                        EXPECT_TRUE(Find<TLabel>(&F, "RightLabel")->GetEnabled());
                        EXPECT_EQ(rightEdit->GetColor(), clWindow);
                        SetEdit(F, "LeftEdit", "/*");
                        SetEdit(F, "RightEdit", "  ");
                        // For a multi-line comment, a right delimiter of only spaces is refused.
                        ExpectRefused(F, "RightEdit");
                        SetEdit(F, "RightEdit", "*/");
                        UiDriver::ClickNamed(F, "OkButton");
                    }));
    EXPECT_EQ(left, "/*");
    EXPECT_EQ(right, "*/");
    // The kind is the index of the chosen radio item.
    EXPECT_EQ(kind, 1);
}

TEST_F(InputForms, ASingleOrFullLineCommentNeedsOnlyTheLeftAndStillReturnsTheRight)
{
    for (int chosen : {0, 2}) {
        SCOPED_TRACE(chosen);
        std::string left = "", right = "kept";
        int kind = 1;
        EXPECT_TRUE(Run([&] { return ShowCommentDialog(Owner.get(), left, right, kind); },
                        [&](TCustomForm& F) {
                            // Opening on kind 1 starts with the right edit enabled, and choosing 0
                            // or 2 disables it.
                            EXPECT_TRUE(Find<TEdit>(&F, "RightEdit")->GetEnabled());
                            UiDriver::Click(Find<TRadioGroup>(&F, "CommentTypeRG")->GetButton(chosen));
                            EXPECT_FALSE(Find<TEdit>(&F, "RightEdit")->GetEnabled());
                            SetEdit(F, "RightEdit", "");
                            // An empty left is refused; the empty right is not checked.
                            ExpectRefused(F, "LeftEdit");
                            SetEdit(F, "LeftEdit", "#");
                            SetEdit(F, "RightEdit", "typed");
                            UiDriver::ClickNamed(F, "OkButton");
                        }));
        EXPECT_EQ(left, "#");
        // The disabled right edit's text still comes back.
        EXPECT_EQ(right, "typed");
        EXPECT_EQ(kind, chosen);
    }
}

TEST_F(InputForms, AStringAlwaysNeedsBothDelimiters)
{
    for (int chosen : {0, 1}) {
        SCOPED_TRACE(chosen);
        std::string left, right;
        // The form opens on the other kind, as its item index shows, so the click is a real
        // change.
        int kind = 1 - chosen;
        EXPECT_TRUE(Run([&] { return ShowStringDialog(Owner.get(), left, right, kind); },
                        [&](TCustomForm& F) {
                            EXPECT_EQ(F.GetCaption(), " Edit String");
                            EXPECT_EQ(Find<TRadioGroup>(&F, "StringTypeRG")->GetItemIndex(), 1 - chosen);
                            UiDriver::Click(Find<TRadioGroup>(&F, "StringTypeRG")->GetButton(chosen));
                            // Both delimiters start empty: left is refused first, then right,
                            // whatever the kind.
                            ExpectRefused(F, "LeftEdit");
                            SetEdit(F, "LeftEdit", "\"");
                            ExpectRefused(F, "RightEdit");
                            SetEdit(F, "RightEdit", "\"");
                            UiDriver::ClickNamed(F, "OkButton");
                        }));
        EXPECT_EQ(left, "\"");
        EXPECT_EQ(right, "\"");
        EXPECT_EQ(kind, chosen);
    }
}

TEST_F(InputForms, TheNumberFormsLabelsAndRightEditFollowTheTickedKind)
{
    struct Row {
        const char* Radio;
        const char* LeftLabel;
        const char* RightLabel;
        bool RightVisible;
        int Kind;
    };
    const Row rows[] = {
        {"PrefixRadio", "Prefix :", "", false, 0},
        {"SuffixRadio", "Suffix :", "", false, 1},
        {"PrefixAndSuffixRadio", "Prefix :", "Suffix :", true, 2},
    };
    // Each row ticks one radio button. Only prefix-and-suffix shows the right edit with its
    // "Suffix :" label; prefix or suffix alone use the left edit and leave the right label empty.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Radio);
        std::string left = "0x", right = "h";
        // Kind 2 on entry keeps prefix-and-suffix offered although Allow is false.
        int kind = 2;
        EXPECT_TRUE(Run([&] { return ShowNumbersDialog(Owner.get(), false, left, kind, right); },
                        [&](TCustomForm& F) {
                            EXPECT_EQ(F.GetCaption(), "Edit Number");
                            UiDriver::Click(Find<TRadioButton>(&F, row.Radio));
                            EXPECT_EQ(Find<TLabel>(&F, "LeftLabel")->GetCaption(), row.LeftLabel);
                            EXPECT_EQ(Find<TLabel>(&F, "RightLabel")->GetCaption(), row.RightLabel);
                            EXPECT_EQ(Find<TEdit>(&F, "RightEdit")->GetVisible(), row.RightVisible);
                            SetEdit(F, "LeftEdit", "$");
                            // The right edit is cleared. When hidden it is not checked, and ""
                            // comes back.
                            SetEdit(F, "RightEdit", "");
                            if (row.RightVisible) {
                                ExpectRefused(F, "RightEdit");
                                SetEdit(F, "RightEdit", "#");
                            }
                            UiDriver::ClickNamed(F, "OkButton");
                        }));
        EXPECT_EQ(kind, row.Kind);
        EXPECT_EQ(left, "$");
        EXPECT_EQ(right, row.RightVisible ? "#" : "");
    }
}

TEST_F(InputForms, PrefixAndSuffixIsOfferedWhenAllowedOrAlreadyChosen)
{
    struct Row {
        bool Allow;
        int Kind;
        bool Enabled;
        const char* Ticked;
        const char* LeftLabel;
    };
    const Row rows[] = {
        {false, 0, false, "PrefixRadio", "Prefix :"},
        {false, 1, false, "SuffixRadio", "Suffix :"},
        {false, 2, true, "PrefixAndSuffixRadio", "Prefix :"},
        {true, 0, true, "PrefixRadio", "Prefix :"},
    };
    // Prefix-and-suffix is enabled when Allow is true or the kind is already 2, and the ticked
    // radio and the left label follow the kind.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Ticked);
        std::string left = "a", right = "b";
        int kind = row.Kind;
        EXPECT_FALSE(Run([&] { return ShowNumbersDialog(Owner.get(), row.Allow, left, kind, right); },
                         [&](TCustomForm& F) {
                             EXPECT_EQ(Find<TRadioButton>(&F, "PrefixAndSuffixRadio")->GetEnabled(), row.Enabled);
                             EXPECT_TRUE(Find<TRadioButton>(&F, row.Ticked)->GetChecked());
                             EXPECT_EQ(Find<TLabel>(&F, "LeftLabel")->GetCaption(), row.LeftLabel);
                             // Centred on the calling form, not on the monitor.
                             EXPECT_NEAR(F.GetLeft() + F.GetWidth() / 2, 100 + 600 / 2, 1);
                             // The owner's centre is 100 + 300 = 400 across and 60 + 200 = 260
                             // down. One pixel of slack covers halving an odd size.
                             EXPECT_NEAR(F.GetTop() + F.GetHeight() / 2, 60 + 400 / 2, 1);
                             SetEdit(F, "LeftEdit", "changed");
                             UiDriver::Click(Find<TRadioButton>(&F, "SuffixRadio"));
                             // Cancel after these changes returns false and leaves left, right and
                             // kind as given.
                             UiDriver::ClickNamed(F, "CancelButton");
                         }));
        EXPECT_EQ(left, "a");
        EXPECT_EQ(right, "b");
        EXPECT_EQ(kind, row.Kind);
    }
}

TEST_F(InputForms, CancelLeavesTheCallersValuesAfterChangedControls)
{
    std::string left = "l", right = "r";
    int kind = 0;
    // One answer serves all three forms: the null checks skip controls a form lacks, and Esc
    // cancels after the changes.
    const auto change = [](TCustomForm& F) {
        for (const char* name : {"LeftEdit", "RightEdit", "LeftDelimiterEdit", "RightDelimiterEdit"})
            if (auto* edit = Find<TEdit>(&F, name))
                edit->SetText("other");
        if (auto* rg = Find<TRadioGroup>(&F, "CommentTypeRG"))
            rg->SetItemIndex(1);
        if (auto* rg = Find<TRadioGroup>(&F, "StringTypeRG"))
            rg->SetItemIndex(1);
        UiDriver::Press("Esc");
    };
    EXPECT_FALSE(Run([&] { return ShowDualLineDialog(Owner.get(), "c", "a", "b", left, right); }, change));
    EXPECT_FALSE(Run([&] { return ShowCommentDialog(Owner.get(), left, right, kind); }, change));
    EXPECT_FALSE(Run([&] { return ShowStringDialog(Owner.get(), left, right, kind); }, change));
    // All three cancelled forms leave the values as given.
    EXPECT_EQ(left, "l");
    EXPECT_EQ(right, "r");
    EXPECT_EQ(kind, 0);
}

namespace {

// An attribute whose every field differs from what an untouched form
// would write back.
std::unique_ptr<TAttrItem> SampleAttribute()
{
    auto attribute = std::make_unique<TAttrItem>(nullptr);
    attribute->GetFont()->SetName("Courier New");
    attribute->GetFont()->SetSize(13);
    attribute->GetFont()->SetColor(0x102030);
    attribute->GetFont()->SetStyle(TFontStyles{fsItalic, fsStrikeOut});
    attribute->SetBackColor(0x405060);
    attribute->SetUseDefBack(true);
    attribute->SetUseDefFont(true);
    return attribute;
}

// The stand-in host answering the colour requests.
struct StyleForm : InputForms {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = static_cast<TStandInClient*>(Client.Get());
    // The base SetUp runs first, and TearDown withdraws the client before the base tears down.
    void SetUp() override
    {
        InputForms::SetUp();
        SetClient(Client.Get());
    }
    void TearDown() override
    {
        SetClient(nullptr);
        InputForms::TearDown();
    }
};

} // namespace

TEST_F(StyleForm, OkWritesStyleColoursAndDefaultBackgroundButNotTheFontsNameOrSize)
{
    const auto attribute = SampleAttribute();
    // Two answers are queued and taken in order: the foreground button gets 255 and the background
    // button gets 65280.
    Host->CommonDialogs().AnswerColorDialog("255");
    Host->CommonDialogs().AnswerColorDialog("65280");
    EXPECT_TRUE(Run([&] { return ShowSyntaxStyleDialog(Owner.get(), *attribute); },
                    [&](TCustomForm& F) {
                        EXPECT_EQ(F.GetCaption(), "Edit Style");
                        // The form opens with OK focused, and the check boxes follow the
                        // attribute, with italic and strikeout ticked.
                        EXPECT_TRUE(Focused(F, "OkButton"));
                        EXPECT_FALSE(Find<TCheckBox>(&F, "StyleBoldCheck")->GetChecked());
                        EXPECT_TRUE(Find<TCheckBox>(&F, "StyleItalicCheck")->GetChecked());
                        EXPECT_FALSE(Find<TCheckBox>(&F, "StyleUnderlineCheck")->GetChecked());
                        EXPECT_TRUE(Find<TCheckBox>(&F, "StyleStrikeoutCheck")->GetChecked());
                        EXPECT_TRUE(Find<TCheckBox>(&F, "DefaultBackgroundCheck")->GetChecked());
                        auto& form = dynamic_cast<TSyntaxStyleForm&>(F);
                        EXPECT_EQ(form.GetForegroundColor(), TColor(0x102030));
                        EXPECT_EQ(form.GetBackgroundColor(), TColor(0x405060));
                        UiDriver::ClickNamed(F, "ForegroundColorButton");
                        UiDriver::ClickNamed(F, "BackgroundColorButton");
                        EXPECT_EQ(form.GetForegroundColor(), TColor(255));
                        EXPECT_EQ(form.GetBackgroundColor(), TColor(65280));
                        Find<TCheckBox>(&F, "StyleBoldCheck")->SetChecked(true);
                        Find<TCheckBox>(&F, "StyleItalicCheck")->SetChecked(false);
                        Find<TCheckBox>(&F, "StyleUnderlineCheck")->SetChecked(true);
                        // Unticking default background enables the background colour button.
                        Find<TCheckBox>(&F, "DefaultBackgroundCheck")->SetChecked(false);
                        EXPECT_TRUE(Find<TControl>(&F, "BackgroundColorButton")->GetEnabled());
                        UiDriver::ClickNamed(F, "OkButton");
                    }));
    // OK writes the colours, the styles and the default-background flag. Strikeout stays because
    // its box was left ticked, and the form leaves UseDefFont, the font name and the size as they
    // were.
    EXPECT_EQ(attribute->GetFont()->GetColor(), TColor(255));
    EXPECT_EQ(attribute->GetBackColor(), TColor(65280));
    EXPECT_FALSE(attribute->GetUseDefBack());
    EXPECT_EQ(attribute->GetFont()->GetStyle(), (TFontStyles{fsBold, fsUnderline, fsStrikeOut}));
    EXPECT_TRUE(attribute->GetUseDefFont());
    EXPECT_EQ(attribute->GetFont()->GetName(), "Courier New");
    EXPECT_EQ(attribute->GetFont()->GetSize(), 13);
}

TEST_F(StyleForm, ACancelledColourOrACancelledFormLeavesTheAttribute)
{
    const auto attribute = SampleAttribute();
    // The first colour request is cancelled and leaves the foreground colour. The second answers
    // 255, which the form shows but Cancel discards.
    Host->CommonDialogs().AnswerColorDialog(std::nullopt);
    Host->CommonDialogs().AnswerColorDialog("255");
    EXPECT_FALSE(Run([&] { return ShowSyntaxStyleDialog(Owner.get(), *attribute); },
                     [&](TCustomForm& F) {
                         auto& form = dynamic_cast<TSyntaxStyleForm&>(F);
                         UiDriver::ClickNamed(F, "ForegroundColorButton");
                         EXPECT_EQ(form.GetForegroundColor(), TColor(0x102030));
                         UiDriver::ClickNamed(F, "ForegroundColorButton");
                         EXPECT_EQ(form.GetForegroundColor(), TColor(255));
                         Find<TCheckBox>(&F, "StyleBoldCheck")->SetChecked(true);
                         UiDriver::ClickNamed(F, "CancelButton");
                     }));
    // A fresh sample gives the values an untouched attribute holds.
    const auto untouched = SampleAttribute();
    EXPECT_EQ(attribute->GetFont()->GetColor(), untouched->GetFont()->GetColor());
    EXPECT_EQ(attribute->GetFont()->GetStyle(), untouched->GetFont()->GetStyle());
    EXPECT_EQ(attribute->GetBackColor(), untouched->GetBackColor());
    EXPECT_TRUE(attribute->GetUseDefBack());
}

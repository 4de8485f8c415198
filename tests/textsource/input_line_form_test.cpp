/*
 * Tests the input-line form and the InputIntQuery that runs it: the form's names, texts and button
 * layout, the number read from its edit on OK, the value left alone on Cancel or close, the
 * conversion error raised after the form is freed, and the query installed in SearchDialogMakers.
 * Each TModalAnswer's lambda acts on the form while it is open modally, and its call count shows
 * how often that happened. The fixture counts Application's components at the start, so a test can
 * check that every form it opened was freed. It keeps the maker's InputIntQuery from before
 * InstallInputLineQuery runs and puts it back afterwards.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/exception.h"
#include "platform/classes/label.h"
#include "textsource/input_line_form.h"
#include "textsource/search_dialogs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct InputLine : testing::Test {
    // Members are initialised before the constructor body, so this copy is taken before
    // InstallInputLineQuery replaces the maker; the destructor restores it.
    TInputIntQueryProc Saved = SearchDialogMakers().InputIntQuery;
    const Integer Owned = Application->GetComponentCount();
    InputLine() { InstallInputLineQuery(); }
    ~InputLine() override { SearchDialogMakers().InputIntQuery = Saved; }

    std::vector<std::string> Hooked;
    // Records each dialog the hook sees by class name, with a suffix when a sender was passed, so
    // a test can check both how many forms were made and where the call came from.
    void Seen(TObject* Sender, TCustomForm* Dialog)
    {
        Hooked.push_back(Dialog->ClassName() + (Sender ? " from a sender" : ""));
        EXPECT_FALSE(Dialog->GetVisible()) << "the hook runs before the form shows";
    }
    // Binds Seen to this fixture, so the entries land in Hooked.
    TCreateDialogEvent Hook() { return TCreateDialogEvent::Bind<&InputLine::Seen>(this); }
};

TEST_F(InputLine, TheFormCarriesTheCallersTextsAndTheHelpButtonMakesWayForTheOthers)
{
    // Made with a caption, a prompt and a help context of 77; the form is owned by Application and
    // also by this unique_ptr.
    std::unique_ptr<TInputLineForm> form(CreateInputLineForm("Jump", "&Line:", 77));
    EXPECT_EQ(form->GetName(), "InputLineForm");
    EXPECT_EQ(form->GetOwner(), static_cast<TComponent*>(Application));
    EXPECT_EQ(form->GetCaption(), "Jump") << "replaces the text set while it was made";
    EXPECT_EQ(form->GetInputLabel()->GetCaption(), "&Line:");
    EXPECT_EQ(form->GetHelpContext(), 77);
    EXPECT_EQ(form->GetClientWidth(), 393);
    EXPECT_EQ(form->GetClientHeight(), 129);
    EXPECT_EQ(form->GetActiveControl(), form->GetPropEdit());
    auto* ok = UiDriver::Find<TButton>(form.get(), "OkBut");
    auto* cancel = UiDriver::Find<TButton>(form.get(), "CancelBut");
    auto* help = UiDriver::Find<TButton>(form.get(), "HelpBut");
    ASSERT_TRUE(ok && cancel && help);
    EXPECT_EQ(ok->GetCaption(), "OK");
    EXPECT_EQ(cancel->GetCaption(), "Cancel");
    EXPECT_FALSE(help->GetVisible());
    // With Help hidden, OK and Cancel each move one slot to the right.
    EXPECT_EQ(ok->GetLeft(), 228) << "OK stands where Cancel stood";
    EXPECT_EQ(cancel->GetLeft(), 310) << "Cancel stands where Help stood";
}

TEST_F(InputLine, TheQueryAnswersFromTheEdit)
{
    const struct {
        const char* Name;
        const char* Typed; // nullptr: leave the edit as it opened
        const char* Key;
        bool Result;
        Integer Value;
    } rows[] = {
        {"OK with a new number", "40", "Enter", true, 40},
        {"OK unchanged", nullptr, "Enter", true, 12},
        {"Cancel", "40", "Esc", false, 12},
        {"negative", "-5", "Enter", true, -5},
        {"blank-led", " 7", "Enter", true, 7},
    };
    for (const auto& row : rows) {
        // Reset for each row, so the edit must open showing "12", and Cancel must leave it at 12.
        Integer value = 12;
        std::string opened;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            auto* edit = UiDriver::Find<TEdit>(&f, "PropEdit");
            opened = edit->GetText();
            EXPECT_TRUE(edit->Focused());
            if (row.Typed) {
                // Selecting everything first lets the typed text replace the opened "12" instead
                // of joining it.
                edit->SelectAll();
                UiDriver::Type(row.Typed);
            }
            UiDriver::Press(row.Key);
        });
        EXPECT_EQ(InputIntQuery("Go", "&Line:", 0, value, Hook(), nullptr), row.Result) << row.Name;
        EXPECT_EQ(value, row.Value) << row.Name;
        EXPECT_EQ(opened, "12") << row.Name;
        EXPECT_EQ(answer.Calls(), 1) << row.Name;
    }
    // Each query ran the hook once, so there is one entry per row.
    EXPECT_EQ(Hooked.size(), std::size(rows));
    // A count above the starting one would mean a form was left with Application as owner.
    EXPECT_EQ(Application->GetComponentCount(), Owned) << "every form was freed";
}

TEST_F(InputLine, ClosingTheFormIsACancel)
{
    Integer value = 3;
    // Closing without pressing a button must give false and leave value at 3.
    UiDriver::TModalAnswer answer([](TCustomForm& f) { f.Close(); });
    EXPECT_FALSE(InputIntQuery("Go", "&Line:", 0, value, nullptr, nullptr));
    EXPECT_EQ(value, 3);
}

TEST_F(InputLine, TextsThatAreNoNumberRaiseTheConversionErrorAfterTheFormIsFreed)
{
    // Empty, letters, too large for an integer, and a trailing blank all fail, though a leading
    // blank is taken, as in the earlier " 7" row.
    for (const char* text : {"abc", "", "99999999999", "12 "}) {
        Integer value = 3;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            UiDriver::Find<TEdit>(&f, "PropEdit")->SetText(text);
            UiDriver::Press("Enter");
        });
        try {
            InputIntQuery("Go", "&Line:", 0, value, nullptr, nullptr);
            // Reached only when InputIntQuery returned instead of throwing.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.GetMessage(), "'" + std::string(text) + "' is not a valid integer value");
        }
        EXPECT_EQ(value, 3) << text;
        // The form is already freed when the error reaches the test.
        EXPECT_EQ(Application->GetComponentCount(), Owned) << text;
    }
}

TEST_F(InputLine, TheSearchEnginesQueryOpensTheFormWithItsHook)
{
    // The fixture's constructor installed this maker, so it is set here.
    ASSERT_TRUE(SearchDialogMakers().InputIntQuery);
    Integer value = 8;
    std::string caption, prompt;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        caption = f.GetCaption();
        prompt = UiDriver::Find<TLabel>(&f, "InputLabel")->GetCaption();
        UiDriver::Find<TEdit>(&f, "PropEdit")->SetText("21");
        UiDriver::Press("Enter");
    });
    EXPECT_TRUE(SearchDialogMakers().InputIntQuery("Go to line Number", "&Enter new line number:", 0, value, Hook()));
    EXPECT_EQ(value, 21);
    EXPECT_EQ(caption, "Go to line Number");
    EXPECT_EQ(prompt, "&Enter new line number:");
    // No suffix, so the maker's call passed no sender to the hook.
    EXPECT_EQ(Hooked, (std::vector<std::string>{"TInputLineForm"}));
}

} // namespace

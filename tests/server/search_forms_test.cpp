// The find, replace and go-to-line dialogs driven headless: what they show
// on opening, what OK, "Replace All" and Cancel leave in the global search
// options, the go-to arithmetic, and F1 help.
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "hostapp/standin_client.h"

#include "host/help_files.h"
#include "host/library_globals.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "platform/system/focus.h"
#include "platform/system/help.h"
#include "platform/system/window_dc.h"
#include "server/search_forms.h"
#include "textsource/search_dialogs.h"
#include "textsource/search_options.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using UiDriver::Find;

// The dialogs' layouts registered, the global options put back afterwards,
// and the dialog makers the editor window installs.
class SearchForms : public ::testing::Test {
protected:
    // Saved holds a newly made options object, whose values TearDown copies into the global
    // options.
    void SetUp() override
    {
        RegisterSearchForms();
        Saved.reset(NewObject<TSearchOptions>());
        Reset();
        // The source-command test relies on these makers to create its find and replace dialogs.
        SearchDialogMakers().FindDialog = [] { return NewObject<TSearchDialog>(Application.Get()); };
        SearchDialogMakers().ReplaceDialog = [] { return NewObject<TReplaceDialog>(Application.Get()); };
    }
    void TearDown() override
    {
        // Teardown undoes SetUp in reverse order: makers, then options, then the registered
        // layouts.
        SearchDialogMakers() = {};
        GlobalSearchOptions()->Assign(Saved.get());
        UnregisterSearchForms();
    }

    // Options that differ from what each control would show when unset.
    static void Reset()
    {
        // Tests that loop call this again so that each pass starts from the same values.
        TSearchOptions& o = *GlobalSearchOptions();
        o.SetTextToFind("kept");
        o.SetReplaceWith("with");
        o.SetCaseSensitive(false);
        o.SetWholeWordsOnly(false);
        o.SetRegularExpr(false);
        o.SetDirection(sdForward);
        o.SetScope(ssGlobal);
        o.SetOrigin(soFromCursor);
        o.SetPromptOnReplace(false);
        o.SetReplaceAll(false);
    }

    // Shows a dialog, running Answer on it while it is modal.
    template <class T>
    TModalResult Run(const std::function<void(TCustomForm&)>& Answer)
    {
        // The answer runs once the dialog is modal. Calls() must be exactly 1, so an answer that
        // never gets a modal dialog fails the test.
        UiDriver::TModalAnswer modal([&](TCustomForm& Form) { Answer(Form); });
        const std::unique_ptr<T> dialog(NewObject<T>(Application.Get()));
        const TModalResult result = dialog->ShowModal();
        EXPECT_EQ(modal.Calls(), 1);
        return result;
    }

    // Compares the window that holds keyboard focus with the named control's handle.
    static bool Focused(TCustomForm& Form, const char* Name)
    {
        return GetFocus() == Find<TWinControl>(&Form, Name)->GetHandle();
    }

    std::unique_ptr<TSearchOptions> Saved;
};

} // namespace

TEST_F(SearchForms, TheFindDialogOpensEmptyWithItsCaptionAndControls)
{
    // These values are not the ones Reset sets, so the controls show that they were read from the
    // global options.
    GlobalSearchOptions()->SetCaseSensitive(true);
    GlobalSearchOptions()->SetDirection(sdBackward);
    GlobalSearchOptions()->SetScope(ssSelectedText);
    GlobalSearchOptions()->SetOrigin(soEntireScope);
    const TModalResult result = Run<TSearchDialog>([&](TCustomForm& F) {
        EXPECT_EQ(F.GetName(), "SearchDialog");
        EXPECT_EQ(F.GetCaption(), " Find Text");
        EXPECT_EQ(F.GetClientWidth(), 318);
        EXPECT_EQ(F.GetClientHeight(), 265);
        // The search edit opens empty even though the options hold "kept".
        EXPECT_EQ(Find<TEdit>(&F, "SearText")->GetText(), "");
        EXPECT_TRUE(Focused(F, "SearText"));
        EXPECT_TRUE(Find<TCheckBox>(&F, "CaseSens")->GetChecked());
        EXPECT_FALSE(Find<TCheckBox>(&F, "WholeWord")->GetChecked());
        EXPECT_TRUE(Find<TRadioButton>(&F, "dirBackward")->GetChecked());
        EXPECT_FALSE(Find<TRadioButton>(&F, "dirForward")->GetChecked());
        // Index 1 matches ssSelectedText and soEntireScope, as the OK test below confirms.
        EXPECT_EQ(Find<TRadioGroup>(&F, "ScopeGroup")->GetItemIndex(), 1);
        EXPECT_EQ(Find<TRadioGroup>(&F, "OriginGroup")->GetItemIndex(), 1);
        EXPECT_EQ(Find<TCheckBox>(&F, "RegExpr")->GetCaption(), "&Regular expressions");
        UiDriver::Press("Alt+T"); // the label's mnemonic focuses the edit
        EXPECT_TRUE(Focused(F, "SearText"));
        UiDriver::Press("Esc");
    });
    // Esc closes the dialog as Cancel and leaves the stored text alone.
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "kept");
}

TEST_F(SearchForms, OkWithoutATextStaysOpenAndBlanksAreStoredAsTyped)
{
    // Each pass runs the same check. OK with an empty edit keeps the dialog open, puts focus back
    // on the edit and stores nothing. After typing, the text is stored as typed, even when it is
    // only blanks.
    for (const char* typed : {"needle", "   "}) {
        SCOPED_TRACE(typed);
        Reset();
        const TModalResult result = Run<TSearchDialog>([&](TCustomForm& F) {
            UiDriver::ClickNamed(F, "OkButton");
            EXPECT_EQ(F.GetModalResult(), mrNone);
            EXPECT_TRUE(Focused(F, "SearText"));
            EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "kept");
            UiDriver::Type(typed);
            UiDriver::Press("Enter");
        });
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), typed);
    }
}

TEST_F(SearchForms, TheControlsGoIntoTheGlobalOptionsOnOk)
{
    // Each control changes from its Reset value before OK, so every option that OK copies shows up
    // in the expectations.
    Run<TSearchDialog>([](TCustomForm& F) {
        UiDriver::Type("x");
        Find<TCheckBox>(&F, "CaseSens")->SetChecked(true);
        Find<TCheckBox>(&F, "WholeWord")->SetChecked(true);
        Find<TCheckBox>(&F, "RegExpr")->SetChecked(true);
        Find<TRadioButton>(&F, "dirBackward")->SetChecked(true);
        Find<TRadioGroup>(&F, "ScopeGroup")->SetItemIndex(1);
        Find<TRadioGroup>(&F, "OriginGroup")->SetItemIndex(1);
        UiDriver::ClickNamed(F, "OkButton");
    });
    const TSearchOptions& o = *GlobalSearchOptions();
    EXPECT_EQ(o.GetTextToFind(), "x");
    EXPECT_TRUE(o.GetCaseSensitive());
    EXPECT_TRUE(o.GetWholeWordsOnly());
    EXPECT_TRUE(o.GetRegularExpr());
    EXPECT_EQ(o.GetDirection(), sdBackward);
    EXPECT_EQ(o.GetScope(), ssSelectedText);
    EXPECT_EQ(o.GetOrigin(), soEntireScope);
    EXPECT_EQ(o.GetReplaceWith(), "with"); // the find dialog leaves these
    EXPECT_FALSE(o.GetPromptOnReplace());
}

TEST_F(SearchForms, CancelLeavesEveryOptionAfterChangedControls)
{
    // Shared by both dialogs, it changes several controls and then presses Cancel.
    const auto change = [](TCustomForm& F) {
        UiDriver::Type("other");
        Find<TCheckBox>(&F, "CaseSens")->SetChecked(true);
        Find<TRadioButton>(&F, "dirBackward")->SetChecked(true);
        Find<TRadioGroup>(&F, "OriginGroup")->SetItemIndex(1);
        UiDriver::ClickNamed(F, "CancelButton");
    };
    EXPECT_EQ(Run<TSearchDialog>(change), mrCancel);
    EXPECT_EQ(Run<TReplaceDialog>([&](TCustomForm& F) {
                  // The replace dialog also changes its prompt box before the shared changes.
                  Find<TCheckBox>(&F, "PromptRepl")->SetChecked(true);
                  change(F);
              }),
              mrCancel);
    // After both cancels, every option still has the value Reset gave it.
    const TSearchOptions& o = *GlobalSearchOptions();
    EXPECT_EQ(o.GetTextToFind(), "kept");
    EXPECT_FALSE(o.GetCaseSensitive());
    EXPECT_EQ(o.GetDirection(), sdForward);
    EXPECT_EQ(o.GetOrigin(), soFromCursor);
    EXPECT_FALSE(o.GetPromptOnReplace());
}

TEST_F(SearchForms, TheReplaceDialogKeepsItsReplacementAndCarriesReplaceAll)
{
    // Prompting is turned on first so the replace dialog can be checked for showing it.
    GlobalSearchOptions()->SetPromptOnReplace(true);
    EXPECT_EQ(Run<TReplaceDialog>([](TCustomForm& F) {
                  EXPECT_EQ(F.GetCaption(), " Replace Text");
                  EXPECT_EQ(F.GetClientWidth(), 315);
                  EXPECT_EQ(F.GetClientHeight(), 360);
                  EXPECT_EQ(Find<TEdit>(&F, "SearText")->GetText(), "");
                  EXPECT_EQ(Find<TEdit>(&F, "ReplText")->GetText(), "with");
                  EXPECT_TRUE(Find<TCheckBox>(&F, "PromptRepl")->GetChecked());
                  // Its mnemonic differs from the find dialog's "&Regular expressions".
                  EXPECT_EQ(Find<TCheckBox>(&F, "RegExpr")->GetCaption(), "Regular e&xpressions");
                  // Replace All, like OK, refuses an empty search text.
                  UiDriver::ClickNamed(F, "ReplaceAllButton"); // no text yet: stays open
                  EXPECT_EQ(F.GetModalResult(), mrNone);
                  UiDriver::Type("a");
                  Find<TCheckBox>(&F, "PromptRepl")->SetChecked(false);
                  // With a text typed, Replace All closes the dialog as mrOk and sets ReplaceAll.
                  UiDriver::ClickNamed(F, "ReplaceAllButton");
              }),
              mrOk);
    EXPECT_TRUE(GlobalSearchOptions()->GetReplaceAll());
    EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "a");
    EXPECT_FALSE(GlobalSearchOptions()->GetPromptOnReplace());

    // The find dialog never touches it; a later OK in the replace dialog does.
    Run<TSearchDialog>([](TCustomForm& F) {
        UiDriver::Type("b");
        UiDriver::ClickNamed(F, "OkButton");
    });
    EXPECT_TRUE(GlobalSearchOptions()->GetReplaceAll());
    EXPECT_EQ(Run<TReplaceDialog>([](TCustomForm& F) {
                  Find<TEdit>(&F, "ReplText")->SetText("new");
                  UiDriver::Type("c");
                  // A plain OK in the replace dialog clears ReplaceAll and stores the edited
                  // replacement.
                  UiDriver::ClickNamed(F, "OkButton");
              }),
              mrOk);
    EXPECT_FALSE(GlobalSearchOptions()->GetReplaceAll());
    EXPECT_EQ(GlobalSearchOptions()->GetReplaceWith(), "new");
}

TEST_F(SearchForms, TheSourcesCommandsShowTheseDialogsAndNoReplaceWhenReadOnly)
{
    TCustomMemoSource source(nullptr);
    source.GetLines()->SetText("one\r\ntwo needle\r\n");
    int created = 0;
    // The counter's member function is bound as the source's OnCreateDialog handler, and it counts
    // each dialog the source creates.
    struct TCounter {
        int* Count;
        void Seen(TObject*, TCustomForm*) { ++*Count; }
    } counter{&created};
    source.OnCreateDialog = TCreateDialogEvent::Bind<&TCounter::Seen>(&counter);
    {
        UiDriver::TModalAnswer modal([](TCustomForm& F) {
            EXPECT_EQ(F.GetName(), "SearchDialog");
            UiDriver::Type("needle");
            UiDriver::Press("Enter");
        });
        // The search moves the cursor to the line where "needle" is found.
        source.ShowFindDialog();
        EXPECT_EQ(modal.Calls(), 1);
    }
    EXPECT_EQ(created, 1);
    EXPECT_EQ(source.GetCursor().Line, 1);

    // A read-only source shows no replace dialog and raises no create event, so both counts stay
    // as they were.
    source.SetReadOnly(true);
    UiDriver::TModalAnswer none([](TCustomForm&) { ADD_FAILURE() << "a read-only source showed a dialog"; });
    source.ShowReplaceDialog();
    EXPECT_EQ(none.Calls(), 0);
    EXPECT_EQ(created, 1);
}

// Start is the zero-based line passed in; the edit shows it plus one. Confirmed input sets the
// line to the typed number minus one, with anything below 1 giving 0. For example, "12" gives 11.
// "abc" is confirmed but leaves the line unchanged. Cancel returns false and leaves the line
// unchanged.
TEST_F(SearchForms, GoToLineTakesTheNumberTypedInSixtyFourBits)
{
    TCustomMemoSource source(nullptr);
    const struct {
        const char* Typed; // nullptr: Cancel
        Integer Start, Line;
        bool Confirmed;
    } rows[] = {
        {"0", 5, 0, true},     {"1", 5, 0, true},         {"", 5, 0, true},
        {"-5", 5, 0, true},    {"abc", 5, 5, true},       {"-2147483648", 5, 0, true},
        {"12", 5, 11, true},   {"2147483647", 0, 2147483646, true},
        {nullptr, 5, 5, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Typed ? r.Typed : "Cancel");
        Integer line = r.Start;
        UiDriver::TModalAnswer modal([&](TCustomForm& F) {
            EXPECT_EQ(F.GetCaption(), "Go to Line Number");
            auto* edit = Find<TEdit>(&F, "LineNumberEdit");
            EXPECT_EQ(edit->GetText(), std::to_string(r.Start + 1));
            if (!r.Typed)
                return UiDriver::ClickNamed(F, "Cancel");
            edit->SetText(r.Typed);
            UiDriver::ClickNamed(F, "OK");
        });
        EXPECT_EQ(ShowGotoLineDialog(&source, line), r.Confirmed);
        EXPECT_EQ(line, r.Line);
    }
    Integer last = 2147483647; // its number does not fit 32 bits
    UiDriver::TModalAnswer modal([](TCustomForm& F) {
        EXPECT_EQ(Find<TEdit>(&F, "LineNumberEdit")->GetText(), "2147483648");
        UiDriver::ClickNamed(F, "OK");
    });
    // 2147483647 + 1 is shown as "2147483648". OK turns it back into 2147483647, which needs the
    // arithmetic to be done in 64 bits.
    EXPECT_TRUE(ShowGotoLineDialog(&source, last));
    EXPECT_EQ(last, 2147483647);
}

// A value the dialog offers is selected when the keyboard reaches it, so
// that what the user types replaces it rather than joining it.
TEST_F(SearchForms, TypingReplacesTheValueADialogOffers)
{
    GlobalSearchOptions()->SetReplaceWith("PMOS");
    EXPECT_EQ(Run<TReplaceDialog>([](TCustomForm& F) {
                  // The search edit starts empty and focused, so the typed text becomes the whole
                  // search text.
                  UiDriver::Type("NMOS");
                  // Tab moves to the replacement edit and selects "PMOS", so "val" replaces it
                  // instead of being appended.
                  UiDriver::Press("Tab");
                  ASSERT_TRUE(Focused(F, "ReplText"));
                  UiDriver::Type("val");
                  UiDriver::ClickNamed(F, "OkButton");
              }),
              mrOk);
    EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "NMOS");
    EXPECT_EQ(GlobalSearchOptions()->GetReplaceWith(), "val");

    TCustomMemoSource source(nullptr);
    Integer line = 10;
    UiDriver::TModalAnswer modal([](TCustomForm& F) {
        EXPECT_TRUE(Focused(F, "LineNumberEdit"));
        EXPECT_EQ(Find<TEdit>(&F, "LineNumberEdit")->GetText(), "11");
        UiDriver::Type("31");
        UiDriver::ClickNamed(F, "OK");
    });
    EXPECT_TRUE(ShowGotoLineDialog(&source, line));
    EXPECT_EQ(line, 30);
}

TEST_F(SearchForms, F1InTheFindDialogAsksForItsHelpTopic)
{
    const TInterfacePtr<IClient> client(NewObject<TStandInClient>());
    SetClient(client.Get()); // help goes through the host
    std::filesystem::create_directories(HelpFolder());
    // Writes a help map file in binary mode so the "\r\n" line end reaches the file as written.
    std::ofstream(HelpMapFileName(MainHelpFileName()), std::ios::binary) << "Dlg_SearchDialog=4242\r\n";
    // Clears earlier requests so that only the ones from this dialog are inspected.
    ClearHelpRequests();
    Run<TSearchDialog>([](TCustomForm& F) {
        UiDriver::Press("F1");
        UiDriver::Press("Esc");
    });
    const std::vector<THelpRequest> requests = GetHelpRequests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().File, MainHelpFileName());
    EXPECT_EQ(requests.back().Command, HELP_CONTEXT);
    // The number comes from the map entry the test wrote for the dialog's name.
    EXPECT_EQ(requests.back().Data, 4242u);
    EXPECT_EQ(requests.back().Window, client->GetApplicationHandle());
    // Detaching the client and removing the help folder keep this test's files and host away from
    // later tests.
    SetClient(nullptr);
    std::filesystem::remove_all(HelpFolder());
}

// The dialogs as drawn are left in the build folder for a person to look at.
TEST_F(SearchForms, LayoutsKeepControlsInsideTheirParentsAndApart)
{
    // Each maker is paired with the PNG file name that its drawn dialog is saved under.
    const std::pair<std::function<TCustomForm*()>, const char*> dialogs[] = {
        {[] { return NewObject<TSearchDialog>(Application.Get()); }, "find_dialog.png"},
        {[] { return NewObject<TReplaceDialog>(Application.Get()); }, "replace_dialog.png"},
        {[] { return NewObject<TSearchgotoLineNumber>(Application.Get()); }, "goto_line_dialog.png"},
    };
    for (const auto& [make, png] : dialogs) {
        SCOPED_TRACE(png);
        const std::unique_ptr<TCustomForm> form(make());
        form->Show();
        // Pumping processes pending messages so the form is laid out and painted before it is
        // checked and captured.
        UiDriver::Pump();
        UiDriver::CheckLayout(*form);
        std::string error;
        // A failed save reports the reason the call wrote into error.
        EXPECT_TRUE(SaveWindowPng(form->GetHandle(), png, error)) << error;
    }
}

// The component's modal find and replace dialogs driven headless: what they
// show, what OK, "Replace &All" and Cancel leave in the global options and
// the history, and the source's commands opening them.
#include "search_fixture.h"

#include "tests/support/scoped_state.h"
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "foundation/registry_values.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/page_control.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "platform/system/window_dc.h"
#include "textsource/history_editor.h"
#include "textsource/search_dialog_forms.h"
#include "textsource/search_dialog_startup.h"
#include "textsource/search_dialogs.h"

#include <functional>
#include <memory>

namespace {


// Each test starts with the search dialogs installed and the global options seeded with known
// values. The tests rely on those seeds: the find dialog must leave the replacement at "with", and
// the replace dialog must show "with" in its field. After the dialogs close, TearDown removes them
// again.
class SearchDialogForms : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        InstallSearchDialogs();
        // The seeded origin is "from cursor", which is item 0 of OriginGroup. The "kept" text only
        // gives the find field something to clear or overwrite.
        TSearchOptions& o = Opts();
        o.SetTextToFind("kept");
        o.SetReplaceWith("with");
        o.SetOrigin(soFromCursor);
    }
    void TearDown() override { UninstallSearchDialogs(); }

    // Shows a dialog, running Answer on it while it is modal.
    template <class T>
    TModalResult Run(const std::function<void(TCustomForm&)>& Answer)
    {
        // TModalAnswer hands the form to Answer once the dialog is modal. ShowModal blocks until
        // Answer closes it with a button or a key. The call count proves Answer ran exactly once
        // on this dialog and did not miss it.
        UiDriver::TModalAnswer modal([&](TCustomForm& Form) { Answer(Form); });
        // Each call builds a new dialog and deletes it when Run returns. The dialog therefore
        // always reflects the global options as they stand at that moment.
        const std::unique_ptr<T> dialog(NewObject<T>(Application.Get()));
        const TModalResult result = dialog->ShowModal();
        EXPECT_EQ(modal.Calls(), 1);
        return result;
    }

    // The value is read with an empty string as its default, so a missing key reads as "". Entries
    // are joined as lines that each end in "\r\n", with the newest first, as the Enter test shows.
    static std::string History(const char* Path)
    {
        Variant value;
        ReadVariantFromRegistry(Path, Variant(std::string()), value);
        return value.AsString();
    }

    // The member is held for the whole fixture lifetime. Whatever ScopedRegistry arranges
    // therefore lasts across every dialog a test opens.
    const ScopedRegistry Fresh;
};

// Set changes one global option and Shows reads back whether a freshly built dialog reflects it.
// Control only names the control in the failure message.
struct TShownRow {
    const char* Name;
    std::function<void(TSearchOptions&)> Set;
    const char* Control;
    std::function<bool(TCustomForm&)> Shows;
};

} // namespace

TEST_F(SearchDialogForms, TheFindDialogShowsTheGlobalOptions)
{
    // Find returns null when the named control is not of the asked type. A name that is not a
    // check box, such as dirForward or dirBackward, therefore falls through to the radio button
    // lookup.
    const auto checked = [](const char* Name) {
        return [Name](TCustomForm& F) {
            if (auto* box = UiDriver::Find<TCheckBox>(&F, Name))
                return box->GetChecked();
            return UiDriver::Find<TRadioButton>(&F, Name)->GetChecked();
        };
    };
    // Index 0 is "&Global" or "&From cursor" and index 1 is "&Selected text" or "&Entire scope",
    // the item order the captions test pins.
    const auto group = [](const char* Name, int Index) {
        return [Name, Index](TCustomForm& F) { return UiDriver::Find<TRadioGroup>(&F, Name)->GetItemIndex() == Index; };
    };
    const TShownRow rows[] = {
        {"text", [](TSearchOptions& o) { o.SetTextToFind("abc"); }, "SearText",
         [](TCustomForm& F) { return UiDriver::Find<TEdit>(&F, "SearText")->GetText() == "abc"; }},
        {"case", [](TSearchOptions& o) { o.SetCaseSensitive(true); }, "CaseSens", checked("CaseSens")},
        {"words", [](TSearchOptions& o) { o.SetWholeWordsOnly(true); }, "WholeWord", checked("WholeWord")},
        {"regexp", [](TSearchOptions& o) { o.SetRegularExpr(true); }, "RegExpr", checked("RegExpr")},
        {"backward", [](TSearchOptions& o) { o.SetDirection(sdBackward); }, "dirBackward", checked("dirBackward")},
        {"forward", [](TSearchOptions& o) { o.SetDirection(sdForward); }, "dirForward", checked("dirForward")},
        {"selected", [](TSearchOptions& o) { o.SetScope(ssSelectedText); }, "ScopeGroup", group("ScopeGroup", 1)},
        {"global", [](TSearchOptions& o) { o.SetScope(ssGlobal); }, "ScopeGroup", group("ScopeGroup", 0)},
        {"entire", [](TSearchOptions& o) { o.SetOrigin(soEntireScope); }, "OriginGroup", group("OriginGroup", 1)},
        {"cursor", [](TSearchOptions& o) { o.SetOrigin(soFromCursor); }, "OriginGroup", group("OriginGroup", 0)},
    };
    // Every row saves the options, applies a single change and builds the dialog without showing
    // it. The options are then restored, so the next row starts from the seed again. Without the
    // restore, "case" would leave case sensitivity on for every later row. Opposite pairs such as
    // backward and forward, or global and selected, cover both states whatever the seed holds.
    for (const TShownRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TSearchOptions saved;
        saved.Assign(&Opts());
        row.Set(Opts());
        const std::unique_ptr<TSrchDialog> dialog(NewObject<TSrchDialog>(Application.Get()));
        EXPECT_TRUE(row.Shows(*dialog)) << row.Control;
        Opts().Assign(&saved);
    }
}

// With Help hidden, the find dialog's buttons each shift one slot right. OK lands at 269, and
// Cancel lands at 350, 81 pixels further on. The replace dialog's three buttons each shift 80
// pixels, giving 182, 262 and 342.
TEST_F(SearchDialogForms, CaptionsComeFromTheResourcesAndTheHelpButtonMakesWay)
{
    const std::unique_ptr<TSrchDialog> find(NewObject<TSrchDialog>(Application.Get()));
    EXPECT_EQ(find->GetCaption(), "Find Text");
    EXPECT_EQ(find->GetClientWidth(), 433);
    EXPECT_EQ(find->GetClientHeight(), 278);
    // The text field is active from the start, so the answers below can type into it without
    // clicking it first.
    EXPECT_EQ(find->GetActiveControl(), UiDriver::Find<TWinControl>(find.get(), "SearText"));
    const struct {
        const char* Control;
        const char* Caption;
    } captions[] = {{"RegExpr", "Regular e&xpressions"}, {"dirForward", "Forwar&d"},
                    {"dirBackward", "&Backward"}, {"OKBut", "OK"}, {"EditorFindPage", "Find"}};
    for (const auto& row : captions)
        EXPECT_EQ(UiDriver::Find<TControl>(find.get(), row.Control)->GetCaption(), row.Caption) << row.Control;
    // The item order is what the radio group indices in the other tests depend on.
    TStrings* scope = UiDriver::Find<TRadioGroup>(find.get(), "ScopeGroup")->GetItems();
    EXPECT_EQ(scope->Get(0), "&Global");
    EXPECT_EQ(scope->Get(1), "&Selected text");
    TStrings* origin = UiDriver::Find<TRadioGroup>(find.get(), "OriginGroup")->GetItems();
    EXPECT_EQ(origin->Get(0), "&From cursor");
    EXPECT_EQ(origin->Get(1), "&Entire scope");
    EXPECT_FALSE(UiDriver::Find<TButton>(find.get(), "HelpBut")->GetVisible());
    EXPECT_EQ(UiDriver::Find<TButton>(find.get(), "OKBut")->GetLeft(), 269) << "where Cancel stood";
    EXPECT_EQ(UiDriver::Find<TButton>(find.get(), "CancelBut")->GetLeft(), 350) << "where Help stood";
    EXPECT_FALSE(UiDriver::Find<TTabSheet>(find.get(), "FindInFilesPage")->GetTabVisible());

    const std::unique_ptr<TReplDialog> repl(NewObject<TReplDialog>(Application.Get()));
    EXPECT_EQ(repl->GetCaption(), "Replace Text");
    EXPECT_EQ(repl->GetClientWidth(), 425);
    EXPECT_EQ(repl->GetClientHeight(), 281);
    EXPECT_EQ(UiDriver::Find<TControl>(repl.get(), "PromptRepl")->GetCaption(), "&Prompt on replace");
    EXPECT_EQ(UiDriver::Find<TControl>(repl.get(), "ReplBut")->GetCaption(), "Replace &All");
    EXPECT_FALSE(UiDriver::Find<TButton>(repl.get(), "HelpBut")->GetVisible());
    const struct {
        const char* Button;
        int Left;
    } moved[] = {{"OKBut", 182}, {"ReplBut", 262}, {"CancelBut", 342}};
    for (const auto& row : moved)
        EXPECT_EQ(UiDriver::Find<TButton>(repl.get(), row.Button)->GetLeft(), row.Left) << row.Button << " moved 80 right";
}

// Every control is set directly except the text, which is typed. The history entry checked at the
// end comes from the field losing the focus to OK.
TEST_F(SearchDialogForms, OkStoresTheControlsAndTheHistory)
{
    const TModalResult result = Run<TSrchDialog>([](TCustomForm& F) {
        auto* text = UiDriver::Find<TEdit>(&F, "SearText");
        // The seeded "kept" is cleared first, so the typed characters make up the whole field.
        text->SetText("");
        UiDriver::Type("needle");
        UiDriver::Find<TCheckBox>(&F, "CaseSens")->SetChecked(true);
        UiDriver::Find<TCheckBox>(&F, "WholeWord")->SetChecked(true);
        UiDriver::Find<TCheckBox>(&F, "RegExpr")->SetChecked(true);
        UiDriver::Find<TRadioButton>(&F, "dirBackward")->SetChecked(true);
        UiDriver::Find<TRadioGroup>(&F, "ScopeGroup")->SetItemIndex(1);
        UiDriver::Find<TRadioGroup>(&F, "OriginGroup")->SetItemIndex(1);
        UiDriver::ClickNamed(F, "OKBut");
    });
    EXPECT_EQ(result, mrOk);
    const TSearchOptions& o = Opts();
    EXPECT_EQ(o.GetTextToFind(), "needle");
    EXPECT_TRUE(o.GetCaseSensitive());
    EXPECT_TRUE(o.GetWholeWordsOnly());
    EXPECT_TRUE(o.GetRegularExpr());
    EXPECT_EQ(o.GetDirection(), sdBackward);
    EXPECT_EQ(o.GetScope(), ssSelectedText);
    EXPECT_EQ(o.GetOrigin(), soEntireScope);
    EXPECT_EQ(o.GetReplaceWith(), "with") << "the find dialog leaves it";
    EXPECT_EQ(History("EditHistory\\SrchDialogSearText"), "needle\r\n") << "the field was left for OK";
}

// The history holds "Needle" above "older". Enter in the field both records the text and confirms
// the dialog. The entry that matches regardless of case is replaced rather than repeated, so the
// list keeps two lines.
TEST_F(SearchDialogForms, EnterInTheTextAddsItToTheHistoryAndConfirms)
{
    WriteVariantToRegistry("EditHistory\\SrchDialogSearText", Variant(std::string("Needle\r\nolder\r\n")));
    const TModalResult result = Run<TSrchDialog>([](TCustomForm& F) {
        // Set, not typed: typing would complete to the stored "Needle".
        UiDriver::Find<TEdit>(&F, "SearText")->SetText("needle");
        UiDriver::Press("Enter");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(Opts().GetTextToFind(), "needle");
    EXPECT_EQ(History("EditHistory\\SrchDialogSearText"), "needle\r\nolder\r\n")
        << "moved to the top, once, ignoring case";
}

// The same changes are made on both dialogs, and the replace dialog also ticks PromptRepl. Both
// are cancelled and then compared against the snapshot taken before either opened. The "other"
// typed text goes into the active find field.
TEST_F(SearchDialogForms, CancelLeavesTheGlobalOptions)
{
    TSearchOptions before;
    before.Assign(&Opts());
    const auto change = [](TCustomForm& F) {
        UiDriver::Type("other");
        UiDriver::Find<TCheckBox>(&F, "CaseSens")->SetChecked(true);
        UiDriver::Find<TRadioButton>(&F, "dirBackward")->SetChecked(true);
        UiDriver::Find<TRadioGroup>(&F, "OriginGroup")->SetItemIndex(1);
        UiDriver::ClickNamed(F, "CancelBut");
    };
    EXPECT_EQ(Run<TSrchDialog>(change), mrCancel);
    EXPECT_EQ(Run<TReplDialog>([&](TCustomForm& F) {
                  UiDriver::Find<TCheckBox>(&F, "PromptRepl")->SetChecked(true);
                  change(F);
              }),
              mrCancel);
    const TSearchOptions& o = Opts();
    EXPECT_EQ(o.GetTextToFind(), before.GetTextToFind());
    EXPECT_EQ(o.GetCaseSensitive(), before.GetCaseSensitive());
    EXPECT_EQ(o.GetDirection(), before.GetDirection());
    EXPECT_EQ(o.GetOrigin(), before.GetOrigin());
    EXPECT_EQ(o.GetPromptOnReplace(), before.GetPromptOnReplace());
}

// Each row clears the replace history so that "by\r\n" can only come from that row. ReplaceAll is
// preset to the opposite of the expected value, which proves the button itself set it.
// PromptOnReplace is preset on, so unticking it must reach the options.
TEST_F(SearchDialogForms, ReplaceAllEndsWithAllAndOkWithoutIt)
{
    const struct {
        const char* Button;
        TModalResult Result;
        bool ReplaceAll;
    } rows[] = {{"ReplBut", mrAll, true}, {"OKBut", mrOk, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Button);
        Opts().SetReplaceAll(!row.ReplaceAll);
        Opts().SetPromptOnReplace(true);
        WriteVariantToRegistry("EditHistory\\ReplDialogReplText", Variant(std::string()));
        const TModalResult result = Run<TReplDialog>([&](TCustomForm& F) {
            auto* with = UiDriver::Find<TEdit>(&F, "ReplText");
            EXPECT_EQ(with->GetText(), "with");
            EXPECT_TRUE(UiDriver::Find<TCheckBox>(&F, "PromptRepl")->GetChecked());
            with->SetText("");
            // The click moves the focus from the find field, which is the active control, into
            // ReplText, so the typing lands there. Leaving that field for the button later records
            // "by" in its history.
            UiDriver::Click(with);
            UiDriver::Type("by");
            UiDriver::Find<TCheckBox>(&F, "PromptRepl")->SetChecked(false);
            UiDriver::ClickNamed(F, row.Button);
        });
        EXPECT_EQ(result, row.Result);
        EXPECT_EQ(Opts().GetReplaceAll(), row.ReplaceAll);
        EXPECT_EQ(Opts().GetReplaceWith(), "by");
        EXPECT_FALSE(Opts().GetPromptOnReplace());
        EXPECT_EQ(History("EditHistory\\ReplDialogReplText"), "by\r\n")
            << "left for the button, and saved by OK or as the window went";
        // The next row's answer expects the field to show "with" again.
        Opts().SetReplaceWith("with");
    }
}

TEST_F(SearchDialogForms, TheSourcesCommandsOpenThemAndActOnTheirAnswer)
{
    Load("one two\ntwo");
    Source.SetCursorPos({TDisplayColumn(0), 0});
    {
        UiDriver::TModalAnswer answer([](TCustomForm& F) {
            EXPECT_EQ(F.ClassName(), "TSrchDialog");
            UiDriver::Find<TEdit>(&F, "SearText")->SetText("two");
            UiDriver::ClickNamed(F, "OKBut");
        });
        Source.ShowFindDialog();
        EXPECT_EQ(answer.Calls(), 1);
    }
    EXPECT_EQ(Source.GetFoundRect(), (TRect{4, 0, 7, 1}));
    {
        UiDriver::TModalAnswer answer([](TCustomForm& F) {
            EXPECT_EQ(F.ClassName(), "TReplDialog");
            UiDriver::Find<TEdit>(&F, "SearText")->SetText("two");
            UiDriver::Find<TEdit>(&F, "ReplText")->SetText("2");
            UiDriver::Find<TRadioGroup>(&F, "OriginGroup")->SetItemIndex(1);
            UiDriver::ClickNamed(F, "ReplBut");
        });
        Source.ShowReplaceDialog();
        EXPECT_EQ(answer.Calls(), 1);
    }
    EXPECT_EQ(Joined(Source), "one 2|2");
}

// The dialogs as drawn are left in the build folder for a person to look at.
TEST_F(SearchDialogForms, LayoutsKeepControlsInsideTheirParentsAndApart)
{
    // Each entry pairs a factory for one dialog with the file name its picture is saved under.
    const std::pair<std::function<TCustomForm*()>, const char*> dialogs[] = {
        {[] { return NewObject<TSrchDialog>(Application.Get()); }, "component_find_dialog.png"},
        {[] { return NewObject<TReplDialog>(Application.Get()); }, "component_replace_dialog.png"},
    };
    for (const auto& [make, png] : dialogs) {
        SCOPED_TRACE(png);
        // The form is shown without a modal loop, so the test keeps running. Pumping lets it lay
        // out and paint before CheckLayout inspects it and the window is saved as a picture.
        const std::unique_ptr<TCustomForm> form(make());
        form->Show();
        UiDriver::Pump();
        UiDriver::CheckLayout(*form);
        std::string error;
        EXPECT_TRUE(SaveWindowPng(form->GetHandle(), png, error)) << error;
    }
}

// The modeless find-and-replace form: its pages and buttons, the option
// panel, what its buttons do to the active source, how it leaves with its
// source, and how it moves out of a found text.
#include "search_fixture.h"

#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/label.h"
#include "platform/classes/page_control.h"
#include "platform/classes/panel.h"
#include "platform/classes/radio_button.h"
#include "platform/system/metrics.h"
#include "platform/system/window_dc.h"
#include "textsource/search_dialog_startup.h"
#include "textsource/search_dialogs.h"
#include "textsource/search_replace_form.h"

#include <memory>

namespace {


// The fixture loads four lines, registers Source as the dialog source and then creates and shows
// the form, so every test starts with the form open on the Find page over that text.
class SearchReplaceFormTest : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        InstallSearchDialogs();
        Load("alpha beta\nbeta gamma\nbeta\nlast");
        // Source becomes the dialog source; the tests near the end show that the form closes when
        // this registered source is destroyed and ignores other sources.
        TCustomMemoSource::SetDialogSource(&Source);
        Form = static_cast<TFrmSearRepl*>(Source.CreateSearchReplaceForm());
        Form->Show();
        // Pump processes pending messages so the shown form is laid out and focused before a test
        // reads it.
        UiDriver::Pump();
    }
    void TearDown() override
    {
        // SearchReplaceForm() is read rather than Form because a test may already have freed the
        // form; it is then null, and deleting null does nothing.
        delete SearchReplaceForm();
        TCustomMemoSource::SetDialogSource(nullptr);
        // The move test installs its own monitors, so the layout is cleared for the tests that
        // follow.
        SetMonitorLayout({});
        UninstallSearchDialogs();
    }

    // Get looks up a named child control of the form; a missing name records a failure naming the
    // control and returns nullptr.
    template <class T>
    T* Get(const char* Name)
    {
        T* found = UiDriver::Find<T>(Form, Name);
        EXPECT_NE(found, nullptr) << Name;
        return found;
    }
    // Info reads the caption of a status label, where the form reports what its buttons did.
    std::string Info(const char* Name) { return Get<TLabel>(Name)->GetCaption(); }
    void Click(const char* Name) { UiDriver::ClickNamed(*Form, Name); }

    TFrmSearRepl* Form = nullptr;
};

} // namespace

TEST_F(SearchReplaceFormTest, OpensOnTopOnTheFindPageWithTheOptionsHidden)
{
    EXPECT_EQ(Form->GetCaption(), "Find and Replace");
    EXPECT_EQ(Form->GetFormStyle(), fsStayOnTop);
    EXPECT_EQ(Form->GetOwner(), static_cast<TComponent*>(Application));
    EXPECT_EQ(Get<TPageControl>("PageControl")->GetActivePageIndex(), 0);
    EXPECT_FALSE(Get<TPanel>("OptionsPanel")->GetVisible());
    EXPECT_EQ(Get<TButton>("ExBtn")->GetCaption(), "&More");
    // A second request while the form is open hands back the same form rather than making another.
    EXPECT_EQ(Source.CreateSearchReplaceForm(), Form) << "one form at a time";
}

// Each row gives one page index and the states its buttons must have after the switch, the one
// button that is default and the control that gets focus.
TEST_F(SearchReplaceFormTest, EachPageSetsItsButtons)
{
    const struct {
        int Page;
        bool More, Find, ReplAllVisible, Repl, ReplAll, GoToVisible;
        const char* Default;
        const char* Focused;
    } rows[] = {
        {0, true, true, true, false, false, false, "FindBtn", "SearText"},
        {1, true, true, true, true, true, false, "ReplBtn", "SearText1"},
        {2, false, false, false, false, false, true, "GoToBtn", "LineEd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Page);
        // The label is dirtied before each switch, so the final check proves that changing pages
        // clears it.
        Get<TLabel>("FindInfo")->SetCaption("stale");
        Form->SetActivePage(row.Page);
        EXPECT_EQ(Get<TPageControl>("PageControl")->GetActivePageIndex(), row.Page);
        EXPECT_EQ(Get<TButton>("ExBtn")->GetEnabled(), row.More);
        EXPECT_EQ(Get<TButton>("FindBtn")->GetEnabled(), row.Find);
        EXPECT_EQ(Get<TButton>("ReplAllBtn")->GetVisible(), row.ReplAllVisible);
        EXPECT_EQ(Get<TButton>("ReplBtn")->GetEnabled(), row.Repl);
        EXPECT_EQ(Get<TButton>("ReplAllBtn")->GetEnabled(), row.ReplAll);
        EXPECT_EQ(Get<TButton>("GoToBtn")->GetVisible(), row.GoToVisible);
        // Only the button named in Default may be the default; the other two must not be.
        for (const char* button : {"FindBtn", "ReplBtn", "GoToBtn"})
            EXPECT_EQ(Get<TButton>(button)->GetDefault(), std::string(button) == row.Default) << button;
        EXPECT_EQ(Form->GetActiveControl(), Get<TWinControl>(row.Focused));
        EXPECT_EQ(Info("FindInfo"), "");
    }
}

// Opening the options grows the client height by exactly the panel's height, and closing it
// shrinks it back. A screenshot of the open form is saved with the layout check.
TEST_F(SearchReplaceFormTest, MoreAndLessGrowAndShrinkByThePanel)
{
    const int closed = Form->GetClientHeight();
    const int panel = Get<TPanel>("OptionsPanel")->GetHeight();
    Click("ExBtn");
    EXPECT_TRUE(Get<TPanel>("OptionsPanel")->GetVisible());
    EXPECT_EQ(Get<TButton>("ExBtn")->GetCaption(), "&Less");
    EXPECT_EQ(Form->GetClientHeight(), closed + panel);
    UiDriver::CheckLayout(*Form);
    std::string error;
    EXPECT_TRUE(SaveWindowPng(Form->GetHandle(), "component_search_replace_form.png", error)) << error;
    Click("ExBtn");
    EXPECT_EQ(Form->GetClientHeight(), closed);
    Click("ExBtn");
    // The panel is reopened first, so this checks that switching to the Go To page both hides it
    // and gives back its height.
    Form->SetActivePage(TFrmSearRepl::GoToPage);
    EXPECT_FALSE(Get<TPanel>("OptionsPanel")->GetVisible()) << "going to Go To hides it";
    EXPECT_EQ(Form->GetClientHeight(), closed);
}

// ApplyOptions takes the search text from the edit of the active page: SearText on the Find page,
// then SearText1 once the Replace page is active. The preset origin soEntireScope comes back as
// soFromCursor, and the preset prompt is switched off.
TEST_F(SearchReplaceFormTest, ApplyOptionsTakesThePageInUseFromTheCursorWithoutPrompting)
{
    Opts().SetOrigin(soEntireScope);
    Opts().SetPromptOnReplace(true);
    Get<TEdit>("SearText")->SetText("on find");
    Get<TEdit>("SearText1")->SetText("on replace");
    Get<TEdit>("ReplText")->SetText("by");
    Get<TCheckBox>("CaseSens")->SetChecked(true);
    Get<TRadioButton>("dirBackward")->SetChecked(true);
    Get<TRadioButton>("ScopeSelected")->SetChecked(true);
    Form->ApplyOptions();
    EXPECT_EQ(Opts().GetTextToFind(), "on find");
    Form->SetActivePage(TFrmSearRepl::ReplacePage);
    Form->ApplyOptions();
    const TSearchOptions& o = Opts();
    EXPECT_EQ(o.GetTextToFind(), "on replace");
    EXPECT_EQ(o.GetReplaceWith(), "by");
    EXPECT_TRUE(o.GetCaseSensitive());
    EXPECT_EQ(o.GetDirection(), sdBackward);
    EXPECT_EQ(o.GetScope(), ssSelectedText);
    EXPECT_EQ(o.GetOrigin(), soFromCursor);
    EXPECT_FALSE(o.GetPromptOnReplace());
}

TEST_F(SearchReplaceFormTest, FindReportsOnItsPage)
{
    Get<TEdit>("SearText")->SetText("gamma");
    Click("FindBtn");
    EXPECT_EQ(Source.GetFoundRect(), (TRect{5, 1, 10, 2}));
    EXPECT_EQ(Info("FindInfo"), "");
    Get<TEdit>("SearText")->SetText("z&z");
    // The answer object replies OK to the not-found message box, so the click does not wait for
    // input; the label's caption holds the ampersand doubled.
    UiDriver::TMessageAnswer message(mrOk);
    Click("FindBtn");
    EXPECT_EQ(Info("FindInfo"), "Search string 'z&&z' not found");
}

TEST_F(SearchReplaceFormTest, ReplaceAllCountsItsReplacements)
{
    Form->SetActivePage(TFrmSearRepl::ReplacePage);
    Get<TEdit>("SearText1")->SetText("beta");
    Get<TEdit>("ReplText")->SetText("B");
    Source.SetCursorPos({TDisplayColumn(0), 0});
    Click("ReplAllBtn");
    EXPECT_EQ(Joined(Source), "alpha B|B gamma|B|last");
    EXPECT_EQ(Info("ReplInfo"), "3 replacements have been made");
    EXPECT_TRUE(Opts().GetReplaceAll());
    UiDriver::TMessageAnswer message(mrOk);
    Click("ReplAllBtn");
    EXPECT_EQ(Info("ReplInfo"), "Search string 'beta' not found");
}

TEST_F(SearchReplaceFormTest, GoToTakesLinesInSixtyFourBitsAndBookmarksZeroToNine)
{
    Source.SetCursorPos({TDisplayColumn(2), 2});
    Source.SetBookmark(3);
    Source.SetCursorPos({TDisplayColumn(1), 1});
    Form->SetActivePage(TFrmSearRepl::GoToPage);
    EXPECT_EQ(Get<TEdit>("LineEd")->GetText(), "2") << "offered at the cursor line";
    const struct {
        int Kind; // 0 line, 1 bookmark
        const char* Typed;
        Integer Line;
        const char* Info;
    } rows[] = {
        {0, "3", 2, ""},
        {0, "-2147483648", 0, ""},
        {0, "99999999999", 3, ""},
        {1, "3", 2, ""},
        {1, "7", 1, "Bookmark 7 not found"},
        {1, "12", 1, "Bookmark 12 not found"},
        {1, "-1", 1, "Bookmark -1 not found"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Typed);
        Source.SetCursorPos({TDisplayColumn(0), 1});
        Get<TComboBox>("GotoBox")->SetItemIndex(row.Kind);
        Get<TEdit>("LineEd")->SetText(row.Typed);
        Click("GoToBtn");
        EXPECT_EQ(Source.GetCursor().Line, row.Line);
        EXPECT_EQ(Info("GotoInfo"), row.Info);
    }
    // The loop ends on a bookmark row, so "abc" is read as a bookmark number and raises exactly
    // one message box.
    UiDriver::TMessageAnswer message(mrOk);
    Get<TEdit>("LineEd")->SetText("abc");
    Click("GoToBtn");
    ASSERT_EQ(message.Texts.size(), 1u);
    EXPECT_EQ(message.Texts[0], "'abc' is not a valid integer value");
}

// Closing applies the edited text to the options. The form is checked as gone only after Pump has
// run.
TEST_F(SearchReplaceFormTest, CloseAppliesTheOptionsAndFreesTheForm)
{
    Get<TEdit>("SearText")->SetText("taken");
    Click("CloseBtn");
    UiDriver::Pump();
    EXPECT_EQ(SearchReplaceForm(), nullptr);
    EXPECT_EQ(Opts().GetTextToFind(), "taken");
}

// Once the registered source is destroyed, the dialog source reads null and the form is gone after
// pumping.
TEST_F(SearchReplaceFormTest, TheFormClosesWhenItsSourceGoesAndKeepsNothingOfIt)
{
    auto other = std::make_unique<TTestSource>(nullptr);
    LoadText(*other, "x");
    TCustomMemoSource::SetDialogSource(other.get());
    other.reset();
    EXPECT_EQ(TCustomMemoSource::GetDialogSource(), nullptr);
    UiDriver::Pump();
    EXPECT_EQ(SearchReplaceForm(), nullptr);
}

// Destroying a source that is not the dialog source leaves both the form and the registration
// untouched.
TEST_F(SearchReplaceFormTest, AnotherSourceGoingLeavesTheForm)
{
    auto other = std::make_unique<TTestSource>(nullptr);
    other.reset();
    UiDriver::Pump();
    EXPECT_EQ(SearchReplaceForm(), Form);
    EXPECT_EQ(TCustomMemoSource::GetDialogSource(), &Source);
}

// Only the form's top may change. It stays if the found text lies apart from it, moves to the
// text's bottom when covering it, and goes above the text (top = found top − height) when below
// would pass the monitor's bottom. Monitor 2 ends at 800 and monitor 1 at 1040, so the same found
// rows at 690..710 put the form above on monitor 2 and below, at 710, on monitor 1.
TEST_F(SearchReplaceFormTest, MovesOutOfTheFoundTextOnTheMonitorNearestIt)
{
    // Monitor 2 is shorter and to the right of monitor 1.
    SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                      {TRect{1920, 0, 3200, 800}, TRect{1920, 0, 3200, 800}}});
    const int height = Form->GetHeight();
    const struct {
        const char* Name;
        TPoint Place;
        TRect Found;
        int Top;
    } rows[] = {
        {"apart stays", {100, 100}, TRect{600, 500, 700, 520}, 100},
        {"covering moves below", {100, 100}, TRect{150, 120, 250, 140}, 140},
        {"below would leave the screen", {100, 1000 - height}, TRect{150, 990, 250, 1010}, 990 - height},
        {"monitor 2's bottom counts", {2000, 700 - height}, TRect{2050, 690, 2150, 710}, 690 - height},
        {"monitor 1 has room below", {100, 700 - height}, TRect{150, 690, 250, 710}, 710},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Form->SetBounds(row.Place.X, row.Place.Y, Form->GetWidth(), height);
        Form->MoveOutOfRect(row.Found);
        EXPECT_EQ(Form->GetTop(), row.Top);
        EXPECT_EQ(Form->GetLeft(), row.Place.X);
    }
}

// The preferences dialog driven headless: what it shows of the record, the
// order and messages of OK's checks (the record untouched until OK), the
// "Default" button, the wrap radios, and the font and colour choices.
#include "tests/server/error_boxes.h"
#include "tests/server/program_folder.h"
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "hostapp/standin_client.h"
#include "platform/classes/application.h"
#include "platform/classes/check_box.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/page_control.h"
#include "platform/classes/paint_box.h"
#include "platform/classes/radio_button.h"
#include "platform/system/files.h"
#include "platform/system/focus.h"
#include "platform/system/folders.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "server/option_dialogs_startup.h"
#include "server/preference_checks.h"
#include "server/preferences_dialog.h"
#include "server/text_view.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using UiDriver::Find;

// The switches in the dialog's tab order, with the settings-file key each
// one changes.
constexpr std::pair<const char*, const char*> Switches[] = {
    {"AutoIndentCheck", "AutoIndentMode"},
    {"InsertModeCheck", "InsertMode"},
    {"SmartTabCheck", "SmartTab"},
    {"BackspaceUnindentsCheck", "BackspaceUnindents"},
    {"UseTabCheck", "UseTabCharacter"},
    {"OptimalFillCheck", "OptimalFill"},
    {"PersistentBlocksCheck", "PersistentBlocks"},
    {"OverwriteBlocksCheck", "OverwriteBlocks"},
    {"CursorOnTabsCheck", "CursorOnTabs"},
    {"UseSyntaxHighlightCheck", "UnseSyntaxHighlighting"},
    {"VisibleMarginCheck", "VisibleMargin"},
    {"UseSpecialSymbolsCheck", "UseSpecialSymbols"},
    {"CursorBeyondEOLCheck", "CursorBeyondEOL"},
    {"CursorBeyondEOFCheck", "CursorBeyondEOF"},
    {"GroupUndoCheck", "GroupUndo"},
    {"OverwriteCursorCheck", "OverwriteCursorAsBlock"},
    {"DoubleClickLineCheck", "DoubleClickLine"},
    {"FindTextAtCursorCheck", "FindTextAtCursor"},
    {"ShowLineNumbersCheck", "ShowLineNumbers"},
    {"DisableDraggingCheck", "DisableDragging"},
    {"WrapCheck", "WordWrap"},
};

// The settings file of a record is written and read through the settings in
// force, which are put back afterwards.
class TSettingsFileOf {
public:
    // The file sits in the folder named by TMPDIR. The constructor copies the global preferences
    // into Kept before pointing the settings-file name at Path, so the destructor can restore
    // both.
    TSettingsFileOf() : Path(std::string(std::getenv("TMPDIR")) + "/preferences-dialog.ini")
    {
        // Kept is filled first because Text and Read overwrite the global record with whatever
        // they save or load.
        Kept->Assign(GlobalEditorPreferences());
        SetTextSettingsFileName(Path);
    }
    // Undoes the constructor in reverse order: it clears the settings file name, deletes the file,
    // and only then puts the global preferences back from Kept.
    ~TSettingsFileOf()
    {
        SetTextSettingsFileName("");
        DeleteFile(Path);
        GlobalEditorPreferences().Assign(*Kept);
    }
    TSettingsFileOf(const TSettingsFileOf&) = delete;
    TSettingsFileOf& operator=(const TSettingsFileOf&) = delete;

    // The file's text with P saved into it.
    std::string Text(const TTextEditorPreferences& P)
    {
        // Any earlier file is deleted first, so the text read back holds only what this save wrote
        // and no keys left by a previous call.
        DeleteFile(Path);
        // Saving always goes through the global record, so P is copied into it before
        // SaveTextPreferences writes to Path.
        GlobalEditorPreferences().Assign(P);
        SaveTextPreferences();
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(Path, bytes));
        return bytes;
    }
    // The value the file gives Key once P is saved into it.
    std::string Value(const TTextEditorPreferences& P, const std::string& Key)
    {
        const std::string text = Text(P);
        // The search pattern starts with "\r\n", so it only matches a whole key at the start of a
        // line. A key such as "Mode" is therefore not found inside "InsertMode=". The first key
        // still matches because the section header line ends in "\r\n".
        const std::string start = "\r\n" + Key + "=";
        const std::size_t at = text.find(start);
        if (at == std::string::npos)
            return "(no key " + Key + ")";
        const std::size_t from = at + start.size();
        // If the value is on the last line with no trailing "\r\n", find returns npos. The length
        // then runs past the end of the text, and substr clamps it to the rest of the text.
        return text.substr(from, text.find("\r\n", from) - from);
    }
    // P read back from a file that holds Lines ("Key=Value\r\n" each).
    void Read(TTextEditorPreferences& P, const std::string& Lines)
    {
        // The section header is added here, so Lines only needs to hold key lines; the whole file
        // is written before anything is loaded.
        EXPECT_TRUE(WriteFileAtomically(Path, "[Text Preferences]\r\n" + Lines));
        // The global record starts as P, the file is loaded into it, and the result is copied back
        // into P. This way loading uses the same global record that saving writes from.
        GlobalEditorPreferences().Assign(P);
        LoadTextPreferences();
        P.Assign(GlobalEditorPreferences());
    }

private:
    std::string Path;
    std::unique_ptr<TTextEditorPreferences> Kept{NewObject<TTextEditorPreferences>()};
};

// A host that runs no processes: asking it for a colour throws in the
// library, before anything reaches the host.
class TNoProcessClient : public TStandInClient {
    DECLARE_CLASS(TNoProcessClient, TStandInClient)
protected:
    // Answers nullptr for IProcessRunner and hands every other interface to TStandInClient, so
    // only requests that need a process runner fail.
    IUnknown* GetInterface(const TGUID& Iid) override
    {
        return Iid == IProcessRunner::IID ? nullptr : TStandInClient::GetInterface(Iid);
    }
};

class PreferencesDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installing the option dialogs is what lets ShowPreferencesDialog open a dialog at all;
        // the last test removes them to see the entry point answer false.
        InstallOptionDialogs();
        SetClient(Client.Get());
        SetProgramFolder(SourceProgramFolder());
        // View is created with Owner as its owner, and the fixture never deletes View itself;
        // TearDown resets only Owner.
        Owner = std::make_unique<TForm>(nullptr);
        Owner->SetBounds(100, 60, 700, 500);
        View = NewObject<TTextView>(Owner.get());
        Record.reset(NewObject<TTextEditorPreferences>());
    }
    void TearDown() override
    {
        // Teardown runs the set-up steps in reverse, starting with the owner form (and the view it
        // holds).
        Owner.reset();
        SetProgramFolder("");
        SetClient(nullptr);
        RemoveOptionDialogs();
    }

    // Runs the dialog with Answer answering it while it is modal.
    bool Run(const std::function<void(TCustomForm&)>& Answer)
    {
        // TModalAnswer runs Answer once the dialog is modal. Calls must be exactly 1 afterwards,
        // so a dialog that never opened, or opened twice, fails the test. Run returns whatever
        // ShowPreferencesDialog returns.
        UiDriver::TModalAnswer modal([&](TCustomForm& Form) { Answer(Form); });
        const bool result = ShowPreferencesDialog(View, *Record);
        EXPECT_EQ(modal.Calls(), 1);
        return result;
    }

    static void SetEdit(TCustomForm& F, const char* Name, const std::string& Text)
    {
        Find<TEdit>(&F, Name)->SetText(Text);
    }
    static std::string EditText(TCustomForm& F, const char* Name) { return Find<TEdit>(&F, Name)->GetText(); }
    static bool Focused(TCustomForm& F, const char* Name)
    {
        return GetFocus() == Find<TWinControl>(&F, Name)->GetHandle();
    }
    // A click of its own, not the second half of a double click.
    static void ClickAgain(TCustomForm& F, const char* Name)
    {
        // Moving the clock on by 1000 before the click is what keeps it apart from the previous
        // click on the same control.
        UiDriver::AdvanceTime(1000);
        UiDriver::ClickNamed(F, Name);
    }
    // Shows the page holding the named controls.
    static void ShowPage(TCustomForm& F, const char* Page)
    {
        // Both the page control and the tab sheet are looked up by name on the form.
        Find<TPageControl>(&F, "PageControl")->SetActivePage(Find<TTabSheet>(&F, Page));
    }
    static bool Ticked(TCustomForm& F, const char* Name)
    {
        // If no check box has this name, the control is read as a radio button instead.
        if (auto* check = Find<TCheckBox>(&F, Name))
            return check->GetChecked();
        return Find<TRadioButton>(&F, Name)->GetChecked();
    }
    // Every field the dialog shows, to compare records: the settings file's
    // keys, and the keyboard mapping, which the file does not keep.
    static std::string Fields(const TTextEditorPreferences& P)
    {
        // A temporary TSettingsFileOf saves P and restores the globals when it goes away. Two
        // Fields strings are equal only if every saved key and the key mapping match; for example,
        // a record with KeyMapping "Brief" gives a string ending in "map=Brief".
        return TSettingsFileOf().Text(P) + "map=" + P.KeyMapping;
    }

    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TStandInClient* Host = static_cast<TStandInClient*>(Client.Get());
    std::unique_ptr<TForm> Owner;
    TTextView* View = nullptr;
    std::unique_ptr<TTextEditorPreferences> Record;
};

} // namespace

// Each page laid out without overlaps or cut captions; pictures of both in
// the build folder.
TEST_F(PreferencesDialog, BothPagesAreLaidOutInsideTheDialog)
{
    // Cancel closes the dialog, so Run answers false here.
    EXPECT_FALSE(Run([](TCustomForm& F) {
        // Each page is shown and messages are pumped before the layout check, so the check sees
        // the page sized and painted.
        for (const char* page : {"OptionsPage", "GeneralPage"}) {
            SCOPED_TRACE(page);
            ShowPage(F, page);
            UiDriver::Pump();
            UiDriver::CheckLayout(F);
            std::string error;
            EXPECT_TRUE(SaveWindowPng(F.GetHandle(), std::string("preferences_") + page + ".png", error)) << error;
        }
        UiDriver::ClickNamed(F, "Cancel");
    }));
}

TEST_F(PreferencesDialog, ShowsEverySwitchAndFieldOfTheRecordAndStoresThemOnOk)
{
    // Alternate ticks so that a control wired to its neighbour's key shows.
    std::string lines;
    // tick flips before each use, so across the 21 switches the first key gets True, the second
    // False, and so on.
    bool tick = false;
    for (const auto& [name, key] : Switches)
        lines += std::string(key) + "=" + ((tick = !tick) ? "True" : "False") + "\r\n";
    // The switches are loaded through the settings file rather than set field by field, so each
    // control is reached only through its key in Switches.
    TSettingsFileOf file;
    file.Read(*Record, lines);
    // The fields the switches do not cover are set directly on the record after the read.
    Record->WrapAtMargin = true;
    Record->BlockIndent = 3;
    Record->MarginWidth = 72;
    Record->TabStops = "3,9,21";
    Record->KeyMapping = "Brief";
    Record->WindowColor = 0x00A0B0C0;
    Record->GetFont()->SetName("Arial");
    Record->GetFont()->SetSize(12);
    // Checks the dialog's caption, size and owner, that the focus starts on Default and that the
    // first page is showing, then each switch's tick and tab order.
    EXPECT_TRUE(Run([&](TCustomForm& F) {
        EXPECT_EQ(F.GetCaption(), "Preferences");
        EXPECT_EQ(F.GetClientWidth(), 468);
        EXPECT_EQ(F.GetClientHeight(), 421);
        EXPECT_EQ(F.GetOwner(), View);
        EXPECT_TRUE(F.Is<TPreferencesDialog>());
        EXPECT_TRUE(Focused(F, "Default"));
        auto* pages = Find<TPageControl>(&F, "PageControl");
        ASSERT_EQ(pages->GetPageCount(), 2);
        EXPECT_EQ(pages->TabCaption(0), "Options");
        EXPECT_EQ(pages->TabCaption(1), "General");
        EXPECT_EQ(pages->GetActivePageIndex(), 0);
        bool expected = false;
        int order = 0;
        for (const auto& [name, key] : Switches) {
            SCOPED_TRACE(name);
            // expected flips the same way tick did when the file was written: True for the first
            // switch, False for the second.
            EXPECT_EQ(Ticked(F, name), (expected = !expected));
            // Tab order must follow the order of Switches, starting at 0.
            EXPECT_EQ(Find<TWinControl>(&F, name)->GetTabOrder(), order++);
        }
        EXPECT_TRUE(Ticked(F, "MarginWrapRadio"));
        EXPECT_FALSE(Ticked(F, "WindowWrapRadio"));
        EXPECT_EQ(EditText(F, "BlockIndentEdit"), "3");
        EXPECT_EQ(EditText(F, "MarginEdit"), "72");
        EXPECT_EQ(EditText(F, "TabStopEdit"), "3,9,21");
        EXPECT_EQ(Find<TComboBox>(&F, "cbKeyMapping")->GetText(), "Brief");
        EXPECT_EQ(Find<TComboBox>(&F, "cbKeyMapping")->GetDropDownCount(), 4);
        // 0x00A0B0C0 passes through TColor unchanged, so the paint box shows exactly the record's
        // WindowColor.
        EXPECT_EQ(Find<TPaintBox>(&F, "BackgroundPaintBox")->GetColor(), TColor(0x00A0B0C0));
        // The label is built as name, comma, size and "pt": Arial at 12 shows as "Arial, 12 pt".
        EXPECT_EQ(Find<TLabel>(&F, "txtCurrentFont")->GetCaption(), "Arial, 12 pt");
        for (const char* edit : {"BlockIndentEdit", "MarginEdit", "TabStopEdit", "cbKeyMapping"})
            EXPECT_EQ(Find<TEdit>(&F, edit)->GetMaxLength(), 255) << edit;

        // Choosing the window radio and then clicking every switch once flips each tick, so OK
        // stores the reverse of the pattern that was loaded.
        UiDriver::ClickNamed(F, "WindowWrapRadio");
        for (const auto& [name, key] : Switches)
            UiDriver::ClickNamed(F, name);
        // "-1" and "2" are values OK accepts, and "  4 7  " is stored with its outer spaces
        // trimmed.
        SetEdit(F, "BlockIndentEdit", "-1");
        SetEdit(F, "MarginEdit", "2");
        SetEdit(F, "TabStopEdit", "  4 7  ");
        Find<TComboBox>(&F, "cbKeyMapping")->SetText("Epsilon");
        UiDriver::ClickNamed(F, "OK");
    }));
    // expectedTick starts at false because the clicks inverted the loaded pattern, so the first
    // key now saves False.
    bool expectedTick = false;
    for (const auto& [name, key] : Switches) {
        EXPECT_EQ(file.Value(*Record, key), expectedTick ? "True" : "False") << name;
        expectedTick = !expectedTick;
    }
    EXPECT_FALSE(Record->WrapAtMargin);
    EXPECT_EQ(Record->BlockIndent, -1);
    EXPECT_EQ(Record->MarginWidth, 2);
    // The tab-stop text is kept with the spaces trimmed from both ends.
    EXPECT_EQ(Record->TabStops, "4 7");
    EXPECT_EQ(Record->KeyMapping, "Epsilon");
    // The font was never touched in the dialog, so OK keeps the record's font name.
    EXPECT_EQ(Record->GetFont()->GetName(), "Arial");
}

TEST_F(PreferencesDialog, OkChecksIndentThenMarginThenTabStopsAndTheRecordWaitsForAnAcceptedOk)
{
    // huge is 300 sevens, too long to be read as any integer or margin.
    const std::string huge(300, '7');
    struct Row {
        std::string Indent, Margin, Tabs;
        // A null Message means OK should close the dialog. Otherwise OK must show exactly that one
        // error box and move the focus to the control named in Focus.
        const char* Message; // nullptr: accepted
        const char* Focus;
    };
    // Only the first fault is reported. The row "x","1","q" shows only the indent error, so the
    // indent is checked first. Within tab stops, items are checked one by one from the left: in
    // "9,3,a" the order fault at 3 is found before "a" is reached. "4,,7" counts as an order
    // fault.
    const Row rows[] = {
        {"1", "2", "4,7", nullptr, nullptr},
        {"", "80", "", nullptr, nullptr},
        {"-1", "80", "4 7", nullptr, nullptr},
        {"2", "1", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "0", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "abc", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "99999999999", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "8388608", "4,7", SMarginRefused, "MarginEdit"}, // beyond 32 bits of pixels
        {"2", "1e400", "4,7", SMarginRefused, "MarginEdit"},
        {"2", "   ", "4,7", SMarginRefused, "MarginEdit"},
        {"2", huge, "4,7", SMarginRefused, "MarginEdit"},
        {"x", "1", "q", SBlockIndentRefused, "BlockIndentEdit"},
        {"99999999999", "80", "4,7", SBlockIndentRefused, "BlockIndentEdit"},
        {"1e400", "80", "4,7", SBlockIndentRefused, "BlockIndentEdit"},
        {"   ", "80", "4,7", SBlockIndentRefused, "BlockIndentEdit"},
        {huge, "80", "4,7", SBlockIndentRefused, "BlockIndentEdit"},
        {"2", "80", "7,4", STabStopOrder, "TabStopEdit"},
        {"2", "80", "4,4", STabStopOrder, "TabStopEdit"},
        {"2", "80", "4,,7", STabStopOrder, "TabStopEdit"},
        {"2", "80", "4,a,7", STabStopRefused, "TabStopEdit"},
        {"2", "80", "0", STabStopRefused, "TabStopEdit"},
        {"2", "80", "-3,5", STabStopRefused, "TabStopEdit"},
        {"2", "80", ",4", STabStopRefused, "TabStopEdit"},
        {"2", "80", "4,10000", STabStopRefused, "TabStopEdit"},
        {"2", "80", "4,7,99999", STabStopRefused, "TabStopEdit"},
        {"2", "80", "9,a,3", STabStopRefused, "TabStopEdit"}, // conversion comes before order
        {"2", "80", "9,3,a", STabStopOrder, "TabStopEdit"},
        {"2", "80", "\"4\" \"7\"", STabStopRefused, "TabStopEdit"}, // quotes the text source cannot read
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Indent + "|" + row.Margin + "|" + row.Tabs);
        // A fresh record with BlockIndent 5 for every row, so an empty indent field can be seen
        // keeping the 5.
        Record.reset(NewObject<TTextEditorPreferences>());
        Record->BlockIndent = 5;
        // The snapshot taken before the run; a refused OK must leave every field exactly as it
        // was.
        const std::string before = Fields(*Record);
        std::vector<std::string> messages;
        const bool ok = Run([&](TCustomForm& F) {
            SetEdit(F, "BlockIndentEdit", row.Indent);
            SetEdit(F, "MarginEdit", row.Margin);
            SetEdit(F, "TabStopEdit", row.Tabs);
            {
                // TErrorBoxes is scoped to OK alone, so any box shown around Cancel is not
                // counted.
                TErrorBoxes errors;
                UiDriver::ClickNamed(F, "OK");
                messages = errors.Texts;
            }
            if (row.Message) {
                // A refused OK leaves ModalResult at mrNone, so the dialog is still open and is
                // closed with Cancel.
                EXPECT_EQ(F.GetModalResult(), mrNone);
                EXPECT_TRUE(Focused(F, row.Focus));
                UiDriver::ClickNamed(F, "Cancel");
            }
        });
        // Run answers true only for the accepted rows.
        EXPECT_EQ(ok, row.Message == nullptr);
        if (row.Message) {
            EXPECT_EQ(messages, std::vector<std::string>{row.Message});
            EXPECT_EQ(Fields(*Record), before);
            continue;
        }
        EXPECT_TRUE(messages.empty());
        // An empty indent keeps the old 5; otherwise the value is stoi of the text, so "-1" gives
        // -1.
        EXPECT_EQ(Record->BlockIndent, row.Indent.empty() ? 5 : std::stoi(row.Indent));
        EXPECT_EQ(Record->MarginWidth, std::stoi(row.Margin));
        // An empty tab-stop field stores the tab stops of a default-built record.
        EXPECT_EQ(Record->TabStops, row.Tabs.empty() ? TTextEditorPreferences().TabStops : row.Tabs);
    }
}

TEST_F(PreferencesDialog, DefaultShowsTheDefaultsWhileTheRecordWaitsForOk)
{
    // Runs once cancelled and once confirmed, each time with a fresh, non-default record.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Record.reset(NewObject<TTextEditorPreferences>());
        Record->SmartTab = true;
        Record->BlockIndent = 6;
        Record->TabStops = "2,5";
        Record->KeyMapping = "Brief";
        Record->WindowColor = 0x112233;
        Record->GetFont()->SetName("Arial");
        // The two print fields are not on this dialog. The defaults record below gets the same two
        // values, so the final comparison shows Default leaves them alone.
        Record->PrintHeader = false;
        Record->PrintIndent = 1.5;
        const std::string before = Fields(*Record);
        const bool ok = Run([&](TCustomForm& F) {
            UiDriver::ClickNamed(F, "Default");
            // Default changes only the controls: while the dialog is open, the record still
            // matches its snapshot.
            EXPECT_EQ(Fields(*Record), before);
            EXPECT_FALSE(Ticked(F, "SmartTabCheck"));
            // The defaults shown are indent 1, tab stops "4,7", mapping "Default" and Courier New
            // at 10.
            EXPECT_EQ(EditText(F, "BlockIndentEdit"), "1");
            EXPECT_EQ(EditText(F, "TabStopEdit"), "4,7");
            EXPECT_EQ(Find<TComboBox>(&F, "cbKeyMapping")->GetText(), "Default");
            EXPECT_EQ(Find<TLabel>(&F, "txtCurrentFont")->GetCaption(), "Courier New, 10 pt");
            UiDriver::ClickNamed(F, confirm ? "OK" : "Cancel");
        });
        EXPECT_EQ(ok, confirm);
        if (!confirm) {
            EXPECT_EQ(Fields(*Record), before);
            continue;
        }
        // Once confirmed, the record must equal a default record apart from the two print fields,
        // which keep the values set above.
        const std::unique_ptr<TTextEditorPreferences> defaults(NewObject<TTextEditorPreferences>());
        defaults->PrintHeader = false;
        defaults->PrintIndent = 1.5;
        EXPECT_EQ(Fields(*Record), Fields(*defaults));
        EXPECT_EQ(Record->KeyMapping, "Default");
    }
}

TEST_F(PreferencesDialog, TheWrapRadiosFollowWordWrapAndKeepTheirTicks)
{
    // With both set, the dialog opens with both radios enabled and the margin radio ticked.
    Record->WordWrap = true;
    Record->WrapAtMargin = true;
    EXPECT_TRUE(Run([&](TCustomForm& F) {
        auto* margin = Find<TRadioButton>(&F, "MarginWrapRadio");
        auto* window = Find<TRadioButton>(&F, "WindowWrapRadio");
        EXPECT_TRUE(margin->GetEnabled() && window->GetEnabled());
        // Unticking WrapCheck disables both radios but keeps their ticks.
        UiDriver::ClickNamed(F, "WrapCheck");
        EXPECT_FALSE(margin->GetEnabled() || window->GetEnabled());
        EXPECT_TRUE(margin->GetChecked());
        EXPECT_FALSE(window->GetChecked());
        // This second click ticks WrapCheck again instead of counting as a double click.
        ClickAgain(F, "WrapCheck");
        EXPECT_TRUE(margin->GetEnabled() && window->GetEnabled());
        // The window radio is chosen and wrap is switched off again, so OK stores WordWrap false
        // and WrapAtMargin false.
        UiDriver::ClickNamed(F, "WindowWrapRadio");
        ClickAgain(F, "WrapCheck");
        UiDriver::ClickNamed(F, "OK");
    }));
    EXPECT_FALSE(Record->WordWrap);
    EXPECT_FALSE(Record->WrapAtMargin);

    // WrapAtMargin is still false from the first run, so with wrap off the dialog opens with the
    // radios disabled and the window radio ticked.
    Record->WordWrap = false;
    EXPECT_TRUE(Run([&](TCustomForm& F) {
        EXPECT_FALSE(Find<TRadioButton>(&F, "MarginWrapRadio")->GetEnabled());
        EXPECT_TRUE(Find<TRadioButton>(&F, "WindowWrapRadio")->GetChecked());
        UiDriver::ClickNamed(F, "OK");
    }));
}

TEST_F(PreferencesDialog, TheFontDialogBelongsToThePreferencesDialogWhileItRuns)
{
    // Kept so the test can check that the application's window is put back after the font dialog.
    const HWND applicationWindow = Application->GetHandle();
    struct Row {
        bool Confirm;
        const char* Shown;
    };
    // Cancel leaves the default "Courier New, 10 pt"; confirming Arial at 14 shows "Arial, 14 pt".
    for (const Row row : {Row{false, "Courier New, 10 pt"}, Row{true, "Arial, 14 pt"}}) {
        SCOPED_TRACE(row.Shown);
        EXPECT_EQ(Run([&](TCustomForm& F) {
                      // The font dialog opened by ChangeFont is answered here, nested inside the
                      // preferences run. While it runs, the preferences dialog is both the
                      // application's window and the font dialog's owner.
                      UiDriver::TModalAnswer fontAnswer([&](TCustomForm& Font) {
                          EXPECT_EQ(Application->GetHandle(), F.GetHandle());
                          EXPECT_EQ(GetWindowOwner(Font.GetHandle()), F.GetHandle());
                          auto* names = Find<TListBox>(&Font, "FontNameList");
                          names->SetItemIndex(names->GetItems()->IndexOf("Arial"));
                          Find<TEdit>(&Font, "FontSizeEdit")->SetText("14");
                          UiDriver::ClickNamed(Font, row.Confirm ? "OKButton" : "CancelButton");
                      });
                      ShowPage(F, "GeneralPage");
                      UiDriver::ClickNamed(F, "ChangeFont");
                      EXPECT_EQ(fontAnswer.Calls(), 1);
                      // Once the font dialog closes, the application's window is the original one
                      // again.
                      EXPECT_EQ(Application->GetHandle(), applicationWindow);
                      EXPECT_EQ(Find<TLabel>(&F, "txtCurrentFont")->GetCaption(), row.Shown);
                      UiDriver::ClickNamed(F, "OK");
                  }),
                  true);
        // Both rows close with OK, but only a confirmed font choice reaches the record.
        EXPECT_EQ(Record->GetFont()->GetName(), row.Confirm ? "Arial" : "Courier New");
        EXPECT_EQ(Record->GetFont()->GetSize(), row.Confirm ? 14 : 10);
    }
}

TEST_F(PreferencesDialog, TheBackgroundColourComesFromTheHostAndPaintsWhateverItsBits)
{
    struct Row {
        // An empty optional means the host's colour dialog is cancelled.
        std::optional<std::string> Answer;
        TColor Color;
    };
    // start is the default record's colour; rows that yield no colour expect it unchanged.
    const TColor start = Record->WindowColor;
    // "255" gives 255, and "-5" keeps its 32 bits as 0xFFFFFFFB. A number too large for 32 bits,
    // an empty colour and a cancel all leave start.
    for (const Row& row : {Row{std::nullopt, start}, Row{"255", 255}, Row{"-5", TColor(0xFFFFFFFB)},
                           Row{"99999999999999999999", start}, Row{"", start}}) {
        SCOPED_TRACE(row.Answer.value_or("cancelled"));
        // Reset for each row, because a previous confirmed run stored its colour.
        Record->WindowColor = start;
        // The empty row sends the host's raw answer text with Result=True and nothing after
        // Color=; every other row goes through AnswerColorDialog.
        if (row.Answer && row.Answer->empty())
            Host->CommonDialogs().AnswerWithText("Result=True|Color=");
        else
            Host->CommonDialogs().AnswerColorDialog(row.Answer);
        EXPECT_TRUE(Run([&](TCustomForm& F) {
            ShowPage(F, "GeneralPage");
            UiDriver::ClickNamed(F, "ChangeBackButton");
            // After the host has answered, the dialog must be enabled and active again.
            EXPECT_TRUE(IsWindowEnabled(F.GetHandle()));
            EXPECT_EQ(GetActiveWindow(), F.GetHandle());
            auto* box = Find<TPaintBox>(&F, "BackgroundPaintBox");
            EXPECT_EQ(box->GetColor(), row.Color);
            // Repaint paints with the row's colour, including the 0xFFFFFFFB value.
            box->Repaint();
            UiDriver::ClickNamed(F, "OK");
        }));
        EXPECT_EQ(Record->WindowColor, row.Color);
    }
}

// The font dialog and the colour choice may fail: what the click changed
// for their run (the application's window, the disabled dialog) is put
// back, the failure reaches the error box of the click that started it, and
// the dialog goes on with the values it showed.
TEST_F(PreferencesDialog, AFailingFontOrColourChoicePutsTheWindowStateBack)
{
    // The font row fails inside the font dialog itself, so one failure is counted. The colour row
    // uses the host without a process runner and fails before any dialog opens, so Failed stays 0
    // and the box shows the interface error.
    const HWND applicationWindow = Application->GetHandle();
    const TInterfacePtr<IClient> noProcesses{NewObject<TNoProcessClient>()};
    const struct {
        const char* Button;
        IClient* Host;
        int Failed;
        const char* Box;
    } rows[] = {
        {"ChangeFont", Client.Get(), 1, "The font dialog failed"},
        {"ChangeBackButton", noProcesses.Get(), 0, "Interface not supported"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Button);
        // The client is swapped only for this row and put back after the run, so TearDown clears
        // the usual client.
        SetClient(row.Host);
        const TColor color = Record->WindowColor;
        EXPECT_TRUE(Run([&](TCustomForm& F) {
            // TFailingDialog lives only inside the modal answer, so only the clicks made here can
            // fail.
            TFailingDialog failing("FontDialog", "The font dialog failed");
            ShowPage(F, "GeneralPage");
            UiDriver::ClickNamed(F, row.Button);
            EXPECT_EQ(failing.Failed, row.Failed);
            EXPECT_EQ(failing.Boxes, std::vector<std::string>{row.Box});
            EXPECT_EQ(Application->GetHandle(), applicationWindow);
            EXPECT_TRUE(IsWindowEnabled(F.GetHandle()));
            EXPECT_EQ(GetActiveWindow(), F.GetHandle());
            // The label and the paint box still show the values from before the click.
            EXPECT_EQ(Find<TLabel>(&F, "txtCurrentFont")->GetCaption(), "Courier New, 10 pt");
            EXPECT_EQ(Find<TPaintBox>(&F, "BackgroundPaintBox")->GetColor(), color);
            UiDriver::ClickNamed(F, "OK");
        }));
        SetClient(Client.Get());
        // OK after the failure stores the unchanged font and colour.
        EXPECT_EQ(Record->GetFont()->GetName(), "Courier New");
        EXPECT_EQ(Record->WindowColor, color);
    }
}

TEST_F(PreferencesDialog, CancelLeavesTheRecordWhateverWasChanged)
{
    // A non-default mapping, so that clearing the combo would show up in Fields if Cancel had kept
    // it.
    Record->KeyMapping = "Visual Studio";
    const std::string before = Fields(*Record);
    // The host answers the colour dialog with 255, so the background really does change inside the
    // dialog before Esc.
    Host->CommonDialogs().AnswerColorDialog("255");
    EXPECT_FALSE(Run([&](TCustomForm& F) {
        UiDriver::ClickNamed(F, "InsertModeCheck");
        SetEdit(F, "TabStopEdit", "8");
        Find<TComboBox>(&F, "cbKeyMapping")->SetText("");
        ShowPage(F, "GeneralPage");
        UiDriver::ClickNamed(F, "ChangeBackButton");
        EXPECT_EQ(Find<TPaintBox>(&F, "BackgroundPaintBox")->GetColor(), TColor(255));
        // Esc acts as Cancel: Run answers false and the record must match its snapshot.
        UiDriver::Press("Esc");
    }));
    EXPECT_EQ(Fields(*Record), before);
}

TEST_F(PreferencesDialog, WithItsStepUndoneTheEntryPointAnswersCancelledAgain)
{
    // With the option dialogs removed, ShowPreferencesDialog opens nothing, answers false and
    // leaves the record. They are installed again afterwards so that TearDown's
    // RemoveOptionDialogs has an install to match.
    RemoveOptionDialogs();
    Record->BlockIndent = 4;
    UiDriver::TModalAnswer modal([](TCustomForm& Form) { UiDriver::ClickNamed(Form, "OK"); });
    EXPECT_FALSE(ShowPreferencesDialog(View, *Record));
    EXPECT_EQ(modal.Calls(), 0);
    EXPECT_EQ(Record->BlockIndent, 4);
    InstallOptionDialogs();
}

// The four replaceable dialog entry points: "cancelled" with nothing
// touched until a dialog is installed, then that dialog with the caller's
// arguments and its own answer, and "cancelled" again once it is taken out.
#include "server/dialog_entry_points.h"

#include "tests/server/program_folder.h"

#include "editor/syntax_scheme.h"
#include "platform/classes/form.h"
#include "platform/system/folders.h"
#include "server/editor_preferences.h"
#include "server/language_manager.h"
#include "server/scheme_routines.h"
#include "server/text_source.h"
#include "server/text_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What the installed stand-in dialogs saw; each answers Answer and changes
// what it was given, as a confirmed dialog does.
struct TSeen {
    int Calls = 0;
    const void* Owner = nullptr;
    // The title or extension; it stays empty for dialogs that take neither.
    std::string Text;
    // The HasSelection argument of the print options dialog.
    bool Flag = false;
    TColor Font = 0;
    TColor Back = 0;
    // The address of the object the dialog edits, which shows the caller's own object arrived.
    const void* Edited = nullptr;
};
// These are globals because the dialogs are installed as plain function addresses, which cannot
// reach a fixture.
TSeen Seen;
bool Answer = true;

// Sets BlockIndent to 7 so a test can see the change reach the caller's preferences.
bool FakePreferences(TTextView* View, TTextEditorPreferences& Preferences)
{
    Seen = {1, View, "", false, 0, 0, &Preferences};
    Preferences.BlockIndent = 7;
    return Answer;
}

bool FakePrintOptions(TTextView* View, const std::string& Title, bool HasSelection, bool& PrintNow,
                      bool& PrintSelection, TTextEditorPreferences& Preferences)
{
    Seen = {1, View, Title, HasSelection, 0, 0, &Preferences};
    PrintNow = true;
    // Flips PrintSelection and sets PrintNow, so both out-parameters are seen to be written.
    PrintSelection = !PrintSelection;
    return Answer;
}

bool FakeLanguage(TTextSource* Source, TColor FontColor, TColor BackColor, TLanguageManager& Manager,
                  const std::string& Extension)
{
    Seen = {1, Source, Extension, false, FontColor, BackColor, &Manager};
    return Answer;
}

bool FakeSchemeEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme)
{
    Seen = {1, Owner, "", false, FontColor, BackColor, &Scheme};
    return Answer;
}

class DialogEntryPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive each test, so they are reset here.
        Seen = {};
        Answer = true;
        SetProgramFolder(SourceProgramFolder());
        // The view and source are owned by Form, so Form.reset in TearDown destroys them.
        TheView = NewObject<TTextView>(Form.get());
        TheSource = NewObject<TTextSource>(Form.get());
    }
    void TearDown() override
    {
        Form.reset();
        SetProgramFolder("");
        InstallPreferencesDialog(nullptr);
        InstallPrintOptionsDialog(nullptr);
        InstallLanguageDialog(nullptr);
        InstallSyntaxSchemeEditor(nullptr);
    }

    // One call of each entry point with recognisable arguments; answers
    // how many answered True.
    int CallAll()
    {
        int confirmed = 0;
        confirmed += ShowPreferencesDialog(View(), Preferences) ? 1 : 0;
        confirmed += ShowPrintOptionsDialog(View(), "Title", true, PrintNow, PrintSelection, Preferences) ? 1 : 0;
        confirmed += ShowLanguageDialog(Source(), 0x0000FF, 0x00FF00, Manager, "VHD") ? 1 : 0;
        confirmed += ShowSyntaxSchemeEditor(Owner(), 0x111111, 0x222222, *Scheme) ? 1 : 0;
        return confirmed;
    }
    TTextView* View() { return TheView; }
    TTextSource* Source() { return TheSource; }
    TComponent* Owner() { return Form.get(); }

    // Built with the fixture, before SetUp, which makes it the owner of the view and source.
    std::unique_ptr<TForm> Form{NewObject<TForm>(nullptr)};
    TTextView* TheView = nullptr;
    TTextSource* TheSource = nullptr;
    TTextEditorPreferences Preferences;
    TLanguageManager Manager;
    std::unique_ptr<TSyntaxScheme> Scheme = NewSyntaxScheme();
    bool PrintNow = false;
    bool PrintSelection = false;
};

TEST_F(DialogEntryPoints, WithoutADialogEachAnswersCancelledAndTouchesNothing)
{
    // Without a dialog, the preferences must keep their indent.
    const Integer indent = Preferences.BlockIndent;
    EXPECT_EQ(CallAll(), 0);
    EXPECT_EQ(Seen.Calls, 0);
    EXPECT_EQ(Preferences.BlockIndent, indent);
    EXPECT_FALSE(PrintNow);
    EXPECT_FALSE(PrintSelection);
}

TEST_F(DialogEntryPoints, AnInstalledDialogGetsTheCallersArgumentsAndGivesItsAnswer)
{
    struct TCase {
        std::function<void()> Install;
        std::function<bool()> Call;
        const void* Owner;
        std::string Text;
        TColor Font, Back;
        const void* Edited;
    };
    const TCase cases[] = {
        {[] { InstallPreferencesDialog(&FakePreferences); },
         [this] { return ShowPreferencesDialog(View(), Preferences); }, View(), "", 0, 0, &Preferences},
        {[] { InstallPrintOptionsDialog(&FakePrintOptions); },
         [this] { return ShowPrintOptionsDialog(View(), "Doc", true, PrintNow, PrintSelection, Preferences); },
         View(), "Doc", 0, 0, &Preferences},
        {[] { InstallLanguageDialog(&FakeLanguage); },
         [this] { return ShowLanguageDialog(Source(), 0x0000FF, 0x00FF00, Manager, "VHD"); }, Source(), "VHD",
         0x0000FF, 0x00FF00, &Manager},
        {[] { InstallSyntaxSchemeEditor(&FakeSchemeEditor); },
         [this] { return ShowSyntaxSchemeEditor(Owner(), 0x111111, 0x222222, *Scheme); }, Owner(), "", 0x111111,
         0x222222, Scheme.get()},
    };
    for (const TCase& c : cases) {
        // The trace shows the case's text and its index, 0 to 3, taken from the pointer
        // difference.
        SCOPED_TRACE(c.Text + " " + std::to_string(&c - cases));
        c.Install();
        for (const bool answer : {true, false}) {
            Answer = answer;
            Seen = {};
            EXPECT_EQ(c.Call(), answer);
            EXPECT_EQ(Seen.Calls, 1);
            EXPECT_EQ(Seen.Owner, c.Owner);
            EXPECT_EQ(Seen.Text, c.Text);
            EXPECT_EQ(Seen.Font, c.Font);
            EXPECT_EQ(Seen.Back, c.Back);
            EXPECT_EQ(Seen.Edited, c.Edited);
        }
    }
    // The print options dialog saw the selection and changed both flags.
    Answer = true;
    PrintSelection = true;
    PrintNow = false;
    EXPECT_TRUE(ShowPrintOptionsDialog(View(), "Doc", false, PrintNow, PrintSelection, Preferences));
    EXPECT_FALSE(Seen.Flag);
    EXPECT_TRUE(PrintNow);
    EXPECT_FALSE(PrintSelection);
    // The 7 was written by FakePreferences during the loop and stays.
    EXPECT_EQ(Preferences.BlockIndent, 7);
}

TEST_F(DialogEntryPoints, InstallingAnswersTheDialogItReplacesAndNullptrCancelsAgain)
{
    // Installing returns the dialog it replaces, which is nullptr at first.
    EXPECT_EQ(InstallPreferencesDialog(&FakePreferences), nullptr);
    EXPECT_EQ(InstallPrintOptionsDialog(&FakePrintOptions), nullptr);
    EXPECT_EQ(InstallLanguageDialog(&FakeLanguage), nullptr);
    EXPECT_EQ(InstallSyntaxSchemeEditor(&FakeSchemeEditor), nullptr);
    EXPECT_EQ(CallAll(), 4);

    EXPECT_EQ(InstallPreferencesDialog(nullptr), &FakePreferences);
    EXPECT_EQ(InstallPrintOptionsDialog(nullptr), &FakePrintOptions);
    EXPECT_EQ(InstallLanguageDialog(nullptr), &FakeLanguage);
    EXPECT_EQ(InstallSyntaxSchemeEditor(nullptr), &FakeSchemeEditor);
    Seen = {};
    EXPECT_EQ(CallAll(), 0);
    EXPECT_EQ(Seen.Calls, 0);
}

} // namespace

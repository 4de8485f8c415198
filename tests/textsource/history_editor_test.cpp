// The search texts' history: where it is kept, how entries move to the top,
// the bound on its length, the round trip through the registry, and the
// keys and focus changes that add to it.
#include "tests/support/scoped_state.h"
#include "tests/support/ui/ui_driver.h"

#include "foundation/registry_values.h"
#include "platform/classes/application.h"
#include "platform/classes/exception.h"
#include "platform/classes/form.h"
#include "textsource/history_editor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Returns the value stored under Path as a string, or "<missing>" when the read falls back to the
// default given here, so an absent value never matches an expected history.
std::string Stored(const std::string& Path)
{
    Variant value;
    ReadVariantFromRegistry(Path, Variant(std::string("<missing>")), value);
    return value.AsString();
}

// Copies the editor's items in order into a vector, so a whole history can be compared at once and
// is printed by gtest when it differs.
std::vector<std::string> Items(const TDCHistoryEditor& Editor)
{
    std::vector<std::string> out;
    for (Integer i = 0; i < Editor.GetItems()->GetCount(); ++i)
        out.push_back(Editor.GetItems()->Get(i));
    return out;
}

// A shown form named "SrchDialog" holding one history editor "SearText" and
// a plain edit to move the focus to.
struct HistoryEditor : testing::Test {
    // Declared first, so it is constructed before the form and destroyed after it; saves made
    // while the form goes, in Form.reset() or at teardown, still land in this registry.
    const ScopedRegistry Fresh;
    // Editor and Other get this form as owner and are never deleted by the tests; the tests count
    // on the form going to take them, and their final saves, with it.
    std::unique_ptr<TForm> Form{new TForm(Application.Get())};
    TDCHistoryEditor* Editor = nullptr;
    TEdit* Other = nullptr;

    // The names "SrchDialog" and "SearText" make the default path EditHistory\SrchDialogSearText,
    // which the tests write and read directly.
    HistoryEditor()
    {
        Form->SetName("SrchDialog");
        Editor = new TDCHistoryEditor(Form.get());
        Editor->SetName("SearText");
        Editor->SetParent(Form.get());
        Other = new TEdit(Form.get());
        Other->SetParent(Form.get());
        Other->SetTop(40);
    }
    // Pumping after the focus change lets the window creation, where the history is loaded, and
    // the focus take effect before the test goes on.
    void Show()
    {
        Form->Show();
        Editor->SetFocus();
        UiDriver::Pump();
    }
    // Fills the list directly rather than through AddToHistory, so no reordering, case matching or
    // length bound applies to the starting items.
    void SetItems(const std::vector<std::string>& Values)
    {
        Editor->GetItems()->Clear();
        for (const std::string& v : Values)
            Editor->GetItems()->Add(v);
    }
};

} // namespace

TEST_F(HistoryEditor, ThePathComesFromRegNameElseTheOwnerAndOwnNamesElseDefault)
{
    const struct {
        const char* RegName;
        const char* Owner;
        const char* Own;
        const char* Path;
    } rows[] = {
        {"", "SrchDialog", "SearText", "EditHistory\\SrchDialogSearText"},
        {"Mine", "SrchDialog", "SearText", "EditHistory\\Mine"},
        {"", "", "Field", "EditHistory\\Field"},
        {"", "Form", "", "EditHistory\\Form"},
        {"", "", "", "EditHistory\\Default"},
    };
    // All rows share one editor, so each row sets all three names; the empty RegName of the third
    // row is what clears row two's "Mine".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Path);
        Form->SetName(row.Owner);
        Editor->SetName(row.Own);
        Editor->SetRegName(row.RegName);
        EXPECT_EQ(Editor->HistoryPath(), row.Path);
    }
    // With no owner only the editor's own name follows the prefix.
    TDCHistoryEditor unowned(nullptr);
    unowned.SetName("Loose");
    EXPECT_EQ(unowned.HistoryPath(), "EditHistory\\Loose");
}

TEST_F(HistoryEditor, AddingMovesTheTextToTheTopIgnoringCase)
{
    const struct {
        const char* Name;
        std::vector<std::string> Before;
        const char* Text;
        std::vector<std::string> After;
    } rows[] = {
        {"new text on top", {"b", "c"}, "a", {"a", "b", "c"}},
        {"an entry moves up", {"b", "c", "a"}, "a", {"a", "b", "c"}},
        {"other letter case replaces it", {"b", "ALPHA"}, "alpha", {"alpha", "b"}},
        {"empty text enters nothing", {"b", "c"}, "", {"b", "c"}},
        {"the top entry stays once", {"a", "b"}, "A", {"A", "b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        SetItems(row.Before);
        Editor->SetText(row.Text);
        // Any entry equal to the text ignoring case is removed before the text goes in at index 0:
        // {"b","c","a"} with "a" drops index 2 and gives {"a","b","c"}.
        Editor->AddToHistory();
        EXPECT_EQ(Items(*Editor), row.After);
        EXPECT_EQ(Editor->GetText(), row.Text) << "the text survives its entry's removal";
    }
}

TEST_F(HistoryEditor, TheHundredAndFirstEntryDropsTheOldest)
{
    // Each new text goes on top, so after t1..t100 the oldest, t1, is last at index 99.
    for (int i = 1; i <= TDCHistoryEditor::MaxHistory; ++i) {
        Editor->SetText("t" + std::to_string(i));
        Editor->AddToHistory();
    }
    // The literal 100 also pins the value of MaxHistory.
    ASSERT_EQ(Editor->GetItems()->GetCount(), 100);
    EXPECT_EQ(Editor->GetItems()->Get(99), "t1");
    Editor->SetText("t101");
    Editor->AddToHistory();
    EXPECT_EQ(Editor->GetItems()->GetCount(), 100);
    EXPECT_EQ(Editor->GetItems()->Get(0), "t101");
    // t101 went on top and t1 fell off the end, leaving t2 as the oldest.
    EXPECT_EQ(Editor->GetItems()->Get(99), "t2");
}

TEST_F(HistoryEditor, AStoredHistoryOfAnyLengthLoadsItsNewestHundred)
{
    std::string value;
    // Each entry ends in "\r\n", the form SaveHistory writes; the stored order is newest first, so
    // the newest hundred are e0 to e99.
    for (int i = 0; i < 250; ++i)
        value += "e" + std::to_string(i) + "\r\n";
    WriteVariantToRegistry("EditHistory\\SrchDialogSearText", Variant(value));
    Editor->LoadHistory();
    ASSERT_EQ(Editor->GetItems()->GetCount(), 100);
    EXPECT_EQ(Editor->GetItems()->Get(0), "e0");
    EXPECT_EQ(Editor->GetItems()->Get(99), "e99");
}

TEST_F(HistoryEditor, SavedItemsAreOnePerLineAndLoadBackEqual)
{
    SetItems({"first", "with blanks  ", "x=[y];"});
    Editor->SaveHistory();
    EXPECT_EQ(Stored("EditHistory\\SrchDialogSearText"), "first\r\nwith blanks  \r\nx=[y];\r\n");
    // This RegName gives the same path as the default names of the fixture's editor, so both read
    // one value.
    TDCHistoryEditor again(Form.get());
    again.SetRegName("SrchDialogSearText");
    again.LoadHistory();
    EXPECT_EQ(Items(again), Items(*Editor));
    SetItems({"other"});
    // Loading replaces the items, so "other" is gone rather than kept beside the stored ones.
    Editor->LoadHistory();
    EXPECT_EQ(Items(*Editor), (std::vector<std::string>{"first", "with blanks  ", "x=[y];"}));
}

TEST_F(HistoryEditor, TheWindowLoadsTheHistoryAndSavesItWhenItGoes)
{
    WriteVariantToRegistry("EditHistory\\SrchDialogSearText", Variant(std::string("old\r\n")));
    Show();
    EXPECT_EQ(Items(*Editor), (std::vector<std::string>{"old"}));
    Editor->GetItems()->Insert(0, "newer");
    Editor->RecreateWnd(); // saved before the window goes, read when it comes back
    EXPECT_EQ(Stored("EditHistory\\SrchDialogSearText"), "newer\r\nold\r\n");
    Editor->GetItems()->Insert(0, "newest");
    // Destroying the form takes the window down again, and that save catches "newest".
    Form.reset();
    EXPECT_EQ(Stored("EditHistory\\SrchDialogSearText"), "newest\r\nnewer\r\nold\r\n");
}

TEST_F(HistoryEditor, LeavingTheFieldAddsItsText)
{
    Show();
    // Tab moves the focus to Other, and losing the focus adds the typed text.
    UiDriver::Type("needle");
    UiDriver::Press("Tab");
    EXPECT_EQ(Items(*Editor), (std::vector<std::string>{"needle"}));
}

TEST_F(HistoryEditor, EnterAddsTheTextOrClosesAnOpenList)
{
    Show();
    UiDriver::Type("one");
    UiDriver::Press("Enter");
    EXPECT_EQ(Items(*Editor), (std::vector<std::string>{"one"}));
    EXPECT_EQ(Editor->GetText(), "one") << "the Enter character is swallowed";
    // With the list open, Enter only closes it and the text is left alone.
    Editor->SetDroppedDown(true);
    UiDriver::Press("Enter");
    EXPECT_FALSE(Editor->GetDroppedDown());
    EXPECT_EQ(Editor->GetText(), "one");
}

namespace {

// A registry that refuses every write, as far as the editor can tell.
class TRefusingEditor : public TDCHistoryEditor {
public:
    // Saves refers to the test's counter, so calls made while the editor is being destroyed with
    // the form are still counted after it is gone.
    TRefusingEditor(TComponent* AOwner, int& Saves) : TDCHistoryEditor(AOwner), Saves(Saves) {}
    void SaveHistory() override
    {
        ++Saves;
        throw ERegistryException("Failed to set data for 'SearText'");
    }

private:
    int& Saves;
};

} // namespace

TEST_F(HistoryEditor, AFailingSaveNeverEscapesTheWindowsDestruction)
{
    int saves = 0;
    auto* refusing = new TRefusingEditor(Form.get(), saves);
    refusing->SetName("Refusing");
    refusing->SetParent(Form.get());
    refusing->SetTop(80);
    Show();
    // The direct call counts one save; the throw reaches the caller.
    EXPECT_THROW(refusing->SaveHistory(), ERegistryException) << "OK's save reports";
    EXPECT_NO_THROW(refusing->RecreateWnd());
    const int afterRecreate = saves;
    // More than one means the recreation called SaveHistory at least once beyond the direct call,
    // and its throw was swallowed.
    EXPECT_GT(afterRecreate, 1) << "tried again before the window went";
    EXPECT_NO_THROW(Form.reset());
    EXPECT_GT(saves, afterRecreate) << "and again while the form went";
}

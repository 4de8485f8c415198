// The associations dialog driven headless: the sorted list without
// duplicates, adding, editing and removing, the extensions it refuses, and
// the caller's list changing only on OK.
#include "hostapp/standin_client.h"

#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/string_list.h"
#include "platform/system/window_dc.h"
#include "server/associations_dialog.h"
#include "server/input_forms.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace {

using UiDriver::Find;
using TAnswer = std::function<void(TCustomForm&)>;

// Each form shown modally during a test is handed to Modal, which runs the next queued answer; a
// modal with no answer left fails the test and names the form's class.
struct AssociationsDialog : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    std::deque<TAnswer> Answers;
    std::vector<std::string> Messages;
    UiDriver::TModalAnswer Modal{[this](TCustomForm& F) {
        ASSERT_FALSE(Answers.empty()) << "unexpected " << F.ClassName();
        // The answer is copied and popped before it runs, so it can push answers for the modals it
        // opens itself, as the tests below do.
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        answer(F);
    }};

    void SetUp() override
    {
        SetClient(Client.Get());
        RegisterInputForms();
        RegisterAssociationsForm();
    }
    void TearDown() override
    {
        UnregisterAssociationsForm();
        UnregisterInputForms();
        SetClient(nullptr);
    }

    // Answers the text prompt that Add and Edit open: types into its DelimiterEdit and presses OK.
    static TAnswer Typed(const std::string& Text)
    {
        return [=](TCustomForm& F) {
            Find<TEdit>(&F, "DelimiterEdit")->SetText(Text);
            UiDriver::ClickNamed(F, "OkButton");
        };
    }
    static TAnswer Press(const char* Button)
    {
        return [=](TCustomForm& F) { UiDriver::ClickNamed(F, Button); };
    }
    // Records the message text, from a label named Message when the form has one and from the
    // form's modal text otherwise, then closes it with mrOk.
    TAnswer CloseMessage()
    {
        return [this](TCustomForm& F) {
            auto* label = Find<TLabel>(&F, "Message");
            Messages.push_back(label ? label->GetCaption() : F.GetModalText());
            F.SetModalResult(mrOk);
        };
    }
    // Reads the dialog's list back as comma text, such as "abc,VHD,vhdl", so one comparison checks
    // both order and contents.
    static std::string Listed(TCustomForm& F) { return Find<TListBox>(&F, "AssociationsListBox")->GetItems()->GetCommaText(); }
    static int Selected(TCustomForm& F) { return Find<TListBox>(&F, "AssociationsListBox")->GetItemIndex(); }
};

} // namespace

TEST_F(AssociationsDialog, OpensSortedWithoutDuplicatesAndTheFirstSelected)
{
    TStringList list;
    list.SetCommaText("vhdl,VHD,abc,vhd");
    Answers = {[](TCustomForm& F) {
        EXPECT_EQ(F.GetCaption(), " Edit Associations");
        EXPECT_EQ(F.GetClientWidth(), 267);
        EXPECT_EQ(F.GetClientHeight(), 269);
        // The list is ordered without regard to case, and the later "vhd" is dropped as a
        // case-insensitive duplicate of "VHD".
        EXPECT_EQ(Listed(F), "abc,VHD,vhdl");
        EXPECT_EQ(Selected(F), 0);
        UiDriver::CheckLayout(F);
        std::string error;
        EXPECT_TRUE(SaveWindowPng(F.GetHandle(), "associations_dialog.png", error)) << error;
        UiDriver::ClickNamed(F, "CancelButton");
    }};
    // Cancel makes the dialog return false.
    EXPECT_FALSE(ShowAssociationsDialog(nullptr, list));
    EXPECT_EQ(list.GetCommaText(), "vhdl,VHD,abc,vhd") << "Cancel leaves the caller's list";
}

TEST_F(AssociationsDialog, AddEditAndRemoveKeepTheListSortedAndSelected)
{
    TStringList list;
    list.SetCommaText("b,d");
    // Each prompt's answer is pushed before the click, because the click opens the prompt modally
    // and returns only once it is closed.
    Answers = {[this](TCustomForm& F) {
                   Answers.push_back(Typed("C"));
                   UiDriver::ClickNamed(F, "AddButton");
                   EXPECT_EQ(Listed(F), "b,C,d");
                   EXPECT_EQ(Selected(F), 1);
                   Answers.push_back(Typed("b"));
                   UiDriver::ClickNamed(F, "AddButton"); // already there, in any case
                   EXPECT_EQ(Listed(F), "b,C,d");
                   // Adding an existing entry adds no copy and selects the entry already there,
                   // here at index 0.
                   EXPECT_EQ(Selected(F), 0);
                   Answers.push_back(Typed("e"));
                   UiDriver::ClickNamed(F, "EditButton"); // "b" becomes "e"
                   EXPECT_EQ(Listed(F), "C,d,e");
                   // The edited entry is re-sorted to its new place and stays selected.
                   EXPECT_EQ(Selected(F), 2);
                   UiDriver::ClickNamed(F, "RemoveButton"); // the last: the one before is selected
                   EXPECT_EQ(Listed(F), "C,d");
                   EXPECT_EQ(Selected(F), 1);
                   UiDriver::ClickNamed(F, "OkButton");
               }};
    // OK returns true and hands the dialog's final list back to the caller.
    EXPECT_TRUE(ShowAssociationsDialog(nullptr, list));
    EXPECT_EQ(list.GetCommaText(), "C,d");
}

TEST_F(AssociationsDialog, RemovingTheOnlyEntryDisablesTheListAndItsButtons)
{
    TStringList list;
    list.SetCommaText("vhd");
    Answers = {[](TCustomForm& F) {
        UiDriver::ClickNamed(F, "RemoveButton");
        // With the list emptied, only Add stays enabled, so Edit and Remove cannot act on a
        // missing selection.
        EXPECT_EQ(Listed(F), "");
        for (const char* name : {"AssociationsListBox", "EditButton", "RemoveButton"})
            EXPECT_FALSE(Find<TControl>(&F, name)->GetEnabled()) << name;
        EXPECT_TRUE(Find<TControl>(&F, "AddButton")->GetEnabled());
        UiDriver::ClickNamed(F, "OkButton");
    }};
    EXPECT_TRUE(ShowAssociationsDialog(nullptr, list));
    // OK with an empty list still returns true and leaves the caller with no entries.
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(AssociationsDialog, ExtensionsTheLanguageListCannotHoldAreRefused)
{
    const std::string refused[] = {"a=b", "[x", "x]", "a;b", "a/b", "a\\b", "c:", "..", "a..b", "a\tb",
                                   std::string("a\x01") + "b", std::string(1, '\x7F')};
    // Each refused value goes through IsValidAssociation directly and through both Add and Edit,
    // and every attempt must end in a message with the list unchanged.
    for (const std::string& bad : refused) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsValidAssociation(bad));
        TStringList list;
        list.SetCommaText("vhd");
        Messages.clear();
        // Captures by reference so the answer types the current value of bad.
        Answers = {[&](TCustomForm& F) {
            Answers.push_back(Typed(bad));
            Answers.push_back(CloseMessage());
            UiDriver::ClickNamed(F, "AddButton");
            Answers.push_back(Typed(bad));
            Answers.push_back(CloseMessage());
            UiDriver::ClickNamed(F, "EditButton");
            EXPECT_EQ(Listed(F), "vhd");
            UiDriver::ClickNamed(F, "OkButton");
        }};
        EXPECT_TRUE(ShowAssociationsDialog(nullptr, list));
        EXPECT_EQ(list.GetCommaText(), "vhd");
        // One message per refused attempt, so two; only the first one's text is checked.
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_EQ(Messages[0], "Associations cannot contain any of the following characters:\r= [ ] ; / \\ : .. ");
    }
    // A dot inside a name and a 255-character name are both accepted, so only the doubled dot is
    // refused.
    const std::string accepted[] = {"vhd", "tar.gz", "x-y", std::string(255, 'e')};
    for (const std::string& good : accepted)
        EXPECT_TRUE(IsValidAssociation(good)) << good;
}

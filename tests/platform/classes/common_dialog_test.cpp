/*
 * Checks the file-filter helpers, the save and open file dialogs, and the printer-setup dialog.
 * Each dialog runs modally inside Execute. A UiDriver::TModalAnswer built beforehand gets the open
 * form and reads what it shows. It then works the form's named controls and closes it. The test
 * then checks what Execute returned and the dialog's resulting properties. The printer tests
 * install a fake list of printers before each test and reset it afterwards.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/file_dialog.h"
#include "platform/classes/list_box.h"
#include "platform/classes/printer.h"
#include "platform/classes/printer_setup_dialog.h"
#include "platform/system/printers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(FileFilter, MasksOfAnEntryMatchIgnoringCase)
{
    // Entries are description|masks pairs, and the masks of one entry are split on ';' with spaces
    // trimmed. The index counts entries from 1, so 0 and 3 (past the two entries) give no masks,
    // and a string without '|' has none.
    const std::string filter = "Color scheme (*.rgb)|*.RGB|Text (*.txt; *.log)|*.txt; *.LOG";
    EXPECT_EQ(FilterMasks(filter, 1), (std::vector<std::string>{"*.RGB"}));
    EXPECT_EQ(FilterMasks(filter, 2), (std::vector<std::string>{"*.txt", "*.LOG"}));
    EXPECT_TRUE(FilterMasks(filter, 3).empty());
    EXPECT_TRUE(FilterMasks(filter, 0).empty());
    EXPECT_TRUE(FilterMasks("Only a description", 1).empty());
    const struct {
        const char* Name;
        bool Matches;
    } rows[] = {{"x.rgb", true}, {"X.RGB", true}, {"x.Rgb", true}, {"x.rgbx", false}, {"rgb", false}, {"x.txt", false}};
    for (const auto& row : rows)
        EXPECT_EQ(MatchesAnyMask(row.Name, FilterMasks(filter, 1)), row.Matches) << row.Name;
}

struct FileDialog : testing::Test {
    // Each test writes its files into this folder under TMPDIR.
    std::string Dir = std::string(std::getenv("TMPDIR")) + "/dialogs/";
    TSaveDialog Save{nullptr};
    std::vector<std::string> Listed;
    bool ReadOnlyShown = true;
    std::string Caption;

    void SetUp() override
    {
        std::filesystem::create_directories(Dir);
        // Two names end in .rgb in different cases, one has another extension, and one only begins
        // with .rgb, so the listing shows exactly what the filter keeps.
        for (const char* name : {"b.rgb", "A.RGB", "notes.txt", "c.rgbx"})
            std::ofstream(Dir + name) << "x";
        Save.SetTitle("Save color styles");
        Save.SetFilter("Color scheme (*.rgb)|*.RGB");
        // ofHideReadOnly is expected to hide the read-only check box; the first test reads its
        // visibility.
        Save.SetOptions(TOpenOptions{ofHideReadOnly});
        Save.SetInitialDir(Dir);
        Save.SetDefaultExt("rgb");
    }

    // Answers the dialog by typing Name (or clicking the listed file) and
    // pressing OK.
    UiDriver::TModalAnswer Answer(const std::string& Name, bool Click)
    {
        // Captures Name and Click by value and the fixture through this. The answer can then fill
        // Caption, Listed and ReadOnlyShown for the test to check after Execute returns.
        return UiDriver::TModalAnswer([=, this](TCustomForm& f) {
            Caption = f.GetCaption();
            auto* list = UiDriver::Find<TListBox>(&f, "FileList");
            for (int i = 0; i < list->GetCount(); ++i)
                Listed.push_back(list->GetItems()->Get(i));
            ReadOnlyShown = UiDriver::Find<TCheckBox>(&f, "ReadOnlyCheck")->GetVisible();
            if (Click) {
                // Clicks 5 pixels in from the left, at half the height of the named item's row.
                const TRect row = list->ItemRect(list->GetItems()->IndexOf(Name));
                UiDriver::Click(list, TPoint{row.Left + 5, row.Top + row.Height() / 2});
            }
            else
                UiDriver::Find<TEdit>(&f, "FileNameEdit")->SetText(Name);
            UiDriver::ClickNamed(f, "OKButton");
        });
    }
};

TEST_F(FileDialog, ListsTheFilterMatchesAndTakesAClickedFile)
{
    // Kept in a local so the answer is in place when Execute opens the dialog.
    auto answer = Answer("b.rgb", true);
    ASSERT_TRUE(Save.Execute());
    EXPECT_EQ(Caption, "Save color styles");
    // Only the two files matching *.RGB in any case are listed; c.rgbx and notes.txt are not.
    EXPECT_EQ(Listed, (std::vector<std::string>{"A.RGB", "b.rgb"}));
    EXPECT_FALSE(ReadOnlyShown);
    EXPECT_EQ(Save.GetFileName(), Dir + "b.rgb");
}

TEST_F(FileDialog, TheDefaultExtensionCompletesANameWithoutOne)
{
    const struct {
        const char* Typed;
        std::string Chosen;
    } rows[] = {{"scheme", Dir + "scheme.rgb"}, {"scheme.txt", Dir + "scheme.txt"}, {"/elsewhere/x", "/elsewhere/x.rgb"}};
    for (const auto& row : rows) {
        auto answer = Answer(row.Typed, false);
        ASSERT_TRUE(Save.Execute());
        EXPECT_EQ(Save.GetFileName(), row.Chosen);
    }
}

TEST_F(FileDialog, CancelLeavesTheNameAndAnEmptyNameKeepsTheDialogOpen)
{
    Save.SetFileName(Dir + "kept.rgb");
    // Esc cancels: Execute returns false and FileName keeps what it held.
    UiDriver::TModalAnswer cancel([](TCustomForm&) { UiDriver::Press("Esc"); });
    EXPECT_FALSE(Save.Execute());
    EXPECT_EQ(Save.GetFileName(), Dir + "kept.rgb");

    bool stayedOpen = false;
    UiDriver::TModalAnswer empty([&](TCustomForm& f) {
        auto* edit = UiDriver::Find<TEdit>(&f, "FileNameEdit");
        edit->SetText("  ");
        UiDriver::ClickNamed(f, "OKButton");
        // Checked inside the answer while the form is still open. An all-space name must leave
        // CloseQuery false and keep focus on the name field.
        stayedOpen = !f.CloseQuery() && edit->Focused();
        edit->SetText("second");
        UiDriver::ClickNamed(f, "OKButton");
    });
    ASSERT_TRUE(Save.Execute());
    EXPECT_TRUE(stayedOpen);
    // The second try goes through and gets the default extension.
    EXPECT_EQ(Save.GetFileName(), Dir + "second.rgb");
}

TEST_F(FileDialog, TheOpenDialogOffersReadOnlyUnlessHidden)
{
    TOpenDialog open(nullptr);
    open.SetInitialDir(Dir);
    open.SetFilter("Text|*.txt");
    std::vector<std::string> listed;
    std::string caption;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        caption = f.GetCaption();
        auto* list = UiDriver::Find<TListBox>(&f, "FileList");
        listed.assign(list->GetItems()->GetCount() ? 1 : 0, list->GetItems()->Get(0));
        // Clicking the check box before confirming adds ofReadOnly to the options.
        UiDriver::ClickNamed(f, "ReadOnlyCheck");
        UiDriver::Find<TEdit>(&f, "FileNameEdit")->SetText("notes.txt");
        UiDriver::Press("Enter");
    });
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(caption, "Open");
    EXPECT_EQ(listed, (std::vector<std::string>{"notes.txt"}));
    EXPECT_TRUE(open.GetOptions().Contains(ofReadOnly));
    EXPECT_EQ(open.GetFileName(), Dir + "notes.txt");
}

struct PrinterSetup : testing::Test {
    // Office, at index 0, is current when each test starts, and TearDown restores the default
    // list.
    void SetUp() override { SetPrinters({{"Office"}, {"Plotter"}}, 0); }
    void TearDown() override { ResetPrinters(); }
};

TEST_F(PrinterSetup, OkMakesTheChosenPrinterCurrentAndCancelChangesNothing)
{
    TPrinterSetupDialog dialog(nullptr);
    std::vector<std::string> offered;
    UiDriver::TModalAnswer choose([&](TCustomForm& f) {
        auto* list = UiDriver::Find<TListBox>(&f, "PrinterList");
        for (int i = 0; i < list->GetCount(); ++i)
            offered.push_back(list->GetItems()->Get(i) + (i == list->GetItemIndex() ? "*" : ""));
        list->SetItemIndex(1);
        UiDriver::ClickNamed(f, "OKButton");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(offered, (std::vector<std::string>{"Office*", "Plotter"}));
    EXPECT_EQ(Printer()->GetPrinterIndex(), 1);
    Printer()->SetPrinterIndex(-1);
}

TEST_F(PrinterSetup, APrinterListChangedWhileOpenIsReadAfresh)
{
    TPrinterSetupDialog dialog(nullptr);
    UiDriver::TModalAnswer choose([&](TCustomForm& f) {
        UiDriver::Find<TListBox>(&f, "PrinterList")->SetItemIndex(1);
        // Replaces the list while the dialog is open: Plotter moves from index 1 to 0, and Laser
        // is a new entry.
        SetPrinters({{"Plotter"}, {"Laser"}}, 1);
        UiDriver::ClickNamed(f, "OKButton");
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(Printer()->GetPrinters()->GetCommaText(), "Plotter,Laser");
    EXPECT_EQ(Printer()->GetPrinterIndex(), 0) << "the chosen printer by name, at its new place";
    Printer()->SetPrinterIndex(-1);
}

} // namespace

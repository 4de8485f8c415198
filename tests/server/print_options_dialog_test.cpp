// The print options dialog driven headless: what it shows, OK against
// Print, the printer kept on OK and put back on Cancel, the printer set-up
// dialog, and the left margin refused on leaving its field and again on OK
// and Print.
#include "tests/server/error_boxes.h"
#include "tests/server/program_folder.h"
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/check_box.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/list_box.h"
#include "platform/classes/printer.h"
#include "platform/system/focus.h"
#include "platform/system/folders.h"
#include "platform/system/printers.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "server/dialog_entry_points.h"
#include "server/editor_preferences.h"
#include "server/option_dialogs_startup.h"
#include "server/preference_checks.h"
#include "server/print_options_dialog.h"
#include "server/text_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using UiDriver::Find;
using V = TEditorSettingValues;

// Pairs each check box with the member of TEditorSettingValues it shows; the pointers to members
// let the tests set and read the record in a loop.
const std::pair<const char*, bool V::*> PrintSwitches[] = {
    {"HeaderCheck", &V::PrintHeader},         {"LineNumbersCheck", &V::PrintLineNumbers},
    {"SyntaxPrintCheck", &V::PrintSyntax},    {"UseColorCheck", &V::PrintInColour},
    {"ShowPrintProgress", &V::ShowPrintProgress}, {"WrapLinesCheck", &V::WrapLinesForPrinting},
};

// A printer with output Recording, built from Name and fixed values, with an empty last field.
TPrinterInfo Recording(const char* Name)
{
    return TPrinterInfo{Name, 600, TSize{1200, 1600}, TPrinterOutput::Recording, ""};
}

class PrintOptionsDialog : public ::testing::Test {
protected:
    // Three printers named First, Second and Third are installed and none is made current before
    // the dialogs are installed; TearDown clears the current printer and the list again.
    void SetUp() override
    {
        SetPrinters({Recording("First"), Recording("Second"), Recording("Third")});
        // With no current printer (-1), the combo opens on its first entry.
        Printer()->SetPrinterIndex(-1);
        InstallOptionDialogs();
        SetProgramFolder(SourceProgramFolder());
        Owner = std::make_unique<TForm>(nullptr);
        Owner->SetBounds(100, 60, 700, 500);
        View = NewObject<TTextView>(Owner.get());
        Record.reset(NewObject<TTextEditorPreferences>());
    }
    void TearDown() override
    {
        Owner.reset();
        SetProgramFolder("");
        RemoveOptionDialogs();
        Printer()->SetPrinterIndex(-1);
        ResetPrinters();
    }

    // HasSelection goes straight to the dialog; PrintNow and PrintSelection are fixture fields
    // that the dialog writes back.
    bool Run(const std::function<void(TCustomForm&)>& Answer, bool HasSelection = true)
    {
        UiDriver::TModalAnswer modal([&](TCustomForm& Form) { Answer(Form); });
        // "unit.vhd" is the title the dialog shows in lblFileName.
        const bool result = ShowPrintOptionsDialog(View, "unit.vhd", HasSelection, PrintNow, PrintSelection, *Record);
        EXPECT_EQ(modal.Calls(), 1);
        return result;
    }
    static bool Focused(TCustomForm& F, const char* Name)
    {
        return GetFocus() == Find<TWinControl>(&F, Name)->GetHandle();
    }
    static void SetMargin(TCustomForm& F, const std::string& Text)
    {
        Find<TEdit>(&F, "MarginEdit")->SetText(Text);
    }

    std::unique_ptr<TForm> Owner;
    TTextView* View = nullptr;
    std::unique_ptr<TTextEditorPreferences> Record;
    bool PrintNow = false;
    bool PrintSelection = true;
};

} // namespace

TEST_F(PrintOptionsDialog, ShowsTheRecordTitlePrintersAndSelectionAndStoresThemOnOkOrPrint)
{
    struct Row {
        const char* Button;
        bool PrintNow;
    };
    // OK stores the switches and clears PrintNow, while Print stores them and sets it. PrintNow
    // starts as the opposite of the expected value, so each button must write it.
    for (const Row row : {Row{"OkButton", false}, Row{"PrintButton", true}}) {
        SCOPED_TRACE(row.Button);
        Record.reset(NewObject<TTextEditorPreferences>());
        bool tick = false;
        // The switches alternate, starting with true.
        for (const auto& [name, field] : PrintSwitches)
            (*Record).*field = (tick = !tick);
        // A third shows in the margin field rounded to two places, as "0.33".
        Record->PrintIndent = 1.0 / 3;
        PrintNow = !row.PrintNow;
        PrintSelection = true;
        EXPECT_TRUE(Run([&](TCustomForm& F) {
            EXPECT_EQ(F.GetCaption(), "Print Options");
            EXPECT_EQ(F.GetClientWidth(), 460);
            EXPECT_EQ(F.GetClientHeight(), 345);
            EXPECT_EQ(F.GetOwner(), View);
            bool expected = false;
            for (const auto& [name, field] : PrintSwitches)
                EXPECT_EQ(Find<TCheckBox>(&F, name)->GetChecked(), (expected = !expected)) << name;
            EXPECT_EQ(Find<TLabel>(&F, "lblFileName")->GetCaption(), "unit.vhd");
            EXPECT_EQ(Find<TEdit>(&F, "MarginEdit")->GetText(), "0.33");
            EXPECT_EQ(Find<TEdit>(&F, "MarginEdit")->GetMaxLength(), 255);
            auto* printers = Find<TComboBox>(&F, "ChoosePrinterCombo");
            ASSERT_EQ(printers->GetItems()->GetCount(), 3);
            EXPECT_EQ(printers->GetItems()->Get(2), "Third");
            EXPECT_EQ(printers->GetItemIndex(), 0);
            EXPECT_TRUE(Find<TCheckBox>(&F, "PrintSelCheck")->GetEnabled());
            EXPECT_TRUE(Find<TCheckBox>(&F, "PrintSelCheck")->GetChecked());
            for (const auto& [name, field] : PrintSwitches)
                UiDriver::ClickNamed(F, name);
            UiDriver::ClickNamed(F, "PrintSelCheck");
            // "1.256" is stored at full precision, although the field showed only two places.
            SetMargin(F, "1.256");
            UiDriver::ClickNamed(F, row.Button);
        }));
        // expected flips before use, so the first value compared is false.
        bool expected = true;
        for (const auto& [name, field] : PrintSwitches)
            EXPECT_EQ((*Record).*field, (expected = !expected)) << name;
        EXPECT_DOUBLE_EQ(Record->PrintIndent, 1.256);
        EXPECT_EQ(PrintNow, row.PrintNow);
        EXPECT_FALSE(PrintSelection);
    }
}

TEST_F(PrintOptionsDialog, IsLaidOutInsideTheDialog)
{
    EXPECT_FALSE(Run([](TCustomForm& F) {
        UiDriver::Pump();
        UiDriver::CheckLayout(F);
        std::string error;
        EXPECT_TRUE(SaveWindowPng(F.GetHandle(), "print_options.png", error)) << error;
        UiDriver::ClickNamed(F, "CancelButton");
    }));
}

TEST_F(PrintOptionsDialog, WithoutASelectionTheSelectionBoxIsDisabledButKeepsItsTick)
{
    PrintSelection = true;
    // With HasSelection false the box is disabled, yet OK keeps PrintSelection true.
    EXPECT_TRUE(Run(
        [&](TCustomForm& F) {
            auto* box = Find<TCheckBox>(&F, "PrintSelCheck");
            EXPECT_FALSE(box->GetEnabled());
            EXPECT_TRUE(box->GetChecked());
            UiDriver::ClickNamed(F, "OkButton");
        },
        false));
    EXPECT_TRUE(PrintSelection);
}

TEST_F(PrintOptionsDialog, AnotherPrinterIsCurrentAtOnceAndCancelPutsTheFirstBack)
{
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // Starts from the second printer. Pressing Down in the combo makes the third printer
        // current at once, before OK.
        Printer()->SetPrinterIndex(1);
        Record->PrintHeader = true;
        PrintNow = true;
        PrintSelection = true;
        EXPECT_EQ(Run([&](TCustomForm& F) {
                      auto* printers = Find<TComboBox>(&F, "ChoosePrinterCombo");
                      EXPECT_EQ(printers->GetItemIndex(), 1);
                      printers->SetFocus();
                      UiDriver::Press("Down");
                      EXPECT_EQ(Printer()->GetPrinterIndex(), 2);
                      UiDriver::ClickNamed(F, "HeaderCheck");
                      UiDriver::ClickNamed(F, "PrintSelCheck");
                      UiDriver::ClickNamed(F, confirm ? "OkButton" : "CancelButton");
                  }),
                  confirm);
        // Cancel puts back printer 1 and leaves the header, PrintNow and PrintSelection as they
        // were set. OK keeps printer 2 and stores all three inverted.
        EXPECT_EQ(Printer()->GetPrinterIndex(), confirm ? 2 : 1);
        EXPECT_EQ(Record->PrintHeader, !confirm);
        EXPECT_EQ(PrintNow, !confirm);
        EXPECT_EQ(PrintSelection, !confirm);
    }
}

TEST_F(PrintOptionsDialog, TheSetupDialogBelongsToTheOptionsDialogAndItsPrinterShowsAfterwards)
{
    const HWND applicationWindow = Application->GetHandle();
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Printer()->SetPrinterIndex(0);
        EXPECT_TRUE(Run([&](TCustomForm& F) {
            // The set-up dialog runs nested. While it is open, the options dialog is the
            // application's window, owns the set-up dialog and is disabled.
            UiDriver::TModalAnswer setup([&](TCustomForm& Setup) {
                EXPECT_EQ(Application->GetHandle(), F.GetHandle());
                EXPECT_EQ(GetWindowOwner(Setup.GetHandle()), F.GetHandle());
                EXPECT_FALSE(IsWindowEnabled(F.GetHandle()));
                // The third printer is chosen in the set-up list; only OK carries it back to the
                // combo and to the current printer.
                Find<TListBox>(&Setup, "PrinterList")->SetItemIndex(2);
                UiDriver::ClickNamed(Setup, confirm ? "OKButton" : "CancelButton");
            });
            UiDriver::ClickNamed(F, "SetupButton");
            EXPECT_EQ(setup.Calls(), 1);
            EXPECT_EQ(Application->GetHandle(), applicationWindow);
            EXPECT_TRUE(IsWindowEnabled(F.GetHandle()));
            EXPECT_EQ(Find<TComboBox>(&F, "ChoosePrinterCombo")->GetItemIndex(), confirm ? 2 : 0);
            UiDriver::ClickNamed(F, "OkButton");
        }));
        EXPECT_EQ(Printer()->GetPrinterIndex(), confirm ? 2 : 0);
    }
}

// A printer set-up dialog that fails: the application's window and the
// options dialog's state are back, the failure reaches the error box of the
// click, the printer list is refilled, and Cancel still puts back the
// printer current when the options opened.
TEST_F(PrintOptionsDialog, AFailingSetupDialogPutsTheWindowStateBack)
{
    const HWND applicationWindow = Application->GetHandle();
    // Printer 0 is current when the options open; Down then makes printer 1 current before the
    // set-up dialog fails.
    Printer()->SetPrinterIndex(0);
    EXPECT_FALSE(Run([&](TCustomForm& F) {
        auto* printers = Find<TComboBox>(&F, "ChoosePrinterCombo");
        printers->SetFocus();
        UiDriver::Press("Down");
        ASSERT_EQ(Printer()->GetPrinterIndex(), 1);
        // Makes the printer set-up dialog fail with "No printer driver".
        TFailingDialog failing("PrinterSetupDialog", "No printer driver");
        UiDriver::ClickNamed(F, "SetupButton");
        EXPECT_EQ(failing.Failed, 1);
        EXPECT_EQ(failing.Boxes, std::vector<std::string>{"No printer driver"});
        EXPECT_EQ(Application->GetHandle(), applicationWindow);
        EXPECT_TRUE(IsWindowEnabled(F.GetHandle()));
        EXPECT_EQ(GetActiveWindow(), F.GetHandle());
        // The combo holds all three printers again and still shows index 1.
        EXPECT_EQ(printers->GetItems()->GetCount(), 3);
        EXPECT_EQ(printers->GetItemIndex(), 1);
        UiDriver::ClickNamed(F, "CancelButton");
    }));
    // Cancel restores printer 0, even though the failed set-up ran after the change.
    EXPECT_EQ(Printer()->GetPrinterIndex(), 0);
}

// The options dialog itself failing after another printer was chosen: the
// failure reaches the caller and the printer current before is back.
TEST_F(PrintOptionsDialog, AFailingOptionsDialogPutsThePrinterBack)
{
    Printer()->SetPrinterIndex(0);
    Record->PrintHeader = false;
    // The dialog fails after Down and a header click; the exception must propagate out of
    // ShowPrintOptionsDialog.
    UiDriver::TModalAnswer modal([](TCustomForm& F) {
        Find<TComboBox>(&F, "ChoosePrinterCombo")->SetFocus();
        UiDriver::Press("Down");
        UiDriver::ClickNamed(F, "HeaderCheck");
        UiDriver::FailDialog(F, "The dialog failed");
    });
    try {
        ShowPrintOptionsDialog(View, "unit.vhd", true, PrintNow, PrintSelection, *Record);
        // Reached only if ShowPrintOptionsDialog returned normally.
        ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const Exception& Error) {
        EXPECT_EQ(Error.GetMessage(), "The dialog failed");
    }
    EXPECT_EQ(modal.Calls(), 1);
    // The printer is back at 0, and the header click never reached the record.
    EXPECT_EQ(Printer()->GetPrinterIndex(), 0);
    EXPECT_FALSE(Record->PrintHeader);
}

TEST_F(PrintOptionsDialog, AMarginTheSettingsFileWouldRefuseKeepsTheDialogOpenOnOkAndPrint)
{
    struct Row {
        const char* Margin;
        bool Accepted;
    };
    const std::string huge(300, '1');
    // Accepted margins are "0.5", "0" and an empty field, which stores 0. Refused margins are a
    // negative value, nan, out-of-range values, non-numbers, blanks, 300 digits and a comma used
    // as the decimal sign.
    const Row rows[] = {
        {"0.5", true}, {"0", true}, {"", true}, {"-0.5", false}, {"nan", false}, {"1e300", false},
        {"1e400", false}, {"abc", false}, {"   ", false}, {huge.c_str(), false}, {"1,5", false},
    };
    for (const Row& row : rows) {
        for (const char* button : {"OkButton", "PrintButton"}) {
            SCOPED_TRACE(std::string(row.Margin).substr(0, 12) + " " + button);
            // PrintIndent is reset to 2 each time, so a refused row must end with the 0.75 typed
            // afterwards, not a value left from earlier.
            Record->PrintIndent = 2;
            PrintNow = false;
            std::vector<std::string> messages;
            EXPECT_TRUE(Run([&](TCustomForm& F) {
                SetMargin(F, row.Margin);
                UiDriver::ClickNamed(F, button);
                {
                    TErrorBoxes errors;
                    // CloseQuery is called while error boxes are being collected, and it must
                    // answer the row's Accepted.
                    EXPECT_EQ(F.CloseQuery(), row.Accepted);
                    messages = errors.Texts;
                }
                // An accepted row returns here, and the dialog closes with the button's result.
                if (row.Accepted)
                    return;
                // A refused margin brings the focus back to the field; typing 0.75 and pressing OK
                // then closes the dialog.
                EXPECT_TRUE(Focused(F, "MarginEdit"));
                SetMargin(F, "0.75");
                UiDriver::ClickNamed(F, "OkButton");
            }));
            EXPECT_EQ(messages, row.Accepted ? std::vector<std::string>{}
                                             : std::vector<std::string>{SPrintMarginRefused});
            // A refused Print is no request to print: the later OK is plain.
            EXPECT_EQ(PrintNow, row.Accepted && std::string(button) == "PrintButton");
            // Accepted rows store the typed number, or 0 for an empty field; refused rows store
            // the 0.75 typed afterwards.
            EXPECT_DOUBLE_EQ(Record->PrintIndent, row.Accepted ? (*row.Margin ? std::stod(row.Margin) : 0) : 0.75);
        }
    }
}

TEST_F(PrintOptionsDialog, LeavingAMarginThatIsNoNumberBringsTheFocusBackAndEscStillCancels)
{
    Record->PrintIndent = 1;
    std::vector<std::string> messages;
    EXPECT_FALSE(Run([&](TCustomForm& F) {
        auto* margin = Find<TEdit>(&F, "MarginEdit");
        margin->SetFocus();
        // "one inch" is not a number; moving the focus to HeaderCheck triggers the check on
        // leaving the field.
        margin->SetText("one inch");
        {
            TErrorBoxes errors;
            Find<TWinControl>(&F, "HeaderCheck")->SetFocus();
            messages = errors.Texts;
        }
        // The focus is back in the margin field, yet Esc still cancels and leaves PrintIndent at
        // 1.
        EXPECT_TRUE(Focused(F, "MarginEdit"));
        UiDriver::Press("Esc");
    }));
    EXPECT_EQ(messages, std::vector<std::string>{SPrintMarginRefused});
    EXPECT_DOUBLE_EQ(Record->PrintIndent, 1);
}

TEST_F(PrintOptionsDialog, ThePrintMnemonicWithTheFocusInARefusedMarginPrintsNothing)
{
    Record->PrintIndent = 1;
    PrintNow = false;
    std::vector<std::string> messages;
    EXPECT_FALSE(Run([&](TCustomForm& F) {
        auto* margin = Find<TEdit>(&F, "MarginEdit");
        margin->SetFocus();
        margin->SetText("1..5");
        {
            TErrorBoxes errors;
            // Alt+P acts as Print: ModalResult becomes mrOk, but CloseQuery refuses "1..5" and
            // shows one box.
            UiDriver::Press("Alt+P");
            EXPECT_EQ(F.GetModalResult(), mrOk);
            EXPECT_FALSE(F.CloseQuery());
            messages = errors.Texts;
        }
        EXPECT_TRUE(Focused(F, "MarginEdit"));
        // ModalResult is cleared so that Esc closes the dialog as a cancel.
        F.SetModalResult(mrNone);
        UiDriver::Press("Esc");
    }));
    EXPECT_EQ(messages, std::vector<std::string>{SPrintMarginRefused});
    // PrintNow stays false and the margin stays at 1.
    EXPECT_FALSE(PrintNow);
    EXPECT_DOUBLE_EQ(Record->PrintIndent, 1);
}

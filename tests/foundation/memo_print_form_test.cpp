/*
 * Tests the memo print dialog: its name, caption, seven option check boxes, labelled fields, and a
 * button row in which the other buttons shift to fill the hidden Help button's slot. The modal
 * tests give UiDriver::TModalAnswer a callback that runs for each modal form shown. The callback
 * ticks boxes or clicks buttons and then closes the form with Enter or Esc. The tests then check
 * what ShowModal and GetPrintOptions return.
 */
#include "tests/support/ui/ui_driver.h"

#include "foundation/memo_print_form.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/label.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct PrintForm : testing::Test {
    std::unique_ptr<TMemoPrintForm> Form{NewObject<TMemoPrintForm>(Application)};

    // These helpers look up a named child control of the form as the given control type.
    TCheckBox* Check(const char* Name) const { return UiDriver::Find<TCheckBox>(Form.get(), Name); }
    TButton* Button(const char* Name) const { return UiDriver::Find<TButton>(Form.get(), Name); }
};

TEST_F(PrintForm, TheDialogCarriesItsControlsAndHelpMakesWay)
{
    EXPECT_EQ(Form->GetName(), "MemoPrintForm");
    EXPECT_EQ(Form->GetCaption(), "Print");
    const struct {
        const char* Name;
        const char* Caption;
    } boxes[] = {
        {"PrintSelCheck", "&Print selected block"}, {"HeaderCheck", "Header/page &number"},
        {"LineNumbersCheck", "&Line numbers"},      {"SyntaxPrintCheck", "&Syntax print"},
        {"UseColorCheck", "Use &color"},            {"WrapLinesCheck", "&Wrap lines"},
        {"ShowPrintProgress", "Show &print progress"},
    };
    for (const auto& box : boxes) {
        ASSERT_NE(Check(box.Name), nullptr) << box.Name;
        EXPECT_EQ(Check(box.Name)->GetCaption(), box.Caption);
    }
    EXPECT_EQ(UiDriver::Find<TLabel>(Form.get(), "lblLeftMargin")->GetCaption(), "Left &margin:");
    ASSERT_NE(UiDriver::FindByName(Form.get(), "LeftMarginEdit"), nullptr);
    ASSERT_NE(UiDriver::FindByName(Form.get(), "lblFileName"), nullptr);
    EXPECT_FALSE(Button("HelpBut")->GetVisible());
    // The buttons sit 82 pixels apart (146, 228, 310), each one slot to the left of its place with
    // Help shown.
    EXPECT_EQ(Button("SetupBut")->GetLeft(), 146) << "Setup takes OK's place";
    EXPECT_EQ(Button("OkBut")->GetLeft(), 228) << "OK takes Cancel's";
    EXPECT_EQ(Button("CancelBut")->GetLeft(), 310) << "Cancel takes Help's";
    EXPECT_EQ(Button("OkBut")->GetCaption(), "OK");
    EXPECT_EQ(Button("SetupBut")->GetCaption(), "Se&tup...");
}

TEST_F(PrintForm, ShowingTicksTheOptionsAndOkRebuildsThemFromAllSevenBoxes)
{
    // poPrintSel is among these options, yet its box shows unticked when the dialog opens.
    Form->SetPrintOptions(TDCPrintOptions{poInColor, poShowProgress, poPrintSel});
    std::string seen;
    UiDriver::TModalAnswer answer([&](TCustomForm&) {
        for (const char* name : {"PrintSelCheck", "HeaderCheck", "UseColorCheck", "ShowPrintProgress"})
            seen += std::string(name) + (Check(name)->GetChecked() ? "+ " : "- ");
        // Header, PrintSel and WrapLines go from unticked to ticked and UseColor goes from ticked
        // to unticked. As a result poInColor drops out and the other three join poShowProgress.
        UiDriver::Click(Check("HeaderCheck"));
        UiDriver::Click(Check("UseColorCheck"));
        UiDriver::Click(Check("PrintSelCheck"));
        UiDriver::Click(Check("WrapLinesCheck"));
        UiDriver::Press("Enter");
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(seen, "PrintSelCheck- HeaderCheck- UseColorCheck+ ShowPrintProgress+ ")
        << "the selection box is not ticked from the options";
    EXPECT_EQ(Form->GetPrintOptions(), (TDCPrintOptions{poShowProgress, poPrintHeader, poPrintSel, poWrapLines}));
}

TEST_F(PrintForm, CancelKeepsTheOptions)
{
    const TDCPrintOptions before{poLineNumbers, poPrintSyntax};
    Form->SetPrintOptions(before);
    UiDriver::TModalAnswer answer([&](TCustomForm&) {
        // A box is changed before Esc to show that Cancel discards the change.
        UiDriver::Click(Check("HeaderCheck"));
        UiDriver::Press("Esc");
    });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(Form->GetPrintOptions(), before);
}

TEST_F(PrintForm, SetupOpensThePrinterSetupDialog)
{
    std::vector<std::string> opened;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        opened.push_back(f.GetName());
        // The callback runs for the print dialog and runs again, nested, for the setup dialog
        // opened by the Setup click. The setup dialog is closed with Esc first, then the print
        // dialog.
        if (&f == Form.get()) {
            UiDriver::Click(Button("SetupBut"));
            UiDriver::Press("Esc");
        } else {
            UiDriver::Press("Esc");
        }
    });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(opened, (std::vector<std::string>{"MemoPrintForm", "PrinterSetupDialog"}));
}

} // namespace

/*
 * Tests the print progress form: its fixed size, font and texts, three word-wrapped labels stacked
 * in a panel without a bevel, a progress bar from 0 to 100 and a Cancel button. ArrangeControls
 * must size the panel to its labels and place the bar, the button and the form's bottom edge each
 * two pixels below the one above. The Cancel tests show the form without a modal loop and read its
 * modal result, as a printing loop polls it.
 */
#include "tests/support/ui/ui_driver.h"

#include "foundation/memo_print_progress.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/label.h"
#include "platform/classes/panel.h"
#include "platform/classes/progress_bar.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct PrintProgress : testing::Test {
    std::unique_ptr<TMemoPrintProgress> Form{NewObject<TMemoPrintProgress>(Application)};
};

TEST_F(PrintProgress, TheFormCarriesItsControlsAndTheResourceTexts)
{
    EXPECT_EQ(Form->GetName(), "MemoPrintProgress");
    EXPECT_EQ(Form->GetCaption(), "Printing Status");
    EXPECT_EQ(Form->GetClientWidth(), 353);
    EXPECT_EQ(Form->GetClientHeight(), 129);
    EXPECT_EQ(Form->GetBorderStyle(), bsDialog);
    EXPECT_EQ(Form->GetPosition(), poScreenCenter);
    EXPECT_EQ(Form->GetFont()->GetName(), "MS Sans Serif");
    EXPECT_EQ(Form->GetFont()->GetSize(), 8);
    // All the getters are checked before any of their results is dereferenced below.
    ASSERT_TRUE(Form->GetPnlInfo() && Form->GetLblPrinter() && Form->GetLblFileName() && Form->GetLblProgress() &&
                Form->GetProgressBar() && Form->GetBtnCancel());
    EXPECT_EQ(Form->GetLblPrinter()->GetCaption(), "Searching printers ...");
    EXPECT_EQ(Form->GetLblProgress()->GetCaption(), "Printing pages:    calculation ...");
    EXPECT_EQ(Form->GetBtnCancel()->GetCaption(), "Cancel");
    EXPECT_EQ(Form->GetPnlInfo()->GetBoundsRect(), (TRect{8, 8, 345, 72}));
    EXPECT_EQ(Form->GetPnlInfo()->GetBevelOuter(), bvNone);
    for (TLabel* label : {Form->GetLblPrinter(), Form->GetLblFileName(), Form->GetLblProgress()}) {
        EXPECT_EQ(label->GetParent(), Form->GetPnlInfo());
        EXPECT_EQ(label->GetAlign(), alTop);
        EXPECT_TRUE(label->GetWordWrap());
    }
    EXPECT_LT(Form->GetLblPrinter()->GetTop(), Form->GetLblFileName()->GetTop()) << "stacked in their order";
    EXPECT_LT(Form->GetLblFileName()->GetTop(), Form->GetLblProgress()->GetTop());
    TProgressBar* bar = Form->GetProgressBar();
    EXPECT_EQ(bar->GetBoundsRect(), (TRect{8, 72, 345, 89}));
    EXPECT_EQ(bar->GetMin(), 0);
    EXPECT_EQ(bar->GetMax(), 100);
    EXPECT_EQ(bar->GetStep(), 1);
    EXPECT_EQ(Form->GetBtnCancel()->GetBoundsRect(), (TRect{136, 96, 217, 121}));
    // The Esc case of the last test depends on the button being the form's cancel button.
    EXPECT_TRUE(Form->GetBtnCancel()->GetCancel());
}

TEST_F(PrintProgress, ArrangingFollowsTheLabelsDownWithTwoPixelGaps)
{
    std::string longTitle;
    // Forty copies of "chapter " make a 320-character title, far wider than the 337-pixel panel
    // (345 - 8).
    for (int i = 0; i < 40; ++i)
        longTitle += "chapter ";
    Form->GetLblFileName()->SetCaption(longTitle); // wraps to several lines
    Form->GetLblProgress()->SetCaption("Printing page 1 from 12");
    Form->Show();
    UiDriver::Pump();
    Form->ArrangeControls();
    TLabel* progress = Form->GetLblProgress();
    TPanel* panel = Form->GetPnlInfo();
    EXPECT_GT(Form->GetLblFileName()->GetHeight(), Form->GetLblPrinter()->GetHeight()) << "the title wrapped";
    EXPECT_EQ(panel->GetHeight(), progress->GetTop() + progress->GetHeight());
    // 64 is the panel's starting height, 72 - 8 from its bounds above.
    EXPECT_GT(panel->GetHeight(), 64) << "the panel grew with the title";
    // The layout chains down the form: panel bottom + 2 gives the bar's top, bar bottom + 2 gives
    // the button's top, and button bottom + 2 gives the client height.
    EXPECT_EQ(Form->GetProgressBar()->GetTop(), panel->GetTop() + panel->GetHeight() + 2);
    TButton* cancel = Form->GetBtnCancel();
    EXPECT_EQ(cancel->GetTop(), Form->GetProgressBar()->GetTop() + Form->GetProgressBar()->GetHeight() + 2);
    EXPECT_EQ(Form->GetClientHeight(), cancel->GetTop() + cancel->GetHeight() + 2);
}

TEST_F(PrintProgress, CancelAndEscapeSetTheResultThePrinterPolls)
{
    for (const char* way : {"click", "Esc"}) {
        // The result is reset so the second pass cannot succeed on the mrCancel left by the first.
        Form->SetModalResult(mrNone);
        Form->Show();
        UiDriver::Pump();
        if (std::string(way) == "click")
            UiDriver::Click(Form->GetBtnCancel());
        else
            UiDriver::Press("Esc");
        // The queued click or key for the form is handled before its result is read.
        Application->ProcessMessagesWithin(Form->GetHandle());
        EXPECT_EQ(Form->GetModalResult(), mrCancel) << way;
    }
}

} // namespace

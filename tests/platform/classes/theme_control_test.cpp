/*
 * Checks ThemeControl and a few themed controls. ThemeControl walks the form's controls and
 * recolours grey-text labels and the themed check box. It also sets the check box height and gives
 * the engine to themed controls, including those inside a group box. Other cases read the engine's
 * published properties through type info, and pin down progress-bar stepping and clamping and
 * label auto-sizing.
 */
#include "platform/classes/label.h"
#include "platform/classes/progress_bar.h"
#include "platform/classes/theme_control.h"
#include "platform/classes/themed_controls.h"
#include "platform/classes/typinfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ThemeControl, GreyLabelsAndThemedCheckBoxesAreRethemedAndEnginesSet)
{
    TForm form(nullptr);
    auto* engine = new TTeThemeEngine(&form);
    auto* grey = new TLabel(&form);
    grey->SetParent(&form);
    grey->GetFont()->SetColor(clGrayText);
    auto* plain = new TLabel(&form);
    plain->SetParent(&form);
    plain->GetFont()->SetColor(clBtnText);
    auto* check = new TTeThemeCheckBox(&form);
    check->SetParent(&form);
    check->GetFont()->SetColor(clGrayText);
    auto* group = new TTeGroupBox(&form);
    group->SetParent(&form);
    // Reaching this button requires ThemeControl to descend into the group box rather than visit
    // only the form's direct children.
    auto* inner = new TTeButton(group); // owned and parented by the group
    inner->SetParent(group);

    ThemeControl(&form, engine);
    EXPECT_EQ(grey->GetFont()->GetColor(), cl3DDkShadow);
    EXPECT_EQ(grey->GetFont()->GetName(), "Arial");
    EXPECT_EQ(plain->GetFont()->GetColor(), clBtnText) << "only grey-text labels change";
    EXPECT_EQ(check->GetHeight(), 19);
    EXPECT_EQ(check->GetFont()->GetColor(), cl3DDkShadow);
    EXPECT_EQ(check->GetThemeEngine(), engine);
    EXPECT_EQ(group->GetThemeEngine(), engine);
    EXPECT_EQ(inner->GetThemeEngine(), engine);
    // The engine is deleted before the form that owns it, and the controls that held it then
    // report nullptr.
    delete engine;
    EXPECT_EQ(inner->GetThemeEngine(), nullptr);
}

TEST(ThemeEngine, PublishesWhatTheDialogsSetAndOwnsItsTheme)
{
    TTeThemeEngine engine(nullptr);
    EXPECT_EQ(GetStrProp(&engine, GetPropInfo(&engine, "Version")), "2.7.9");
    EXPECT_EQ(GetStrProp(&engine, GetPropInfo(&engine, "ThemeClass")), "XP ThemeAPI");
    engine.SetTheme(new TTeThemeXP(nullptr));
    engine.SetTheme(new TTeThemeLuna(nullptr)); // the first is freed
    EXPECT_TRUE(engine.GetTheme()->Is<TTeThemeLuna>());
    TTeThemeForm themeForm(nullptr);
    EXPECT_EQ(GetEnumName(GetPropInfo(&themeForm, "BorderStyle")->PropType, themeForm.BorderStyle), "kbsStandard");
    EXPECT_EQ(TTeThemeForm::ClientGrowth, 0);
    EXPECT_TRUE(IsWindowsXPOrLater());
    EXPECT_TRUE(TKsCustomTabSheet::StaticClass()->InheritsFrom(TTabSheet::StaticClass()));
}

TEST(ProgressBar, PositionStaysInRangeAndStepItStartsOver)
{
    TProgressBar bar(nullptr);
    bar.SetMax(8);
    bar.SetStep(3);
    // With Max 8 and Step 3, StepIt gives 3, then 6. The next step, 9, passes Max, so the position
    // starts over at 0, then goes to 3.
    const int expected[] = {3, 6, 0, 3};
    for (int e : expected) {
        bar.StepIt();
        EXPECT_EQ(bar.GetPosition(), e);
    }
    // StepBy clamps at Max instead of starting over, and SetPosition clamps at the bottom, so -5
    // becomes 0.
    bar.StepBy(100);
    EXPECT_EQ(bar.GetPosition(), 8);
    bar.SetPosition(-5);
    EXPECT_EQ(bar.GetPosition(), 0);
    bar.SetPosition(6);
    // Lowering Max below the position pulls the position down to the new Max.
    bar.SetMax(4);
    EXPECT_EQ(bar.GetPosition(), 4);
}

TEST(Label, AutoSizeFitsTheCaptionAndWordWrapKeepsTheWidth)
{
    TLabel label(nullptr);
    // A single '&' is dropped from the label text, and '&&' shows as one ampersand.
    label.SetCaption("&Enter new line number:");
    const int oneLine = label.GetHeight();
    EXPECT_GT(label.GetWidth(), 50);
    EXPECT_EQ(label.GetLabelText(), "Enter new line number:");
    label.SetCaption("Fish && Chips");
    EXPECT_EQ(label.GetLabelText(), "Fish & Chips");
    label.SetWordWrap(true);
    label.SetWidth(30);
    label.AdjustBounds();
    EXPECT_EQ(label.GetWidth(), 30);
    EXPECT_GT(label.GetHeight(), oneLine) << "wrapped onto more lines";
}

} // namespace

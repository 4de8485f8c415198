// The focus mark of push buttons, check boxes and radio buttons, the
// skinning pack's among them, read back from pictures left in the build
// folder: hidden while the focus only came from the program, shown once
// keys move it, and gone from a control the focus left.
#include "tests/support/focus_mark_scan.h"
#include "tests/support/png_pixels.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

struct TMarkedControlRow {
    const char* Name;
    std::function<TWinControl*(TForm*)> Make;
    bool PushButton;
};

template <class T>
TWinControl* MakeMarked(TForm* Form)
{
    auto* c = new T(Form);
    c->SetParent(Form);
    c->SetBounds(20, 50, 120, 25);
    c->SetCaption("&Marked");
    if constexpr (std::is_base_of_v<TRadioButton, T>)
        c->SetChecked(true); // the checked radio button is the tab stop
    return c;
}

class ButtonControlFocus : public testing::Test {
protected:
    std::unique_ptr<TForm> Form;
    TEdit* Start = nullptr;

    // A fresh form, whose window has shown no focus mark yet, with an edit
    // first in tab order.
    void Prepare()
    {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(40, 40, 240, 140);
        Form->SetColor(clBtnFace);
        Start = new TEdit(Form.get());
        Start->SetParent(Form.get());
        Start->SetBounds(20, 10, 120, 21);
    }

    // The mark on Control in the form as shown now, if any: none when the
    // picture holds no dot at all.
    std::optional<std::optional<TRect>> MarkOn(TWinControl* Control, const std::string& Row, const char* Step)
    {
        UiDriver::Pump();
        const std::string path = BuildFolderPicture(
            std::string("ButtonControlFocus_") + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            Row + "_" + Step + ".png");
        std::string error;
        EXPECT_TRUE(SaveWindowPng(Form->GetHandle(), path, error)) << error;
        Shown = ReadPngPixels(path, error);
        EXPECT_GT(Shown.Width, 0) << error;
        TRect window, control;
        GetWindowRect(Form->GetHandle(), window);
        GetWindowRect(Control->GetHandle(), control);
        Bounds = TRect{control.Left - window.Left, control.Top - window.Top, control.Right - window.Left,
                       control.Bottom - window.Top};
        const TFocusMarkScan scan(Shown, Bounds, PixelOf(GetSysColor(COLOR_BTNFACE)));
        if (scan.Empty())
            return std::nullopt;
        return scan.Frame();
    }

    PngPixels Shown;
    TRect Bounds;
};

} // namespace

TEST_F(ButtonControlFocus, EveryKindShowsTheMarkOnlyOnceKeysMovedTheFocusAndOnlyWhileFocused)
{
    const TMarkedControlRow rows[] = {
        {"button", MakeMarked<TButton>, true},
        {"themed_button", MakeMarked<TTeButton>, true},
        {"check_box", MakeMarked<TCheckBox>, false},
        {"themed_check_box", MakeMarked<TTeThemeCheckBox>, false},
        {"radio_button", MakeMarked<TRadioButton>, false},
        {"themed_radio_button", MakeMarked<TTeRadioButton>, false},
    };
    for (const TMarkedControlRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Prepare();
        TWinControl* control = row.Make(Form.get());
        Form->Show();
        control->SetFocus();
        ASSERT_TRUE(control->Focused());
        EXPECT_FALSE(MarkOn(control, row.Name, "by_program")) << "no key was used";

        UiDriver::Press("Shift+Tab Tab");
        ASSERT_TRUE(control->Focused());
        const auto shown = MarkOn(control, row.Name, "by_tab");
        ASSERT_TRUE(shown && *shown) << "a dotted rectangle";
        const TRect mark = **shown;
        if (row.PushButton) {
            EXPECT_EQ(mark, (TRect{Bounds.Left + 4, Bounds.Top + 4, Bounds.Right - 4, Bounds.Bottom - 4}));
        } else {
            EXPECT_GE(mark.Left, Bounds.Left + 13) << "around the caption, not the box";
            const TRect caption{Bounds.Left + 14, Bounds.Top, Bounds.Right, Bounds.Bottom};
            const std::vector<TPoint> ink = InkBesideFocusMark(Shown, caption, PixelOf(GetSysColor(COLOR_BTNFACE)));
            EXPECT_GT(ink.size(), 10u);
            for (const TPoint& p : ink)
                EXPECT_TRUE(InsideFocusMark(mark, p)) << p.X - Bounds.Left << "," << p.Y - Bounds.Top;
        }

        UiDriver::Press("Tab");
        ASSERT_TRUE(Start->Focused());
        EXPECT_FALSE(MarkOn(control, row.Name, "left")) << "painted afresh when the focus left";
    }
}

// Alt, the key of every mnemonic, shows the mark too; so does a key in
// any control of the window, as the window's state is one for all of them.
TEST_F(ButtonControlFocus, AltOrAnArrowInAnotherControlShowsTheMark)
{
    for (const char* key : {"Alt", "Left"}) {
        SCOPED_TRACE(key);
        Prepare();
        TWinControl* control = MakeMarked<TCheckBox>(Form.get());
        Form->Show();
        Start->SetFocus();
        UiDriver::Press(key);
        control->SetFocus();
        const auto shown = MarkOn(control, key, "pressed");
        EXPECT_TRUE(shown && *shown);
    }
}

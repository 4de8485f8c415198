// The find dialog's focus as the user sees it, read back from pictures left
// in the build folder: the dotted mark around the focused check box's or
// radio button's caption and inside the focused push button's face, no mark
// on the others, and the thick default frame on the button Enter would press.
#include "search_fixture.h"

#include "tests/support/focus_mark_scan.h"
#include "tests/support/png_pixels.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/radio_button.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "textsource/search_dialog_forms.h"
#include "textsource/search_dialog_startup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::uint32_t ShownFocusColor(TColor Color)
{
    return PixelOf(static_cast<COLORREF>(ColorToRGB(Color)));
}

struct TFocusRow {
    const char* Name;    // of the picture
    const char* Target;  // the control that gets the focus
    bool ByKeyboard;     // by Tab, or else by a click on a fresh dialog
    const char* Via;     // a control Tab reaches first, or null
};

// The controls whose marks and frames the pictures are checked for.
constexpr const char* FocusCheckedBoxes[] = {"CaseSens", "WholeWord", "RegExpr", "dirForward", "dirBackward"};
constexpr const char* FocusCheckedButtons[] = {"OKBut", "CancelBut"};

class SearchDialogFocus : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        InstallSearchDialogs();
    }
    void TearDown() override { UninstallSearchDialogs(); }

    // The dialog with the focus moved onto the row's control, as shown.
    void Picture(const TFocusRow& Row)
    {
        UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
            const auto tabTo = [&](const char* Name) {
                auto* control = UiDriver::Find<TWinControl>(&Form, Name);
                ASSERT_NE(control, nullptr);
                for (int presses = 0; presses < 30 && !control->Focused(); ++presses)
                    UiDriver::Press("Tab");
                ASSERT_TRUE(control->Focused()) << Name;
            };
            if (Row.Via)
                tabTo(Row.Via);
            if (Row.ByKeyboard)
                tabTo(Row.Target);
            else
                UiDriver::Click(UiDriver::Find<TWinControl>(&Form, Row.Target));
            ASSERT_TRUE(UiDriver::Find<TWinControl>(&Form, Row.Target)->Focused());
            UiDriver::Pump();
            TRect window;
            GetWindowRect(Form.GetHandle(), window);
            const auto place = [&](const char* Name) {
                TRect r;
                GetWindowRect(UiDriver::Find<TWinControl>(&Form, Name)->GetHandle(), r);
                return TRect{r.Left - window.Left, r.Top - window.Top, r.Right - window.Left, r.Bottom - window.Top};
            };
            for (const char* name : FocusCheckedBoxes)
                Bounds.push_back({name, place(name)});
            for (const char* name : FocusCheckedButtons)
                Bounds.push_back({name, place(name)});
            const std::string path = BuildFolderPicture(
                std::string("SearchDialogFocus_") + testing::UnitTest::GetInstance()->current_test_info()->name() +
                "_" + Row.Name + ".png");
            std::string error;
            ASSERT_TRUE(SaveWindowPng(Form.GetHandle(), path, error)) << error;
            Shown = ReadPngPixels(path, error);
            ASSERT_GT(Shown.Width, 0) << error;
            UiDriver::Press("Esc");
        });
        const std::unique_ptr<TSrchDialog> dialog(NewObject<TSrchDialog>(Application.Get()));
        dialog->ShowModal();
        ASSERT_EQ(answer.Calls(), 1);
    }

    TRect BoundsOf(const std::string& Name) const
    {
        for (const auto& [name, r] : Bounds)
            if (name == Name)
                return r;
        ADD_FAILURE() << "no bounds of " << Name;
        return {};
    }

    PngPixels Shown;
    std::vector<std::pair<std::string, TRect>> Bounds;
};

} // namespace

TEST_F(SearchDialogFocus, TheFocusedControlAloneShowsTheMarkAndEnterFindsItsButtonFramed)
{
    const TFocusRow rows[] = {
        {"case_by_tab", "CaseSens", true, nullptr},
        {"forward_by_tab", "dirForward", true, nullptr},
        {"ok_by_tab", "OKBut", true, nullptr},
        {"cancel_by_tab", "CancelBut", true, nullptr},
        {"case_after_cancel", "CaseSens", true, "CancelBut"},
        {"case_by_click", "CaseSens", false, nullptr},
    };
    const std::uint32_t black = ShownFocusColor(clWindowFrame);
    const std::uint32_t lit = ShownFocusColor(clBtnHighlight);
    const std::uint32_t face = ShownFocusColor(clBtnFace);
    for (const TFocusRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Bounds.clear();
        Picture(row);
        ASSERT_FALSE(Bounds.empty());
        const auto marked = [&](const std::string& Name) { return row.ByKeyboard && Name == row.Target; };
        for (const char* name : FocusCheckedBoxes) {
            SCOPED_TRACE(name);
            const TRect c = BoundsOf(name);
            const TFocusMarkScan scan(Shown, c, face);
            if (!marked(name)) {
                EXPECT_TRUE(scan.Empty()) << "a mark on a control without the focus";
                continue;
            }
            const std::optional<TRect> mark = scan.Frame();
            if (!mark) {
                ADD_FAILURE() << "no dotted rectangle";
                continue;
            }
            // Around the caption: right of the 13-pixel box, inside the
            // control, holding every pixel of the caption's text.
            EXPECT_GE(mark->Left, c.Left + 13);
            EXPECT_GE(mark->Top, c.Top);
            EXPECT_LE(mark->Right, c.Right);
            EXPECT_LE(mark->Bottom, c.Bottom);
            const TRect caption{c.Left + 14, c.Top, c.Right, c.Bottom};
            const std::vector<TPoint> ink = InkBesideFocusMark(Shown, caption, face);
            EXPECT_GT(ink.size(), 20u) << "the caption is drawn";
            for (const TPoint& p : ink)
                EXPECT_TRUE(InsideFocusMark(*mark, p)) << "caption pixel outside the mark at " << p.X - c.Left << ","
                                                       << p.Y - c.Top;
        }
        // Enter presses the focused button, or the default one while the
        // focus is on a control that is no button.
        const bool onButton = std::string(row.Target).ends_with("But");
        for (const char* name : FocusCheckedButtons) {
            SCOPED_TRACE(name);
            const TRect b = BoundsOf(name);
            const bool framed = onButton ? name == std::string(row.Target) : name == std::string("OKBut");
            const TPoint edge[] = {{b.Left, b.Top}, {b.Left + b.Width() / 2, b.Top}, {b.Left, b.Top + b.Height() / 2}};
            for (const auto& [x, y] : edge)
                EXPECT_EQ(Shown.At(x, y), framed ? black : lit) << "outer edge at " << x - b.Left << "," << y - b.Top;
            const TFocusMarkScan scan(Shown, b, face);
            if (!marked(name)) {
                EXPECT_TRUE(scan.Empty()) << "a mark on a button without the focus";
                continue;
            }
            const std::optional<TRect> mark = scan.Frame();
            if (!mark) {
                ADD_FAILURE() << "no dotted rectangle";
                continue;
            }
            EXPECT_EQ(*mark, (TRect{b.Left + 4, b.Top + 4, b.Right - 4, b.Bottom - 4}))
                << "inside the face, within the frame and the raised edge";
        }
    }
}

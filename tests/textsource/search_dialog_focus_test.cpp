// The find dialog's focus as the user sees it, read back from pictures left
// in the build folder: the dotted mark around the focused check box's or
// radio button's caption and inside the focused push button's face, no mark
// on the others, and the thick default frame on the button Enter would press.
#include "search_fixture.h"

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

// The focus mark inverts every other pixel of a one-pixel frame. A dot is
// an inverted face pixel in a line of at least MinDotRun pixels that
// alternate between the face and its inverse; text never draws such a line.
class TFocusMarkScan {
public:
    TFocusMarkScan(const PngPixels& Picture, TRect Area)
        : picture(Picture), area(Area), face(ShownFocusColor(clBtnFace)), inverse(face ^ 0xFFFFFFu)
    {
        for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x)
                if (At(x, y) == inverse && (RunThrough(x, y, 1, 0) >= MinDotRun || RunThrough(x, y, 0, 1) >= MinDotRun))
                    dots.push_back(TPoint{x, y});
    }

    bool Empty() const { return dots.empty(); }

    // The rectangle the dots outline (right and bottom exclusive), when
    // every dot lies on its edge and each edge alternates from corner to
    // corner; none otherwise.
    std::optional<TRect> Frame() const
    {
        if (dots.empty())
            return std::nullopt;
        TRect r{dots[0].X, dots[0].Y, dots[0].X, dots[0].Y};
        for (const TPoint& p : dots) {
            r.Left = std::min(r.Left, p.X);
            r.Top = std::min(r.Top, p.Y);
            r.Right = std::max(r.Right, p.X);
            r.Bottom = std::max(r.Bottom, p.Y);
        }
        for (const TPoint& p : dots)
            if (p.X != r.Left && p.X != r.Right && p.Y != r.Top && p.Y != r.Bottom)
                return std::nullopt;
        const bool dotted = Alternates(r.Left, r.Top, 1, 0, r.Right - r.Left) &&
                            Alternates(r.Left, r.Bottom, 1, 0, r.Right - r.Left) &&
                            Alternates(r.Left, r.Top, 0, 1, r.Bottom - r.Top) &&
                            Alternates(r.Right, r.Top, 0, 1, r.Bottom - r.Top);
        if (!dotted)
            return std::nullopt;
        return TRect{r.Left, r.Top, r.Right + 1, r.Bottom + 1};
    }

private:
    static constexpr int MinDotRun = 7;

    std::uint32_t At(int X, int Y) const { return picture.At(X, Y); }
    bool FaceOrInverse(int X, int Y) const { return At(X, Y) == face || At(X, Y) == inverse; }

    // The length of the alternating line through (X, Y) along (Dx, Dy).
    int RunThrough(int X, int Y, int Dx, int Dy) const
    {
        int length = 1;
        for (const int sign : {1, -1})
            for (int x = X, y = Y; FaceOrInverse(x + sign * Dx, y + sign * Dy) &&
                                   At(x + sign * Dx, y + sign * Dy) != At(x, y);
                 x += sign * Dx, y += sign * Dy)
                ++length;
        return length;
    }

    bool Alternates(int X, int Y, int Dx, int Dy, int Steps) const
    {
        for (int i = 0; i <= Steps; ++i) {
            const int x = X + i * Dx, y = Y + i * Dy;
            if (!FaceOrInverse(x, y) || (i > 0 && At(x, y) == At(x - Dx, y - Dy)))
                return false;
        }
        return true;
    }

    const PngPixels& picture;
    TRect area;
    std::uint32_t face;
    std::uint32_t inverse;
    std::vector<TPoint> dots;
};

struct TFocusRow {
    const char* Name;    // of the picture
    const char* Target;  // the control that gets the focus
    bool ByKeyboard;     // by Tab, or else by a click on a fresh dialog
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
            auto* target = UiDriver::Find<TWinControl>(&Form, Row.Target);
            ASSERT_NE(target, nullptr);
            if (Row.ByKeyboard)
                for (int presses = 0; presses < 30 && !target->Focused(); ++presses)
                    UiDriver::Press("Tab");
            else
                UiDriver::Click(target);
            ASSERT_TRUE(target->Focused());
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
        {"case_by_tab", "CaseSens", true},
        {"forward_by_tab", "dirForward", true},
        {"ok_by_tab", "OKBut", true},
        {"cancel_by_tab", "CancelBut", true},
        {"case_by_click", "CaseSens", false},
    };
    const std::uint32_t black = ShownFocusColor(clWindowFrame);
    const std::uint32_t lit = ShownFocusColor(clBtnHighlight);
    for (const TFocusRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Bounds.clear();
        Picture(row);
        ASSERT_FALSE(Bounds.empty());
        const auto marked = [&](const std::string& Name) { return row.ByKeyboard && Name == row.Target; };
        for (const char* name : FocusCheckedBoxes) {
            SCOPED_TRACE(name);
            const TRect c = BoundsOf(name);
            const TFocusMarkScan scan(Shown, c);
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
            const std::uint32_t face = ShownFocusColor(clBtnFace);
            int ink = 0;
            for (int y = c.Top; y < c.Bottom; ++y)
                for (int x = c.Left + 14; x < c.Right; ++x)
                    if (Shown.At(x, y) != face && Shown.At(x, y) != (face ^ 0xFFFFFFu)) {
                        ++ink;
                        EXPECT_TRUE(x > mark->Left && x < mark->Right - 1 && y > mark->Top && y < mark->Bottom - 1)
                            << "caption pixel outside the mark at " << x - c.Left << "," << y - c.Top;
                    }
            EXPECT_GT(ink, 20) << "the caption is drawn";
        }
        // Enter presses the focused button, or the default one while the
        // focus is on a control that is no button.
        const bool onButton = std::string(row.Target).ends_with("But");
        for (const char* name : FocusCheckedButtons) {
            SCOPED_TRACE(name);
            const TRect b = BoundsOf(name);
            const bool framed = onButton ? name == std::string(row.Target) : name == std::string("OKBut");
            for (const auto& [x, y] : {std::pair{b.Left, b.Top}, {b.Left + b.Width() / 2, b.Top}, {b.Left, b.Top + b.Height() / 2}})
                EXPECT_EQ(Shown.At(x, y), framed ? black : lit) << "outer edge at " << x - b.Left << "," << y - b.Top;
            const TFocusMarkScan scan(Shown, b);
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

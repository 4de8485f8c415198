// The single-line edit's selection as a user makes it: keys with Shift, a
// drag, a double click, the focus from the keyboard; what typing, pasting and
// the selection messages do with it; and the caret and the highlight it shows.
#include "tests/support/png_pixels.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/button.h"
#include "platform/classes/clipboard.h"
#include "platform/classes/color.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/text_measure.h"
#include "platform/system/caret.h"
#include "platform/system/messages.h"
#include "platform/system/window_dc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The button is added before the edit, and the tests rely on Tab from it reaching the edit and
// Shift+Tab going back to it.
struct EditSelection : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TButton* Before = new TButton(Form.get());
    TEdit* Edit = new TEdit(Form.get());

    void SetUp() override
    {
        Form->SetBounds(0, 0, 300, 120);
        Before->SetParent(Form.get());
        Before->SetBounds(8, 8, 75, 25);
        Edit->SetParent(Form.get());
        Edit->SetBounds(8, 40, 200, 21);
        Form->Show();
        UiDriver::Pump();
    }

    // The client x of the boundary before character Index.
    int XOf(int Index)
    {
        const std::string before = Edit->GetText().substr(0, static_cast<std::size_t>(Index));
        // The text starts 4 pixels in from the client's left edge, so XOf(0) is 4, where Home puts
        // the caret; each further boundary adds the measured width of the text before it.
        return 4 + MeasureText(Edit->GetFont(), before, 0, false).cx;
    }
    // A point on the given boundary at half the client height, for mouse clicks and drags.
    TPoint At(int Index) { return TPoint{XOf(Index), Edit->GetClientHeight() / 2}; }
    // The edit focused by a click, text set, caret at Caret.
    void Start(const std::string& Text, int Caret)
    {
        // The click gives the edit the focus first, so the text and caret set afterwards are not
        // changed by the focus arriving.
        UiDriver::Click(Edit);
        Edit->SetText(Text);
        Edit->SetSelStart(Caret);
        ASSERT_TRUE(Edit->Focused());
    }
};

TEST_F(EditSelection, KeysWithShiftSelectAndTypingReplacesTheSelection)
{
    // Every row starts from "hello world" with the caret at 3. For example, "End Ctrl+Shift+Left"
    // moves back a word from 11 to 6, selecting "world" as 6 with length 5, with the caret at the
    // moving end, 6. "End Shift+Left Shift+Left" then typing X replaces "ld" at 9..11, giving
    // "hello worX" with the caret at 10.
    const struct {
        const char* Keys;
        const char* Typed;
        const char* Text;
        int SelStart, SelLength, Caret;
    } rows[] = {
        {"Home Shift+End", "X", "X", 1, 0, 1},
        {"Home Shift+End", "", "hello world", 0, 11, 11},
        {"End Shift+Home", "", "hello world", 0, 11, 0},
        {"Home Shift+Right Shift+Right", "", "hello world", 0, 2, 2},
        {"Home Shift+Right Shift+Right Shift+Right Shift+Left", "", "hello world", 0, 2, 2},
        {"End Shift+Left Shift+Left", "X", "hello worX", 10, 0, 10},
        {"End Ctrl+Shift+Left", "", "hello world", 6, 5, 6},
        {"Home Ctrl+Shift+Right", "", "hello world", 0, 6, 6},
        {"Home Ctrl+Right", "", "hello world", 6, 0, 6},
        {"Home Shift+End Left", "", "hello world", 0, 0, 0},
        {"Home Shift+End Right", "", "hello world", 11, 0, 11},
        {"Home Shift+Right Shift+Right Backspace", "", "llo world", 0, 0, 0},
        {"End Shift+Left Shift+Left Delete", "", "hello wor", 9, 0, 9},
        {"Home Shift+End Ctrl+A", "", "hello world", 0, 11, 11},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Keys);
        Start("hello world", 3);
        UiDriver::Press(row.Keys);
        UiDriver::Type(row.Typed);
        EXPECT_EQ(Edit->GetText(), row.Text);
        EXPECT_EQ(Edit->GetSelStart(), row.SelStart);
        EXPECT_EQ(Edit->GetSelLength(), row.SelLength);
        EXPECT_EQ(Edit->GetCaretIndex(), row.Caret);
    }
}

TEST_F(EditSelection, TheMouseSelectsByDragDoubleClickAndShiftClick)
{
    Start("hello world", 0);
    // A drag from boundary 1 to 4 selects "ell", with the caret where the drag ended.
    UiDriver::Drag(Edit, At(1), At(4));
    EXPECT_EQ(Edit->GetSelText(), "ell");
    EXPECT_EQ(Edit->GetCaretIndex(), 4);
    // Dragging back past the anchor selects the other way.
    UiDriver::Drag(Edit, At(4), At(0));
    EXPECT_EQ(Edit->GetSelText(), "hell");
    EXPECT_EQ(Edit->GetCaretIndex(), 0);
    // XOf(8) falls inside "world", which runs from 6 to 11, so the double click selects the whole
    // word.
    UiDriver::DoubleClick(Edit, TPoint{XOf(8), Edit->GetClientHeight() / 2});
    EXPECT_EQ(Edit->GetSelText(), "world");
    UiDriver::Click(Edit, At(2));
    EXPECT_EQ(Edit->GetSelLength(), 0);
    EXPECT_EQ(Edit->GetSelStart(), 2);
    // With Shift held, the click at 5 extends from the caret at 2, selecting "llo".
    UiDriver::KeyDown(VK_SHIFT);
    UiDriver::Click(Edit, At(5));
    UiDriver::KeyUp(VK_SHIFT);
    EXPECT_EQ(Edit->GetSelText(), "llo");
    // Past the text's end: the caret goes to the end.
    UiDriver::Drag(Edit, At(0), TPoint{Edit->GetClientWidth() - 3, Edit->GetClientHeight() / 2});
    EXPECT_EQ(Edit->GetSelText(), "hello world");
}

// A value the user is offered is replaced by what they type when they come
// to it from the keyboard, and kept when they click into it.
TEST_F(EditSelection, TheKeyboardsFocusSelectsAllAndAClickPlacesTheCaret)
{
    Edit->SetText("PMOS");
    Before->SetFocus();
    // Arriving by Tab selects all 4 characters, so the typing replaces them.
    UiDriver::Press("Tab");
    ASSERT_TRUE(Edit->Focused());
    EXPECT_EQ(Edit->GetSelLength(), 4);
    UiDriver::Type("val");
    EXPECT_EQ(Edit->GetText(), "val");

    Edit->SetText("PMOS");
    UiDriver::Press("Shift+Tab");
    ASSERT_TRUE(Before->Focused());
    // A click instead puts the caret at 2 with nothing selected, so "x" is inserted, giving
    // "PMxOS".
    UiDriver::Click(Edit, At(2));
    EXPECT_EQ(Edit->GetSelLength(), 0);
    UiDriver::Type("x");
    EXPECT_EQ(Edit->GetText(), "PMxOS");
}

TEST_F(EditSelection, ADialogsFirstFocusSelectsItsPrefilledValue)
{
    TForm dialog(nullptr);
    auto* line = new TEdit(&dialog);
    line->SetName("LineEdit");
    line->SetParent(&dialog);
    line->SetText("12");
    auto* ok = new TButton(&dialog);
    ok->SetName("OK");
    ok->SetParent(&dialog);
    ok->SetTop(40);
    ok->SetModalResult(mrOk);
    // The callback runs once the dialog is modal. Because the first focus selected the prefilled
    // "12", typing gives "31" and not "1231", and clicking OK ends the dialog with its mrOk.
    UiDriver::TModalAnswer answer([](TCustomForm& Form) {
        UiDriver::Type("31");
        UiDriver::ClickNamed(Form, "OK");
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(line->GetText(), "31");
}

TEST_F(EditSelection, TheSelectionMessagesSetAndReadIt)
{
    Start("hello world", 0);
    const struct {
        NativeUInt From;
        NativeInt To;
        int SelStart, SelLength, Caret;
    } rows[] = {
        {1, 4, 1, 3, 4},
        {4, 1, 1, 3, 1},
        {0, -1, 0, 11, 11},
        {2, 99, 2, 9, 11},
        {static_cast<NativeUInt>(-1), 0, 11, 0, 11}, // drops the selection, the caret stays
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.From) + " " + std::to_string(row.To));
        Edit->Perform(EM_SETSEL, row.From, row.To);
        EXPECT_EQ(Edit->GetSelStart(), row.SelStart);
        EXPECT_EQ(Edit->GetSelLength(), row.SelLength);
        EXPECT_EQ(Edit->GetCaretIndex(), row.Caret);
        // Both outputs start at -5 so the test can tell that EM_GETSEL wrote them.
        int start = -5, end = -5;
        const NativeInt both =
            Edit->Perform(EM_GETSEL, reinterpret_cast<NativeUInt>(&start), reinterpret_cast<NativeInt>(&end));
        EXPECT_EQ(start, row.SelStart);
        EXPECT_EQ(end, row.SelStart + row.SelLength);
        // The return value packs the start into the low word and the end into the high word.
        EXPECT_EQ(both, MAKELPARAM(start, end));
    }
    Edit->SetSelStart(2);
    Edit->SetSelLength(3);
    EXPECT_EQ(Edit->GetSelText(), "llo");
    Edit->SelectAll();
    EXPECT_EQ(Edit->GetSelText(), "hello world");
    EXPECT_EQ(Edit->Perform(WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL, DLGC_HASSETSEL);
}

TEST_F(EditSelection, PastingReplacesTheSelectionWithTheFirstLine)
{
    Start("hello", 0);
    // The clipboard holds two lines, but only the first, "ELL", is pasted: it replaces "ell" at
    // 1..4, giving "hELLo" with the caret at 4.
    Clipboard().SetAsText("ELL\r\nsecond line");
    UiDriver::Press("Home Right Shift+Right Shift+Right Shift+Right Ctrl+V");
    EXPECT_EQ(Edit->GetText(), "hELLo");
    EXPECT_EQ(Edit->GetCaretIndex(), 4);
    // Ctrl+X removes the selected "h" and puts it on the clipboard.
    UiDriver::Press("Home Shift+Right Ctrl+X");
    EXPECT_EQ(Edit->GetText(), "ELLo");
    EXPECT_EQ(Clipboard().GetAsText(), "h");
    // Ctrl+C copies the whole "ELLo", and Shift+Insert pastes it at the end, doubling the text.
    UiDriver::Press("End Shift+Home Ctrl+C End Shift+Insert");
    EXPECT_EQ(Edit->GetText(), "ELLoELLo");
}

TEST_F(EditSelection, TheCaretShowsWhileFocusedAtItsCharacter)
{
    Start("hello world", 0);
    // End then two Lefts puts the caret at 9, so its x must be XOf(9).
    UiDriver::Press("End Left Left");
    TCaretState caret = GetCaretState();
    EXPECT_EQ(caret.Owner, Edit->GetHandle());
    EXPECT_TRUE(caret.Visible);
    EXPECT_EQ(caret.Position.X, XOf(9));
    EXPECT_GT(caret.Size.cy, 8);
    // The caret must span the line's vertical middle.
    EXPECT_LE(caret.Position.Y, Edit->GetClientHeight() / 2);
    EXPECT_GE(caret.Position.Y + caret.Size.cy, Edit->GetClientHeight() / 2);
    UiDriver::Press("Shift+Tab");
    ASSERT_FALSE(Edit->Focused());
    caret = GetCaretState();
    // Once the focus has gone, the edit must not own a caret any more.
    EXPECT_FALSE(caret.Exists && caret.Owner == Edit->GetHandle());
}

// A text longer than the field scrolls so that the caret stays in view.
TEST_F(EditSelection, TheCaretStaysInsideTheFieldAsTheTextGrows)
{
    Start("", 0);
    // 80 characters are wider than the field, so the view has to scroll for the caret to stay
    // visible, near the right edge but inside it.
    UiDriver::Type(std::string(80, 'w'));
    TCaretState caret = GetCaretState();
    EXPECT_GT(caret.Position.X, Edit->GetClientWidth() / 2);
    EXPECT_LT(caret.Position.X, Edit->GetClientWidth() - 2);
    UiDriver::Press("Home");
    caret = GetCaretState();
    // Home scrolls back, so the caret sits at the left text margin of 4.
    EXPECT_EQ(caret.Position.X, 4);
}

// The selection in the highlight colours, the text on it in the highlight
// text colour; written for a person to look at.
TEST_F(EditSelection, TheSelectionShowsInTheHighlightColours)
{
    Start("process", 0);
    // Selects boundaries 1 to 4, the letters "roc".
    UiDriver::Press("Home Right Shift+Right Shift+Right Shift+Right");
    UiDriver::Pump();
    std::string error;
    const std::string path = BuildFolderPicture("EditSelection_TheSelectionShowsInTheHighlightColours.png");
    ASSERT_TRUE(SaveWindowPng(Edit->GetHandle(), path, error)) << error;
    const PngPixels picture = ReadPngPixels(path, error);
    ASSERT_EQ(picture.Width, Edit->GetWidth()) << error;
    const std::uint32_t highlight = PixelOf(static_cast<COLORREF>(ColorToRGB(clHighlight)));
    const std::uint32_t white = PixelOf(static_cast<COLORREF>(ColorToRGB(clHighlightText)));
    // Pins the highlight colour so that the pixel counts below refer to a known value.
    ASSERT_EQ(highlight, 0x0A246Au);
    // The picture holds the window's frame: client x is picture x less the
    // client's offset.
    const TPoint client = Edit->ClientToScreen(TPoint{0, 0});
    const TPoint window = Form->ClientToScreen(TPoint{Edit->GetLeft(), Edit->GetTop()});
    // dx is the frame width between the saved picture's left edge and the client area.
    const int dx = client.X - window.X;
    int band = 0, light = 0, outside = 0;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x) {
            // x is a client coordinate, so the picture is read at x + dx.
            const std::uint32_t p = picture.At(x + dx, y);
            const bool inside = x >= XOf(1) && x < XOf(4);
            if (p == highlight)
                (inside ? band : outside) += 1;
            if (p == white && inside)
                ++light;
        }
    // More highlighted pixels than four per column of the selection's width, so the band is
    // expected to be more than a thin line.
    EXPECT_GT(band, (XOf(4) - XOf(1)) * 4);
    EXPECT_GT(light, 5) << "the selected letters in the highlight text colour";
    // No highlight may appear outside the selected letters.
    EXPECT_EQ(outside, 0);
    // Without the focus the selection is not shown.
    Before->SetFocus();
    UiDriver::Pump();
    const std::string unfocusedPath =
        BuildFolderPicture("EditSelection_TheSelectionShowsInTheHighlightColours_unfocused.png");
    ASSERT_TRUE(SaveWindowPng(Edit->GetHandle(), unfocusedPath, error)) << error;
    const PngPixels unfocused = ReadPngPixels(unfocusedPath, error);
    int shown = 0;
    for (std::uint32_t p : unfocused.Pixels)
        shown += p == highlight ? 1 : 0;
    // Without the focus, no pixel of the whole picture may be in the highlight colour.
    EXPECT_EQ(shown, 0);
}

} // namespace

namespace {

// A control that loads state when its window is made (a history list does)
// must not get its window from a selection set before it shows.
TEST(EditSelectionWithoutWindow, SettingTheSelectionMakesNoWindow)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    edit->SetText("hello");
    edit->SetSelStart(2);
    edit->SetSelLength(2);
    edit->SelectAll();
    edit->Perform(EM_SETSEL, 1, 3);
    EXPECT_EQ(edit->GetSelText(), "el");
    // The selection and GetSelText must work on the edit's own state without creating a window.
    EXPECT_FALSE(edit->HandleAllocated());
}

} // namespace

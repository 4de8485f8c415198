// A single-line edit on a real display (a private Xvfb, the pointer and keys
// from a second X client): a drag selects, the selection shows in the
// highlight colours and the caret blinks at its end, as the server shows them.
#include "tests/platform/system/x11/display_fixture.h"
#include "tests/support/png_pixels.h"

#include "platform/classes/color.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/text_measure.h"
#include "platform/system/caret.h"
#include "platform/system/clipboard.h"

#include <X11/keysym.h>

#include <string>
#include <vector>

namespace {

struct EditOnDisplay : FormOnDisplay {
    TEdit* Edit = nullptr;

    EditOnDisplay() : FormOnDisplay(60, 60, 240, 70) {}
    void SetUp() override
    {
        FormOnDisplay::SetUp();
        if (HasFatalFailure())
            return;
        Edit = new TEdit(Form.get());
        Edit->SetName("FindText");
        Edit->SetParent(Form.get());
        Edit->SetBounds(10, 10, 200, 21);
        Edit->SetText("process counter");
        ShowForm();
        ASSERT_NE(X, 0u);
        Edit->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return Peer->FocusedWindow() == X; }));
    }

    // The client x of the boundary before character Index.
    int XOf(int Index)
    {
        const std::string before = Edit->GetText().substr(0, static_cast<std::size_t>(Index));
        return 4 + MeasureText(Edit->GetFont(), before, 0, false).cx;
    }
    TPoint OnScreen(int Index) { return Edit->ClientToScreen(TPoint{XOf(Index), Edit->GetClientHeight() / 2}); }
    // A client point of the edit in the form window's pixels.
    TPoint InWindow(TPoint Client)
    {
        const TPoint s = Edit->ClientToScreen(Client);
        const TPoint f = Form->ClientToScreen(TPoint{0, 0});
        const TPoint frame = TPoint{f.X - Form->GetLeft(), f.Y - Form->GetTop()};
        return TPoint{s.X - f.X + frame.X, s.Y - f.Y + frame.Y};
    }
};

TEST_F(EditOnDisplay, AFindFieldShowsItsSelectionAndItsCaret)
{
    // A drag over "proc" from its first letter; Shift+Right three times
    // takes the selection on to the end of "process".
    const TPoint from = OnScreen(0), to = OnScreen(4);
    Peer->MoveTo(from.X, from.Y);
    Peer->Button(1, true);
    Peer->MoveTo((from.X + to.X) / 2, to.Y);
    Peer->MoveTo(to.X, to.Y);
    Peer->Button(1, false);
    ASSERT_TRUE(PumpUntil([&] { return Edit->GetSelText() == "proc"; })) << Edit->GetSelText();
    Peer->Key(XK_Shift_L, true);
    for (int i = 0; i < 3; ++i)
        Peer->Stroke(XK_Right);
    Peer->Key(XK_Shift_L, false);
    ASSERT_TRUE(PumpUntil([&] { return Edit->GetSelText() == "process"; })) << Edit->GetSelText();

    // The server's pixels with the caret in its on phase: the caret inverts
    // the blank after the selection into a dark column.
    const int width = Form->GetWidth(), height = Form->GetHeight();
    const TPoint caret = InWindow(TPoint{XOf(7), Edit->GetClientHeight() / 2});
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(PumpUntil([&] {
        pixels = Peer->Pixels(X, width, height);
        return pixels[static_cast<std::size_t>(caret.Y * width + caret.X)] == 0x000000u;
    })) << "the caret never showed";
    const HBITMAP bitmap = CreateBitmap(width, height, 1, 32, pixels.data());
    std::string error;
    // The build folder, three above this binary's.
    const std::string path = BuildFolderPicture("../../../EditOnDisplay_AFindFieldShowsItsSelectionAndItsCaret.png");
    ASSERT_TRUE(SavePng(bitmap, path, error)) << error;
    DeleteObject(bitmap);
    const PngPixels picture = ReadPngPixels(path, error);
    ASSERT_EQ(picture.Width, width) << error;

    const std::uint32_t highlight = PixelOf(static_cast<COLORREF>(ColorToRGB(clHighlight)));
    const std::uint32_t white = PixelOf(static_cast<COLORREF>(ColorToRGB(clHighlightText)));
    int band = 0, letters = 0, caretRows = 0;
    for (int y = 0; y < Edit->GetClientHeight(); ++y) {
        for (int x = XOf(0); x < XOf(7); ++x) {
            const TPoint p = InWindow(TPoint{x, y});
            band += picture.At(p.X, p.Y) == highlight ? 1 : 0;
            letters += picture.At(p.X, p.Y) == white ? 1 : 0;
        }
        const TPoint c = InWindow(TPoint{XOf(7), y});
        caretRows += picture.At(c.X, c.Y) == 0x000000u ? 1 : 0;
    }
    EXPECT_GT(band, (XOf(7) - XOf(0)) * 4) << "the selection's highlight";
    EXPECT_GT(letters, 10) << "the selected letters in the highlight text colour";
    EXPECT_GE(caretRows, FontLineHeight(Edit->GetFont()) - 1) << "the caret's column";
    // Beyond the selection the text stays on the window's colour.
    const TPoint after = InWindow(TPoint{XOf(10), Edit->GetClientHeight() / 2});
    EXPECT_NE(picture.At(after.X, after.Y), highlight);
}

// Ctrl+V typed on the display pastes what another program holds; what the
// code page lacks leaves a '?' for each character.
TEST_F(EditOnDisplay, CtrlVPastesAnotherProgramsTextWithAStandInForWhatTheCodePageLacks)
{
    const DWORD before = GetClipboardSequenceNumber();
    TSelectionOwner other(Server.Name(), "x\xE2\x80\x9Cq\xE2\x80\x9D \xCE\xB1 \xF0\x9F\x98\x80 end",
                          TSelectionOwner::TMode::Answer);
    ASSERT_TRUE(other.Owns());
    ASSERT_TRUE(PumpUntil([&] {
        return GetClipboardSequenceNumber() != before && GetClipboardOwner() == ForeignClipboardOwner;
    }));
    Edit->SelectAll();
    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_v);
    Peer->Key(XK_Control_L, false);
    // The sentinel would take the clipboard over: the text is awaited instead.
    const std::string pasted = "x\x93q\x94 ? ? end";
    EXPECT_TRUE(PumpUntil([&] { return Edit->GetText() == pasted; })) << Edit->GetText();
    ResetClipboard();
}

} // namespace

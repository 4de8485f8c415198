// The platform's message box as a person sees it, read back from the
// picture left in the build folder: its words and its icon are drawn, and the
// box is sized and placed for the message.
#include "tests/support/png_pixels.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/button.h"
#include "platform/classes/color.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/window_dc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

struct ShownMessageBox {
    std::unique_ptr<TCustomForm> Box;
    PngPixels Picture;
    TPoint ClientOffset; // where the client area lies in the picture

    // Shows the box, writes its picture as Name and reads it back.
    ShownMessageBox(const std::string& Text, TMsgDlgType Type, TMsgDlgButtons Buttons, const std::string& Name)
        : Box(CreateMessageDialog(Text, Type, Buttons))
    {
        Box->Show();
        UiDriver::Pump();
        std::string error;
        const std::string path = BuildFolderPicture(Name);
        EXPECT_TRUE(SaveWindowPng(Box->GetHandle(), path, error)) << error;
        Picture = ReadPngPixels(path, error);
        EXPECT_EQ(Picture.Width, Box->GetWidth()) << error;
        const TPoint origin = Box->ClientToScreen(TPoint{0, 0});
        ClientOffset = TPoint{origin.X - Box->GetLeft(), origin.Y - Box->GetTop()};
    }

    // Pixels of Color inside Area (client coordinates).
    int Count(const TRect& Area, TColor Color) const
    {
        const std::uint32_t want = Shown(Color);
        return CountWhere(Area, [&](std::uint32_t P) { return P == want; });
    }
    // Pixels of the text: text is drawn smoothed, so its pixels are those
    // nearer the text colour than the box's own, by more than half the way.
    int Ink(const TRect& Area) const
    {
        const std::uint32_t text = Shown(TextColor());
        const std::uint32_t ground = Shown(Box->GetColor());
        return CountWhere(Area, [&](std::uint32_t P) { return 2 * Distance(P, text) < Distance(ground, text); });
    }
    TLabel* Message() const { return UiDriver::Find<TLabel>(Box.get(), "Message"); }
    TRect MessageArea() const { return Message()->GetBoundsRect(); }
    TColor TextColor() const { return Message()->GetFont()->GetColor(); }

private:
    static std::uint32_t Shown(TColor Color) { return PixelOf(static_cast<COLORREF>(ColorToRGB(Color))); }
    static int Distance(std::uint32_t A, std::uint32_t B)
    {
        int d = 0;
        for (int shift = 0; shift < 24; shift += 8)
            d += std::abs(static_cast<int>(A >> shift & 0xFFu) - static_cast<int>(B >> shift & 0xFFu));
        return d;
    }
    template <class F>
    int CountWhere(const TRect& Area, F Pred) const
    {
        int n = 0;
        for (int y = Area.Top; y < Area.Bottom; ++y)
            for (int x = Area.Left; x < Area.Right; ++x)
                n += Pred(Picture.At(ClientOffset.X + x, ClientOffset.Y + y)) ? 1 : 0;
        return n;
    }
};

TEST(MessageDialogPaint, TheCloseQuestionShowsItsWordsBesideItsIcon)
{
    const ShownMessageBox shown("Save the changes to counter.vhd?", mtConfirmation, {mbYes, mbNo, mbCancel},
                                "MessageDialogPaint_TheCloseQuestionShowsItsWordsBesideItsIcon.png");
    ASSERT_NE(shown.Message(), nullptr) << "the box has no message";
    EXPECT_EQ(shown.Message()->GetLabelText(), "Save the changes to counter.vhd?");
    // Words: a good share of text-coloured pixels where the message lies.
    const TRect area = shown.MessageArea();
    EXPECT_GT(shown.Ink(area), 100);
    // Left-aligned: the first column holding text lies at the message's left.
    int firstInk = -1;
    for (int x = area.Left; x < area.Right && firstInk < 0; ++x)
        if (shown.Ink(TRect{x, area.Top, x + 1, area.Bottom}) > 0)
            firstInk = x;
    EXPECT_GE(firstInk, area.Left);
    EXPECT_LE(firstInk, area.Left + 3);
    // The icon lies to the left of the words, drawn (not the form's colour).
    auto* image = UiDriver::Find<TImage>(shown.Box.get(), "Image");
    ASSERT_NE(image, nullptr);
    EXPECT_LE(image->GetBoundsRect().Right, area.Left);
    const TRect icon = image->GetBoundsRect();
    EXPECT_LT(shown.Count(icon, shown.Box->GetColor()), icon.Width() * icon.Height() / 2);
    // The buttons lie below the words, inside the box.
    for (const char* name : {"Yes", "No", "Cancel"}) {
        const TRect b = UiDriver::Find<TButton>(shown.Box.get(), name)->GetBoundsRect();
        EXPECT_GE(b.Top, area.Bottom) << name;
        EXPECT_LE(b.Right, shown.Box->GetClientWidth()) << name;
    }
}

TEST(MessageDialogPaint, EveryTypeShowsItsOwnIcon)
{
    struct Row {
        TMsgDlgType Type;
        UINT Icon;
    };
    const Row rows[] = {{mtWarning, IDI_WARNING},
                        {mtError, IDI_ERROR},
                        {mtInformation, IDI_INFORMATION},
                        {mtConfirmation, IDI_QUESTION}};
    for (const Row& r : rows) {
        const std::unique_ptr<TCustomForm> box(CreateMessageDialog("text", r.Type, {mbOK}));
        auto* image = UiDriver::Find<TImage>(box.get(), "Image");
        ASSERT_NE(image, nullptr) << r.Type;
        EXPECT_EQ(image->GetPicture()->GetIcon()->GetHandle(), LoadIcon(r.Icon)) << r.Type;
    }
    const std::unique_ptr<TCustomForm> custom(CreateMessageDialog("text", mtCustom, {mbOK}));
    EXPECT_EQ(UiDriver::Find<TImage>(custom.get(), "Image"), nullptr);
}

TEST(MessageDialogPaint, ATwoLineMessageShowsBothLines)
{
    const ShownMessageBox shown("Search string 'process' not found\r\nfrom the cursor to the end", mtInformation,
                                {mbOK}, "MessageDialogPaint_ATwoLineMessageShowsBothLines.png");
    ASSERT_NE(shown.Message(), nullptr);
    const TRect area = shown.MessageArea();
    const int line = FontLineHeight(shown.Message()->GetFont());
    ASSERT_GE(area.Height(), 2 * line);
    const TRect first{area.Left, area.Top, area.Right, area.Top + line};
    const TRect second{area.Left, area.Top + line, area.Right, area.Top + 2 * line};
    EXPECT_GT(shown.Ink(first), 50);
    EXPECT_GT(shown.Ink(second), 50);
    // The line end breaks the line: no line holds both halves, so the box is
    // narrower than the two halves side by side.
    const TSize whole = MeasureText(shown.Message()->GetFont(),
                                    "Search string 'process' not foundfrom the cursor to the end", 0, false);
    EXPECT_LT(area.Width(), whole.cx);
}

// A longer message widens the box up to about two thirds of the screen; past
// that it wraps and the box grows taller. Every box stays centred.
TEST(MessageDialogPaint, ALongMessageWidensTheBoxAndThenMakesItTaller)
{
    const std::string words = "The file could not be written because the folder refuses new files ";
    std::string huge;
    for (int i = 0; i < 12; ++i)
        huge += words;
    struct Row {
        std::string Text;
        const char* Name;
    };
    const Row rows[] = {{"Saved.", "short"}, {words + words, "wide"}, {huge, "wrapped"}};
    TSize sizes[3];
    int line = 0;
    int lines = 0; // of the wrapped message
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].Name);
        const ShownMessageBox shown(rows[i].Text, mtWarning, {mbOK},
                                    std::string("MessageDialogPaint_ALongMessage_") + rows[i].Name + ".png");
        ASSERT_NE(shown.Message(), nullptr);
        sizes[i] = TSize{shown.Box->GetWidth(), shown.Box->GetHeight()};
        line = FontLineHeight(shown.Message()->GetFont());
        lines = shown.MessageArea().Height() / line;
        EXPECT_LE(sizes[i].cx, Screen->GetWidth() * 2 / 3 + 20);
        EXPECT_NEAR(shown.Box->GetLeft(), (Screen->GetWidth() - sizes[i].cx) / 2, 1);
        EXPECT_NEAR(shown.Box->GetTop(), (Screen->GetHeight() - sizes[i].cy) / 2, 1);
        // The text ends inside the box, on its last line too.
        const TRect area = shown.MessageArea();
        EXPECT_LE(area.Right, shown.Box->GetClientWidth());
        EXPECT_GT(shown.Ink(TRect{area.Left, area.Bottom - line, area.Right, area.Bottom}), 10);
    }
    EXPECT_GT(sizes[1].cx, sizes[0].cx);
    EXPECT_EQ(sizes[1].cy, sizes[0].cy);
    EXPECT_GE(sizes[2].cx, sizes[1].cx);
    EXPECT_GT(sizes[2].cx, Screen->GetWidth() / 2);
    EXPECT_GT(sizes[2].cy, sizes[1].cy);
    EXPECT_GE(lines, 3);
}

} // namespace

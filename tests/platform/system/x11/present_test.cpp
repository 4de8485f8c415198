/*
 * Tests that forms reach an X server through the presenter. A shown form becomes a server window
 * with the same pixels as its platform surface. A small drawing change sends only the rows it
 * touches. Exposed areas are repainted from the surface. Moves, resizes and close requests flow in
 * both directions. Errors caused by a vanished window are logged and survived. Titles are set in
 * both a UTF-8 and a Latin-1 property. ShownForm builds one form holding a three-item list box for
 * each test, and tests compare a copy of the surface with what Peer reads back from the server.
 */
#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/form.h"
#include "platform/classes/list_box.h"
#include "platform/system/bitmaps.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/focus.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/paint.h"
#include "platform/system/presenter.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_title.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace {

struct ShownForm : DisplayFixture {
    // Form is held here so that TearDown can destroy it before the display fixture is torn down.
    std::unique_ptr<TForm> Form;
    // List is owned by Form, which frees it.
    TListBox* List = nullptr;
    // Counts the OnResize events the form raises.
    int Resized = 0;
    // Counts the OnClose events the form raises.
    int Closed = 0;

    void SetUp() override
    {
        DisplayFixture::SetUp();
        // If the display fixture failed fatally, no form is built, so no test body runs against a
        // missing server.
        if (HasFatalFailure())
            return;
        Form = std::make_unique<TForm>(nullptr);
        Form->SetCaption("Shown form");
        Form->SetBounds(40, 30, 320, 240);
        List = new TListBox(Form.get());
        List->SetBounds(10, 10, 200, 120);
        List->SetParent(Form.get());
        for (const char* item : {"alpha", "beta", "gamma"})
            List->GetItems()->Add(item);
        Form->OnResize = TNotifyEvent::Bind<&ShownForm::FormResized>(this);
        Form->OnClose = TCloseEvent::Bind<&ShownForm::FormClosed>(this);
        Form->Show();
    }

    void TearDown() override
    {
        // The form goes first, while the presenter it was shown through still exists.
        Form.reset();
        DisplayFixture::TearDown();
    }

    void FormResized(TObject*) { ++Resized; }
    void FormClosed(TObject*, TCloseAction&) { ++Closed; }

    // Copies the form's window bitmap, reads its pixels into a vector, and frees the bitmap before
    // returning.
    std::vector<std::uint32_t> SurfacePixels()
    {
        std::vector<std::uint32_t> pixels;
        const HBITMAP b = CopyWindowBitmap(Form->GetHandle());
        GetBitmapPixels(b, pixels);
        DeleteObject(b);
        return pixels;
    }

    // True only when the surface has pixels and the server window, read at the form's current
    // width and height, matches it pixel for pixel. An empty surface counts as not shown, so two
    // empty reads cannot pass.
    bool ServerShowsSurface(unsigned long X)
    {
        const std::vector<std::uint32_t> want = SurfacePixels();
        return !want.empty() && Peer->Pixels(X, Form->GetWidth(), Form->GetHeight()) == want;
    }
};

TEST_F(ShownForm, AppearsAsAnXWindowWithTheSurfacesPixels)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_NE(x, 0u);
    const TPeer::TGeometry g = Peer->Geometry(x);
    EXPECT_EQ(g.Width, 320);
    EXPECT_EQ(g.Height, 240);
    EXPECT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    // Not just a blank window: the list box drew its white client area.
    const std::vector<std::uint32_t> pixels = Peer->Pixels(x, 320, 240);
    // 0xFFFFFF is white in the 24-bit values that Pixels returns.
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), 0xFFFFFFu), 0);
    // Not every pixel equals the first one, so the window is not a single flat colour.
    EXPECT_NE(std::count(pixels.begin(), pixels.end(), pixels.front()), static_cast<long>(pixels.size()));
}

TEST_F(ShownForm, AChangedRowPutsOnlyThatRow)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    // The counters are zeroed after the first full put, so only the update for the red line is
    // measured.
    ResetPresenterStats();
    const HDC dc = GetWindowDC(Form->GetHandle());
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The rectangle is one pixel high, spanning x 20 to 119 on row 200.
    FillRect(dc, TRect{20, 200, 120, 201}, red);
    DeleteObject(red);
    ReleaseDC(Form->GetHandle(), dc);
    ASSERT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    const TPresenterStats s = GetPresenterStats();
    EXPECT_GT(s.BytesPut, 0u);
    // Two rows of 320 pixels at 4 bytes each give at most 2560 bytes.
    EXPECT_LE(s.BytesPut, 2u * 320 * 4) << "at most two rows of pixels";
    // Index 200*320+50 is row 200, column 50, which lies inside the red span.
    EXPECT_EQ(Peer->Pixels(x, 320, 240)[200 * 320 + 50], 0xFF0000u);
}

TEST_F(ShownForm, ExposedAreasComeBackFromTheSurface)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    // Another program paints over the window; the server then asks for it.
    Peer->PaintOver(x, 0x00FF00);
    // The painting really changed the server window, so the wait that follows is meaningful.
    ASSERT_FALSE(ServerShowsSurface(x));
    // Clearing the window with exposures on makes the server send an Expose, and the form's pixels
    // must come back from the surface.
    Peer->AskToRepaint(x);
    EXPECT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
}

TEST_F(ShownForm, ResizingOnTheServerGoesThroughTheSizePath)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_NE(x, 0u);
    const int before = Resized;
    // The server moves the window to (60,50) and resizes it to 400x300. The form must take the new
    // bounds and fire OnResize.
    Peer->MoveResize(x, 60, 50, 400, 300);
    ASSERT_TRUE(PumpUntil([&] { return Form->GetWidth() == 400 && Form->GetHeight() == 300; }));
    EXPECT_GT(Resized, before);
    EXPECT_EQ(Form->GetLeft(), 60);
    EXPECT_EQ(Form->GetTop(), 50);
    EXPECT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); })) << "the larger surface is shown whole";

    // And the other way: the platform moves the window, the server follows.
    Form->SetBounds(10, 20, 200, 150);
    EXPECT_TRUE(PumpUntil([&] {
        const TPeer::TGeometry g = Peer->Geometry(x);
        return g.X == 10 && g.Y == 20 && g.Width == 200 && g.Height == 150;
    }));
}

TEST_F(ShownForm, TheCloseBoxClosesTheForm)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_NE(x, 0u);
    // Sends the same WM_DELETE_WINDOW request that a window manager's close box sends.
    Peer->AskToClose(x);
    ASSERT_TRUE(PumpUntil([&] { return Closed == 1; }));
    // Closing the form hides it, and the test then waits for the server window to be unmapped.
    EXPECT_FALSE(Form->GetVisible());
    EXPECT_TRUE(PumpUntil([&] {
        return Peer->Geometry(x).Unmapped;
    })) << "a hidden form leaves the screen";
}

TEST_F(ShownForm, AWindowDestroyedWithItsExposePendingIsPassedOver)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    Peer->AskToRepaint(x);
    Form.reset(); // the Expose is already on its way to us
    // The counters are zeroed after the form is destroyed, so any put or error caused by the stale
    // Expose would show.
    ResetPresenterStats();
    ASSERT_TRUE(SentinelAnswered()) << "the Expose was handled before it";
    EXPECT_EQ(GetPresenterStats().Errors, 0u);
    EXPECT_EQ(GetPresenterStats().Puts, 0u);
    // The old server id no longer maps to any platform window.
    EXPECT_EQ(GetWindowOfPresented(static_cast<std::uint32_t>(x)), 0u);
}

TEST_F(ShownForm, AProtocolErrorIsLoggedAndSurvived)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_TRUE(PumpUntil([&] { return ServerShowsSurface(x); }));
    // The window dies behind the presenter's back.
    Peer->Destroy(x);
    // A repaint and a caption change both send requests to the destroyed window, which the server
    // answers with errors.
    InvalidateRect(Form->GetHandle(), nullptr, true);
    Form->SetCaption("renamed");
    EXPECT_TRUE(PumpUntil([] { return GetPresenterStats().Errors > 0; }));
    // Adding an item after the errors checks that the platform side still works; the count becomes
    // 4.
    List->GetItems()->Add("delta");
    ASSERT_TRUE(SentinelAnswered()) << "the loop goes on after the error";
    EXPECT_TRUE(IsPresenting());
    EXPECT_EQ(List->GetCount(), 4);
}

TEST_F(ShownForm, ADialogIsTransientForTheFormItBelongsTo)
{
    const unsigned long owner = Shown(Form->GetHandle());
    // The form must be active before the second form is shown, because the test expects the second
    // form to be transient for it.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == Form->GetHandle(); }));
    TForm tool(nullptr);
    tool.SetBounds(100, 100, 120, 80);
    tool.Show();
    const unsigned long x = Shown(tool.GetHandle());
    ASSERT_NE(x, 0u);
    EXPECT_EQ(Peer->WindowProperty(x, "WM_TRANSIENT_FOR"), owner);
}

// The title reaches the server in UTF-8 (_NET_WM_NAME) and in Latin-1
// (WM_NAME): a caption is Windows-1252 text; a title given in UTF-8 shows
// as given while the caption is the text it gave, and a new caption takes
// its place.
TEST_F(ShownForm, TheTitleShowsTheCaptionOrTheUtf8ItWasGiven)
{
    const unsigned long x = Shown(Form->GetHandle());
    ASSERT_NE(x, 0u);
    // Each row either sets a title given in UTF-8 or sets a caption. It then lists the caption
    // expected back, the expected _NET_WM_NAME bytes and the expected WM_NAME bytes. The rows run
    // in order on one form, so each row also checks that a new title replaces the one before it.
    const struct {
        const char* What;
        std::optional<std::string> Utf8; // a title given in UTF-8, else Caption
        std::string Caption;
        std::string Shown;
        std::string Latin1;
    } rows[] = {
        {"a caption", std::nullopt, "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 ?"},
        {"UTF-8 the code page holds", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 ?"},
        {"UTF-8 it lacks", "\xCE\xB1\xCE\xB2\xCE\xB3", "???", "\xCE\xB1\xCE\xB2\xCE\xB3", "???"},
        {"another caption", std::nullopt, "plain", "plain", "plain"},
        {"not UTF-8", "caf\xE9", "caf?", "caf\xEF\xBF\xBD", "caf?"},
    };
    for (const auto& row : rows) {
        // Failures inside the loop are labelled with the row's What text.
        SCOPED_TRACE(row.What);
        if (row.Utf8) {
            ASSERT_TRUE(pfsys::SetWindowTitleUtf8(Form->GetHandle(), *row.Utf8));
        } else {
            Form->SetCaption(row.Caption);
        }
        // The caption read back must equal the row's Caption even when the title was given in
        // UTF-8.
        EXPECT_EQ(Form->GetCaption(), row.Caption);
        std::string type;
        // Polls until the server's UTF-8 property matches, and prints the last value read on
        // failure. The same call also fills type.
        EXPECT_TRUE(PumpUntil([&] { return Peer->TextProperty(x, "_NET_WM_NAME", type) == row.Shown; }))
            << Peer->TextProperty(x, "_NET_WM_NAME", type);
        EXPECT_EQ(type, "UTF8_STRING");
        // WM_NAME is read only once _NET_WM_NAME has matched, and must be of type STRING.
        EXPECT_EQ(Peer->TextProperty(x, "WM_NAME", type), row.Latin1);
        EXPECT_EQ(type, "STRING");
    }
}

} // namespace

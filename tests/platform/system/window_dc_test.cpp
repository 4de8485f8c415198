/*
 * Tests how window device contexts map onto drawing surfaces. A child draws on its top-level
 * window's surface at its own position, clipped to its client area, while a parent's context
 * leaves out shown children. It also covers clip regions and the draw log in a context's own
 * coordinates, erasing during WM_PAINT, frame painting, WM_SETREDRAW, copying and printing windows
 * into bitmaps and PNG files, surfaces that follow a resize, and system parameters. The fixture
 * makes a 200 by 150 top-level window with a bordered 50 by 30 child, and pumps once so their
 * creation messages are handled before each test.
 */
#include "tests/platform/system/draw_surface.h"
#include "tests/platform/system/window_recorder.h"

#include "platform/system/fonts.h"
#include "platform/system/metrics.h"
#include "platform/system/paint.h"
#include "platform/system/png_file.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "tests/support/window_pixel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

// A window's own pixel, read through its client context.
void Fill(HWND h, const TRect& R, COLORREF Color)
{
    // Draws with a temporary brush that is deleted after use.
    const HDC dc = GetDC(h);
    const HBRUSH b = CreateSolidBrush(Color);
    FillRect(dc, R, b);
    DeleteObject(b);
    ReleaseDC(h, dc);
}

struct WindowDc : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{100, 100, 300, 250});
    // The child sits at 20,30 in Main's client coordinates. Its one-pixel border leaves a 48 by 28
    // client area starting at 21,31 on Main's surface.
    HWND Child = Rec.Make(Main, TRect{20, 30, 70, 60}, WS_VISIBLE | WS_BORDER);

    void SetUp() override { Rec.Pump(); }
};

TEST_F(WindowDc, ChildrenDrawOnTheirTopLevelWindowsSurfaceAtTheirPlace)
{
    Fill(Main, TRect{0, 0, 200, 150}, kWhite);
    // The oversized rectangle is clipped to the child's client area.
    Fill(Child, TRect{-100, -100, 500, 500}, kRed);
    // The child's client area starts inside its one-pixel border.
    EXPECT_EQ(Pixel(Child, 0, 0), kRed);
    EXPECT_EQ(Pixel(Child, 47, 27), kRed);
    EXPECT_EQ(Pixel(Child, 48, 0), CLR_INVALID) << "outside the child's client area";
    const HBITMAP all = CopyWindowBitmap(Main);
    std::vector<std::uint32_t> pixels;
    ASSERT_TRUE(GetBitmapPixels(all, pixels));
    // Bitmap pixels are row-major, 200 per row, and read as 0xRRGGBB, so red is 0xFF0000.
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 200 + x]; };
    EXPECT_EQ(at(21, 31), 0xFF0000u) << "the child's first client pixel";
    EXPECT_EQ(at(19, 31), 0xFFFFFFu) << "left of the child: the parent's";
    EXPECT_EQ(at(20, 30), 0x000000u) << "the border was never painted";
    // The child covers rows 30..59, so row 60 belongs to the parent again.
    EXPECT_EQ(at(21, 60), 0xFFFFFFu) << "below the child nothing leaked";
    DeleteObject(all);
}

TEST_F(WindowDc, AParentContextLeavesItsVisibleChildrenAlone)
{
    Fill(Child, TRect{0, 0, 48, 28}, kRed);
    // The parent's fill skips the shown child's area, and reading that area through the parent
    // gives CLR_INVALID.
    Fill(Main, TRect{0, 0, 200, 150}, kBlue);
    EXPECT_EQ(Pixel(Child, 5, 5), kRed);
    EXPECT_EQ(Pixel(Main, 25, 35), CLR_INVALID) << "the child's place is not the parent's";
    ShowWindow(Child, SW_HIDE);
    Fill(Main, TRect{0, 0, 200, 150}, kBlue);
    EXPECT_EQ(Pixel(Main, 25, 35), kBlue);
    // Once hidden, the child has no place on the surface, so its fill changes nothing.
    Fill(Child, TRect{0, 0, 48, 28}, kRed);
    EXPECT_EQ(Pixel(Main, 25, 35), kBlue) << "a hidden child draws nowhere";
}

TEST_F(WindowDc, ClipRegionsAndTheLogAreInTheWindowsOwnCoordinates)
{
    const HDC dc = GetDC(Child);
    ASSERT_TRUE(StartDrawLog(dc));
    const HRGN r = CreateRectRgn(5, 5, 10, 10);
    // The clip region is given in the child's client coordinates. Selecting 0 clears it, and the
    // clip box becomes the whole client area.
    SelectClipRgn(dc, r);
    TRect box;
    EXPECT_EQ(GetClipBox(dc, box), SIMPLEREGION);
    EXPECT_EQ(box, (TRect{5, 5, 10, 10}));
    SelectClipRgn(dc, 0);
    EXPECT_EQ(GetClipBox(dc, box), SIMPLEREGION);
    EXPECT_EQ(box, (TRect{0, 0, 48, 28}));
    FillRect(dc, TRect{1, 2, 3, 4}, GetStockObject(BLACK_BRUSH));
    const std::vector<std::string> log = GetDrawLog(dc);
    ASSERT_FALSE(log.empty());
    // The log entry carries the rectangle as passed, in the context's own coordinates.
    EXPECT_NE(log.back().find("(1,2,3,4)"), std::string::npos) << log.back();
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES), 32);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    DeleteObject(r);
    // Releasing through the wrong window fails and leaves the context held, so the release by the
    // child still returns 1.
    EXPECT_EQ(ReleaseDC(Main, dc), 0) << "given back by the wrong window";
    EXPECT_EQ(ReleaseDC(Child, dc), 1);
    EXPECT_EQ(GetDC(0x7FFFFFFF), 0u);
}

TEST_F(WindowDc, PaintingErasesWithThePaintContextClippedToTheUpdateRegion)
{
    Fill(Main, TRect{0, 0, 200, 150}, kWhite);
    std::vector<UINT> order;
    // Handles only Main's messages. The erase fills the whole client area, so the pixels read
    // afterwards show the clipping.
    Rec.OnMessage = [&](HWND h, UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (h != Main)
            return std::nullopt;
        order.push_back(m);
        if (m == WM_ERASEBKGND) {
            const HBRUSH b = CreateSolidBrush(kBlue);
            FillRect(static_cast<HDC>(w), TRect{0, 0, 200, 150}, b);
            DeleteObject(b);
            return 1;
        }
        if (m == WM_PAINT) {
            PAINTSTRUCT ps;
            BeginPaint(h, ps);
            EXPECT_FALSE(ps.fErase) << "the background was erased";
            EXPECT_NE(ps.hdc, 0u);
            EndPaint(h, ps);
            return 0;
        }
        return std::nullopt;
    };
    const TRect dirty{100, 10, 120, 20};
    // true asks for erasing. WM_ERASEBKGND comes after WM_PAINT with the paint context as its
    // wParam, and returning 1 marks it done, so fErase is false.
    InvalidateRect(Main, &dirty, true);
    Rec.Pump();
    EXPECT_EQ(order, (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
    EXPECT_EQ(Pixel(Main, 100, 10), kBlue);
    // The update rectangle's right and bottom edges are exclusive: 119,19 is inside and 120,20 is
    // not.
    EXPECT_EQ(Pixel(Main, 119, 19), kBlue);
    EXPECT_EQ(Pixel(Main, 99, 10), kWhite) << "outside the update region";
    EXPECT_EQ(Pixel(Main, 120, 20), kWhite);
}

TEST_F(WindowDc, TheFrameIsPaintedOnceAfterEachChange)
{
    const HWND framed = Rec.Make(0, TRect{0, 0, 100, 80}, WS_VISIBLE | WS_BORDER, 0, WS_EX_CLIENTEDGE);
    Rec.Log.clear();
    Rec.Pump();
    EXPECT_EQ(Rec.Of(WM_NCPAINT).size(), 1u);
    const HDC dc = GetWindowDC(framed);
    // The window context starts at the window's outer corner: 0,0 is the border and 1,1 the sunken
    // edge's shadow.
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(GetPixel(dc, 1, 1), GetSysColor(COLOR_BTNSHADOW)) << "the sunken client edge";
    ReleaseDC(framed, dc);
    Rec.Log.clear();
    InvalidateRect(framed, nullptr, false);
    Rec.Pump();
    EXPECT_TRUE(Rec.Of(WM_NCPAINT).empty()) << "an unchanged frame is not painted again";
    // Resizing changes the frame, so it is painted exactly once more.
    SetWindowPos(framed, 0, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER);
    Rec.Pump();
    EXPECT_EQ(Rec.Of(WM_NCPAINT).size(), 1u);
}

TEST_F(WindowDc, SetRedrawOffStopsPaintingUntilItIsOnAgain)
{
    // With redraw off, the invalidation is kept, but neither pumping nor UpdateWindow paints, and
    // drawing into Main or its child has no effect.
    SendMessage(Main, WM_SETREDRAW, 0, 0);
    Rec.Log.clear();
    InvalidateRect(Main, nullptr, false);
    Rec.Pump();
    UpdateWindow(Main);
    EXPECT_TRUE(Rec.Of(WM_PAINT).empty());
    Fill(Main, TRect{0, 0, 10, 10}, kRed);
    Fill(Child, TRect{0, 0, 10, 10}, kRed);
    EXPECT_EQ(Pixel(Main, 1, 1), CLR_INVALID) << "nothing can be drawn";
    SendMessage(Main, WM_SETREDRAW, 1, 0);
    Rec.Pump();
    EXPECT_EQ(Rec.Of(WM_PAINT).size(), 1u) << "the region kept waiting";
    EXPECT_NE(Pixel(Main, 1, 1), CLR_INVALID);
}

TEST_F(WindowDc, AWindowIsWrittenToPngWithItsChildren)
{
    Fill(Main, TRect{0, 0, 200, 150}, kWhite);
    Fill(Child, TRect{0, 0, 48, 28}, kRed);
    // The file goes into the directory named by TMPDIR, which must be set.
    const std::string path = std::string(std::getenv("TMPDIR")) + "/window.png";
    std::string error;
    ASSERT_TRUE(SaveWindowPng(Main, path, error)) << error;
    const HBITMAP back = LoadPng(path, error);
    ASSERT_NE(back, 0u) << error;
    BITMAP info;
    GetObject(back, info);
    EXPECT_EQ(info.bmWidth, 200);
    EXPECT_EQ(info.bmHeight, 150);
    std::vector<std::uint32_t> pixels;
    GetBitmapPixels(back, pixels);
    // The offsets match those on the surface: 21,31 is the child's first client pixel and 5,5 the
    // parent's white.
    EXPECT_EQ(pixels[31 * 200 + 21], 0xFF0000u);
    EXPECT_EQ(pixels[5 * 200 + 5], 0xFFFFFFu);
    DeleteObject(back);
    EXPECT_FALSE(SaveWindowPng(0x7FFFFFFF, path, error));
}

// A window that is not on screen is printed as it would show: its own
// paint and its shown children's, frames included, with nothing drawn on
// any screen surface and nothing that was due to paint taken away.
TEST_F(WindowDc, PrintingPaintsAHiddenWindowAsItWouldShow)
{
    // The hidden top-level window is 120 by 80. The shown child's client area starts at 11,11
    // inside its border, and the hidden child covers x 70..109.
    const HWND hidden = Rec.Make(0, TRect{10, 10, 130, 90}, 0);
    const HWND shownChild = Rec.Make(hidden, TRect{10, 10, 60, 40}, WS_VISIBLE | WS_BORDER);
    const HWND hiddenChild = Rec.Make(hidden, TRect{70, 10, 110, 40}, 0);
    Rec.OnMessage = [&](HWND h, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (Msg != WM_PAINT || (h != hidden && h != shownChild && h != hiddenChild))
            return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(h, ps);
        // Each window fills a rectangle larger than itself in its own colour, so any pixel shows
        // which window painted it.
        const HBRUSH b = CreateSolidBrush(h == hidden ? kBlue : h == shownChild ? kRed : kWhite);
        FillRect(ps.hdc, TRect{0, 0, 200, 200}, b);
        DeleteObject(b);
        EndPaint(h, ps);
        return 0;
    };
    Rec.Pump();
    const TRect due{1, 1, 5, 5};
    // Leaves paint pending on the shown child, which printing must keep in place.
    InvalidateRect(shownChild, &due, true);
    const auto pixels = [](HBITMAP Bitmap) {
        std::vector<std::uint32_t> out;
        EXPECT_TRUE(GetBitmapPixels(Bitmap, out));
        DeleteObject(Bitmap);
        return out;
    };
    const std::vector<std::uint32_t> screenBefore = pixels(CopyWindowBitmap(hidden));

    const std::vector<std::uint32_t> printed = pixels(PrintWindowBitmap(hidden));
    ASSERT_EQ(printed.size(), 120u * 80u);
    const auto at = [&](int X, int Y) { return printed[static_cast<std::size_t>(Y) * 120 + X]; };
    // 0x0000FF is blue in 0xRRGGBB pixels. 80,20 lies under the hidden child and so shows the
    // parent's blue.
    EXPECT_EQ(at(5, 5), 0x0000FFu) << "the window's own paint";
    EXPECT_EQ(at(20, 20), 0xFF0000u) << "its shown child's";
    EXPECT_EQ(at(80, 20), 0x0000FFu) << "a hidden child paints nothing";
    EXPECT_EQ(pixels(CopyWindowBitmap(hidden)), screenBefore) << "the screen surface is left alone";
    TRect stillDue;
    ASSERT_TRUE(GetUpdateRect(shownChild, stillDue));
    EXPECT_EQ(stillDue, due);

    // Shown, the windows paint the very same picture on screen.
    ShowWindow(hidden, SW_SHOW);
    Rec.Pump();
    // Once shown and pumped, the screen must match the printed picture pixel for pixel.
    EXPECT_EQ(pixels(CopyWindowBitmap(hidden)), printed);

    EXPECT_EQ(PrintWindowBitmap(0x7FFFFFFF), 0u);
    std::string error;
    // SavePrintedWindowPng reports a handle that is not a window through the error text.
    EXPECT_FALSE(SavePrintedWindowPng(0x7FFFFFFF, std::string(std::getenv("TMPDIR")) + "/none.png", error));
    EXPECT_EQ(error, "not a window");
}

TEST_F(WindowDc, ASurfaceFollowsTheWindowsSizeKeepingItsPixels)
{
    Fill(Main, TRect{0, 0, 200, 150}, kBlue);
    // Width grows to 300 and height shrinks to 100. 199,99 lies in both the old and new areas and
    // keeps its blue, and x 250..259 is newly writable.
    MoveWindow(Main, 100, 100, 300, 100);
    EXPECT_EQ(Pixel(Main, 199, 99), kBlue);
    Fill(Main, TRect{250, 50, 260, 60}, kRed);
    EXPECT_EQ(Pixel(Main, 255, 55), kRed);
}

TEST(SystemParameters, NonClientMetricsGiveTheMessageFont)
{
    NONCLIENTMETRICS m;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0));
    // The message font is Tahoma with a height of -11, which means an 11-pixel character height;
    // the created font resolves to the Liberation Sans family.
    EXPECT_EQ(m.lfMessageFont.lfFaceName, "Tahoma");
    EXPECT_EQ(m.lfMessageFont.lfHeight, -11);
    const HFONT font = CreateFontIndirect(m.lfMessageFont);
    EXPECT_NE(font, 0u);
    EXPECT_EQ(GetFontFamily(font), "Liberation Sans");
    UINT lines = 0;
    EXPECT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);
    // A zero size with no buffer fails.
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, nullptr, 0));
}

} // namespace

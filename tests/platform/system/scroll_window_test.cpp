/*
 * Tests scrolling a window's client pixels with ScrollWindow and ScrollWindowEx on a 100 by 100
 * top-level window whose surface is first painted with known colours. Each test reads pixels back
 * through a fresh client context and compares them with where their source pixels should have
 * landed. The tests also check the update region, the uncovered rectangle and the child windows
 * that scrolling moves. The fixture's SetUp pumps messages and then paints ten horizontal stripes,
 * so every test starts from that picture; the last test overwrites it with a per-pixel pattern
 * before each move.
 */
#include "tests/platform/system/draw_surface.h"
#include "tests/platform/system/window_recorder.h"

#include "platform/system/paint.h"
#include "platform/system/region.h"
#include "platform/system/scroll_window.h"
#include "platform/system/window_rect.h"

#include <gtest/gtest.h>

namespace {

// Takes and releases a context for each read, so every call sees the surface as it is after any
// earlier drawing or scrolling.
COLORREF Pixel(HWND h, int X, int Y)
{
    const HDC dc = GetDC(h);
    const COLORREF c = GetPixel(dc, X, Y);
    ReleaseDC(h, dc);
    return c;
}

// Rows 0..9 of the client area in ten colours, each 10 pixels high.
void PaintStripes(HWND h)
{
    const HDC dc = GetDC(h);
    for (int row = 0; row < 10; ++row) {
        // Row r gets red 20*r, so row 0 is black and row 9 is RGB(180, 0, 0); a pixel at height y
        // has red 20*(y/10).
        const HBRUSH b = CreateSolidBrush(RGB(row * 20, 0, 0));
        FillRect(dc, TRect{0, row * 10, 100, row * 10 + 10}, b);
        DeleteObject(b);
    }
    ReleaseDC(h, dc);
}

struct ScrollWindowFixture : testing::Test {
    WindowRecorder Rec;
    HWND Main = Rec.Make(0, TRect{0, 0, 100, 100});

    void SetUp() override
    {
        // Pending messages are handled before the stripes are drawn, so the stripes are the
        // picture each test starts from.
        Rec.Pump();
        PaintStripes(Main);
    }
};

TEST_F(ScrollWindowFixture, PixelsMoveAndTheUncoveredStripIsInvalidated)
{
    // Scrolling up by 10 moves the pixel at y+10 to y: y=0 shows row 1 (red 20), and y=85 shows
    // what was at 95, row 9 (red 180). The bottom 10 rows have no source, and ScrollWindow
    // invalidates them.
    ASSERT_TRUE(ScrollWindow(Main, 0, -10, nullptr, nullptr));
    EXPECT_EQ(Pixel(Main, 5, 0), RGB(20, 0, 0)) << "row 1 moved up into row 0";
    EXPECT_EQ(Pixel(Main, 5, 85), RGB(180, 0, 0));
    TRect update;
    ASSERT_TRUE(GetUpdateRect(Main, update));
    EXPECT_EQ(update, (TRect{0, 90, 100, 100}));
}

TEST_F(ScrollWindowFixture, OnlyTheScrollRectangleMovesAndTheUpdateRegionFollows)
{
    // The dirty rectangle lies above the scrolled part, so it must neither move nor grow.
    const TRect dirty{0, 20, 10, 30};
    InvalidateRect(Main, &dirty, false);
    const TRect part{0, 50, 100, 100};
    TRect uncovered;
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    // Rows 50..99 scroll down by 10: y=65 receives y=55 (row 5, red 100), and y=45 lies above the
    // part and keeps row 4 (red 80). Rows 50..59 have no source inside the part, so they form the
    // uncovered strip and keep their row-5 colour.
    EXPECT_EQ(ScrollWindowEx(Main, 0, 10, &part, nullptr, region, &uncovered, 0), SIMPLEREGION);
    EXPECT_EQ(uncovered, (TRect{0, 50, 100, 60}));
    TRect box;
    GetRgnBox(region, box);
    EXPECT_EQ(box, uncovered);
    EXPECT_EQ(Pixel(Main, 5, 45), RGB(80, 0, 0)) << "above the rectangle nothing moved";
    EXPECT_EQ(Pixel(Main, 5, 65), RGB(100, 0, 0));
    EXPECT_EQ(Pixel(Main, 5, 55), RGB(100, 0, 0)) << "uncovered pixels keep what they had";
    TRect update;
    GetUpdateRect(Main, update);
    EXPECT_EQ(update, dirty) << "without SW_INVALIDATE nothing new, and the old region lay outside";
    DeleteObject(region);
    // A handle that is not a window yields RGN_ERROR.
    EXPECT_EQ(ScrollWindowEx(0x7FFFFFFF, 0, 1, nullptr, nullptr, 0, nullptr, 0), RGN_ERROR);
}

TEST_F(ScrollWindowFixture, ChildrenMoveWithTheirPixels)
{
    // The child covers x 10..29. Main sits at the screen origin, so after a scroll by 5 the
    // child's window rectangle starts at 15, and WM_MOVE carries the new client position 15, 10.
    const HWND child = Rec.Make(Main, TRect{10, 10, 30, 30}, WS_VISIBLE);
    const HDC dc = GetDC(child);
    FillRect(dc, TRect{0, 0, 20, 20}, GetStockObject(WHITE_BRUSH));
    ReleaseDC(child, dc);
    Rec.Pump();
    // Clearing the log after the pump leaves only the messages caused by the scroll.
    Rec.Log.clear();
    ScrollWindow(Main, 5, 0, nullptr, nullptr);
    TRect r;
    GetWindowRect(child, r);
    EXPECT_EQ(r.Left, 15);
    ASSERT_EQ(Rec.Of(WM_MOVE).size(), 1u);
    EXPECT_EQ(Rec.Of(WM_MOVE)[0].L, MAKELPARAM(15, 10));
    EXPECT_EQ(Pixel(child, 0, 0), kWhite) << "the child's pixels came along";
    EXPECT_FALSE(GetUpdateRect(child, r)) << "and need no painting";
}

// Every pixel its own colour, so that a pixel read twice or moved from
// the wrong place shows.
COLORREF Numbered(int X, int Y)
{
    // X and Y stay below 100, so each of the 10000 pixels has a distinct colour.
    return RGB(X, Y, 7);
}

// Moves in every direction, in place on the window's surface, against a
// model: a pixel changes only when both it and its source lie in the
// scrolled rectangle and outside the child window that covers part of it.
TEST_F(ScrollWindowFixture, EveryDirectionMovesEachPixelFromItsSourceInPlace)
{
    const TRect cover{60, 60, 80, 80};
    const HWND child = Rec.Make(Main, cover, WS_VISIBLE);
    const HDC childDc = GetDC(child);
    FillRect(childDc, TRect{0, 0, 20, 20}, GetStockObject(WHITE_BRUSH));
    ReleaseDC(child, childDc);
    const TRect part{5, 10, 95, 90};
    // A pixel counts as mine when it is inside the scrolled part and not under the child; only
    // such pixels can be written or serve as a source.
    const auto mine = [&](int X, int Y) {
        return X >= part.Left && X < part.Right && Y >= part.Top && Y < part.Bottom &&
               !(X >= cover.Left && X < cover.Right && Y >= cover.Top && Y < cover.Bottom);
    };
    const struct {
        int Dx, Dy;
    } moves[] = {{0, 1}, {0, -1}, {0, 13}, {0, -13}, {1, 0}, {-1, 0}, {17, 0}, {-17, 0}, {3, 4}, {-4, 3}, {5, -6}, {-6, -5}};
    // The moves cover one-pixel, larger and diagonal steps in each direction.
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << "by " << m.Dx << ", " << m.Dy);
        const HDC dc = GetDC(Main);
        // The surface is repainted before every move, so moves do not compound. The child's area
        // is skipped because the parent's context does not draw there.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (!(x >= cover.Left && x < cover.Right && y >= cover.Top && y < cover.Bottom))
                    SetPixel(dc, x, y, Numbered(x, y));
        ReleaseDC(Main, dc);
        ScrollWindowEx(Main, m.Dx, m.Dy, &part, nullptr, 0, nullptr, 0);
        int wrong = 0;
        const HDC mainDc = GetDC(Main);
        const HDC coverDc = GetDC(child);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool covered = x >= cover.Left && x < cover.Right && y >= cover.Top && y < cover.Bottom;
                // Under the child, the expected colour is its white fill. A pixel whose
                // destination and source (x - Dx, y - Dy) are both mine takes the source's colour,
                // and every other pixel keeps its own. For the move 0,13, pixel 5,30 takes 5,17's
                // colour, while 5,15 has its source at 5,2, above the part, and keeps its own.
                COLORREF expected = Numbered(x, y);
                if (covered)
                    expected = kWhite;
                else if (mine(x, y) && mine(x - m.Dx, y - m.Dy))
                    expected = Numbered(x - m.Dx, y - m.Dy);
                // Pixels under the child are read through the child's context, translated into its
                // client coordinates.
                const COLORREF got =
                    covered ? GetPixel(coverDc, x - cover.Left, y - cover.Top) : GetPixel(mainDc, x, y);
                // Only the first three wrong pixels of each move are reported; the count keeps the
                // total.
                if (got != expected && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << ", " << y;
            }
        ReleaseDC(child, coverDc);
        ReleaseDC(Main, mainDc);
        EXPECT_EQ(wrong, 0);
    }
}

} // namespace

/*
 * Tests the update region. A window that appears needs painting, invalidations add up to one
 * rectangle clipped to the client area, and BeginPaint with EndPaint validate it. A hidden window
 * is not painted until shown, and UpdateWindow paints at once. A procedure that answers WM_PAINT
 * without validating is painted once per pump, but one that invalidates again while painting is
 * painted again.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/paint.h"

#include <gtest/gtest.h>

namespace {

TEST(Paint, InvalidationAccumulatesAndPaintingValidates)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100});
    TRect r;
    // A new visible window starts wholly invalid.
    ASSERT_TRUE(GetUpdateRect(main, r)) << "a window that appears needs painting";
    EXPECT_EQ(r, (TRect{0, 0, 100, 100}));
    // The pump delivers WM_PAINT, and its default handling leaves no update region.
    rec.Pump();
    EXPECT_FALSE(GetUpdateRect(main, r));
    const TRect a{10, 10, 20, 20}, b{50, 40, 60, 200};
    InvalidateRect(main, &a, false);
    InvalidateRect(main, &b, true);
    ASSERT_TRUE(GetUpdateRect(main, r));
    // The union of a and b is (10,10,60,200), cut to the 100-pixel-high client.
    EXPECT_EQ(r, (TRect{10, 10, 60, 100})) << "clipped to the client area";
    PAINTSTRUCT ps;
    rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_PAINT) {
            BeginPaint(h, ps);
            EndPaint(h, ps);
            return 0;
        }
        return std::nullopt;
    };
    rec.Log.clear();
    rec.Pump();
    EXPECT_EQ(rec.Of(WM_PAINT).size(), 1u);
    EXPECT_EQ(ps.rcPaint, (TRect{10, 10, 60, 100}));
    // The second invalidation asked for erasing, which marks the whole paint for erasing.
    EXPECT_TRUE(ps.fErase);
    EXPECT_FALSE(GetUpdateRect(main, r));
}

TEST(Paint, HiddenWindowsWaitAndUpdateWindowPaintsNow)
{
    WindowRecorder rec;
    // Style 0 has no WS_VISIBLE, so the window is hidden.
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100}, 0);
    InvalidateRect(main, nullptr, false);
    rec.Log.clear();
    rec.Pump();
    // The hidden window's invalid region produces no WM_PAINT.
    EXPECT_TRUE(rec.Of(WM_PAINT).empty());
    ShowWindow(main, SW_SHOWNA);
    // UpdateWindow sends WM_PAINT itself, with no pump.
    UpdateWindow(main);
    EXPECT_EQ(rec.Of(WM_PAINT).size(), 1u);
    TRect r;
    EXPECT_FALSE(GetUpdateRect(main, r));
}

TEST(Paint, AProcedureThatIgnoresPaintDoesNotSpinTheLoop)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{0, 0, 100, 100});
    rec.OnMessage = [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        return m == WM_PAINT ? std::optional<LRESULT>(0) : std::nullopt;
    };
    InvalidateRect(main, nullptr, false);
    rec.Pump();
    // The region stays invalid, yet only one WM_PAINT is delivered, so the pump still ends.
    EXPECT_EQ(rec.Of(WM_PAINT).size(), 1u);
    // But one that invalidates again while painting is painted again.
    int paints = 0;
    rec.OnMessage = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Invalidates on the first paint only, so exactly one more paint follows.
        if (m == WM_PAINT && ++paints == 1)
            InvalidateRect(h, nullptr, false);
        return m == WM_PAINT ? std::optional<LRESULT>(0) : std::nullopt;
    };
    InvalidateRect(main, nullptr, false);
    rec.Pump();
    EXPECT_EQ(paints, 2);
}

} // namespace

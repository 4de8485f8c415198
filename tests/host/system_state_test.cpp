/*
 * Checks the system queries the host code relies on: the version test that separates XP and later,
 * modifier keys read from the keyboard state the message loop last retrieved, the wait and arrow
 * cursors with a scope that restores the arrow, and date and time text in the current format
 * settings. The keyboard test clears the keyboard state when it is done.
 */
#include "host/system_state.h"

#include "tests/support/ui/ui_driver.h"

#include "platform/classes/form.h"
#include "platform/system/cursor.h"
#include "platform/system/date_time.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>

TEST(SystemState, WindowsXPOrLaterIsVersionFiveOneOrAbove)
{
    const struct {
        unsigned Major, Minor;
        bool Expected;
    } rows[] = {{4, 90, false}, {5, 0, false}, {5, 1, true}, {5, 2, true}, {6, 0, true}, {10, 0, true}};
    for (const auto& r : rows)
        EXPECT_EQ(IsXPOrLaterVersion(r.Major, r.Minor), r.Expected) << r.Major << "." << r.Minor;
    EXPECT_TRUE(IsWindowsXPOrLater()) << "the system answers 5.1";
}

TEST(SystemState, ModifierKeysFollowTheKeysTheLoopRetrieved)
{
    TForm form(nullptr);
    form.SetBounds(10, 10, 200, 100);
    form.Show();
    UiDriver::Pump();
    const struct {
        UINT Vk;
        std::function<bool()> IsDown;
    } rows[] = {{VK_CONTROL, IsCtrlKeyDown}, {VK_SHIFT, IsShiftKeyDown}, {VK_MENU, IsAltKeyDown}};
    for (const auto& r : rows) {
        EXPECT_FALSE(IsCtrlKeyDown() || IsShiftKeyDown() || IsAltKeyDown());
        // Each key is held alone, so exactly its own query must read true and the other two false.
        UiDriver::KeyDown(r.Vk);
        for (const auto& other : rows)
            EXPECT_EQ(other.IsDown(), other.Vk == r.Vk) << r.Vk << " held, asking " << other.Vk;
        UiDriver::KeyUp(r.Vk);
        EXPECT_FALSE(r.IsDown()) << r.Vk;
    }
    // Clears the keyboard state so later tests start with no key down.
    ResetKeyboardState();
}

TEST(SystemState, WaitAndArrowCursors)
{
    ShowWaitCursor();
    EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT));
    ShowArrowCursor();
    EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW));
}

TEST(SystemState, TheWaitCursorScopeEndsWithTheArrowAlsoWhenTheWorkFails)
{
    for (const bool fails : {false, true}) {
        ShowArrowCursor();
        try {
            // The scope shows the wait cursor while it lives and the arrow when it ends, also when
            // an exception leaves it.
            const TWaitCursorScope wait;
            EXPECT_EQ(GetCursor(), LoadCursor(IDC_WAIT));
            if (fails)
                throw std::runtime_error("work failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(GetCursor(), LoadCursor(IDC_ARROW)) << (fails ? "after a failure" : "after the work");
    }
}

TEST(SystemState, DateAndTimeInTheSystemFormats)
{
    EXPECT_TRUE(std::regex_match(CurrentDateText(), std::regex(R"(\d\d/\d\d/\d{4})"))) << CurrentDateText();
    EXPECT_TRUE(std::regex_match(CurrentTimeText(), std::regex(R"(\d\d:\d\d:\d\d)"))) << CurrentTimeText();
    // Changing the formats changes the text the same calls produce; in these formats nn stands for
    // minutes.
    SetShortDateFormat("yyyy-mm-dd");
    SetLongTimeFormat("hh.nn");
    EXPECT_TRUE(std::regex_match(CurrentDateText(), std::regex(R"(\d{4}-\d\d-\d\d)"))) << CurrentDateText();
    EXPECT_TRUE(std::regex_match(CurrentTimeText(), std::regex(R"(\d\d\.\d\d)"))) << CurrentTimeText();
}

/*
 * Answers small questions about system state: the OS version, the modifier keys, and today's date
 * and time as text. Also sets the cursor shape.
 */
#include "host/system_state.h"

#include "platform/system/cursor.h"
#include "platform/system/date_time.h"
#include "platform/system/keyboard.h"
#include "platform/system/metrics.h"
#include "platform/system/virtual_keys.h"

namespace {

bool IsKeyDown(UINT Vk)
{
    // GetKeyState sets the high bit while the key is down, which makes the short negative.
    return GetKeyState(static_cast<int>(Vk)) < 0;
}

} // namespace

bool IsXPOrLaterVersion(unsigned Major, unsigned Minor)
{
    // Version 5.0 counts as before XP; 5.1 and above, or any major version above 5, counts as XP
    // or later.
    return Major > 5 || (Major == 5 && Minor > 0);
}

bool IsWindowsXPOrLater()
{
    OSVERSIONINFO info;
    return GetVersionEx(info) && IsXPOrLaterVersion(info.dwMajorVersion, info.dwMinorVersion);
}

bool IsCtrlKeyDown()
{
    return IsKeyDown(VK_CONTROL);
}

bool IsShiftKeyDown()
{
    return IsKeyDown(VK_SHIFT);
}

bool IsAltKeyDown()
{
    return IsKeyDown(VK_MENU);
}

void ShowWaitCursor()
{
    SetCursor(LoadCursor(IDC_WAIT));
}

void ShowArrowCursor()
{
    SetCursor(LoadCursor(IDC_ARROW));
}

std::string CurrentDateText()
{
    return DateToStr(Now());
}

std::string CurrentTimeText()
{
    return TimeToStr(Now());
}

// What the plug-in asks the system about its surroundings: the system's
// version, the modifier keys, the cursor and the date and time as text.
#pragma once

#include <string>

// Windows 5.1 or later: the version rule, and the running system's answer.
bool IsXPOrLaterVersion(unsigned Major, unsigned Minor);
bool IsWindowsXPOrLater();

// The key is down in the thread's key state.
bool IsCtrlKeyDown();
bool IsShiftKeyDown();
bool IsAltKeyDown();

void ShowWaitCursor();
void ShowArrowCursor();

// The wait cursor for the life of the guard and the arrow afterwards, also
// when the work in between fails.
class TWaitCursorScope {
public:
    TWaitCursorScope() { ShowWaitCursor(); }
    ~TWaitCursorScope() { ShowArrowCursor(); }
    TWaitCursorScope(const TWaitCursorScope&) = delete;
    TWaitCursorScope& operator=(const TWaitCursorScope&) = delete;
};

// In the system's short date and long time formats.
std::string CurrentDateText();
std::string CurrentTimeText();

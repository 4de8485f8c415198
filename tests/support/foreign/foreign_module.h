// A second library with its own copy of the class library, standing in for
// a plug-in: it puts a form with an edit into a window of another module.
// Only these functions are visible outside it.
#pragma once

#include "platform/system/window_types.h"

#include <string>

#define FOREIGN_API __attribute__((visibility("default")))

// Makes the form (named "ForeignForm") inside ParentWindow, shows it, and
// answers the edit's window.
FOREIGN_API HWND ForeignCreate(HWND ParentWindow, TRect Bounds) noexcept;
FOREIGN_API HWND ForeignFormWindow() noexcept;
// Whether the foreign library's FindControl knows the window.
FOREIGN_API bool ForeignFindsControl(HWND Window) noexcept;
FOREIGN_API std::string ForeignEditText() noexcept;
// How often the edit heard CM_ENTER and CM_EXIT since ForeignCreate.
FOREIGN_API int ForeignEnterCount() noexcept;
FOREIGN_API int ForeignExitCount() noexcept;
// Sets the mouse capture to the edit from the foreign side.
FOREIGN_API void ForeignCaptureEdit() noexcept;
FOREIGN_API int ForeignMouseMoves() noexcept;
FOREIGN_API void ForeignDestroy() noexcept;

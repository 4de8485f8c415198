// Device contexts of windows. Every top-level window owns one pixel surface
// that it and all its child windows draw on, so that showing a window on a
// display is a copy of those pixels. A window's context draws only on the
// part of the surface that is its own: its area within its parents' client
// areas, less its visible child windows and the siblings above it. Child
// windows that are hidden, and windows whose redraw is switched off
// (WM_SETREDRAW), draw nowhere.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <memory>
#include <string>

// The whole window, frame included; GetDC (dc.h) gives the client area.
// Both are given back with ReleaseDC.
PFSYS_API HDC GetWindowDC(HWND Window) noexcept;

// A new colour bitmap with the window's pixels (frame and children
// included) as they are now; 0 for a handle that names no window.
PFSYS_API HBITMAP CopyWindowBitmap(HWND Window) noexcept;
// Writes those pixels as a PNG file; false with the reason in Error.
PFSYS_API bool SaveWindowPng(HWND Window, const std::string& Path, std::string& Error) noexcept;

// A new colour bitmap of the window's size with the window and its shown
// descendants painted afresh by their own window procedures, frames
// included, whether or not the window is on screen; what was due to be
// painted on screen stays due. 0 for a handle that names no window.
PFSYS_API HBITMAP PrintWindowBitmap(HWND Window) noexcept;
// Writes that picture as a PNG file; false with the reason in Error.
PFSYS_API bool SavePrintedWindowPng(HWND Window, const std::string& Path, std::string& Error) noexcept;

namespace pfsys {
struct Surface;
// The surface of a top-level window, at the window's size (pixels that
// stay inside keep their place).
std::shared_ptr<Surface> WindowSurface(HWND TopLevel);
// Where the window (Client: its client area) lies on its top-level
// window's surface.
TRect SurfaceRect(HWND h, bool Client);
// A context on the window or its client area; ClientClip (client
// coordinates) narrows what it may draw on, as a paint context's update
// region does. 0 for a handle that names no window.
HDC MakeWindowDc(HWND h, bool Client, const TRect* ClientClip);
// While a window is printed, the contexts of it and its descendants draw
// on Pixels, placed as in the window, shown or not; a Root of 0 ends it.
struct PrintTarget {
    HWND Root = 0;
    std::shared_ptr<Surface> Pixels;
};
void SetPrintTarget(PrintTarget Target);
// Writes a picture of a window as a PNG file and deletes it; false with the
// reason in Error, also when there is no picture (0): no such window.
bool SaveWindowPicture(HBITMAP Picture, const std::string& Path, std::string& Error) noexcept;
} // namespace pfsys

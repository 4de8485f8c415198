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
} // namespace pfsys

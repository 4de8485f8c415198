// A top-level window's title as the desktop shows it. The system's text is
// Windows-1252, but a title may name something the code page cannot hold
// (a file named in Greek): such a title is given in UTF-8, the window's
// text becomes what the code page holds of it, and the desktop shows the
// title itself.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <string>
#include <string_view>

namespace pfsys {

// Sets the window's text to the Windows-1252 of Utf8 ("?" for what the code
// page lacks) and keeps Utf8 as its title, each piece of it that is not
// UTF-8 shown as U+FFFD; the title holds until the text changes.
PFSYS_API bool SetWindowTitleUtf8(HWND h, std::string_view Utf8) noexcept;
// The title in UTF-8: the one given, or else the window's text.
PFSYS_API std::string GetWindowTitleUtf8(HWND h) noexcept;

} // namespace pfsys

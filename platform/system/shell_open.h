// The one way out to other programs: opening an address with the desktop's
// opener. Only web, ftp and mail addresses are opened; everything else is
// refused, so text in a document can never start an arbitrary program.
#pragma once

#include "platform/system/api.h"

#include <functional>
#include <string>
#include <string_view>

// "www." (any case) becomes "http://www."; the answer is the address to
// open, or the empty text when it is not an http, https, ftp or mailto
// address or holds control characters.
PFSYS_API std::string ShellAddressOf(std::string_view Text);

// Opens ShellAddressOf(Text) through the hook; false when refused or when the
// launch failed.
PFSYS_API bool ShellOpen(std::string_view Text);

// Receives the accepted address. The default launches "xdg-open" with the
// address as its only argument (an argument vector, never a shell command).
using TShellOpenHook = std::function<bool(const std::string& Address)>;
// Installs Hook (an empty one restores the default) and answers the previous.
PFSYS_API TShellOpenHook SetShellOpenHook(TShellOpenHook Hook);

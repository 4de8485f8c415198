// The folders the system knows by role: the user's application-data folder,
// the temporary folder and the program folder. Environment variables are read
// when first asked, never while libraries load.
#pragma once

#include "platform/system/api.h"

#include <string>
#include <string_view>

constexpr int CSIDL_APPDATA = 26;

// CSIDL_APPDATA: $APPDATA when set (a test override), else $XDG_CONFIG_HOME,
// else $HOME/.config; only absolute paths count. The empty text when none is
// known, so that nothing is ever written at the file-system root. Other
// identifiers answer the empty text. No trailing separator.
PFSYS_API std::string SHGetSpecialFolderPath(int Folder);

// $TMPDIR (absolute) else "/tmp", with a trailing "/"; empty when longer than
// 255 characters.
PFSYS_API std::string GetTempPath();
// Creates a new empty file Path + Prefix + six unique characters, mode 0600,
// and answers its name; the empty text when the file cannot be made.
PFSYS_API std::string GetTempFileName(std::string_view Path, std::string_view Prefix);

// The host program's folder with a trailing "/": $HOSTAPP_PROGRAM_DIR when
// set at first use, else the executable's folder.
PFSYS_API std::string GetProgramFolder();
// Test access: replaces the program folder; the empty text returns to the
// variable or the executable's folder.
PFSYS_API void SetProgramFolder(std::string_view Folder);

// ParamStr(0): the executable's full name.
PFSYS_API std::string GetExecutableName();
// The file of the library (or executable) that holds Address.
PFSYS_API std::string GetModuleFileNameOf(const void* Address);

// The user's folders as a plug-in sees them: the application-data folder,
// the vendor folder below it where the settings live, and new temporary
// files. Nothing here throws.
#pragma once

#include <string>
#include <string_view>

// The folder of a shell identifier without a trailing separator; empty when
// the system knows none.
std::string GetSpecialFolderPath(int FolderId);
std::string GetAppDataFolder();
// The application-data folder + "/Vorstal", made with the folders above it
// when missing.
// Empty when there is no application-data folder, so that no setting is
// ever written at the file-system root: callers write nothing then.
std::string GetAppDataVendorFolder();
// Where the settings files live: the vendor folder.
std::string GetPreferencesFolder();

// A new empty file "Pro" + a unique part in the temporary folder, mode
// 0600; the empty text when it cannot be made.
std::string MakeTempFileName();

// The file exists and Name holds a folder part.
bool FileExistsWithPath(std::string_view Name);

// Folder-name endings and the default name of a backup file. Both "\" and
// "/" end a folder name; names are built with "/".
#pragma once

#include <string>
#include <string_view>

// S with a separator appended when it does not end with one; "" stays "",
// so that a bare file name rejoins its empty folder unchanged.
std::string AddTrailingBackslash(std::string_view S);
// S without one final separator.
std::string RemoveTrailingBackslash(std::string_view S);
// The backup name beside FileName: "~" after the extension's dot with the
// extension cut to 4 characters, dot included ("a.txt" -> "a.~tx"), or
// ".~" appended when there is no extension.
std::string GetBackupFileName(std::string_view FileName);

// The private-profile functions: INI files read and written by section and
// key. Each call reads the file; each write replaces it atomically (a new
// file in the same folder renamed over it), keeping every other section, key
// and line. Several writers do not lock: the last one wins.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <string>
#include <string_view>
#include <vector>

// The buffer form. Key null: the key names of Section as NUL-terminated
// names ending in an extra NUL, cut to the buffer (the answer is then
// Size - 2). Section null: the section names likewise. Otherwise the value,
// or Default when the key is missing, cut to Size - 1 characters. Answers the
// number of characters copied, without the final NUL.
PFSYS_API DWORD GetPrivateProfileString(const char* Section, const char* Key, const char* Default, char* Buffer,
                                        DWORD Size, const char* FileName);

// The value, or Default when the key is missing; "" for an empty value.
PFSYS_API std::string GetPrivateProfileString(std::string_view Section, std::string_view Key,
                                              std::string_view Default, std::string_view FileName);
// Every key name of the section, however many; no fixed buffer drops any.
PFSYS_API std::vector<std::string> GetPrivateProfileKeyNames(std::string_view Section, std::string_view FileName);
PFSYS_API std::vector<std::string> GetPrivateProfileSectionNames(std::string_view FileName);

// (Section, Key, Value): sets the value, creating the file on the first write.
// (Section, Key, null): deletes the key. (Section, null, null): erases the
// section. (null, null, null): flushes; every write already reached the file.
// False when the file could not be written or the text cannot be stored so
// that it reads back (a line break in it, "]" in a section name, "=" in a
// key).
PFSYS_API bool WritePrivateProfileString(const char* Section, const char* Key, const char* Value,
                                         const char* FileName);

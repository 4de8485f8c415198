// The registry of the current user (HKEY_CURRENT_USER), one per process and
// shared by the host and every plug-in. It lives in one file in the
// application-data folder, read at first use and written atomically (mode
// 0600) at a flush and when the system library unloads; the last process to
// write wins. A file that does not read is renamed aside (".bad"), reported
// once on standard error and never overwritten.
//
// Key paths are relative to HKEY_CURRENT_USER, parts separated by "\".
// Key and value names ignore case and keep the spelling they were made with.
#pragma once

#include "platform/system/api.h"
#include "platform/system/win_types.h"

#include <string>
#include <string_view>
#include <vector>

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

PFSYS_API bool RegStoreKeyExists(std::string_view Key);
// Creates the key and every missing key above it; false when the path is
// deeper or longer than the file may hold (see registry_tree.h).
PFSYS_API bool RegStoreCreateKey(std::string_view Key);
// Removes the key with all its sub-keys and values; the root cannot go.
PFSYS_API bool RegStoreDeleteKey(std::string_view Key);
PFSYS_API std::vector<std::string> RegStoreKeyNames(std::string_view Key);
PFSYS_API std::vector<std::string> RegStoreValueNames(std::string_view Key);

// The key must exist. REG_SZ data is the text without a terminating NUL;
// REG_DWORD data is exactly 4 bytes, little-endian.
PFSYS_API bool RegStoreSetValue(std::string_view Key, std::string_view Name, DWORD Type, std::string_view Data);
PFSYS_API bool RegStoreQueryValue(std::string_view Key, std::string_view Name, DWORD& Type, std::string& Data);
PFSYS_API bool RegStoreDeleteValue(std::string_view Key, std::string_view Name);

// Writes the file when something changed since it was read or written.
// False when the write failed, when there is no application-data folder or
// when the file was unreadable (it is then left alone).
PFSYS_API bool RegStoreFlush();

// The file: <application-data folder>/user-registry.dat unless redirected.
PFSYS_API std::string RegStoreFileName();

// Test access.
// Points the store at FileName (the empty text: back to the default) and
// forgets the tree without saving; the next use reads the new file.
PFSYS_API void RegStoreRedirect(std::string_view FileName);
// Forgets the tree without saving; the next use reads the file again.
PFSYS_API void RegStoreReset();
// The tree as the file would hold it.
PFSYS_API std::string RegStoreDump();
// The last report about an unreadable file; empty when there was none.
PFSYS_API std::string RegStoreProblem();

// The registry's in-memory tree: keys holding sub-keys and typed values, both
// named case-insensitively and case-preservingly.
#pragma once

#include "platform/system/name_case.h"
#include "platform/system/win_types.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pfsys {

struct RegValue {
    DWORD Type = 0;
    std::string Data; // REG_SZ without its terminating NUL
};

struct RegKey {
    RegKey() = default;
    RegKey(RegKey&&) = default;
    RegKey& operator=(RegKey&&) = default;
    // Frees the sub-keys level by level, not by recursion, however deep.
    ~RegKey();

    std::map<std::string, RegValue, NameLess> Values;
    std::map<std::string, std::unique_ptr<RegKey>, NameLess> Keys;
};

// What a key path may hold, for the file and for callers alike: each key
// line of the file repeats its whole path, so a path without bounds makes a
// small file that writes hundreds of megabytes.
inline constexpr std::size_t MaxKeyDepth = 512;
inline constexpr std::size_t MaxKeyPathLength = 4096;

// Empty when Path may name a key; otherwise why it may not.
std::string KeyPathProblem(std::string_view Path);

// "A\B\C" -> {"A", "B", "C"}; empty parts (doubled or outer "\") are dropped.
std::vector<std::string_view> SplitKeyPath(std::string_view Path);

// The key at Path below Root, null when a part is missing.
RegKey* FindKey(RegKey& Root, std::string_view Path);
// The key at Path, with every missing part created (see KeyPathProblem).
RegKey& CreateKeyPath(RegKey& Root, std::string_view Path);
// Removes the key at Path with everything below it; false when missing or
// Path names the root.
bool RemoveKeyPath(RegKey& Root, std::string_view Path);

} // namespace pfsys

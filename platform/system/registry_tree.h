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
    std::map<std::string, RegValue, NameLess> Values;
    std::map<std::string, std::unique_ptr<RegKey>, NameLess> Keys;
};

// "A\B\C" -> {"A", "B", "C"}; empty parts (doubled or outer "\") are dropped.
std::vector<std::string_view> SplitKeyPath(std::string_view Path);

// The key at Path below Root, null when a part is missing.
RegKey* FindKey(RegKey& Root, std::string_view Path);
// The key at Path, with every missing part created.
RegKey& CreateKeyPath(RegKey& Root, std::string_view Path);
// Removes the key at Path with everything below it; false when missing or
// Path names the root.
bool RemoveKeyPath(RegKey& Root, std::string_view Path);

} // namespace pfsys

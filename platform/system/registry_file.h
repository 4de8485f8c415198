// The registry file: one line per key and per value, every name and datum
// percent-escaped, so that any byte survives and the file stays line-based:
//
//   PFREG 1
//   K =Software\Vorstal\Pelorwin
//   V 4 =RecentExpressionCount =%03%00%00%00
//   V 1 =Text =a%0D%0Ab
//   E
//
// The closing "E" line makes a cut-off file detectable.
#pragma once

#include "platform/system/registry_tree.h"

#include <string>
#include <string_view>

namespace pfsys {

std::string WriteRegistryFile(const RegKey& Root);

// Fills Root from Text; on failure answers false, leaves Root empty and sets
// Problem to the line and the reason.
bool ReadRegistryFile(std::string_view Text, RegKey& Root, std::string& Problem);

} // namespace pfsys

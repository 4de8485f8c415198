// Name rules inside the system library: registry, profile and clipboard-format
// names compare with ASCII case folding, never the process locale.
#pragma once

#include <string>
#include <string_view>

namespace pfsys {

unsigned char FoldAscii(char C);
bool SameName(std::string_view A, std::string_view B);

// Orders names ignoring ASCII case; maps keyed with it keep the spelling of
// the first insertion, which makes them case-preserving.
struct NameLess {
    using is_transparent = void;
    bool operator()(std::string_view A, std::string_view B) const;
};

// Removes bytes <= 0x20 at both ends.
std::string_view TrimBlanks(std::string_view S);

} // namespace pfsys

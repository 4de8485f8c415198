// The VHDL scheme the program folder ships, described through the scheme
// classes. The shipped file must be exactly what saving this gives.
#pragma once

#include "platform/classes/types.h"

#include <filesystem>

class TSyntaxScheme;

namespace vhdl_scheme {

// FontIDs of the scheme's attributes.
enum : Integer {
    fiText = 0, fiComment = 1, fiString = 2, fiCharacter = 3, fiInteger = 4, fiFloat = 5,
    fiReserved = 6, fiStandard = 7, fiSymbol = 8, fiIdentifier = 9, fiBitString = 10,
    fiBased = 11, fiAttribute = 13
};

void Define(TSyntaxScheme& S);

// data/ of the source tree.
std::filesystem::path DataFolder();

} // namespace vhdl_scheme

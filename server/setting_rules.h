// What the settings file's reader takes for the fields it checks. The
// preferences and print options dialogs refuse through the same routines,
// so that nothing they write is refused when either plug-in reads it back.
#pragma once

#include "platform/classes/types.h"

#include <cstddef>
#include <string>

// A text value longer than this is refused.
inline constexpr std::size_t MaxSettingTextLength = 255;

// A rack the text source takes: stops above 0, ascending, none above its
// largest stop.
bool IsTabRack(const std::string& Text);
// The margin column times the widest character cell there could be fits
// 32 bits.
bool MarginFitsInPixels(Integer Column);
// Finite, not negative, and whole in 32 bits once the text view turns the
// inches into pixels of the screen.
bool IsPrintIndent(double Inches);

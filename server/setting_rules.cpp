/*
 * Predicates that say whether a setting value would be accepted, each answering by whether a parse
 * or range test passes.
 */
#include "server/setting_rules.h"

#include "platform/classes/exception.h"
#include "platform/classes/font.h"
#include "textsource/tab_stops.h"

#include <cmath>
#include <limits>

bool IsTabRack(const std::string& Text)
{
    try {
        // Parses into a throwaway rack; any Exception from parsing or assigning means refusal.
        TTabStops().Assign(ParseTabRack(Text));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

bool MarginFitsInPixels(Integer Column)
{
    // With 32-bit Integer, Column up to 2147483647 / 256 = 8388607 passes.
    constexpr Integer WidestCell = 256;
    return Column >= 0 && Column <= std::numeric_limits<Integer>::max() / WidestCell;
}

bool IsPrintIndent(double Inches)
{
    return std::isfinite(Inches) && Inches >= 0 &&
           std::nearbyint(Inches * TFont::PixelsPerInch) <= double(std::numeric_limits<Integer>::max());
}

/*
 * Breaks one line into monospace rows. FindRowEnd finds where the row starting at a column ends,
 * and ComputeWrapBreaks chains those calls from column 1 until the rest of the line fits.
 */
#include "editor/wrap_breaks.h"

#include <algorithm>

namespace {

Integer LengthOf(std::string_view Line)
{
    // Clamped so that Length + 1, the "rest fits" answer, still fits an Integer.
    return static_cast<Integer>(std::min<std::size_t>(Line.size(), MaxInt - 1));
}

}  // namespace

Integer FindRowEnd(std::string_view Line, Integer Col, Integer Capacity, const TDelimiterSet& Delimiters)
{
    const Integer Length = LengthOf(Line);
    const Integer N = std::max(Capacity, 1);
    Col = std::max(Col, 1);
    // From Col there are Length - Col + 1 characters left, so N >= Length - Col means they all fit
    // in N + 1.
    if (Col > Length || N >= Length - Col)
        return Length + 1;
    // Col + N < Length here, so no index below leaves the line.
    for (Integer n = Col + N; n >= Col; --n)
        if (Delimiters.Contains(static_cast<unsigned char>(Line[static_cast<std::size_t>(n - 1)])))
            return n + 1;
    // With no delimiter in reach, the row is cut after N + 1 characters.
    return Col + N + 1;
}

void ComputeWrapBreaks(std::string_view Line, Integer Capacity, const TDelimiterSet& Delimiters,
                       std::vector<Integer>& Breaks)
{
    Breaks.clear();
    const Integer Length = LengthOf(Line);
    for (Integer Col = FindRowEnd(Line, 1, Capacity, Delimiters); Col <= Length;
         Col = FindRowEnd(Line, Col, Capacity, Delimiters))
        Breaks.push_back(Col - 1);
}

// The reference the scans are held to: a text compared with a line at every
// place once, which then answers the first match at or after any start
// and the last before any end. Comparing again for each start made the
// differential tests quadratic in the line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

class TEveryPlaceMatches {
public:
    static constexpr std::size_t NotFound = std::string_view::npos;

    // An empty text matches nowhere.
    TEveryPlaceMatches(std::string_view Line, std::string_view Text)
        : Next(Line.size() + 2, NotFound), Last(Line.size() + 2, NotFound)
    {
        std::vector<bool> at(Line.size() + 1, false);
        for (std::size_t place = 0; !Text.empty() && place + Text.size() <= Line.size(); ++place)
            at[place] = Line.compare(place, Text.size(), Text) == 0;
        for (std::size_t i = Line.size() + 1; i-- > 0;)
            Next[i] = i < at.size() && at[i] ? i : Next[i + 1 < Next.size() ? i + 1 : i];
        for (std::size_t i = 1; i < Last.size(); ++i)
            Last[i] = at[i - 1] ? i - 1 : Last[i - 1];
    }

    // The first match starting at From or after.
    std::size_t Find(std::size_t From) const { return From < Next.size() ? Next[From] : NotFound; }
    // The last match starting before Before.
    std::size_t FindLast(std::size_t Before) const { return Last[std::min(Before, Last.size() - 1)]; }

private:
    std::vector<std::size_t> Next, Last;
};

// The display widths a replace-all's run over a line with tabs needs at
// each of its matches, without expanding the line at each: a tab's
// expansion depends on the column it stands at, so a replacement moves
// every tab after it by its own amount. Beyond the last stop of the rack
// the stops repeat, and a stretch of text that starts on one of those
// stops ends the same distance after it whichever stop it starts on: that
// distance is worked out once per tab, from the line's end backwards, and
// the line's length from any character and column is then found from the
// first tab after that character.
#pragma once

#include "textsource/tab_stops.h"

#include <cstddef>
#include <string_view>
#include <vector>

class TTabRunWidths {
public:
    // Text is the line as it stands; it must outlive the object.
    TTabRunWidths(const TTabStops& Tabs, std::string_view Text);

    // The column after Chars shown from Column.
    Integer Walk(std::string_view Chars, Integer Column) const;
    // The line's display length when its characters from From on are
    // shown from Column.
    Integer LengthFrom(std::size_t From, Integer Column) const;

private:
    const TTabStops& Tabs;
    std::string_view Text;
    std::vector<std::size_t> TabAt;
    // For each tab, how far past a repeating stop the line ends when the
    // text after the tab starts on that stop.
    std::vector<Integer> PastStop;
    Integer LastStop = 0;
};

#include "textsource/tab_run_widths.h"

#include <algorithm>

TTabRunWidths::TTabRunWidths(const TTabStops& Tabs, std::string_view Text) : Tabs(Tabs), Text(Text)
{
    const std::vector<Integer>& stops = Tabs.Stops();
    LastStop = stops.back();
    const Integer period = stops.size() == 1 ? stops[0] : LastStop - stops[stops.size() - 2];
    for (std::size_t i = Text.find('\t'); i != std::string_view::npos; i = Text.find('\t', i + 1))
        TabAt.push_back(i);
    PastStop.resize(TabAt.size());
    for (std::size_t j = TabAt.size(); j-- > 0;) {
        if (j + 1 == TabAt.size()) {
            PastStop[j] = Integer(Text.size() - TabAt[j] - 1);
            continue;
        }
        // From a repeating stop, the characters before the next tab take
        // it to the repeating stop after them.
        const Integer between = Integer(TabAt[j + 1] - TabAt[j] - 1);
        PastStop[j] = period * (between / period + 1) + PastStop[j + 1];
    }
}

Integer TTabRunWidths::Walk(std::string_view Chars, Integer Column) const
{
    for (const char c : Chars)
        Column = c == '\t' ? Tabs.NextStop(TDisplayColumn(Column)).Value : Column + 1;
    return Column;
}

Integer TTabRunWidths::LengthFrom(std::size_t From, Integer Column) const
{
    std::size_t j = std::size_t(std::lower_bound(TabAt.begin(), TabAt.end(), From) - TabAt.begin());
    std::size_t at = From;
    // Before the stops repeat, tab by tab; at most one tab per stop.
    for (; j < TabAt.size(); ++j) {
        const Integer stop = Tabs.NextStop(TDisplayColumn(Column + Integer(TabAt[j] - at))).Value;
        if (stop >= LastStop)
            return stop + PastStop[j];
        Column = stop;
        at = TabAt[j] + 1;
    }
    return Column + Integer(Text.size() - at);
}

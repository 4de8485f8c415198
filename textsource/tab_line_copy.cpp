/*
 * Keeps one line's tab expansion, made again only when the line, the store's change count or the
 * stops differ from the kept ones.
 */
#include "textsource/tab_line_copy.h"

#include "textsource/line_store.h"
#include "textsource/tab_stops.h"

std::string_view TTabLineCopy::Get(const TLineStore& Store, Integer Index, const TTabStops& Tabs)
{
    if (Index != Line || Store.GetTextChanges() != Changes || Tabs.Stops() != Stops) {
        Line = -1; // no copy while the expansion may throw
        Tabs.ExpandInto(Store.Text(Index), Text);
        Stops = Tabs.Stops();
        Changes = Store.GetTextChanges();
        Line = Index;
        // Counts real expansions only; calls served from the kept copy leave it alone.
        ++Expansions;
    }
    return Text;
}

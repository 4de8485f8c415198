/*
 * Fills a TLineView from a stored line. A tab-free line is viewed in place and marked with the
 * store's generation. A line with tabs is expanded into the view's own buffers. The colour
 * overload widens colours only when the text was expanded, so text and colours are either both
 * borrowed from the store or both taken from the buffers.
 */
#include "editor/line_view.h"

#include "textsource/tab_stops.h"

bool TLineView::ReadText(const TTabStops& Tabs, std::string_view Stored, const TStoreGeneration& Store)
{
    if (Stored.find('\t') == std::string_view::npos) {
        TextView = Stored;
        // The mark records the store generation, so Text() and Colors() can check in debug builds
        // that the store has not moved these bytes since.
        Mark = TStoreMark(Store);
        return false;
    }
    Tabs.ExpandInto(Stored, TextBuffer);
    TextView = TextBuffer;
    // A default mark, because the buffers belong to this object and no store change can invalidate
    // them.
    Mark = TStoreMark();
    return true;
}

void TLineView::Read(const TTabStops& Tabs, std::string_view Stored, const TStoreGeneration& Store)
{
    ReadText(Tabs, Stored, Store);
    // Cleared so that an earlier line's colours never pair with this text.
    ColorView = {};
}

void TLineView::Read(const TTabStops& Tabs, std::string_view Stored, std::string_view Colors,
                     const TStoreGeneration& Store)
{
    if (!ReadText(Tabs, Stored, Store)) {
        ColorView = Colors;
        return;
    }
    Tabs.ExpandColorsInto(Stored, Colors, ColorBuffer);
    ColorView = ColorBuffer;
}

void TLineView::Clear()
{
    TextView = {};
    ColorView = {};
    Mark = TStoreMark();
}

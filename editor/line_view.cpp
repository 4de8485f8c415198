#include "editor/line_view.h"

#include "textsource/tab_stops.h"

bool TLineView::ReadText(const TTabStops& Tabs, std::string_view Stored)
{
    if (Stored.find('\t') == std::string_view::npos) {
        TextView = Stored;
        return false;
    }
    Tabs.ExpandInto(Stored, TextBuffer);
    TextView = TextBuffer;
    return true;
}

void TLineView::Read(const TTabStops& Tabs, std::string_view Stored)
{
    ReadText(Tabs, Stored);
    ColorView = {};
}

void TLineView::Read(const TTabStops& Tabs, std::string_view Stored, std::string_view Colors)
{
    if (!ReadText(Tabs, Stored)) {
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
}

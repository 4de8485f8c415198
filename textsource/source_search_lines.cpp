#include "textsource/source_search_lines.h"

#include "textsource/text_source.h"

Integer TSourceSearchLines::GetCount() const
{
    return Source.GetLineCount();
}

std::string_view TSourceSearchLines::GetLine(Integer Index) const
{
    const std::string_view text = Source.GetLineText(Index);
    if (!Source.LineHoldsTab(Index))
        return text;
    Expanded = Source.GetTabRack().Expand(text);
    return Expanded;
}

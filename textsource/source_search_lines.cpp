#include "textsource/source_search_lines.h"

#include "textsource/source_strings.h"
#include "textsource/text_source.h"

TSourceSearchLines::TSourceSearchLines(const TCustomMemoSource& Source)
    : Source(Source), Store(Source.GetInternalStrings()->GetStore())
{
}

Integer TSourceSearchLines::GetCount() const
{
    return Store.Count();
}

std::string_view TSourceSearchLines::GetLine(Integer Index) const
{
    const std::string_view text = Store.Text(Index);
    if (!Store.HoldsTab(Index))
        return text;
    Expanded = Source.GetTabRack().Expand(text);
    return Expanded;
}

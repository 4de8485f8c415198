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
    // One look-up of the line for its text and its tab.
    const TStringItem* item = Store.Item(Index);
    if (!item)
        return {};
    if (!TLineStore::HoldsTab(*item))
        return item->Text();
    Expanded = Source.GetTabRack().Expand(item->Text());
    return Expanded;
}

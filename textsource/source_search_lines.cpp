/*
 * Presents a source's lines and a selection's lines through TSearchLines. The counts come from the
 * line store or the selection, and each line comes from the matching GetSearchLine. The
 * selection's reader lends its Padded buffer.
 */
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
    return Source.GetSearchLine(Index);
}

Integer TSelectionSearchLines::GetCount() const
{
    return Selection.GetCount();
}

std::string_view TSelectionSearchLines::GetLine(Integer Index) const
{
    return Selection.GetSearchLine(Index, Padded);
}

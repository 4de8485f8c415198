// A text source's display lines as the line search reads them
// (GetSearchLine): a line without tabs is handed out as the store keeps it,
// so searching the whole document copies no line; a line with tabs is read
// from the source's copy of its expansion, made once while the line stands
// still, so that looking again and again in one long line with tabs does
// not expand it at every look. Whether a line holds a tab is the store's
// remembered answer, so a search after the first reads each tab-free line
// without looking for a tab in it again.
#pragma once

#include "foundation/line_search.h"

#include <string>

class TCustomMemoSource;
class TLineStore;
class TSelectionStrings;

class TSourceSearchLines final : public TSearchLines {
public:
    explicit TSourceSearchLines(const TCustomMemoSource& Source);
    Integer GetCount() const override;
    std::string_view GetLine(Integer Index) const override;

private:
    const TCustomMemoSource& Source;
    const TLineStore& Store;
};

// The selection's lines as the search reads them: the selected part of each
// line as a view of the line the source hands out, copied only where a
// selection past the line's end pads it, so that looking again and again in
// a long selected line does not copy the part at every look.
class TSelectionSearchLines final : public TSearchLines {
public:
    explicit TSelectionSearchLines(const TSelectionStrings& Selection) : Selection(Selection) {}
    Integer GetCount() const override;
    std::string_view GetLine(Integer Index) const override;

private:
    const TSelectionStrings& Selection;
    mutable std::string Padded;
};

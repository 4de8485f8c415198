// A text source's display lines as the line search reads them: a line
// without tabs is handed out as the store keeps it, so searching the whole
// document copies no line; only a line with tabs is expanded, into one
// buffer reused for every such line. Whether a line holds a tab is the
// store's remembered answer, so a search after the first reads each
// tab-free line without looking for a tab in it again.
#pragma once

#include "foundation/line_search.h"

#include <string>

class TCustomMemoSource;
class TLineStore;

class TSourceSearchLines final : public TSearchLines {
public:
    explicit TSourceSearchLines(const TCustomMemoSource& Source);
    Integer GetCount() const override;
    std::string_view GetLine(Integer Index) const override;

private:
    const TCustomMemoSource& Source;
    // Read directly: a replace-all reads a few lines per match, and whether
    // each holds a tab is the store's remembered answer.
    const TLineStore& Store;
    mutable std::string Expanded;
};

// The display form of the last line with tabs a search read, kept while the
// store's texts and the tab stops stay as they were: a search looks in the
// display form, and a replace-all or a run of Find Next in one long line
// with tabs would otherwise expand the whole line again at every look.
// The copy is made anew once the store reports any change to a text or to
// the lines' order, so it can never stand for a line that has changed.
#pragma once

#include "platform/classes/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TLineStore;
class TTabStops;

class TTabLineCopy {
public:
    // Line Index's text expanded with Tabs; valid until the next call.
    std::string_view Get(const TLineStore& Store, Integer Index, const TTabStops& Tabs);
    // How many times a line was expanded (for tests).
    std::size_t GetExpansions() const { return Expansions; }

private:
    Integer Line = -1;
    std::uint64_t Changes = 0;
    std::vector<Integer> Stops;
    std::string Text;
    std::size_t Expansions = 0;
};

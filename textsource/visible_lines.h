// The hidden lines of a text source (lines inside collapsed blocks), kept
// as an ascending list of line indexes, and the mapping between text lines
// and the visible lines that views count.
#pragma once

#include "platform/classes/types.h"

#include <vector>

class TVisibleLinesList {
public:
    Integer Count() const { return Integer(Hidden.size()); }
    Integer operator[](Integer Index) const { return Hidden[std::size_t(Index)]; }
    // A line already hidden is not added twice.
    void Add(Integer Line);
    void Remove(Integer Line);
    bool Contains(Integer Line) const;
    void Clear() { Hidden.clear(); }

    // Every index above Line moves by Delta; indexes that meet merge.
    void Shift(Integer Line, Integer Delta);
    // Lines Line..Line+Count-1 removed as a run, as deleting and joining
    // them one by one would: the run and the line after it meet in Line,
    // hidden when any of them was. Answers the hidden lines among
    // Line..Line+Count as they were.
    std::vector<Integer> RemoveLines(Integer Line, Integer Count);
    // Undoes RemoveLines with the lines it answered.
    void InsertLines(Integer Line, Integer Count, const std::vector<Integer>& Inside);

    Integer LineToVisibleLine(Integer Line) const;
    Integer VisibleLineToLine(Integer VisibleLine) const;

private:
    std::vector<Integer> Hidden;
};

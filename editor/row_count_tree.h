// Display rows per text line, summed in a Fenwick tree so that the first row
// of a line and the line of a row are both found in O(log lines) without
// walking the lines before them.
#pragma once

#include "platform/classes/types.h"

#include <vector>

class TRowCountTree {
public:
    Integer Count() const { return static_cast<Integer>(Tree.size()) - 1; }
    // Lines of Rows rows each appended at the end: O(Lines + log² lines).
    void Append(Integer Rows, Integer Lines = 1);
    // Rows(Line) changes by Delta; Line must be below Count().
    void Add(Integer Line, Integer Delta);
    // The rows of lines 0..Line-1 (Line clamped to 0..Count()).
    Integer RowsBefore(Integer Line) const;
    // The line holding Row and the first row of that line, for Row below
    // RowsBefore(Count()); Count() and the total for rows beyond.
    struct TFound {
        Integer Line = 0;
        Integer FirstRow = 0;
    };
    TFound FindRow(Integer Row) const;
    // Rebuilds from the rows of every line, linear in their number.
    void Assign(const std::vector<Integer>& Rows);

private:
    std::vector<Integer> Tree{0};  // 1-based; Tree[0] unused
};

// The records of one side of the undo history, oldest first. The list
// remembers where its newest update starts, so that trimming the oldest
// updates away never walks back over a long newest update again and again.
#pragma once

#include "textsource/undo_record.h"

#include <vector>

class TUndoList {
public:
    TUndoList() = default;
    TUndoList(const TUndoList&) = delete;
    TUndoList& operator=(const TUndoList&) = delete;

    Integer Count() const { return Integer(Records.size()); }
    bool Empty() const { return Records.empty(); }
    Integer Capacity() const { return Integer(Records.capacity()); }
    TUndoRecord& operator[](Integer Index) { return Records[std::size_t(Index)]; }
    const TUndoRecord& operator[](Integer Index) const { return Records[std::size_t(Index)]; }
    TUndoRecord& Last() { return Records.back(); }

    // Appends a copy of Record.
    void Add(TUndoRecord Record);
    // Halves the capacity once the list uses less than a quarter of it.
    void DeleteLast();
    // Records 0..N-1 go, the rest move down in one block.
    void DeleteFirst(Integer N);
    void Clear();

    // Index of the last modifying record, -1 when none.
    Integer LastModifying() const;
    bool HasModifyingAfter(Integer Index) const;
    // The cut point for keeping about Limit records: the last index n <= Count
    // - Limit - 1 where record n closes no undo block and record n + 1 starts
    // an update; 0 or below when there is none.
    Integer TrimPoint(Integer Limit) const;

private:
    std::vector<TUndoRecord> Records;
    Integer NewestFirst = -1; // the newest record marked First, -1 when unknown
};

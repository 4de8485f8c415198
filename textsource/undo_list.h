// The records of one side of the undo history, oldest first. The list
// remembers where its newest update starts, so that trimming the oldest
// updates away never walks back over a long newest update again and again.
// Records are kept in blocks, so that a long history grows and shrinks
// without moving the records it already has.
#pragma once

#include "textsource/undo_record.h"

#include <deque>

class TUndoList {
public:
    TUndoList() = default;
    TUndoList(const TUndoList&) = delete;
    TUndoList& operator=(const TUndoList&) = delete;

    Integer Count() const { return Integer(Records.size()); }
    bool Empty() const { return Records.empty(); }
    TUndoRecord& operator[](Integer Index) { return Records[std::size_t(Index)]; }
    const TUndoRecord& operator[](Integer Index) const { return Records[std::size_t(Index)]; }
    TUndoRecord& Last() { return Records.back(); }

    // Appends a copy of Record.
    void Add(TUndoRecord Record);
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
    std::deque<TUndoRecord> Records;
    Integer NewestFirst = -1; // the newest record marked First, -1 when unknown
};

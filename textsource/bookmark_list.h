// Marks kept at positions of a text source: the numbered bookmarks. The
// list stays sorted by line, then column (then number), and follows the
// edits through the shift operations the editing primitives call.
#pragma once

#include "platform/classes/types.h"

#include <functional>
#include <vector>

struct TPositionRec {
    Integer CharPos = 0;
    Integer LinePos = 0;
    Integer Number = 0;
    friend bool operator==(const TPositionRec&, const TPositionRec&) = default;
};

// Entries sorted by line, then column.
class TMemoPositionList {
public:
    TMemoPositionList() = default;
    TMemoPositionList(const TMemoPositionList&) = delete;
    TMemoPositionList& operator=(const TMemoPositionList&) = delete;
    virtual ~TMemoPositionList() = default;

    Integer Count() const { return Integer(Items.size()); }
    const TPositionRec& operator[](Integer Index) const { return Items[std::size_t(Index)]; }
    void Add(const TPositionRec& Rec);
    void Delete(Integer Index) { Items.erase(Items.begin() + Index); }
    void Clear() { Items.clear(); }

    // Text inserted at (Col, Line), Delta display columns wide: entries at
    // or after it move right.
    void ShiftForInsert(Integer Line, Integer Col, Integer Delta);
    // Width columns deleted at (Col, Line): entries after the deleted span
    // move left, those inside it stay.
    void ShiftForDelete(Integer Line, Integer Col, Integer Width);
    // Line split at (Col, Line): entries at or after it go to the new line,
    // Col columns further left; entries on later lines move down.
    void ShiftForBreak(Integer Line, Integer Col);
    // Line + 1 appended to Line at column Col: its entries move up to Line,
    // Col columns further right; entries on later lines move up.
    void ShiftForJoin(Integer Line, Integer Col);
    // Lines Line..Line+Count-1 removed as a run: their entries go to Line
    // at the column Column(CharPos, LinePos) answers; entries on later
    // lines move up. Answers the entries that were inside, as they were.
    std::vector<TPositionRec> ShiftForLineRemoval(Integer Line, Integer Count,
                                                  const std::function<Integer(Integer, Integer)>& Column);
    // Undoes ShiftForLineRemoval: entries on Line and later lines move down
    // by Count, and the entries Inside take their places again, replacing
    // the ones of the same number.
    void ShiftForLineInsertion(Integer Line, Integer Count, const std::vector<TPositionRec>& Inside);

protected:
    virtual bool Before(const TPositionRec& A, const TPositionRec& B) const;
    void Resort();

    std::vector<TPositionRec> Items;
};

// The numbered bookmarks (1..10 by the commands), a number at most once.
class TMemoBookMarkList : public TMemoPositionList {
public:
    // Index of bookmark Number, -1 when it is not set.
    Integer IndexOfNumber(Integer Number) const;

protected:
    bool Before(const TPositionRec& A, const TPositionRec& B) const override;
};

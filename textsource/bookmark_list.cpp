/*
 * Keeps mark positions sorted and moves them along with edits to the text. Add places a record by
 * the list's Before order, which the bookmark subclass extends with the number as a last key. Each
 * Shift method rewrites positions for one kind of edit, and those whose moves can break the order
 * finish with Resort. ShiftForLineRemoval hands back the records it collapsed, so that
 * ShiftForLineInsertion, given the same Line and Count, can put them back.
 */
#include "textsource/bookmark_list.h"

#include <algorithm>
#include <tuple>

bool TMemoPositionList::Before(const TPositionRec& A, const TPositionRec& B) const
{
    return std::tie(A.LinePos, A.CharPos) < std::tie(B.LinePos, B.CharPos);
}

void TMemoPositionList::Resort()
{
    // stable_sort keeps records with equal keys in the order they already had.
    std::stable_sort(Items.begin(), Items.end(),
                     [this](const TPositionRec& A, const TPositionRec& B) { return Before(A, B); });
}

void TMemoPositionList::Add(const TPositionRec& Rec)
{
    // upper_bound puts a new record after any with an equal key, so equal records stay in order of
    // arrival.
    const auto at = std::upper_bound(Items.begin(), Items.end(), Rec,
                                     [this](const TPositionRec& A, const TPositionRec& B) { return Before(A, B); });
    Items.insert(at, Rec);
}

void TMemoPositionList::ShiftForInsert(Integer Line, Integer Col, Integer Delta)
{
    // Only entries on Line move, all by the same Delta, so the order holds without a resort. For
    // example, 3 columns inserted at column 2 take an entry at 2 to 5 and leave one at 1.
    for (TPositionRec& rec : Items)
        if (rec.LinePos == Line && rec.CharPos >= Col)
            rec.CharPos += Delta;
}

void TMemoPositionList::ShiftForDelete(Integer Line, Integer Col, Integer Width)
{
    // Entries inside the span stay put, so the order can break: with Col 2 and Width 3 an entry at
    // 6 moves to 3 while one at 4 stays at 4, hence the resort.
    for (TPositionRec& rec : Items)
        if (rec.LinePos == Line && rec.CharPos >= Col + Width)
            rec.CharPos -= Width;
    Resort();
}

void TMemoPositionList::ShiftForBreak(Integer Line, Integer Col)
{
    // A break at column 4 sends an entry at column 6 to the next line at column 2. The moved
    // entries land before those that were already below, so no resort is needed.
    for (TPositionRec& rec : Items) {
        if (rec.LinePos > Line) {
            ++rec.LinePos;
        } else if (rec.LinePos == Line && rec.CharPos >= Col) {
            ++rec.LinePos;
            rec.CharPos -= Col;
        }
    }
}

void TMemoPositionList::ShiftForJoin(Integer Line, Integer Col)
{
    for (TPositionRec& rec : Items) {
        // This test reads the line number before the second one decrements it. The appended
        // entries can interleave with those already on Line, so the order is restored afterwards.
        if (rec.LinePos == Line + 1)
            rec.CharPos += Col;
        if (rec.LinePos > Line)
            --rec.LinePos;
    }
    Resort();
}

std::vector<TPositionRec> TMemoPositionList::ShiftForLineRemoval(Integer Line, Integer Count,
                                                                 const std::function<Integer(Integer, Integer)>& Column)
{
    std::vector<TPositionRec> inside;
    for (TPositionRec& rec : Items) {
        if (rec.LinePos >= Line + Count) {
            rec.LinePos -= Count;
        } else if (rec.LinePos >= Line) {
            inside.push_back(rec);
            rec.CharPos = Column(rec.CharPos, rec.LinePos);
            rec.LinePos = Line;
        }
    }
    Resort();
    return inside;
}

void TMemoPositionList::ShiftForLineInsertion(Integer Line, Integer Count, const std::vector<TPositionRec>& Inside)
{
    // The collapsed copies are found by number on Line before the shift, since afterwards they
    // would sit on Line + Count.
    std::erase_if(Items, [&](const TPositionRec& Rec) {
        return Rec.LinePos == Line && std::any_of(Inside.begin(), Inside.end(), [&](const TPositionRec& In) {
                   return In.Number == Rec.Number;
               });
    });
    for (TPositionRec& rec : Items)
        if (rec.LinePos >= Line)
            rec.LinePos += Count;
    Items.insert(Items.end(), Inside.begin(), Inside.end());
    Resort();
}

bool TMemoBookMarkList::Before(const TPositionRec& A, const TPositionRec& B) const
{
    // Number as the last key orders two bookmarks at one spot.
    return std::tie(A.LinePos, A.CharPos, A.Number) < std::tie(B.LinePos, B.CharPos, B.Number);
}

Integer TMemoBookMarkList::IndexOfNumber(Integer Number) const
{
    // The list is sorted by position, not number, so the search is linear.
    for (Integer i = Count() - 1; i >= 0; --i)
        if (Items[std::size_t(i)].Number == Number)
            return i;
    return -1;
}

#include "textsource/undo_list.h"

#include <algorithm>

TUndoList::~TUndoList()
{
    if (Partner)
        Partner->Partner = nullptr;
}

void TUndoList::Pair(TUndoList& A, TUndoList& B)
{
    A.Partner = &B;
    B.Partner = &A;
}

void TUndoList::Recycle(TBlock Block)
{
    if (!Spare)
        Spare = std::move(Block);
    else if (Partner && !Partner->Spare)
        Partner->Spare = std::move(Block);
}

void TUndoList::Add(TUndoRecord Record)
{
    if (Record.First)
        NewestFirst = Count();
    if (Start + Size == Blocks.size() * BlockSize)
        Blocks.push_back(Spare ? std::move(Spare) : std::make_unique<TUndoRecord[]>(BlockSize));
    Record.Total = (Size ? At(Size - 1).Total : Before) + Record.Weight;
    At(Size) = std::move(Record);
    ++Size;
}

// A spare block stays, so that undoing and redoing at a block's edge does
// not allocate each time.
void TUndoList::DeleteLast()
{
    At(--Size) = TUndoRecord();
    if (NewestFirst >= Count())
        NewestFirst = -1;
    if ((Blocks.size() - 1) * BlockSize >= Start + Size + BlockSize) {
        Recycle(std::move(Blocks.back()));
        Blocks.pop_back();
    }
}

void TUndoList::DeleteFirst(Integer N)
{
    const std::size_t n = std::size_t(std::clamp(N, 0, Count()));
    if (n > 0)
        Before = At(n - 1).Total;
    for (std::size_t i = 0; i < n; ++i)
        At(i) = TUndoRecord();
    Start += n;
    Size -= n;
    while (Start >= BlockSize) {
        Recycle(std::move(Blocks.front()));
        Blocks.pop_front();
        Start -= BlockSize;
    }
    NewestFirst = NewestFirst >= Integer(n) ? NewestFirst - Integer(n) : -1;
}

// One block stays, so that the first record after clearing (the first
// keystroke after an undo empties the redo list) does not allocate, and only
// the records in use are reset.
void TUndoList::Clear()
{
    for (std::size_t i = 0; i < Size; ++i)
        At(i) = TUndoRecord();
    while (Blocks.size() > 1) {
        Recycle(std::move(Blocks.back()));
        Blocks.pop_back();
    }
    Start = Size = 0;
    Before = 0;
    NewestFirst = -1;
}

Integer TUndoList::LastModifying() const
{
    for (Integer i = Count() - 1; i >= 0; --i)
        if (At(std::size_t(i)).Modifying())
            return i;
    return -1;
}

bool TUndoList::HasModifyingAfter(Integer Index) const
{
    for (Integer i = Count() - 1; i > Index; --i)
        if (At(std::size_t(i)).Modifying())
            return true;
    return false;
}

Integer TUndoList::TrimPoint(Integer Limit) const
{
    if (Empty())
        return -1;
    // The last n with Total(n) <= Total(last) - Limit; totals only grow.
    const Int64 bound = At(Size - 1).Total - Limit;
    Integer lo = 0, hi = Count();
    while (lo < hi) {
        const Integer mid = lo + (hi - lo) / 2;
        if (At(std::size_t(mid)).Total <= bound)
            lo = mid + 1;
        else
            hi = mid;
    }
    Integer n = std::min(lo - 1, Count() - 2);
    // No record after the newest First starts an update: step over them at once.
    if (NewestFirst >= 0 && n >= NewestFirst)
        n = NewestFirst - 1;
    const auto at = [&](Integer I) -> const TUndoRecord& { return At(std::size_t(I)); };
    while (n > 0 && (at(n).InBlock || !at(n + 1).First))
        --n;
    return n;
}

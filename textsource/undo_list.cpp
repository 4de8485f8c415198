#include "textsource/undo_list.h"

#include <algorithm>
#include <iterator>

void TUndoList::Add(TUndoRecord Record)
{
    if (Record.First)
        NewestFirst = Count();
    Records.push_back(std::move(Record));
}

void TUndoList::DeleteLast()
{
    Records.pop_back();
    if (NewestFirst >= Count())
        NewestFirst = -1;
    if (Records.size() * 4 < Records.capacity()) {
        std::vector<TUndoRecord> smaller;
        smaller.reserve(Records.capacity() / 2);
        std::move(Records.begin(), Records.end(), std::back_inserter(smaller));
        Records.swap(smaller);
    }
}

void TUndoList::DeleteFirst(Integer N)
{
    N = std::clamp(N, 0, Count());
    Records.erase(Records.begin(), Records.begin() + N);
    NewestFirst = NewestFirst >= N ? NewestFirst - N : -1;
}

void TUndoList::Clear()
{
    Records.clear();
    Records.shrink_to_fit();
    NewestFirst = -1;
}

Integer TUndoList::LastModifying() const
{
    for (Integer i = Count() - 1; i >= 0; --i)
        if (Records[std::size_t(i)].Modifying())
            return i;
    return -1;
}

bool TUndoList::HasModifyingAfter(Integer Index) const
{
    for (Integer i = Count() - 1; i > Index; --i)
        if (Records[std::size_t(i)].Modifying())
            return true;
    return false;
}

Integer TUndoList::TrimPoint(Integer Limit) const
{
    Integer n = std::min(Count() - Limit - 1, Count() - 2);
    // No record after the newest First starts an update: step over them at once.
    if (NewestFirst >= 0 && n >= NewestFirst)
        n = NewestFirst - 1;
    const auto at = [&](Integer I) -> const TUndoRecord& { return Records[std::size_t(I)]; };
    while (n > 0 && (at(n).InBlock || !at(n + 1).First))
        --n;
    return n;
}

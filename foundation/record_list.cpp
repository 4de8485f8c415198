/*
 * Keeps fixed-size records as raw bytes in one block, with a count and a capacity that grows by
 * doubling, and builds a method list that stores TNotifyEvent values as such records. SetCapacity
 * allocates a fresh zero-filled block and copies the kept records, so any address from
 * GetItemAddress goes stale when the block changes.
 */
#include "foundation/record_list.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

// A size of at least 1 keeps the MaxInt / RecordSize check and every offset multiplication away
// from zero.
TRecordList::TRecordList(Integer RecordSize) : RecordSize(std::max<Integer>(RecordSize, 1)) {}

void TRecordList::IndexError(Integer Index)
{
    throw EListError(Format(Consts::SListIndexError, {Index}));
}

void TRecordList::Grow(Integer Index)
{
    if (Index < Capacity)
        return;
    // Example: capacity 32 and index 32 give 64; an empty list starts at 32. Int64 keeps the
    // doubling from overflowing.
    const Int64 wanted = std::max<Int64>({Index, Int64(Capacity) * 2, 32});
    // The whole block must stay within MaxInt bytes.
    if (wanted > MaxInt / RecordSize)
        throw EListError(Format(Consts::SListCapacityError, {Index}));
    SetCapacity(static_cast<Integer>(wanted));
}

Integer TRecordList::Add(const void* Rec)
{
    Grow(Count);
    Byte* slot = Storage.get() + std::size_t(Count) * RecordSize;
    if (Rec)
        std::memcpy(slot, Rec, RecordSize);
    else
        std::memset(slot, 0, RecordSize);
    // Answers the old count as the new record's index.
    return Count++;
}

void* TRecordList::GetItemAddress(Integer Index)
{
    // Index == Count is allowed and made room for, without changing Count.
    if (Index < 0 || Index > Count)
        IndexError(Index);
    Grow(Index);
    return Storage.get() + std::size_t(Index) * RecordSize;
}

void TRecordList::Delete(Integer Index)
{
    if (Index < 0 || Index >= Count)
        IndexError(Index);
    --Count;
    Byte* at = Storage.get() + std::size_t(Index) * RecordSize;
    // Moves later records down one slot: count 5, delete 1, then 3 records move; the freed last
    // slot keeps its old bytes.
    std::memmove(at, at + RecordSize, std::size_t(Count - Index) * RecordSize);
}

void TRecordList::Clear()
{
    Storage.reset();
    Capacity = 0;
    Count = 0;
}

void TRecordList::SetCapacity(Integer NewCapacity)
{
    if (NewCapacity < 0)
        throw EListError(Format(Consts::SListCapacityError, {NewCapacity}));
    if (NewCapacity == Capacity)
        return;
    std::unique_ptr<Byte[]> fresh;
    if (NewCapacity > 0) {
        fresh = std::make_unique<Byte[]>(std::size_t(NewCapacity) * RecordSize); // zero-filled
        if (Count > 0)
            std::memcpy(fresh.get(), Storage.get(), std::size_t(std::min(Count, NewCapacity)) * RecordSize);
    }
    Storage = std::move(fresh);
    Capacity = NewCapacity;
    Count = std::min(Count, Capacity);
}

void TRecordList::SetCount(Integer NewCount)
{
    if (NewCount < 0)
        throw EListError(Format(Consts::SListCountError, {NewCount}));
    Grow(NewCount);
    if (NewCount > Count)
        std::memset(Storage.get() + std::size_t(Count) * RecordSize, 0,
                    std::size_t(NewCount - Count) * RecordSize);
    Count = NewCount;
}

static_assert(std::is_trivially_copyable_v<TNotifyEvent>, "method records are copied as bytes");

TMethodList::TMethodList() : Records(sizeof(TNotifyEvent)) {}

void TMethodList::GetItem(Integer Index, TNotifyEvent& Method)
{
    // Copies the record's bytes into Method; the assertion above keeps this byte copy valid.
    std::memcpy(static_cast<void*>(&Method), Records.GetItemAddress(Index), sizeof(TNotifyEvent));
}

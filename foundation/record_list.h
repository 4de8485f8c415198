// A growable array of fixed-size raw records in one block, and the method
// list built on it. Records are copied and moved as bytes, so a record type
// must be trivially copyable (or handled by the descendant).
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/object.h"

#include <memory>

class TRecordList : public TObject {
    DECLARE_CLASS(TRecordList, TObject)
public:
    explicit TRecordList(Integer RecordSize);

    Integer GetRecordSize() const { return RecordSize; }
    Integer GetCount() const { return Count; }
    Integer GetCapacity() const { return Capacity; }

    // Appends a copy of Rec (zeros when Rec is nil); answers its index.
    Integer Add(const void* Rec);
    // Valid for 0..Count, Count being the free slot after the last record
    // (made room for before it is handed out); the address lasts until the next Add, SetCount, SetCapacity or Clear.
    void* GetItemAddress(Integer Index);
    void Delete(Integer Index);
    void Clear();
    // Lowering the capacity below Count lowers Count with it.
    void SetCapacity(Integer NewCapacity);
    // New slots are zero-filled.
    void SetCount(Integer NewCount);

private:
    // Makes room for a record at Index.
    void Grow(Integer Index);
    [[noreturn]] static void IndexError(Integer Index);

    Integer RecordSize;
    Integer Count = 0;
    Integer Capacity = 0;
    std::unique_ptr<Byte[]> Storage;
};

// The change handlers of an object, kept as records; the holder appends to
// the records and calls each handler from index 0 upwards.
class TMethodList : public TObject {
    DECLARE_CLASS(TMethodList, TObject)
public:
    TMethodList();

    Integer GetCount() const { return Records.GetCount(); }
    void GetItem(Integer Index, TNotifyEvent& Method);
    TRecordList& GetRecords() { return Records; }

private:
    TRecordList Records;
};

/*
 * Tests TRecordList, a list of fixed-size records copied in from an address, and TMethodList,
 * whose TNotifyEvent values are added through GetRecords. The tests trace capacity growth: 32
 * first, then doubling, then the exact count when doubling is not enough. They also check that new
 * slots are zero-filled, that the slot just past Count is backed, that a bad index raises
 * EListError naming it, that Delete moves the tail down, and that stored methods read back by
 * index.
 */
#include "foundation/record_list.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct TTwelve {
    Integer A, B, C;
};

// Returns the EListError message, or "no error" if Call finishes; any other exception passes
// through.
std::string IndexErrorOf(auto&& Call)
{
    try {
        Call();
    } catch (const EListError& e) {
        return e.GetMessage();
    }
    return "no error";
}

} // namespace

TEST(RecordList, GrowsGeometrically)
{
    TRecordList list(sizeof(TTwelve));
    TTwelve rec{1, 2, 3};
    list.Add(&rec);
    EXPECT_EQ(list.GetCapacity(), 32);
    for (int i = 1; i < 32; ++i)
        list.Add(&rec);
    EXPECT_EQ(list.GetCapacity(), 32);
    list.Add(&rec);
    EXPECT_EQ(list.GetCapacity(), 64);
    // 100 needs more than 64, and doubling gives 128; 300 is more than twice 128, so the capacity
    // becomes exactly 300.
    list.SetCount(100);
    EXPECT_EQ(list.GetCapacity(), 128);
    list.SetCount(300);
    EXPECT_EQ(list.GetCapacity(), 300);
    // New slots are zeros, whatever lay in the storage before.
    const auto* last = static_cast<const TTwelve*>(list.GetItemAddress(299));
    EXPECT_EQ(last->A + last->B + last->C, 0);
}

TEST(RecordList, FreeSlotIsBackedAndIndexesAreChecked)
{
    TRecordList list(sizeof(TTwelve));
    list.SetCount(32); // capacity 32, Count 32
    // Index Count (32) is allowed for GetItemAddress and the storage grows to hold it; 34 lies
    // past that slot, and Delete takes only indexes below Count.
    auto* free = static_cast<TTwelve*>(list.GetItemAddress(32));
    free->A = 7; // writable: the free slot was made room for
    EXPECT_GE(list.GetCapacity(), 33);
    EXPECT_EQ(IndexErrorOf([&] { list.GetItemAddress(34); }), "List index out of bounds (34)");
    EXPECT_EQ(IndexErrorOf([&] { list.Delete(32); }), "List index out of bounds (32)");
    EXPECT_EQ(IndexErrorOf([&] { list.GetItemAddress(-1); }), "List index out of bounds (-1)");
}

TEST(RecordList, DeleteMovesTheTailAndCapacityClampsCount)
{
    TRecordList list(sizeof(Integer));
    for (Integer i = 0; i < 5; ++i)
        list.Add(&i);
    list.Delete(1);
    Integer values[4];
    for (int i = 0; i < 4; ++i)
        std::memcpy(&values[i], list.GetItemAddress(i), sizeof(Integer));
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[3], 4);
    EXPECT_EQ(list.GetCapacity(), 32);
    // A capacity below Count cuts Count down to 2.
    list.SetCapacity(2);
    EXPECT_EQ(list.GetCount(), 2);
    // Adding from nullptr appends a zero-filled record.
    list.Add(nullptr);
    EXPECT_EQ(*static_cast<Integer*>(list.GetItemAddress(2)), 0);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // Clear frees the storage as well as the entries.
    EXPECT_EQ(list.GetCapacity(), 0);
}

namespace {
struct TCounter : TObject {
    int Calls = 0;
    void Changed(TObject*) { ++Calls; }
};
} // namespace

TEST(MethodList, HoldsAndReturnsMethods)
{
    TMethodList methods;
    TCounter a, b;
    TNotifyEvent ea = TNotifyEvent::Bind<&TCounter::Changed>(&a);
    TNotifyEvent eb = TNotifyEvent::Bind<&TCounter::Changed>(&b);
    // Each event is copied into the records by address; GetItem copies it back into e, where it
    // compares equal and can be called.
    methods.GetRecords().Add(&ea);
    methods.GetRecords().Add(&eb);
    ASSERT_EQ(methods.GetCount(), 2);
    for (Integer i = 0; i < methods.GetCount(); ++i) {
        TNotifyEvent e;
        methods.GetItem(i, e);
        e(&methods);
    }
    EXPECT_EQ(a.Calls, 1);
    EXPECT_EQ(b.Calls, 1);
    TNotifyEvent e;
    methods.GetItem(1, e);
    EXPECT_EQ(e, eb);
}

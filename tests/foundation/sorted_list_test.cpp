/*
 * Checks the pointer lists from sorted_list: the duplicate policies, unsorted mode, signed
 * ordering of wide values, and nearest search in TSortedListEx. It also covers the free helpers in
 * list_helpers. Integers are cast to pointers by P so that they can serve as keys, and Values
 * reads them back in list order.
 */
#include "foundation/list_helpers.h"
#include "foundation/sorted_list.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void* P(NativeInt V)
{
    return reinterpret_cast<void*>(V);
}

std::vector<NativeInt> Values(const TCustomSortedList& L)
{
    std::vector<NativeInt> out;
    for (Integer i = 0; i < L.GetCount(); ++i)
        out.push_back(reinterpret_cast<NativeInt>(L.GetItem(i)));
    return out;
}

// Orders records by their first field, so equal keys can be told apart.
struct TPair {
    int Key;
    int Tag;
};
// Compares only Key, so records with the same key count as duplicates while their Tag keeps them
// apart. Subtracting the two comparisons yields -1, 0 or 1 without the overflow that a - b could
// cause.
class TPairList : public TSortedList {
public:
    int Compare(void* A, void* B) override
    {
        const int a = static_cast<TPair*>(A)->Key, b = static_cast<TPair*>(B)->Key;
        return (a > b) - (a < b);
    }
};

} // namespace

// By default a duplicate is dropped, and Add returns the index of the entry already there: 1 for
// 20. Under dupAccept the added order a, low, b, c leaves low, c, b, a, and Find(&a) gives 1, the
// index of c. Remove therefore removes c. Under dupError the second add raises and the count stays
// at 1.
TEST(SortedList, DuplicatesRules)
{
    TSortedList ignore;
    for (NativeInt v : {30, 10, 20, 10})
        ignore.Add(P(v));
    EXPECT_EQ(Values(ignore), (std::vector<NativeInt>{10, 20, 30}));
    EXPECT_EQ(ignore.Add(P(20)), 1);
    EXPECT_EQ(ignore.GetCount(), 3);

    TPairList accept;
    accept.SetDuplicates(TSortedDuplicates::dupAccept);
    TPair a{5, 1}, b{5, 2}, c{5, 3}, low{1, 0};
    for (TPair* p : {&a, &low, &b, &c})
        accept.Add(p);
    EXPECT_EQ(accept.GetItem(1), &c); // the newest of a run stands first
    Integer index = -1;
    EXPECT_TRUE(accept.Find(&a, index));
    EXPECT_EQ(index, 1);
    // Remove takes the entry Compare finds equal, not necessarily the pointer.
    EXPECT_EQ(accept.Remove(&a), 1);
    EXPECT_EQ(accept.GetItem(1), &b);

    TSortedList error;
    error.SetDuplicates(TSortedDuplicates::dupError);
    error.Add(P(1));
    try {
        error.Add(P(1));
        FAIL() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "Can't insert duplicate item");
    }
    EXPECT_EQ(error.GetCount(), 1);
}

// An unsorted list keeps insertion order, and IndexOf matches by pointer. Turning sorting on
// reorders the items in place, and reading past the last item raises EListError.
TEST(SortedList, UnsortedListsSearchByIdentityAndSortingRestoresOrder)
{
    TSortedList list;
    list.SetSorted(false);
    for (NativeInt v : {3, -7, 2})
        list.Add(P(v));
    EXPECT_EQ(Values(list), (std::vector<NativeInt>{3, -7, 2}));
    EXPECT_EQ(list.IndexOf(P(2)), 2);
    EXPECT_EQ(list.IndexOf(P(9)), -1);
    EXPECT_EQ(list.IndexOfKey(P(-7)), 1);
    list.SetSorted(true);
    EXPECT_EQ(Values(list), (std::vector<NativeInt>{-7, 2, 3}));
    EXPECT_THROW(list.GetItem(3), EListError);
}

// Keys beyond 32 bits and both 32-bit limits must order as signed NativeInt values, with no wrap
// from subtracting them.
TEST(SortedList, ExtremeValuesOrderWithoutOverflow)
{
    TSortedList list;
    const NativeInt big = NativeInt(1) << 40;
    for (NativeInt v : {big, -big, NativeInt(0), NativeInt(0x7FFFFFFF), NativeInt(-0x7FFFFFFF - 1)})
        list.Add(P(v));
    EXPECT_EQ(Values(list), (std::vector<NativeInt>{-big, -0x7FFFFFFF - 1, 0, 0x7FFFFFFF, big}));
}

// A miss still reports an index: 1 for 25 and 35, 0 for 5. An empty list gives false with an index
// of 0.
TEST(SortedListEx, NearestSearchStopsBetweenNeighbours)
{
    TSortedListEx list;
    for (NativeInt v : {10, 20, 30})
        list.Add(P(v));
    struct Case {
        NativeInt Key;
        Integer Index;
        bool Found;
    } cases[] = { // 10 is not reached: the range narrows to two neighbours first
        {20, 1, true}, {25, 1, false}, {35, 1, false}, {5, 0, false}, {10, 0, false}};
    for (const Case& c : cases) {
        Integer index = -1;
        EXPECT_EQ(list.FindNearest(P(c.Key), index), c.Found) << c.Key;
        EXPECT_EQ(index, c.Index) << c.Key;
    }
    TSortedListEx empty;
    Integer index = -1;
    EXPECT_FALSE(empty.FindNearest(P(1), index));
    EXPECT_EQ(index, 0);
}

// FreeObjectList and FreeSortedListAndItems destroy every item and the list itself, then set the
// caller's pointer to null. OrderInts swaps its arguments so that the first is not greater than
// the second, and RaiseErrorFmt raises an Exception.
TEST(ListHelpers, FreeingListsWithTheirObjects)
{
    struct TTracked : TObject {
        int* Alive;
        explicit TTracked(int* A) : Alive(A) { ++*Alive; }
        ~TTracked() override { --*Alive; }
    };
    int alive = 0;
    TList* list = new TList;
    list->Add(new TTracked(&alive));
    list->Add(new TTracked(&alive));
    FreeObjectList(list);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(alive, 0);
    TCustomSortedList* sorted = new TSortedList;
    sorted->Add(new TTracked(&alive));
    FreeSortedListAndItems(sorted);
    EXPECT_EQ(sorted, nullptr);
    EXPECT_EQ(alive, 0);
    Integer a = 5, b = 2;
    OrderInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(IntMax(a, b), 5);
    EXPECT_THROW(RaiseErrorFmt("bad %d", {3}), Exception);
}

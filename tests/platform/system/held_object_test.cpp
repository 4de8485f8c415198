/*
 * Tests THeldObject, which makes its object on the first Get from that call's arguments and then
 * returns the same pointer, and THeldObjects, the list those holders register with. FreeAll
 * destroys the made objects newest first. A second FreeAll frees nothing more, and a holder makes
 * a fresh object after being freed. An object made while others are being freed is freed in the
 * same pass. Threads racing to the first Get share one object. The Journal and the Alive counter
 * record the order and the number of makes and frees.
 */
#include "platform/system/held_object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Shared record of makes, uses and frees; the fixture clears it before each test.
std::vector<std::string> Journal;

// Notes its making and its end, and may use another held object as it goes.
struct TNoted {
    std::string Name;
    // Called from the destructor, so freeing one held object can fetch, and so possibly make,
    // another.
    TNoted* (*Needs)() = nullptr;

    explicit TNoted(std::string N, TNoted* (*Uses)() = nullptr) : Name(std::move(N)), Needs(Uses)
    {
        Journal.push_back("make " + Name);
    }
    ~TNoted()
    {
        if (Needs)
            Journal.push_back(Name + " uses " + Needs()->Name);
        Journal.push_back("free " + Name);
    }
};

constinit THeldObjects Owned;
constinit THeldObject<TNoted, Owned> First;
constinit THeldObject<TNoted, Owned> Second;
constinit THeldObject<TNoted, Owned> Late;

TNoted* FirstObject()
{
    return First.Get("first");
}

TNoted* LateObject()
{
    return Late.Get("late");
}

struct HeldObjects : ::testing::Test {
    HeldObjects() { Journal.clear(); }
    // Freeing everything after each test means the next test finds no object made and sees every
    // make in its journal.
    ~HeldObjects() override { Owned.FreeAll(); }
};

TEST_F(HeldObjects, AreMadeOnceOnFirstUseAndFreedNewestFirst)
{
    TNoted* first = FirstObject();
    // The argument of a later Get is ignored: only the first call's arguments make the object.
    EXPECT_EQ(First.Get("ignored"), first);
    Second.Get("second", &FirstObject);
    // The second FreeAll adds nothing to the journal, so each object is freed once.
    Owned.FreeAll();
    Owned.FreeAll();
    // "second" is freed before "first", so its destructor can still use "first".
    EXPECT_EQ(Journal, (std::vector<std::string>{"make first", "make second", "second uses first", "free second",
                                                 "free first"}));
}

TEST_F(HeldObjects, AreMadeAgainAfterTheyWereFreed)
{
    FirstObject();
    Owned.FreeAll();
    EXPECT_EQ(FirstObject()->Name, "first");
    Owned.FreeAll();
    EXPECT_EQ(Journal, (std::vector<std::string>{"make first", "free first", "make first", "free first"}));
}

// An object that makes another on its way out: that one is freed too, so
// nothing outlives the list's FreeAll.
TEST_F(HeldObjects, OneMadeWhileTheOthersAreFreedIsFreedInTurn)
{
    // First's destructor calls LateObject, making Late during FreeAll. The expected journal shows
    // Late freed after First within the same call.
    First.Get("first", &LateObject);
    Owned.FreeAll();
    EXPECT_EQ(Journal, (std::vector<std::string>{"make first", "make late", "first uses late", "free first",
                                                 "free late"}));
}

// Counts the objects alive; the threads below make them at once.
struct TCounted {
    // Atomic, because the eight threads may construct at the same time and every construction must
    // be counted.
    static inline std::atomic<int> Alive{0};
    TCounted() { ++Alive; }
    ~TCounted() { --Alive; }
};

constinit THeldObject<TCounted, Owned> Shared;

TEST_F(HeldObjects, ThreadsRacingToTheFirstUseShareOneObject)
{
    constexpr int Threads = 8;
    std::vector<TCounted*> seen(Threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < Threads; ++i)
        workers.emplace_back([&seen, i] { seen[i] = Shared.Get(); });
    for (std::thread& worker : workers)
        worker.join();
    for (TCounted* object : seen)
        EXPECT_EQ(object, seen[0]);
    // Exactly one object was constructed, even though eight threads raced to the first Get.
    EXPECT_EQ(TCounted::Alive, 1);
    Owned.FreeAll();
    EXPECT_EQ(TCounted::Alive, 0);
}

} // namespace

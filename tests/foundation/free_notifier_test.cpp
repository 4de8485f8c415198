/*
 * Tests the free-notification registry, where callbacks registered for an object through
 * AddFreeNotifier run when that object is destroyed and RemoveFreeNotifier withdraws them. A
 * Recorder binds its methods as TFreeNotifyProc callbacks and appends to a log, marking whether
 * the sender matches the object it expects. The tests check that the shared TNotifierStorage
 * exists only while a registration is held, that notifiers fire in registration order, and that
 * duplicates fire twice while one removal drops both. They also check that a notifier may
 * unregister another while firing, and how TFreeNotifiersList orders entries by address.
 */
#include "foundation/free_notifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Records which of its methods heard of which object.
struct Recorder {
    std::string Log;
    // The object the Recorder expects as Sender; a "?" in the log marks a call for any other
    // object.
    TObject* Target = nullptr;
    void First(TObject* Sender) { Log += Sender == Target ? "first;" : "first?;"; }
    void Second(TObject* Sender) { Log += Sender == Target ? "second;" : "second?;"; }
    // Removes First's registration for the object being freed while its notifiers are firing; the
    // test using it still expects First to run in that same round.
    void Unregisters(TObject* Sender)
    {
        Log += "unregisters;";
        RemoveFreeNotifier(Sender, TFreeNotifyProc::Bind<&Recorder::First>(this));
    }
    // Each call binds a new proc, so removals here rely on two binds of the same method and
    // instance comparing equal.
    TFreeNotifyProc FirstProc() { return TFreeNotifyProc::Bind<&Recorder::First>(this); }
    TFreeNotifyProc SecondProc() { return TFreeNotifyProc::Bind<&Recorder::Second>(this); }
};

} // namespace

TEST(FreeNotifier, NilAndUnknownObjectsAreIgnored)
{
    Recorder r;
    // A null object is ignored: no registration is made and no storage is created.
    AddFreeNotifier(nullptr, r.FirstProc());
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
    TComponent c(nullptr);
    // Removing from an object with no registrations also leaves no storage behind.
    RemoveFreeNotifier(&c, r.FirstProc());
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
}

TEST(FreeNotifier, ComponentNotifiersFireOldestFirstThenTheStorageGoes)
{
    Recorder r;
    auto* c = new TComponent(nullptr);
    r.Target = c;
    AddFreeNotifier(c, r.FirstProc());
    AddFreeNotifier(c, r.SecondProc());
    ASSERT_NE(TNotifierStorage::Shared(), nullptr);
    // Deleting the component fires its notifiers oldest first and drops its last registrations, so
    // the shared storage is freed.
    delete c;
    EXPECT_EQ(r.Log, "first;second;");
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
}

TEST(FreeNotifier, TwiceRegisteredFiresTwiceAndOneRemovalTakesBoth)
{
    Recorder r;
    auto* c = new TComponent(nullptr);
    r.Target = c;
    AddFreeNotifier(c, r.FirstProc());
    AddFreeNotifier(c, r.FirstProc());
    AddFreeNotifier(c, r.SecondProc());
    // One removal drops both First registrations, so only Second fires on deletion.
    RemoveFreeNotifier(c, r.FirstProc());
    delete c;
    EXPECT_EQ(r.Log, "second;");

    auto* d = new TComponent(nullptr);
    r.Target = d;
    r.Log.clear();
    AddFreeNotifier(d, r.FirstProc());
    AddFreeNotifier(d, r.FirstProc());
    delete d;
    EXPECT_EQ(r.Log, "first;first;");
}

TEST(FreeNotifier, RemovingTheLastRegistrationFreesTheStorage)
{
    Recorder r;
    TComponent c(nullptr);
    AddFreeNotifier(&c, r.FirstProc());
    RemoveFreeNotifier(&c, r.FirstProc());
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
    AddFreeNotifier(&c, r.SecondProc());
    EXPECT_NE(TNotifierStorage::Shared(), nullptr);
    RemoveFreeNotifier(&c, r.SecondProc());
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
}

TEST(FreeNotifier, ANotifierMayUnregisterWhileFiring)
{
    Recorder r;
    auto* c = new TComponent(nullptr);
    r.Target = c;
    AddFreeNotifier(c, TFreeNotifyProc::Bind<&Recorder::Unregisters>(&r));
    AddFreeNotifier(c, r.FirstProc());
    AddFreeNotifier(c, r.SecondProc());
    delete c;
    EXPECT_EQ(r.Log, "unregisters;first;second;");
    EXPECT_EQ(TNotifierStorage::Shared(), nullptr);
}

TEST(FreeNotifiersList, OrdersByAddressWithoutSubtraction)
{
    TFreeNotifiersList list;
    TObject low, high;
    // std::less gives a total order over unrelated pointers, which plain < on them does not
    // guarantee.
    TObject* a = std::less<TObject*>{}(&low, &high) ? &low : &high;
    TObject* b = a == &low ? &high : &low;
    Recorder r;
    EXPECT_TRUE(list.AddNotifier(b, r.FirstProc()));
    EXPECT_TRUE(list.AddNotifier(a, r.FirstProc()));
    // A second notifier for an instance already listed returns false and joins that instance's
    // entry, as the count of 2 and the two notifiers show.
    EXPECT_FALSE(list.AddNotifier(a, r.SecondProc()));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(static_cast<TFreeNotifierInfo*>(list.GetItem(0))->Instance, a);
    EXPECT_EQ(list.FindInfo(a)->Notifiers.size(), 2u);
    // Keys far apart in the address space still order correctly.
    auto* far = reinterpret_cast<TObject*>(~std::uintptr_t{0} - 64);
    EXPECT_EQ(list.CompareKey(list.GetItem(0), far), -1);
}

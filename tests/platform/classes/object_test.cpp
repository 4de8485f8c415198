/*
 * Tests the object model. DECLARE_CLASS gives class names, parent classes and Is checks, and class
 * references can construct objects. Bound member events compare by object and method. Assign
 * raises EConvertError when a class cannot take the source. Messages are dispatched through
 * per-class handler tables. Sets of enumeration values are tested, and so is a hook that is called
 * as each object is released.
 */
#include "platform/classes/event.h"
#include "platform/classes/exception.h"
#include "platform/classes/persistent.h"
#include "platform/classes/set.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class TShape : public TPersistent {
    DECLARE_CLASS(TShape, TPersistent)
};

class TCircle : public TShape {
    DECLARE_CLASS(TCircle, TShape)
public:
    // Counts calls to Click, so the test can see which bound event ran.
    int Clicks = 0;
    void Click(TObject*) { ++Clicks; }
    // Does nothing; it gives a second member to bind on the same object.
    void Other(TObject*) {}
};

} // namespace

TEST(ObjectModel, ClassNamesParentsAndVirtualConstructors)
{
    TCircle c;
    EXPECT_EQ(c.ClassName(), "TCircle");
    EXPECT_EQ(c.ClassParent(), TShape::StaticClass());
    EXPECT_TRUE(c.Is<TPersistent>());
    EXPECT_FALSE(TShape().Is<TCircle>());
    // Construction through the class reference builds a TCircle, which the test then deletes.
    TObject* made = TCircle::StaticClass()->Create(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassName(), "TCircle");
    delete made;
    // Exception's class reference has no Create, so it cannot be built this way.
    EXPECT_EQ(Exception::StaticClass()->Create, nullptr);
}

TEST(ObjectModel, EventsCompareObjectAndMember)
{
    TCircle a, b;
    auto ea = TNotifyEvent::Bind<&TCircle::Click>(&a);
    EXPECT_EQ(ea, TNotifyEvent::Bind<&TCircle::Click>(&a));
    // Events are equal only when both the object and the member match.
    EXPECT_FALSE(ea == TNotifyEvent::Bind<&TCircle::Click>(&b));
    EXPECT_FALSE(ea == TNotifyEvent::Bind<&TCircle::Other>(&a));
    ea(nullptr);
    EXPECT_EQ(a.Clicks, 1);
    TNotifyEvent none;
    EXPECT_FALSE(none.Assigned());
    none(nullptr); // an unassigned event is a no-op
}

TEST(ObjectModel, AssignWithoutSupportRaisesConvertError)
{
    TShape s;
    TCircle c;
    try {
        // TShape cannot take a TCircle, so Assign raises with both class names in the message; a
        // null source raises as well.
        s.Assign(&c);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.GetMessage(), "Cannot assign a TCircle to a TShape");
    }
    EXPECT_THROW(s.Assign(nullptr), EConvertError);
}

namespace {

// A base that handles 0x81F and a derived class that handles 2045 and
// overrides 0x81F, calling the ancestor's handler from its own.
class TListener : public TObject {
    DECLARE_CLASS(TListener, TObject)
public:
    std::string Heard;
    void Dispatch(TMessage& Msg) override
    {
        // The number is looked up in this class's static table; if DispatchToHandler finds no
        // entry, the ancestor's Dispatch is tried, and an unhandled number reaches DefaultHandler.
        static constexpr TMessageHandler<TListener> Table[] = {{0x81F, &TListener::EnvChanged}};
        if (!DispatchToHandler(*this, Table, Msg))
            inherited::Dispatch(Msg);
    }
    void DefaultHandler(TMessage& Msg) override { Heard += "default;"; }

protected:
    void EnvChanged(TMessage& Msg) { Heard += "base 81F;"; }
};

class TSpecialListener : public TListener {
    DECLARE_CLASS(TSpecialListener, TListener)
public:
    void Dispatch(TMessage& Msg) override
    {
        static constexpr TMessageHandler<TSpecialListener> Table[] = {
            {0x81F, &TSpecialListener::EnvChangedAgain}, {2045, &TSpecialListener::VerbsChanged}};
        if (!DispatchToHandler(*this, Table, Msg))
            inherited::Dispatch(Msg);
    }

private:
    void EnvChangedAgain(TMessage& Msg)
    {
        Heard += "derived 81F;";
        // The ancestor's Dispatch finds its own entry for the same number, which gives "derived
        // 81F;base 81F;".
        inherited::Dispatch(Msg);
    }
    void VerbsChanged(TMessage& Msg)
    {
        // Valid only when the message is a TBroadcastMessage, as in the broadcast at the end of
        // the test below.
        const auto& broadcast = static_cast<TBroadcastMessage&>(Msg);
        Heard += "verbs from " + broadcast.Sender->ClassName() + ";";
        // The sender reads this Result back after Dispatch.
        Msg.Result = 1;
    }
};

class TCountsConstruction : public TObject {
    DECLARE_CLASS(TCountsConstruction, TObject)
public:
    int Finished = 0;
    // Counts calls, so the test can check that each construction route runs AfterConstruction
    // once.
    void AfterConstruction() override { ++Finished; }
};

// coLast = 63 places the last value on the top bit of the 64-bit set.
enum TColour { coRed, coGreen, coBlue, coLast = 63 };

} // namespace

TEST(ObjectModel, MessagesReachTheNearestHandlerThenTheDefault)
{
    TSpecialListener special;
    TListener plain;
    const struct {
        TObject* Target;
        Cardinal Msg;
        const char* Heard;
    } rows[] = {
        {&plain, 0x81F, "base 81F;"},
        {&plain, 2045, "default;"},
        {&special, 0x81F, "derived 81F;base 81F;"},
        {&special, 0x7F6, "default;"},
    };
    for (const auto& row : rows) {
        // Every target is a TListener or derives from it, so the cast holds for each row.
        auto* listener = static_cast<TListener*>(row.Target);
        listener->Heard.clear();
        TMessage msg{row.Msg, 0, 0};
        EXPECT_EQ(msg.Result, 0);
        row.Target->Dispatch(msg);
        EXPECT_EQ(listener->Heard, row.Heard) << row.Msg;
    }

    TBroadcastMessage broadcast;
    broadcast.Msg = 2045;
    broadcast.Sender = &plain;
    special.Heard.clear();
    special.Dispatch(broadcast);
    EXPECT_EQ(special.Heard, "verbs from TListener;");
    EXPECT_EQ(broadcast.Result, 1);
}

TEST(ObjectModel, MessageRecordCarriesPointers)
{
    static_assert(sizeof(TMessage::WParam) == sizeof(void*) && sizeof(TMessage::LParam) == sizeof(void*));
    static_assert(sizeof(TMessage::Msg) == 4);
    int buffer = 7;
    // A pointer passed through LParam as a NativeInt comes back intact.
    TMessage msg{1, 0, reinterpret_cast<NativeInt>(&buffer)};
    EXPECT_EQ(*reinterpret_cast<int*>(msg.LParam), 7);
}

TEST(ObjectModel, ConstructionFinishesThroughNewObjectAndClassReferences)
{
    auto* direct = NewObject<TCountsConstruction>();
    EXPECT_EQ(direct->Finished, 1);
    delete direct;
    TObject* viaClass = TCountsConstruction::StaticClass()->Create(nullptr);
    EXPECT_EQ(static_cast<TCountsConstruction*>(viaClass)->Finished, 1);
    delete viaClass;
    // This class reference has no CreateItem.
    EXPECT_EQ(TCountsConstruction::StaticClass()->CreateItem, nullptr);
}

TEST(ObjectModel, SetsOfEnumerationValues)
{
    using TColours = TSet<TColour>;
    constexpr TColours warm{coRed};
    TColours some{coRed, coBlue, coLast};
    EXPECT_TRUE(some.Contains(coBlue));
    EXPECT_FALSE(some.Contains(coGreen));
    // coRed is bit 0, coBlue is bit 2 and coLast is bit 63, so 1 + 4 + 2^63 gives
    // 0x8000000000000005.
    EXPECT_EQ(some.Bits(), 0x8000000000000005u);
    some.Exclude(coBlue);
    some.Include(coGreen);
    EXPECT_EQ(some, (TColours{coRed, coGreen, coLast}));
    // Minus is set difference, star is intersection and plus is union.
    EXPECT_EQ(some - warm, (TColours{coGreen, coLast}));
    EXPECT_EQ(some * (TColours{coGreen, coBlue}), TColours{coGreen});
    EXPECT_EQ(warm + TColours{coBlue}, TColours::FromBits(5));
    EXPECT_TRUE(TColours().Empty());
}

namespace {
// Addresses kept as integers: the objects are gone when they are compared.
std::vector<std::uintptr_t> released;
void RecordRelease(TObject* Object)
{
    released.push_back(reinterpret_cast<std::uintptr_t>(Object));
}
} // namespace

TEST(ObjectModel, ReleaseHookFiresOncePerObject)
{
    released.clear();
    // Set before any object is made, so each release below records one address.
    SetObjectReleaseHook(&RecordRelease);
    auto* heap = new TCircle;
    // Cast to TObject* so the value matches the pointer the hook receives.
    const auto heapAddress = reinterpret_cast<std::uintptr_t>(static_cast<TObject*>(heap));
    delete heap;
    std::uintptr_t stackAddress = 0;
    {
        TShape onStack;
        stackAddress = reinterpret_cast<std::uintptr_t>(static_cast<TObject*>(&onStack));
    }
    // Cleared before unwatched is made, so that object is not recorded.
    SetObjectReleaseHook(nullptr);
    { TShape unwatched; }
    EXPECT_EQ(released, (std::vector<std::uintptr_t>{heapAddress, stackAddress}));
}

/*
 * Tests the broadcast list with listeners that each add their letter to a shared trace, so the
 * order in which they were reached can be read back. The fixture registers a, b and c in that
 * order and removes them after every test. Only b answers nonzero, so b is the listener that ends
 * a walk asked to stop on a result.
 */
#include "foundation/broadcast.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Cardinal CM_TEST = 3000;

// Shared by all listeners and cleared by the fixture before each test, so it holds only the
// current walk.
std::string Trace;

class TListener : public TObject {
public:
    explicit TListener(char Name, NativeInt Answer = 0) : Name(Name), Answer(Answer) {}
    void Dispatch(TMessage& Msg) override
    {
        if (Msg.Msg != CM_TEST)
            return TObject::Dispatch(Msg);
        Trace += Name;
        Msg.Result = Answer;
        // Removing a listener from inside the handler tests how the walk copes with the list
        // changing under it.
        if (Leave)
            RemoveBroadcastListener(Leave);
    }
    char Name;
    NativeInt Answer;
    TObject* Leave = nullptr;
};

struct BroadcastFixture : ::testing::Test {
    TListener a{'a'}, b{'b', 1}, c{'c'};
    void SetUp() override
    {
        Trace.clear();
        for (TListener* l : {&a, &b, &c})
            AddBroadcastListener(l);
    }
    void TearDown() override
    {
        for (TListener* l : {&a, &b, &c})
            RemoveBroadcastListener(l);
    }
};

} // namespace

TEST_F(BroadcastFixture, NewestFirstAndStopOnResult)
{
    EXPECT_TRUE(BroadcastMessage(nullptr, CM_TEST, 0, 0, false));
    EXPECT_EQ(Trace, "cba");
    Trace.clear();
    // With stopping on, b's answer of 1 ends the walk before a is reached, and the call returns
    // false.
    EXPECT_FALSE(BroadcastMessage(nullptr, CM_TEST, 0, 0, true));
    EXPECT_EQ(Trace, "cb");
    Trace.clear();
    AddBroadcastListener(&a); // moves to the end: first to hear
    AddBroadcastListener(nullptr);
    BroadcastSimpleMessage(CM_TEST);
    EXPECT_EQ(Trace, "acb");
}

TEST_F(BroadcastFixture, ListenersLeavingDuringTheWalkAreSkipped)
{
    c.Leave = &b;
    EXPECT_TRUE(BroadcastMessage(nullptr, CM_TEST, 0, 0, true));
    // c removes b before b is reached, so only c and a hear the message. Neither of them answers
    // nonzero, so the call returns true.
    EXPECT_EQ(Trace, "ca");
    Trace.clear();
    c.Leave = &c; // leaving oneself does not stop the walk
    BroadcastSimpleMessage(CM_TEST);
    EXPECT_EQ(Trace, "ca");
}

TEST_F(BroadcastFixture, SenderAndParametersReachTheListener)
{
    struct TReader : TObject {
        TBroadcastMessage Seen;
        void Dispatch(TMessage& Msg) override { Seen = static_cast<TBroadcastMessage&>(Msg); }
    } reader;
    AddBroadcastListener(&reader);
    BroadcastMessage(&a, CM_VERBSCHANGED, 5, -6, false);
    RemoveBroadcastListener(&reader);
    EXPECT_EQ(reader.Seen.Msg, CM_VERBSCHANGED);
    EXPECT_EQ(reader.Seen.WParam, 5u);
    EXPECT_EQ(reader.Seen.LParam, -6);
    EXPECT_EQ(reader.Seen.Sender, &a);
}

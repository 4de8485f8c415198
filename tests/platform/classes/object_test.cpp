#include "platform/classes/event.h"
#include "platform/classes/exception.h"
#include "platform/classes/persistent.h"

#include <gtest/gtest.h>

namespace {

class TShape : public TPersistent {
    DECLARE_CLASS(TShape, TPersistent)
};

class TCircle : public TShape {
    DECLARE_CLASS(TCircle, TShape)
public:
    int Clicks = 0;
    void Click(TObject*) { ++Clicks; }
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
    TObject* made = TCircle::StaticClass()->Create(nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ClassName(), "TCircle");
    delete made;
    EXPECT_EQ(Exception::StaticClass()->Create, nullptr);
}

TEST(ObjectModel, EventsCompareObjectAndMember)
{
    TCircle a, b;
    auto ea = TNotifyEvent::Bind<&TCircle::Click>(&a);
    EXPECT_EQ(ea, TNotifyEvent::Bind<&TCircle::Click>(&a));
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
        s.Assign(&c);
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.GetMessage(), "Cannot assign a TCircle to a TShape");
    }
    EXPECT_THROW(s.Assign(nullptr), EConvertError);
}

namespace {
std::vector<const TObject*> released;
void RecordRelease(TObject* Object)
{
    released.push_back(Object);
}
} // namespace

TEST(ObjectModel, ReleaseHookFiresOncePerObject)
{
    released.clear();
    SetObjectReleaseHook(&RecordRelease);
    auto* heap = new TCircle;
    const TObject* heapAddress = heap;
    delete heap;
    const TObject* stackAddress = nullptr;
    {
        TShape onStack;
        stackAddress = &onStack;
    }
    SetObjectReleaseHook(nullptr);
    { TShape unwatched; }
    EXPECT_EQ(released, (std::vector<const TObject*>{heapAddress, stackAddress}));
}

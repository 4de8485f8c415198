/*
 * Tests the reference counting and interface lookup of TInterfaced objects. Three interfaces are
 * declared, ILoudGreeter extending IGreeter. TGreeter counts its frees through a caller's int and
 * can hand itself to a list during construction; TQuietGreeter uses the non-counting variant;
 * TSelfQuerying queries itself in its destructor. The tests cover counting from a start of 0,
 * QueryInterface answers and their added references, the raw table slot order, and the Supports
 * and As helpers.
 */
#include "platform/classes/interface_list.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <gtest/gtest.h>

namespace {

struct IGreeter : IUnknown {
    DECLARE_INTERFACE(IGreeter, IUnknown, "{6B1F6E2A-0C4D-4B7E-9A51-3D2C1B0A9F01}")
    virtual Integer Greet() = 0;
};

struct ILoudGreeter : IGreeter {
    DECLARE_INTERFACE(ILoudGreeter, IGreeter, "{6B1F6E2A-0C4D-4B7E-9A51-3D2C1B0A9F02}")
    virtual Integer Shout() = 0;
};

struct IStranger : IUnknown {
    DECLARE_INTERFACE(IStranger, IUnknown, "{6B1F6E2A-0C4D-4B7E-9A51-3D2C1B0A9F03}")
};

// Sets *Freed when it goes away. With HandOutTo it passes itself to a list
// and takes it back while still under construction.
class TGreeter : public TInterfaced<ILoudGreeter> {
    DECLARE_CLASS(TGreeter, TInterfaced<ILoudGreeter>)
public:
    // Add then Clear takes and drops a reference before the constructor returns; the second test
    // shows the object is not freed by that drop.
    explicit TGreeter(int* Freed, TInterfaceList* HandOutTo = nullptr) : Freed(Freed)
    {
        if (HandOutTo) {
            HandOutTo->Add(this);
            HandOutTo->Clear();
        }
    }
    // Incrementing lets each test count frees, so a double free shows as 2.
    ~TGreeter() override { ++*Freed; }
    Integer Greet() override { return 1; }
    Integer Shout() override { return 2; }

private:
    int* Freed;
};

// Not counted: the owner frees it.
class TQuietGreeter : public TInterfaced<IGreeter, TInterfacedObjectNoRef> {
    DECLARE_CLASS(TQuietGreeter, TInterfaced<IGreeter, TInterfacedObjectNoRef>)
public:
    Integer Greet() override { return 3; }
};

// Asks itself for an interface while being destroyed.
class TSelfQuerying : public TInterfaced<IGreeter> {
    DECLARE_CLASS(TSelfQuerying, TInterfaced<IGreeter>)
public:
    explicit TSelfQuerying(int* Freed) : Freed(Freed) {}
    ~TSelfQuerying() override
    {
        // Supports takes and drops a reference to an object already being destroyed; the
        // destructor must still run only once.
        TInterfacePtr<IGreeter> self;
        Supports(this, self);
        ++*Freed;
    }
    Integer Greet() override { return 4; }

private:
    int* Freed;
};

} // namespace

TEST(InterfacedObject, ReleaseAtZeroFreesTheObject)
{
    int freed = 0;
    TGreeter* greeter = NewObject<TGreeter>(&freed);
    // A new object starts at count 0; the first AddRef makes it 1.
    EXPECT_EQ(greeter->GetRefCount(), 0);
    EXPECT_EQ(greeter->AddRef(), 1);
    EXPECT_EQ(greeter->AddRef(), 2);
    EXPECT_EQ(greeter->Release(), 1);
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(greeter->Release(), 0);
    EXPECT_EQ(freed, 1);
}

TEST(InterfacedObject, AnObjectThatHandsItselfOutWhileConstructedSurvives)
{
    int freed = 0;
    TInterfaceList list;
    TGreeter* greeter = NewObject<TGreeter>(&freed, &list);
    EXPECT_EQ(freed, 0);
    // After the construction-time Add and Clear, the count is back to 0 and the object is still
    // alive.
    EXPECT_EQ(greeter->GetRefCount(), 0);
    {
        TInterfacePtr<ILoudGreeter> held(greeter);
        EXPECT_EQ(held->Shout(), 2);
    }
    // held's scope end takes the count from 1 to 0 and frees the object.
    EXPECT_EQ(freed, 1);
}

TEST(InterfacedObject, AnObjectQueryingItselfInItsDestructorIsFreedOnce)
{
    int freed = 0;
    TSelfQuerying* object = NewObject<TSelfQuerying>(&freed);
    object->AddRef();
    object->Release();
    EXPECT_EQ(freed, 1);
}

TEST(InterfacedObject, QueryInterfaceAnswersTheObjectsChain)
{
    int freed = 0;
    TInterfacePtr<ILoudGreeter> greeter(NewObject<TGreeter>(&freed));
    IUnknown* self = greeter.Get();
    const struct {
        TGUID Iid;
        HRESULT Answer;
    } rows[] = {
        {IUnknown::IID, S_OK},
        {IGreeter::IID, S_OK},
        {ILoudGreeter::IID, S_OK},
        {IStranger::IID, E_NOINTERFACE},
        {StringToGUID("{6B1F6E2A-0C4D-4B7E-9A51-3D2C1B0A9F04}"), E_NOINTERFACE},
    };
    for (const auto& row : rows) {
        // The sentinel must be replaced: with the interface on success, with nullptr on failure.
        void* answer = &freed; // must be overwritten
        EXPECT_EQ(self->QueryInterface(row.Iid, &answer), row.Answer) << GUIDToString(row.Iid);
        if (row.Answer == S_OK) {
            // One chain: every interface pointer is the same pointer.
            EXPECT_EQ(answer, static_cast<void*>(greeter.Get()));
            // A successful QueryInterface adds a reference, so this Release brings the count back
            // to the 1 held by greeter.
            EXPECT_EQ(greeter.Get()->Release(), 1);
        } else {
            EXPECT_EQ(answer, nullptr);
        }
    }
    // A null out pointer gives E_POINTER.
    EXPECT_EQ(self->QueryInterface(IGreeter::IID, nullptr), E_POINTER);
    EXPECT_EQ(freed, 0);
}

TEST(InterfacedObject, SlotsFollowTheBinaryContract)
{
    // The host calls through the table: slot 0 QueryInterface, 1 AddRef,
    // 2 Release, then the interface's own methods, `this` first.
    using QueryFn = HRESULT (*)(void*, const TGUID*, void**);
    using CountFn = Integer (*)(void*);
    int freed = 0;
    TGreeter* greeter = NewObject<TGreeter>(&freed);
    void* intf = static_cast<ILoudGreeter*>(greeter);
    // The first word of the interface pointer is the pointer to its function table.
    void** table = *static_cast<void***>(intf);

    // Slot 1 is AddRef: the count goes from 0 to 1.
    EXPECT_EQ(reinterpret_cast<CountFn>(table[1])(intf), 1);
    void* answer = nullptr;
    // QueryInterface through slot 0 adds a second reference.
    EXPECT_EQ(reinterpret_cast<QueryFn>(table[0])(intf, &IGreeter::IID, &answer), S_OK);
    EXPECT_EQ(answer, intf);
    EXPECT_EQ(reinterpret_cast<CountFn>(table[3])(intf), 1); // Greet
    EXPECT_EQ(reinterpret_cast<CountFn>(table[4])(intf), 2); // Shout
    // Two Releases through slot 2 take the count from 2 to 1 and then to 0, which frees the
    // object.
    EXPECT_EQ(reinterpret_cast<CountFn>(table[2])(intf), 1);
    EXPECT_EQ(reinterpret_cast<CountFn>(table[2])(intf), 0);
    EXPECT_EQ(freed, 1);
}

TEST(InterfacedObject, TheNoRefVariantCountsNothing)
{
    TQuietGreeter* quiet = NewObject<TQuietGreeter>();
    // The non-counting variant answers 0 to AddRef and Release and is never freed by them, even by
    // an extra Release.
    EXPECT_EQ(quiet->AddRef(), 0);
    EXPECT_EQ(quiet->Release(), 0);
    EXPECT_EQ(quiet->Release(), 0);
    {
        // As hands out an interface pointer; dropping it does not free the object.
        TInterfacePtr<IGreeter> borrowed = As<IGreeter>(quiet);
        EXPECT_EQ(borrowed->Greet(), 3);
    }
    EXPECT_TRUE(quiet->Is<TInterfacedObject>());
    delete quiet; // its owner frees it
}

TEST(InterfacedObject, SupportsAndAs)
{
    int freed = 0;
    TInterfacePtr<IGreeter> greeter(NewObject<TGreeter>(&freed));
    TInterfacePtr<ILoudGreeter> loud;
    EXPECT_TRUE(Supports(greeter.Get(), loud));
    EXPECT_EQ(loud->Shout(), 2);
    EXPECT_FALSE(Supports<IStranger>(greeter.Get()));
    // A null object supports nothing, and As of null gives an empty pointer rather than an
    // exception.
    EXPECT_FALSE(Supports<IGreeter>(nullptr));
    EXPECT_FALSE(As<IGreeter>(nullptr));
    try {
        // As on an unsupported interface raises EIntfCastError.
        As<IStranger>(greeter.Get());
        FAIL() << "no exception";
    } catch (const EIntfCastError& e) {
        EXPECT_EQ(e.GetMessage(), "Interface not supported");
    }
    loud.Reset();
    // Both pointers must be reset before the single free happens.
    greeter.Reset();
    EXPECT_EQ(freed, 1);
}

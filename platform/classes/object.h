// The root of the class library's object model: class metadata that names
// classes as the system knows them ("TTextSource", not a mangled type name),
// message dispatch by number and method pointers with equality.
#pragma once

#include "platform/classes/types.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

class TObject;
class TComponent;
class TCollection;
struct TClassInfo;
struct TPropInfo;
struct TMethodEntry;

template <class T>
struct ClassFactory;

// A class reference. Two references are the same class exactly when the
// pointers are equal; each class's info lives once per module.
using TClass = const TClassInfo*;

struct TClassInfo {
    const char* Name;   // with its leading "T"
    TClass Parent;      // nullptr for TObject
    // Virtual constructor, null for abstract classes; components receive
    // their owner, other classes ignore it.
    TObject* (*Create)(TComponent* Owner);
    // Virtual constructor of collection items, which are born into their
    // collection; null for every other class.
    TObject* (*CreateItem)(TCollection* Collection);
    // The class's own published properties in declaration order (typinfo.h),
    // null when it declares none.
    std::span<const TPropInfo> (*Published)() = nullptr;
    // The class's own published methods (method_table.h), by which streamed
    // event properties are bound; null when it declares none.
    std::span<const TMethodEntry> (*Methods)() = nullptr;

    bool InheritsFrom(TClass Ancestor) const;
};

// The own-property table of T when T declares one with DECLARE_PUBLISHED
// (typinfo.h); an inherited declaration does not count.
template <class T>
constexpr std::span<const TPropInfo> (*PublishedTableOf())()
{
    if constexpr (requires { typename T::PublishedOwner; }) {
        if constexpr (std::is_same_v<typename T::PublishedOwner, T>)
            return &T::PublishedProperties;
    }
    return nullptr;
}

// The own method table of T when T declares one with DECLARE_METHODS.
template <class T>
constexpr std::span<const TMethodEntry> (*MethodTableOf())()
{
    if constexpr (requires { typename T::MethodsOwner; }) {
        if constexpr (std::is_same_v<typename T::MethodsOwner, T>)
            return &T::PublishedMethods;
    }
    return nullptr;
}

// Declares a class's metadata inside its body. The parent must itself be a
// declared class (or a template over one, such as TInterfaced<IFoo>; the
// parent may contain commas). Use as the first line of the class:
//   class TFoo : public TBar { DECLARE_CLASS(TFoo, TBar) public: ... };
#define DECLARE_CLASS(Name, ...)                                             \
public:                                                                      \
    using inherited = __VA_ARGS__;                                           \
    static TClass StaticClass()                                              \
    {                                                                        \
        static const TClassInfo info{#Name, inherited::StaticClass(),        \
                                     ClassFactory<Name>::Create,             \
                                     ClassFactory<Name>::CreateItem,         \
                                     PublishedTableOf<Name>(),               \
                                     MethodTableOf<Name>()};                 \
        return &info;                                                        \
    }                                                                        \
    TClass ClassType() const override { return StaticClass(); }              \
                                                                             \
private:

// A message record. WParam and LParam are pointer-sized so that a message can
// carry a buffer, a structure or a control pointer; Result starts at 0.
struct TMessage {
    Cardinal Msg = 0;
    NativeUInt WParam = 0;
    NativeInt LParam = 0;
    NativeInt Result = 0;
};

// The record a broadcast to listener objects carries. Handlers of the
// numbers that are only ever broadcast read it with
// static_cast<TBroadcastMessage&>(Msg); Dispatch itself sees a TMessage.
struct TBroadcastMessage : TMessage {
    TObject* Sender = nullptr;
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    static TClass StaticClass();
    virtual TClass ClassType() const { return StaticClass(); }

    std::string ClassName() const { return ClassType()->Name; }
    TClass ClassParent() const { return ClassType()->Parent; }
    bool InheritsFrom(TClass Ancestor) const { return ClassType()->InheritsFrom(Ancestor); }
    template <class T>
    bool Is() const { return InheritsFrom(T::StaticClass()); }

    // Runs once the most derived constructor has finished, when the object
    // is made through NewObject or a class reference. Interfaced objects
    // drop the reference they hold during construction here.
    virtual void AfterConstruction() {}

    // Message dispatch by number. A class that handles messages overrides
    // Dispatch, handles its own numbers (a switch, or a handler table with
    // DispatchToHandler below) and passes every other message to
    // inherited::Dispatch; a handler that wants the ancestor's handling calls
    // inherited::Dispatch itself. Unhandled numbers reach DefaultHandler.
    virtual void Dispatch(TMessage& Msg) { DefaultHandler(Msg); }
    virtual void DefaultHandler(TMessage& Msg) {}
};

// Called once as each object is released, with its address, so that free
// notifications can cover objects that are not components. The hook runs
// from the root destructor, so it may compare the address but must not use
// the object. One hook per library; nullptr removes it.
using TObjectReleaseHook = void (*)(TObject* Released);
void SetObjectReleaseHook(TObjectReleaseHook Hook);

// Makes an object and runs its AfterConstruction; the way to create classes
// that rely on it (interfaced objects). A throwing AfterConstruction frees
// the object.
template <class T, class... A>
T* NewObject(A&&... Args)
{
    std::unique_ptr<T> made(new T(std::forward<A>(Args)...));
    made->AfterConstruction();
    return made.release();
}

// One row of a class's message-handler table.
template <class T>
struct TMessageHandler {
    Cardinal Msg;
    void (T::*Handler)(TMessage& Msg);
};

// Calls the row of Table whose number is Msg.Msg; false when there is none,
// so that the caller passes the message on to inherited::Dispatch:
//   void Dispatch(TMessage& Msg) override
//   {
//       static constexpr TMessageHandler<TFoo> Table[] = {{0x81F, &TFoo::EnvChanged}};
//       if (!DispatchToHandler(*this, Table, Msg))
//           inherited::Dispatch(Msg);
//   }
template <class T, std::size_t N>
bool DispatchToHandler(T& Self, const TMessageHandler<T> (&Table)[N], TMessage& Msg)
{
    for (const TMessageHandler<T>& row : Table)
        if (row.Msg == Msg.Msg) {
            (Self.*row.Handler)(Msg);
            return true;
        }
    return false;
}

// The virtual constructors of a class: Create for concrete classes whose
// constructor takes an owner or nothing, CreateItem for concrete classes
// whose constructor takes their collection; null otherwise.
template <class T>
struct ClassFactory {
    static TObject* Make(TComponent* Owner)
    {
        if constexpr (std::is_constructible_v<T, TComponent*>)
            return NewObject<T>(Owner);
        else
            return NewObject<T>();
    }
    static TObject* MakeItem(TCollection* Collection) { return NewObject<T>(Collection); }
    static constexpr TObject* (*Pick())(TComponent*)
    {
        if constexpr (!std::is_abstract_v<T> &&
                      (std::is_constructible_v<T, TComponent*> || std::is_default_constructible_v<T>))
            return &Make;
        else
            return nullptr;
    }
    static constexpr TObject* (*PickItem())(TCollection*)
    {
        if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TCollection*>)
            return &MakeItem;
        else
            return nullptr;
    }
    static constexpr TObject* (*Create)(TComponent*) = Pick();
    static constexpr TObject* (*CreateItem)(TCollection*) = PickItem();
};

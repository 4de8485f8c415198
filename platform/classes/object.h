// The root of the class library's object model: class metadata that names
// classes as the system knows them ("TTextSource", not a mangled type name),
// message dispatch by number and method pointers with equality.
#pragma once

#include "platform/classes/types.h"

#include <span>
#include <string>
#include <type_traits>

class TObject;
class TComponent;
struct TClassInfo;
struct TPropInfo;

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
    // The class's own published properties in declaration order (typinfo.h),
    // null when it declares none.
    std::span<const TPropInfo> (*Published)() = nullptr;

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

// Declares a class's metadata inside its body. `Parent` must itself be a
// declared class. Use as the first line of the class:
//   class TFoo : public TBar { DECLARE_CLASS(TFoo, TBar) public: ... };
#define DECLARE_CLASS(Name, ParentName)                                      \
public:                                                                      \
    using inherited = ParentName;                                            \
    static TClass StaticClass()                                              \
    {                                                                        \
        static const TClassInfo info{#Name, ParentName::StaticClass(),       \
                                     ClassFactory<Name>::Create,             \
                                     PublishedTableOf<Name>()};              \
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

    // Message dispatch by number. A class that handles messages overrides
    // Dispatch, handles its own numbers and passes every other message to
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

// The virtual constructor of a class: present for concrete classes whose
// constructor takes an owner or nothing, null otherwise.
template <class T>
struct ClassFactory {
    static TObject* Make(TComponent* Owner)
    {
        if constexpr (std::is_constructible_v<T, TComponent*>)
            return new T(Owner);
        else
            return new T();
    }
    static constexpr TObject* (*Pick())(TComponent*)
    {
        if constexpr (!std::is_abstract_v<T> &&
                      (std::is_constructible_v<T, TComponent*> || std::is_default_constructible_v<T>))
            return &Make;
        else
            return nullptr;
    }
    static constexpr TObject* (*Create)(TComponent*) = Pick();
};

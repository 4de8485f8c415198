// COM-style interfaces: abstract structs whose virtual functions stand in the
// binary table order, every interface starting with IUnknown's three slots.
// Interfaces have no virtual destructor (it would add slots); their
// protected destructor keeps anyone from deleting through one. An interface
// that extends another derives from it alone, so that an object's
// interfaces form one chain and all its interface pointers are equal.
//
//   struct IServerView : IExternalForm {
//       DECLARE_INTERFACE(IServerView, IExternalForm, "{E41CD335-2DA9-45DA-84BB-7A2065F0E107}")
//       virtual LongBool SomeMethod() = 0;   // slot 3 + n, in contract order
//   };
#pragma once

#include "platform/classes/guid.h"
#include "platform/classes/types.h"

#include <type_traits>

#define DECLARE_INTERFACE(Name, Parent, GuidString)                          \
public:                                                                      \
    using InheritedInterface = Parent;                                       \
    static constexpr TGUID IID = GuidLiteral(GuidString);                    \
                                                                             \
protected:                                                                   \
    ~Name() = default;                                                       \
                                                                             \
public:

struct IUnknown {
    using InheritedInterface = void;
    static constexpr TGUID IID = GuidLiteral("{00000000-0000-0000-C000-000000000046}");

    // S_OK and Obj set to the interface Iid with one reference added for
    // the caller, or E_NOINTERFACE and Obj nil.
    virtual HRESULT QueryInterface(const TGUID& Iid, void** Obj) = 0;
    // Both answer the new count (0 for objects that are not counted).
    virtual Integer AddRef() = 0;
    virtual Integer Release() = 0;

protected:
    ~IUnknown() = default;
};

// True when Iid names I or one of the interfaces I extends.
template <class I>
constexpr bool InterfaceChainHas(const TGUID& Iid)
{
    if (Iid == I::IID)
        return true;
    if constexpr (std::is_void_v<typename I::InheritedInterface>)
        return false;
    else
        return InterfaceChainHas<typename I::InheritedInterface>(Iid);
}

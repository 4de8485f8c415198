// A counted interface reference, as the original's interface variables are:
// it holds one reference and releases it when it lets go. Supports and As
// ask an object for another of its interfaces.
#pragma once

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/unknown.h"

#include <cstddef>
#include <utility>

template <class I>
class TInterfacePtr {
public:
    TInterfacePtr() = default;
    TInterfacePtr(std::nullptr_t) {}
    // Takes a reference of its own on P.
    explicit TInterfacePtr(I* P) : Ptr(P)
    {
        if (Ptr)
            Ptr->AddRef();
    }
    // Takes over the reference the caller holds on P (a QueryInterface
    // answer, an interface a host function returned).
    static TInterfacePtr Adopt(I* P)
    {
        TInterfacePtr result;
        result.Ptr = P;
        return result;
    }
    TInterfacePtr(const TInterfacePtr& Other) : TInterfacePtr(Other.Ptr) {}
    TInterfacePtr(TInterfacePtr&& Other) noexcept : Ptr(std::exchange(Other.Ptr, nullptr)) {}
    TInterfacePtr& operator=(TInterfacePtr Other) noexcept
    {
        std::swap(Ptr, Other.Ptr);
        return *this;
    }
    ~TInterfacePtr() { Reset(); }

    I* Get() const { return Ptr; }
    I* operator->() const { return Ptr; }
    explicit operator bool() const { return Ptr != nullptr; }
    // Gives the held reference away (to an out-parameter of the contract).
    I* Detach() { return std::exchange(Ptr, nullptr); }
    void Reset()
    {
        // Cleared before the release, which may free objects that look here.
        if (I* p = std::exchange(Ptr, nullptr))
            p->Release();
    }

    friend bool operator==(const TInterfacePtr& A, const TInterfacePtr& B) { return A.Ptr == B.Ptr; }

private:
    I* Ptr = nullptr;
};

// True, with Intf holding a counted reference, when Instance answers I;
// false and Intf empty otherwise (also for a nil Instance).
template <class I>
bool Supports(IUnknown* Instance, TInterfacePtr<I>& Intf)
{
    Intf.Reset();
    void* found = nullptr;
    if (!Instance || Instance->QueryInterface(I::IID, &found) != S_OK || !found)
        return false;
    Intf = TInterfacePtr<I>::Adopt(static_cast<I*>(found));
    return true;
}

template <class I>
bool Supports(IUnknown* Instance)
{
    TInterfacePtr<I> unused;
    return Supports(Instance, unused);
}

// The original's "as": nil for nil, the interface when Instance answers it,
// EIntfCastError "Interface not supported" otherwise.
template <class I>
TInterfacePtr<I> As(IUnknown* Instance)
{
    TInterfacePtr<I> result;
    if (Instance && !Supports(Instance, result))
        throw EIntfCastError(Consts::SIntfCastError);
    return result;
}

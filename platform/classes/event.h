// Method pointers: an (object, member) pair, as the class library's events
// are. Two events are equal when both the object and the member are; that is
// what listener lists need to find and remove a handler.
//
//   TNotifyEvent OnChange;
//   OnChange = TNotifyEvent::Bind<&TForm1::ButtonClick>(form);
//   OnChange(sender);            // no-op when unassigned
//
// Parameters the original passes by "var" are references.
#pragma once

#include <type_traits>
#include <utility>

class TObject;

template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    // Binds a member function of `obj`. Each (class, member) pair gets its own
    // thunk, so comparing thunks compares members.
    template <auto Member, class C>
    static TEvent Bind(C* obj)
    {
        TEvent e;
        e.Data = const_cast<void*>(static_cast<const void*>(obj));
        e.Code = &Thunk<Member, C>;
        return e;
    }

    // Binds a free function taking a context pointer first; used by tests and
    // by code that has no object to hand.
    template <auto Function, class C>
    static TEvent BindFunction(C* context)
    {
        TEvent e;
        e.Data = const_cast<void*>(static_cast<const void*>(context));
        e.Code = &FunctionThunk<Function, C>;
        return e;
    }

    bool Assigned() const { return Code != nullptr; }
    explicit operator bool() const { return Assigned(); }

    // The object the event is bound to (the method pointer's Data part).
    void* Object() const { return Data; }

    R operator()(A... args) const
    {
        if (!Code) {
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return Code(Data, std::forward<A>(args)...);
    }

    friend bool operator==(const TEvent& a, const TEvent& b)
    {
        return a.Data == b.Data && a.Code == b.Code;
    }

private:
    using ThunkFn = R (*)(void*, A...);

    template <auto Member, class C>
    static R Thunk(void* obj, A... args)
    {
        return (static_cast<C*>(obj)->*Member)(std::forward<A>(args)...);
    }

    template <auto Function, class C>
    static R FunctionThunk(void* context, A... args)
    {
        return Function(static_cast<C*>(context), std::forward<A>(args)...);
    }

    void* Data = nullptr;
    ThunkFn Code = nullptr;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;

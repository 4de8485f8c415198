// State that belongs to one copy of the class library (one plug-in) and
// lives from its first use until that library unloads.
//
//   TPrinter* Printer()
//   {
//       static constinit TLibraryObject<TPrinter> printer;
//       return printer.Get();
//   }
//
// The holder is constant-initialised and has no destructor, so nothing of it
// is left to static destruction: a plug-in that the host closes runs no
// destructor after its unload step, registers no exit handler with the C
// runtime, and a process that never unloads it frees nothing at exit. The
// library's unload step frees every object made, newest first, with
// FreeLibraryObjects. Not for use from several threads.
#pragma once

#include <utility>

class TLibraryObjectBase {
public:
    TLibraryObjectBase(const TLibraryObjectBase&) = delete;
    TLibraryObjectBase& operator=(const TLibraryObjectBase&) = delete;

protected:
    constexpr TLibraryObjectBase() = default;
    // Called once the object is made; it is then freed by the next
    // FreeLibraryObjects.
    void Made() noexcept;

private:
    virtual void Free() noexcept = 0;
    friend void FreeLibraryObjects() noexcept;
    TLibraryObjectBase* Next = nullptr;
};

template <class T>
class TLibraryObject final : private TLibraryObjectBase {
public:
    constexpr TLibraryObject() = default;

    // Made on first use, from Args; made again when used after the
    // library's objects were freed.
    template <class... A>
    T* Get(A&&... Args)
    {
        if (!Object) {
            Object = new T(std::forward<A>(Args)...);
            Made();
        }
        return Object;
    }
    T& operator*() { return *Get(); }
    T* operator->() { return Get(); }

private:
    void Free() noexcept override { delete std::exchange(Object, nullptr); }
    T* Object = nullptr;
};

// Frees every library object made, the newest first (a later one may use an
// earlier one while it goes). The library's unload step calls it after every
// other step; an object's destructor must not throw.
void FreeLibraryObjects() noexcept;

// Objects that a library makes on first use and frees, all at once, when it
// unloads: its singletons. Each library has one list of them (THeldObjects);
// each object sits in a holder bound to that list:
//
//   constinit THeldObjects Owned;              // the library's list
//   TTable& Table()
//   {
//       static constinit THeldObject<TTable, Owned> table;
//       return *table;
//   }
//
// The list and the holders are constant-initialised and have no destructor,
// so nothing of them is left to static construction or destruction order: a
// library that the host closes runs no destructor after its unload step and
// registers no exit handler with the C runtime. The library's unload step
// calls FreeAll, which frees the objects newest first: an object whose
// destructor uses another must make that one first (in its constructor, or
// before it is itself made). Header-only, so that each library that holds
// objects gets its own code and its own list.
//
// A holder may be used from several threads: the first uses race to make the
// object and one of them wins. FreeAll runs alone, when nothing else does.
#pragma once

#include <atomic>
#include <utility>

class THeldObjects;

class THeldObjectBase {
public:
    THeldObjectBase(const THeldObjectBase&) = delete;
    THeldObjectBase& operator=(const THeldObjectBase&) = delete;

protected:
    constexpr THeldObjectBase() = default;
    // Called once the object is made; it is then freed by the list's next
    // FreeAll.
    inline void Made(THeldObjects& Owner) noexcept;

private:
    virtual void Free() noexcept = 0;
    friend class THeldObjects;
    THeldObjectBase* Next = nullptr;
};

class THeldObjects {
public:
    constexpr THeldObjects() = default;
    THeldObjects(const THeldObjects&) = delete;
    THeldObjects& operator=(const THeldObjects&) = delete;

    // Frees every object made, the newest first (a later one may use an
    // earlier one while it goes). An object freed may make another on its
    // way out; that one is freed in turn. A holder used afterwards makes its
    // object again.
    void FreeAll() noexcept
    {
        while (THeldObjectBase* object = Newest.load(std::memory_order_acquire)) {
            Newest.store(object->Next, std::memory_order_relaxed);
            object->Next = nullptr;
            object->Free();
        }
    }

private:
    friend class THeldObjectBase;
    std::atomic<THeldObjectBase*> Newest{nullptr};
};

void THeldObjectBase::Made(THeldObjects& Owner) noexcept
{
    Next = Owner.Newest.load(std::memory_order_relaxed);
    while (!Owner.Newest.compare_exchange_weak(Next, this, std::memory_order_release, std::memory_order_relaxed)) {
    }
}

template <class T, THeldObjects& Owner>
class THeldObject final : private THeldObjectBase {
public:
    constexpr THeldObject() = default;

    // Made on first use, from Args; made again when used after the list's
    // objects were freed.
    template <class... A>
    T* Get(A&&... Args)
    {
        if (T* object = Object.load(std::memory_order_acquire))
            return object;
        T* made = new T(std::forward<A>(Args)...);
        T* current = nullptr;
        if (!Object.compare_exchange_strong(current, made, std::memory_order_acq_rel)) {
            // Another thread made it first.
            delete made;
            return current;
        }
        Made(Owner);
        return made;
    }
    T& operator*() { return *Get(); }
    T* operator->() { return Get(); }

private:
    void Free() noexcept override { delete Object.exchange(nullptr, std::memory_order_acq_rel); }
    std::atomic<T*> Object{nullptr};
};

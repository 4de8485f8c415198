// A view that points into a line store's text is good until the store lets
// go of the bytes it points at: a compaction moves the texts out of a chunk
// and frees it, and a chunk may go with lines taken out or be emptied and
// reused. In a Debug build the store counts those moments, and a view marks
// the count when it reads and checks it on every use, so a view used after
// its bytes went stops the program there instead of reading freed or reused
// memory. A Release build keeps and checks nothing.
#pragma once

#include <cassert>
#include <cstdint>

class TStoreGeneration {
public:
#ifdef NDEBUG
    void Advance() {}
#else
    void Advance() { ++Value; }
    std::uint64_t Get() const { return Value; }

private:
    std::uint64_t Value = 0;
#endif
};

// Where a view's bytes live: nowhere to check (its own buffer), or a store
// as it was when the view read it.
class TStoreMark {
public:
    TStoreMark() = default;
#ifdef NDEBUG
    explicit TStoreMark(const TStoreGeneration&) {}
    void Check() const {}
#else
    explicit TStoreMark(const TStoreGeneration& Store) : Store(&Store), At(Store.Get()) {}
    void Check() const
    {
        assert((!Store || Store->Get() == At) && "a line view was used after the store moved the text it points at");
    }

private:
    const TStoreGeneration* Store = nullptr;
    std::uint64_t At = 0;
#endif
};

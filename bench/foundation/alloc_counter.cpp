/*
 * Replaces the global new and delete with malloc and free wrappers. These count each allocation
 * and keep, in relaxed atomics, the bytes held now and their peak. Sizes come from
 * malloc_usable_size, the block's real size, so both sides of a block add and subtract the same
 * amount.
 */
#include "alloc_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t Size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request still gets a block, so new returns a distinct non-null pointer.
    void* p = std::malloc(Size ? Size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t size = malloc_usable_size(p);
    const std::size_t now = inUse.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // Raises the peak only while now exceeds it; a failed exchange reloads seen and tests again.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return p;
}

void Release(void* P) noexcept
{
    if (!P)
        return;
    inUse.fetch_sub(malloc_usable_size(P), std::memory_order_relaxed);
    std::free(P);
}

} // namespace

std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t BytesInUse() { return inUse.load(std::memory_order_relaxed); }
// The peak restarts at the bytes in use, not at zero.
void ResetPeakBytes() { peak.store(inUse.load(std::memory_order_relaxed), std::memory_order_relaxed); }
std::size_t PeakBytes() { return peak.load(std::memory_order_relaxed); }

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void operator delete(void* P) noexcept { Release(P); }
void operator delete[](void* P) noexcept { Release(P); }
void operator delete(void* P, std::size_t) noexcept { Release(P); }
void operator delete[](void* P, std::size_t) noexcept { Release(P); }

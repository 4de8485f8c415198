// The exception boundary of everything the host (or another library) calls:
// exported functions and host-facing interface methods catch every
// exception and answer their contract's failure value, so that nothing
// unwinds into a caller that cannot handle C++ exceptions. Destructors that
// run code which may throw wrap it the same way.
//
//   LongBool TDocument::Save() { return Guarded(LongFalse, [&] { ...; return LongTrue; }); }
//   void TView::Close() { Guarded([&] { ... }); }
#pragma once

#include <type_traits>
#include <utility>

// Body's answer, or Failure when Body throws.
template <class F>
std::invoke_result_t<F&> Guarded(std::invoke_result_t<F&> Failure, F&& Body) noexcept
{
    try {
        return Body();
    } catch (...) {
        return Failure;
    }
}

// Runs Body; false when it threw.
template <class F>
bool Guarded(F&& Body) noexcept
{
    try {
        Body();
        return true;
    } catch (...) {
        return false;
    }
}

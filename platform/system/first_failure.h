// The one form of "run every step, then report the first failure": each
// step runs whatever the ones before it threw, the first exception is kept,
// and Raise lets it pass once all have run. Later failures are dropped, as
// the caller can hear of one only.
//
//   TFirstFailure failure;
//   for (TView* view : views)
//       failure.Run([&] { view->Changed(); });
//   failure.Raise();
#pragma once

#include <exception>
#include <utility>

class TFirstFailure {
public:
    template <class F>
    void Run(F&& Step) noexcept
    {
        try {
            Step();
        } catch (...) {
            if (!First)
                First = std::current_exception();
        }
    }
    void Raise()
    {
        if (First)
            std::rethrow_exception(std::exchange(First, nullptr));
    }

private:
    std::exception_ptr First;
};

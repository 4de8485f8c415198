// The one form of "clean up, then let the exception pass": the action runs
// when the scope is left by an exception, and the exception goes on. On a
// normal exit nothing runs. An action that throws in turn (an EndUpdate whose
// change notice fails) is stopped there and its exception dropped: the first
// failure is the one the caller hears of, and a destructor never lets a
// second exception out while one unwinds.
//
//   BeginGlobalLoading();
//   const TCleanupOnThrow end([] { EndGlobalLoading(); });
#pragma once

#include <exception>
#include <utility>

template <class F>
class TCleanupOnThrow {
public:
    explicit TCleanupOnThrow(F Action) : Action(std::move(Action)), InFlight(std::uncaught_exceptions()) {}
    ~TCleanupOnThrow()
    {
        if (std::uncaught_exceptions() > InFlight) {
            try {
                Action();
            } catch (...) {
            }
        }
    }
    TCleanupOnThrow(const TCleanupOnThrow&) = delete;
    TCleanupOnThrow& operator=(const TCleanupOnThrow&) = delete;

private:
    F Action;
    int InFlight; // exceptions already unwinding when the guard was made
};

// The one form of "clean up, then let the exception pass": the action runs
// when the scope is left by an exception, and the exception goes on. On a
// normal exit nothing runs. The action must not throw.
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
        if (std::uncaught_exceptions() > InFlight)
            Action();
    }
    TCleanupOnThrow(const TCleanupOnThrow&) = delete;
    TCleanupOnThrow& operator=(const TCleanupOnThrow&) = delete;

private:
    F Action;
    int InFlight; // exceptions already unwinding when the guard was made
};

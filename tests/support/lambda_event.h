// An event handler from a callable, for tests: Bind(Handler) answers the
// event; the handler object must outlive the binding.
#pragma once

#include "platform/classes/event.h"

#include <functional>
#include <utility>

template <class Sig>
class TLambdaHandler;

template <class R, class... A>
class TLambdaHandler<R(A...)> {
public:
    TLambdaHandler() = default;
    template <class F>
    explicit TLambdaHandler(F Fn) : Function(std::move(Fn))
    {
    }
    TLambdaHandler(const TLambdaHandler&) = delete;
    TLambdaHandler& operator=(const TLambdaHandler&) = delete;

    template <class F>
    TEvent<R(A...)> Bind(F Fn)
    {
        Function = std::move(Fn);
        return TEvent<R(A...)>::template BindFunction<&TLambdaHandler::Call>(this);
    }

private:
    static R Call(TLambdaHandler* Self, A... Args) { return Self->Function(std::forward<A>(Args)...); }
    std::function<R(A...)> Function;
};

// Sets a variable for a scope and puts its old value back however the scope
// ends: cheaper than a cleanup that asks whether an exception is in flight,
// on paths an undo takes once per record.
#pragma once

#include <utility>

template <class T>
class TScopedValue {
public:
    TScopedValue(T& Var, T Value) : Var(Var), Was(std::exchange(Var, std::move(Value))) {}
    TScopedValue(const TScopedValue&) = delete;
    TScopedValue& operator=(const TScopedValue&) = delete;
    ~TScopedValue() { Var = std::move(Was); }

private:
    T& Var;
    T Was;
};

// A procedure stored as an object parameter: a function of a known type
// with the name it is registered under. The registry never turns numbers
// into code: a procedure is fetched back only as the type it was stored as,
// and two stored procedures are the same when their names are.
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

class TParamProc {
public:
    TParamProc() = default;
    template <class F>
        requires std::is_function_v<F>
    TParamProc(std::string AName, F* Fn)
        : name(std::move(AName)), type(&typeid(F)), code(reinterpret_cast<void (*)()>(Fn))
    {
    }

    const std::string& GetName() const { return name; }
    bool Assigned() const { return code != nullptr; }

    // The procedure when it was stored as an F; nullptr otherwise.
    template <class F>
    F* As() const
    {
        return code && *type == typeid(F) ? reinterpret_cast<F*>(code) : nullptr;
    }

    friend bool operator==(const TParamProc& A, const TParamProc& B) { return A.name == B.name; }

private:
    std::string name;
    const std::type_info* type = nullptr;
    void (*code)() = nullptr;
};

// Format: the class library's printf, typed. Patterns are the program's own
// texts, never data. Supported: %s %d %u %x (upper-case hex) %e %f %g %n %m
// %p %%, with an optional "-" flag, width and ".precision" ("*" takes either
// from the arguments). For %d/%u/%x the precision is the minimum number of
// digits ("%.4d" of 7 is "0007"); for %s it is the maximum length.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Text, Pointer };

    template <class T>
        requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>)
    FormatArg(T v) : kind(Kind::Int), i(v) {}
    template <class T>
        requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
    FormatArg(T v) : kind(Kind::UInt), u(v) {}
    FormatArg(double v) : kind(Kind::Float), f(v) {}
    FormatArg(char c) : kind(Kind::Text), text(1, c) {}
    FormatArg(const char* s) : kind(Kind::Text), text(s ? s : "") {}
    FormatArg(std::string_view s) : kind(Kind::Text), text(s) {}
    FormatArg(const std::string& s) : kind(Kind::Text), text(s) {}
    FormatArg(const void* p) : kind(Kind::Pointer), u(reinterpret_cast<std::uintptr_t>(p)) {}

    Kind kind;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double f = 0;
    std::string text;
};

// Raises EConvertError "Format '<pattern>' invalid or incompatible with
// argument" on a bad pattern or a missing or mismatched argument.
std::string Format(std::string_view Pattern, std::initializer_list<FormatArg> Args);

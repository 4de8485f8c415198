// The table entry of a virtual method, for tests that check an interface's
// binary layout: the Itanium ABI encodes a pointer to a virtual member as
// 1 + its byte offset in the table.
#pragma once

#include <cstddef>
#include <cstring>

template <class M>
std::ptrdiff_t Entry(M Member)
{
    std::ptrdiff_t encoded;
    static_assert(sizeof(M) >= sizeof encoded);
    std::memcpy(&encoded, &Member, sizeof encoded);
    return (encoded - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

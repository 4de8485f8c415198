// Escaping of 8-bit text for Rich Text Format output.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Appends Text in one pass over its bytes: a tab as "\tab ", "\", "{" and
// "}" behind a backslash, the other bytes below 32 and byte 255 as "\'hh";
// the rest as they stand.
void AppendRtfText(std::string& Out, std::string_view Text);
// Appends Text with only byte 255 escaped (text that is already RTF).
void AppendRtfRaw(std::string& Out, std::string_view Text);
// Whether Text holds byte 255; short texts are tested in registers, eight
// bytes at a time.
inline bool HoldsByte255(std::string_view Text)
{
    // No byte of ~Word is zero unless a byte of Word is 255.
    const auto holds = [](const char* At) {
        std::uint64_t word;
        std::memcpy(&word, At, sizeof word);
        return ((~word - 0x0101010101010101u) & word & 0x8080808080808080u) != 0;
    };
    const size_t n = Text.size();
    if (n > 16)
        return std::memchr(Text.data(), 0xFF, n) != nullptr;
    if (n >= 8)
        return holds(Text.data()) || holds(Text.data() + n - 8);
    for (char c : Text)
        if (static_cast<unsigned char>(c) == 255)
            return true;
    return false;
}

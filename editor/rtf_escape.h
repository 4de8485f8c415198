// Escaping of 8-bit text for Rich Text Format output.
#pragma once

#include "editor/byte_scan.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace RtfEscape {

enum TEscape : unsigned char { ePlain, eBackslash, eTab, eHex };

// What each byte becomes, looked up once per byte.
inline constexpr std::array<unsigned char, 256> EscapeClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 32; ++c)
        classes[c] = eHex;
    classes['\t'] = eTab;
    classes['\\'] = classes['{'] = classes['}'] = eBackslash;
    classes[255] = eHex;
    return classes;
}();

// Whether any of eight bytes needs an escape: below 32, a backslash, a
// brace or 255. Plain text is passed over a word at a time.
inline bool WordNeedsEscape(const unsigned char* At)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highs = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, At, sizeof word);
    const auto below = [&](std::uint64_t V, std::uint64_t Bound) { return (V - ones * Bound) & ~V & highs; };
    const auto zero = [&](std::uint64_t V) { return below(V, 1); };
    return (below(word, 32) | zero(word ^ (ones * '\\')) | zero(word ^ (ones * '{')) | zero(word ^ (ones * '}')) |
            zero(~word)) != 0;
}

// One bit for each of sixteen bytes that needs an escape.
inline unsigned EscapeMask16(TBytes16 Bytes)
{
    return (Bytes.AtMost(31) | Bytes.Equal('\\') | Bytes.Equal('{') | Bytes.Equal('}') | Bytes.Equal('\xFF')).Mask();
}

// Whether any byte of Text needs an escape, sixteen at a time.
inline bool NeedsEscape(std::string_view Text)
{
    const char* at = Text.data();
    const size_t size = Text.size();
    size_t k = 0;
    if (VectorPathsOn()) {
        for (; k + TBytes16::Size <= size; k += TBytes16::Size)
            if (EscapeMask16(TBytes16::Load(at + k)) != 0)
                return true;
        // The last bytes in one overlapping look, when there are sixteen.
        if (k < size && size >= TBytes16::Size)
            return EscapeMask16(TBytes16::Load(at + size - TBytes16::Size)) != 0;
    }
    for (; k + 8 <= size; k += 8)
        if (WordNeedsEscape(reinterpret_cast<const unsigned char*>(at + k)))
            return true;
    for (; k < size; ++k)
        if (EscapeClasses[static_cast<unsigned char>(at[k])] != ePlain)
            return true;
    return false;
}

template <class TOut>
void AppendHexEscape(TOut& Out, unsigned char C)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const char escape[4] = {'\\', '\'', Digits[C >> 4], Digits[C & 15]};
    Out.append(escape, 4);
}

} // namespace RtfEscape

// Appends Text in one pass over its bytes: a tab as "\tab ", "\", "{" and
// "}" behind a backslash, the other bytes below 32 and byte 255 as "\'hh";
// the rest as they stand. Out is a std::string or anything else that takes
// append(const char*, size_t), so a writer can escape straight into its own
// buffers.
template <class TOut>
void AppendRtfText(TOut& Out, std::string_view Text)
{
    using namespace RtfEscape;
    const auto* bytes = reinterpret_cast<const unsigned char*>(Text.data());
    const size_t size = Text.size();
    size_t i = 0;
    while (i < size) {
        // Runs of plain bytes go in one append.
        const size_t plain = i;
        while (i + 8 <= size && !WordNeedsEscape(bytes + i))
            i += 8;
        while (i < size && EscapeClasses[bytes[i]] == ePlain)
            ++i;
        if (i > plain)
            Out.append(Text.data() + plain, i - plain);
        if (i == size)
            break;
        const unsigned char c = bytes[i++];
        switch (EscapeClasses[c]) {
        case eTab: Out.append("\\tab ", 5); break;
        case eHex: AppendHexEscape(Out, c); break;
        default: {
            const char escape[2] = {'\\', static_cast<char>(c)};
            Out.append(escape, 2);
        }
        }
    }
}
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

#include "editor/rtf_escape.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

enum TEscape : unsigned char { ePlain, eBackslash, eTab, eHex };

// What each byte becomes, looked up once per byte.
constexpr std::array<unsigned char, 256> EscapeClasses = [] {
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
bool WordNeedsEscape(const unsigned char* At)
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

void AppendHexEscape(std::string& Out, unsigned char C)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const char escape[4] = {'\\', '\'', Digits[C >> 4], Digits[C & 15]};
    Out.append(escape, 4);
}

} // namespace

void AppendRtfText(std::string& Out, std::string_view Text)
{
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

void AppendRtfRaw(std::string& Out, std::string_view Text)
{
    size_t plain = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (static_cast<unsigned char>(Text[i]) != 255)
            continue;
        Out.append(Text.substr(plain, i - plain));
        plain = i + 1;
        AppendHexEscape(Out, 255);
    }
    Out.append(Text.substr(plain));
}

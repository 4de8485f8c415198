#include "server/color_dialog.h"

#include "host/parameter_string.h"
#include "host/process_calls.h"
#include "platform/classes/text_case.h"
#include "platform/classes/text_utils.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr Integer kBufferSize = 4048;
// Spelt so: the host matches process names without regard to case.
constexpr const char* kProcess = "CLient:RunCommonDialog";

// Decimal only, optionally signed; anything else (hex, blanks inside, an
// overflow of 64 bits, nothing at all) is not a colour.
bool ParseDecimal64(const std::string& Text, std::int64_t& Value)
{
    const std::string digits = Trim(Text);
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (first != last && *first == '+')
        ++first;
    if (first == last)
        return false;
    const auto [end, error] = std::from_chars(first, last, Value);
    return error == std::errc() && end == last;
}

} // namespace

bool RunColorDialog(TColor& Color)
{
    const std::string request = "Dialog = Color | Color = " + UIntToStr(static_cast<Cardinal>(Color));
    std::vector<char> buffer(kBufferSize, '\0');
    std::memcpy(buffer.data(), request.data(), request.size());
    RunProcess(kProcess, buffer.data(), kBufferSize, nullptr);
    buffer.back() = '\0'; // whatever the host wrote, the text ends inside the buffer
    std::string result;
    if (!GetParameterValue(buffer.data(), "Result", result) || UpperCase(result) != "TRUE")
        return false;
    std::string text;
    std::int64_t value = 0;
    if (!GetParameterValue(buffer.data(), "Color", text) || !ParseDecimal64(text, value))
        return false;
    Color = static_cast<TColor>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    return true;
}

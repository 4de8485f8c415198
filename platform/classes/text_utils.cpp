/*
 * Implements the header's string helpers on std::string_view. Trimming goes through two
 * view-returning helpers that the copying Trim functions wrap. Pos, PosEx and Copy turn their
 * 1-based positions into 0-based find and substr calls at a single point each. StringReplace
 * searches a case-folded copy but copies the text it keeps from the original. Decimal output goes
 * through Format, and hex output goes through a local digit loop.
 */
#include "platform/classes/text_utils.h"

#include "platform/classes/format.h"
#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

bool IsBlankOrControl(char C)
{
    return static_cast<unsigned char>(C) <= 0x20;
}

std::string_view TrimmedLeft(std::string_view S)
{
    const auto first = std::find_if_not(S.begin(), S.end(), IsBlankOrControl);
    return S.substr(static_cast<size_t>(first - S.begin()));
}

std::string_view TrimmedRight(std::string_view S)
{
    const auto last = std::find_if_not(S.rbegin(), S.rend(), IsBlankOrControl);
    // rend() - last counts the bytes up to and including the last non-blank one. For "ab  ", last
    // points at 'b', so rend() - last is 2 and the result is "ab". An all-blank S gives last ==
    // rend() and an empty view.
    return S.substr(0, static_cast<size_t>(S.rend() - last));
}

std::string Hex(std::uint64_t Value, int Digits)
{
    std::string digits;
    // The do-while yields the single digit "0" for a zero value. Digits are prepended from the
    // lowest nibble up, so 0x1F builds "F" and then "1F".
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[Value & 0xF]);
        Value >>= 4;
    } while (Value != 0);
    // Padding only widens the result. A value with more digits than Digits is never cut, so
    // Hex(0x1234, 2) stays "1234".
    if (static_cast<int>(digits.size()) < Digits)
        digits.insert(0, static_cast<size_t>(Digits) - digits.size(), '0');
    return digits;
}

} // namespace

std::string_view TrimmedView(std::string_view S)
{
    return TrimmedRight(TrimmedLeft(S));
}

std::string Trim(std::string_view S)
{
    return std::string(TrimmedView(S));
}

std::string TrimLeft(std::string_view S)
{
    return std::string(TrimmedLeft(S));
}

std::string TrimRight(std::string_view S)
{
    return std::string(TrimmedRight(S));
}

int Pos(std::string_view Substr, std::string_view S)
{
    return PosEx(Substr, S, 1);
}

int PosEx(std::string_view Substr, std::string_view S, int Offset)
{
    // Offset is 1-based, so Offset == S.size() still searches the last character. Offsets past
    // that or below 1 return 0 before any search.
    if (Substr.empty() || Offset < 1 || static_cast<size_t>(Offset) > S.size())
        return 0;
    const size_t at = S.find(Substr, static_cast<size_t>(Offset - 1));
    // This turns the 0-based hit back into a 1-based position: "b" in "abc" is found at 1, and the
    // function returns 2.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

std::string Copy(std::string_view S, int Index, int Count)
{
    // An Index of 0 or below gives start 0. substr then cuts a Count that runs past the end, so
    // Copy("abc", 2, 10) gives "bc". A Count of zero also gives "".
    const Int64 start = std::max(Index, 1) - Int64{1};
    if (Count <= 0 || start >= static_cast<Int64>(S.size()))
        return {};
    return std::string(S.substr(static_cast<size_t>(start), static_cast<size_t>(Count)));
}

std::string StringReplace(std::string_view S, std::string_view OldPattern,
                          std::string_view NewPattern, TReplaceFlags Flags)
{
    // An empty pattern would be found at every position without moving from forward, so with
    // rfReplaceAll the loop would never end.
    if (OldPattern.empty())
        return std::string(S);
    // The Windows-1252 case map keeps lengths, so offsets found in the
    // folded text are offsets in S.
    const bool fold = Flags.Contains(rfIgnoreCase);
    const std::string haystack = fold ? AnsiUpperCase(S) : std::string(S);
    const std::string needle = fold ? AnsiUpperCase(OldPattern) : std::string(OldPattern);
    std::string result;
    size_t from = 0;
    for (;;) {
        const size_t at = haystack.find(needle, from);
        if (at == std::string::npos)
            break;
        // The piece before each match is taken from S, not the folded haystack, so the text that
        // is kept retains its original case.
        result.append(S.substr(from, at - from)).append(NewPattern);
        // The search resumes after the match, so matches never overlap and NewPattern is never
        // searched again. Replacing every "aa" in "aaa" makes one replacement.
        from = at + needle.size();
        if (!Flags.Contains(rfReplaceAll))
            break;
    }
    result.append(S.substr(from));
    return result;
}

std::string AnsiQuotedStr(std::string_view S, char Quote)
{
    std::string result(1, Quote);
    for (char c : S) {
        result += c;
        if (c == Quote)
            result += c;
    }
    result += Quote;
    return result;
}

std::string QuotedStr(std::string_view S)
{
    return AnsiQuotedStr(S, '\'');
}

std::string AnsiExtractQuotedStr(std::string_view& Src, char Quote)
{
    if (Src.empty() || Src.front() != Quote)
        return {};
    std::string result;
    size_t i = 1;
    while (i < Src.size()) {
        if (Src[i] == Quote) {
            // A doubled quote inside the text stands for one quote character, so 'it''s' reads as
            // it's.
            if (i + 1 < Src.size() && Src[i + 1] == Quote) {
                result += Quote;
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        result += Src[i++];
    }
    // i is past the closing quote, or equals Src.size() when there was none, so an unclosed text
    // consumes the whole rest of Src.
    Src.remove_prefix(i);
    return result;
}

std::string IntToStr(Integer Value)
{
    return Format("%d", {Value});
}

std::string IntToStr(Int64 Value)
{
    return Format("%d", {Value});
}

std::string UIntToStr(Cardinal Value)
{
    return Format("%u", {Value});
}

std::string IntToHex(Integer Value, int Digits)
{
    // Casting to the unsigned type of the same width keeps the two's-complement bits, so -1 gives
    // "FFFFFFFF".
    return Hex(static_cast<std::uint32_t>(Value), Digits);
}

std::string IntToHex(Int64 Value, int Digits)
{
    return Hex(static_cast<std::uint64_t>(Value), Digits);
}

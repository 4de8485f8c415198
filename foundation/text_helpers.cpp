/*
 * Helpers that build a new string or set from their input and leave the input as it is, except
 * PadWithBlanks, which grows its argument in place, and SetStringsFromArray, which refills a list
 * inside one BeginUpdate/EndUpdate pair.
 */
#include "foundation/text_helpers.h"

#include "platform/classes/strings.h"
#include "platform/classes/text_case.h"
#include "platform/system/cleanup_on_throw.h"

#include <algorithm>
#include <cassert>

Integer FirstNonBlank(std::string_view S)
{
    const auto at = S.find_first_not_of(' ');
    // npos maps to the size, so an all-blank or empty S gives Length + 1; for "  x" find answers 2
    // and the result is 3.
    return static_cast<Integer>(at == std::string_view::npos ? S.size() : at) + 1;
}

std::string ExpandChar(std::string_view S, char Ch, Integer Count)
{
    std::string out;
    out.reserve(S.size());
    for (char c : S) {
        out += c;
        // A Count of zero or less leaves each Ch single; with Count 2, "a&b" becomes "a&&&b".
        if (c == Ch && Count > 0)
            out.append(static_cast<std::size_t>(Count), Ch);
    }
    return out;
}

std::string RemoveChars(const TSysCharSet& Chars, std::string_view S)
{
    std::string out;
    out.reserve(S.size());
    for (char c : S)
        if (!Chars.Contains(c))
            out += c;
    return out;
}

TSysCharSet MakeCharSet(const TSysCharSet& Base, std::string_view S, bool CaseSensitive)
{
    TSysCharSet set = Base;
    for (char ch : S) {
        const auto c = static_cast<unsigned char>(ch);
        set.Include(c);
        if (!CaseSensitive) {
            // Both forms are added because the character from S may be of either case.
            set.Include(AnsiUpperChar(c));
            set.Include(AnsiLowerChar(c));
        }
    }
    return set;
}

Integer MaxOfArray(std::initializer_list<Integer> Values)
{
    assert(Values.size() > 0);
    return std::max(Values);
}

std::string BlankString(Integer Count)
{
    // Clamping before the cast keeps a negative Count from becoming a huge size_t.
    return std::string(static_cast<std::size_t>(std::max(Count, 0)), ' ');
}

void PadWithBlanks(std::string& S, Integer Len)
{
    // Checking Len > 0 first keeps a negative Len from being cast to a huge size.
    if (Len > 0 && S.size() < static_cast<std::size_t>(Len))
        S.resize(static_cast<std::size_t>(Len), ' ');
}

void SetStringsFromArray(TStrings* Strings, std::initializer_list<std::string_view> Values)
{
    Strings->BeginUpdate();
    {
        // The guard ends the update if Clear or Add throws, so Strings is not left inside an
        // update; the EndUpdate below closes the normal path.
        const TCleanupOnThrow end([Strings] { Strings->EndUpdate(); });
        Strings->Clear();
        for (std::string_view value : Values)
            Strings->Add(std::string(value));
    }
    Strings->EndUpdate();
}

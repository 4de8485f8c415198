#include "host/version_compare.h"

#include <algorithm>
#include <string>

namespace {

constexpr size_t kDigitWidth = 8;

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

std::string WithoutBlanks(std::string_view S)
{
    std::string result(S);
    std::erase(result, ' ');
    return result;
}

// The run starting at Pos, moving Pos past it; a digit run comes back
// right-aligned to its last eight digits so that runs compare as numbers.
std::string NextRun(const std::string& S, size_t& Pos)
{
    const size_t start = Pos;
    const bool digits = IsDigit(S[start]);
    while (Pos < S.size() && IsDigit(S[Pos]) == digits)
        ++Pos;
    std::string run = S.substr(start, Pos - start);
    if (!digits)
        return run;
    if (run.size() > kDigitWidth)
        return run.substr(run.size() - kDigitWidth);
    return std::string(kDigitWidth - run.size(), '0') + run;
}

// Byte order, as unsigned characters.
int Ordinal(std::string_view A, std::string_view B)
{
    const int order = A.compare(B);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

int CompareVersionStrings(std::string_view A, std::string_view B)
{
    if (A == B)
        return 0;
    const std::string a = WithoutBlanks(A);
    const std::string b = WithoutBlanks(B);
    size_t posA = 0;
    size_t posB = 0;
    while (posA < a.size() || posB < b.size()) {
        const std::string runA = posA < a.size() ? NextRun(a, posA) : std::string();
        const std::string runB = posB < b.size() ? NextRun(b, posB) : std::string();
        if (const int order = Ordinal(runA, runB); order != 0)
            return order;
    }
    return Ordinal(a, b) > 0 ? 1 : -1;
}

/*
 * Reads the table named by BENCH_LIMITS_FILE into a map keyed by benchmark and counter on the
 * first ReportRatio call, then sets each reported figure beside its limit. Rows are split on
 * whitespace, and blank lines or lines whose first visible character is '#' are skipped. An
 * unreadable file, a malformed row, a second row for the same key or a figure without a row prints
 * a message to stderr and aborts.
 */
#include "limits.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace {

struct TLimit {
    double Value;
    // True for a ">=" row, so the limit is a minimum and is reported under "_min".
    bool Floor;
};

using TLimitKey = std::pair<std::string, std::string>;  // benchmark, counter

[[noreturn]] void Stop(const std::string& Message)
{
    std::fprintf(stderr, "%s: %s\n", BENCH_LIMITS_FILE, Message.c_str());
    std::fflush(stderr);
    std::abort();
}

// One row: benchmark, counter, "<=" or ">=", the limit, and the reason.
std::pair<TLimitKey, TLimit> ParseRow(const std::string& Line, int Number)
{
    std::istringstream in(Line);
    std::string benchmark, counter, direction, limit, reason;
    in >> benchmark >> counter >> direction >> limit;
    // The reason is the rest of the line after the limit, and it must not be empty.
    std::getline(in >> std::ws, reason);
    double value = 0;
    const auto parsed = std::from_chars(limit.data(), limit.data() + limit.size(), value);
    // The whole limit text must parse, so "1.5x" is rejected because parsing stops before the 'x'.
    const bool numeric = !limit.empty() && parsed.ec == std::errc() && parsed.ptr == limit.data() + limit.size();
    if (!numeric || (direction != "<=" && direction != ">=") || reason.empty())
        Stop("line " + std::to_string(Number) + ": expected: benchmark counter <=|>= limit reason");
    return {{benchmark, counter}, {value, direction == ">="}};
}

std::map<TLimitKey, TLimit> ReadLimits()
{
    std::ifstream file(BENCH_LIMITS_FILE);
    if (!file)
        Stop("cannot be read");
    std::map<TLimitKey, TLimit> limits;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#')
            continue;
        auto row = ParseRow(line, number);
        // On a duplicate key, insert keeps the first row and returns false, which stops the run.
        if (!limits.insert(row).second)
            Stop("line " + std::to_string(number) + ": a second row for " + row.first.first + " " +
                 row.first.second);
    }
    return limits;
}

const std::map<TLimitKey, TLimit>& Limits()
{
    // A function-local static, so the file is read once even when several benchmarks report.
    static const std::map<TLimitKey, TLimit> limits = ReadLimits();
    return limits;
}

} // namespace

void ReportRatio(benchmark::State& State, std::string_view Benchmark, const std::string& Counter, double Value)
{
    const auto found = Limits().find({std::string(Benchmark), Counter});
    if (found == Limits().end())
        Stop("no row for " + std::string(Benchmark) + " " + Counter + " (reported " + std::to_string(Value) + ")");
    State.counters[Counter] = Value;
    State.counters[Counter + (found->second.Floor ? "_min" : "_max")] = found->second.Value;
}

// The font manager's width sums and pixel lookups over a 1 MB line of the
// netlist, against a plain loop summing a 256-entry width table over the
// same bytes. Both should cost at most twice the plain loop, allocate
// nothing and make no device call for a cached font.
#include "alloc_counter.h"
#include "bench/support/limits.h"
#include "netlist_lines.h"

#include "foundation/font_manager.h"
#include "platform/system/fonts.h"

#include "bench/support/timing.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

const std::string& MegabyteLine()
{
    static const std::string line = [] {
        std::string all;
        for (const std::string& l : MakeNetlistLines(60000)) {
            all += l;
            all += ' ';
            if (all.size() >= (1u << 20))
                break;
        }
        all.resize(1u << 20, 'x');
        return all;
    }();
    return line;
}

HFONT ArialFont()
{
    LOGFONT lf;
    lf.lfFaceName = "Arial";
    lf.lfHeight = -13;
    return CreateFontIndirect(lf);
}

void BM_FontWidthsAgainstATableLoop(benchmark::State& State)
{
    const std::string& line = MegabyteLine();
    const HFONT font = ArialFont();
    std::array<Integer, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = 5 + c % 7;
    FontTextWidth(font, "warm");
    double plain = 0, width = 0, index = 0;
    std::size_t allocations = 0;
    const auto timed = [](auto&& Work) {
        const auto start = TClock::now();
        Work();
        return MsSince(start);
    };
    for (auto _ : State) {
        // The three take turns, so that a slower moment of the machine falls
        // on each alike rather than on whichever ran through it.
        const std::vector<double> ms = MediansInTurn(
            7,
            [&] {
                return timed([&] {
                    Integer sum = 0;
                    for (const char c : line)
                        sum += table[static_cast<unsigned char>(c)];
                    benchmark::DoNotOptimize(sum);
                });
            },
            [&] { return timed([&] { benchmark::DoNotOptimize(FontTextWidth(font, line)); }); },
            [&] {
                return timed([&] {
                    Integer charX = 0;
                    benchmark::DoNotOptimize(FontCharIndexAtX(font, line, charX, false, false, MaxInt));
                });
            });
        plain = ms[0], width = ms[1], index = ms[2];
        const std::size_t before = AllocationCount();
        Integer charX = 0;
        benchmark::DoNotOptimize(FontTextWidth(font, line) + FontCharIndexAtX(font, line, charX, true, true, 40));
        allocations = AllocationCount() - before;
        State.SetIterationTime((plain + width + index) / 1000);
    }
    State.counters["plain_ms"] = plain;
    ReportRatio(State, "BM_FontWidthsAgainstATableLoop", "width_to_plain", width / plain);
    ReportRatio(State, "BM_FontWidthsAgainstATableLoop", "index_to_plain", index / plain);
    ReportRatio(State, "BM_FontWidthsAgainstATableLoop", "allocations", double(allocations));
}

} // namespace

BENCHMARK(BM_FontWidthsAgainstATableLoop)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

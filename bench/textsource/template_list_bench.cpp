// The pick list of a prefix over 10,000 code templates, against a plain
// prefix scan of the same names in a vector.
#include "source_timing.h"

#include "bench/support/limits.h"
#include "bench/support/plain_fold.h"

#include "platform/classes/string_list.h"
#include "platform/classes/strings.h"
#include "textsource/code_templates.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Names run from tpl_00000 to tpl_09999.
constexpr int Templates = 10000;
// An odd count, so each median is a single measured sample.
constexpr int Runs = 101;

std::string NameOf(int I)
{
    char name[16];
    // "tpl_", five digits and the terminator take ten bytes, well within the buffer.
    std::snprintf(name, sizeof name, "tpl_%05d", I);
    return name;
}

template <class Work>
double TimedMs(Work&& W)
{
    const auto start = TClock::now();
    W();
    return MsSince(start);
}

void BM_TemplateListAgainstAPrefixScan(benchmark::State& State)
{
    TMemoCodeTemplates templates(nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < Templates; ++i) {
        TMemoCodeTemplate* item = templates.Add();
        item->SetName(NameOf(i));
        item->SetDescription("template " + std::to_string(i));
        names.push_back(NameOf(i));
    }
    const std::string prefix = "TPL_0999"; // the last ten, found ignoring case
    TStringList list;
    std::vector<const std::string*> matches;
    // DoNotOptimize keeps the returned value, so the call cannot be dropped.
    auto pickList = [&] { benchmark::DoNotOptimize(templates.GetTemplateList(&list, prefix)); };
    auto plainScan = [&] {
        matches.clear();
        for (const std::string& name : names)
            if (PlainStartsIgnoringCase(name, prefix))
                matches.push_back(&name);
        benchmark::DoNotOptimize(matches.data());
    };
    for (auto _ : State) {
        // One untimed pass of each before timing, so neither side pays for first use.
        pickList();
        plainScan();
        std::vector<double> listed, scanned;
        // Each run times the pick list and then the scan, so a busy machine slows both alike.
        for (int i = 0; i < Runs; ++i) {
            listed.push_back(TimedMs(pickList));
            scanned.push_back(TimedMs(plainScan));
        }
        // Example: a 0.2 ms list against a 0.05 ms scan gives 4.
        const double ratio = Median(listed) / Median(scanned);
        State.counters["templates"] = Templates;
        // The count left in list by the last pickList call.
        State.counters["listed"] = list.GetCount();
        State.counters["list_ms"] = Median(listed);
        State.counters["scan_ms"] = Median(scanned);
        ReportRatio(State, "BM_TemplateListAgainstAPrefixScan", "list_per_scan", ratio);
    }
}
BENCHMARK(BM_TemplateListAgainstAPrefixScan)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

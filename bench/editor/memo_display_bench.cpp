// The editor control's display on the 1,000,001-line netlist: wrapping is
// linear in the document, costs little beyond finding its breaks, and
// re-wrapping an edited line is local to it,
// painting does not walk the document, and conversions cost the same far
// down as near the top without allocating.
#include "bench/editor/viewed_text.h"
#include "bench/foundation/alloc_counter.h"
#include "bench/support/limits.h"
#include "bench/textsource/netlist_corpus.h"

#include "platform/classes/strings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The rows Text's lines wrap into at Capacity, found by a plain pass of its
// own over the same bytes: line ends found with memchr, and in a line
// longer than a row each character looked at once, the row's last word
// delimiter kept as it goes. The same work a character as wrapping, with
// nothing kept, and none of the wrap's code: a reference that called the
// break finder would slow with it and hide its slowdown. A reference of
// another kind (a load, which gains more than the wrap from a cache that
// holds the whole document) would make the figure a property of the
// processor. A row holds at most Capacity + 1 characters and ends after its
// last delimiter; a word longer than the row is cut. Lines end at LF, a CR
// before it dropped.
std::size_t PlainRowCount(std::string_view Text, std::size_t Capacity, const std::array<bool, 256>& Delimiter)
{
    const std::size_t reach = std::max<std::size_t>(Capacity, 1) + 1;
    const char* const end = Text.data() + Text.size();
    std::size_t rows = 0;
    for (const char* line = Text.data();;) {
        const auto* lf = static_cast<const char*>(std::memchr(line, '\n', std::size_t(end - line)));
        const char* lineEnd = lf ? lf : end;
        if (lineEnd > line && lineEnd[-1] == '\r')
            --lineEnd;
        ++rows;
        // From the row's start, the characters up to its reach; those
        // after its last delimiter hold none, so the next row's look goes
        // on where this one's stopped.
        const char *rowStart = line, *look = line, *lastDelimiter = nullptr;
        while (std::size_t(lineEnd - rowStart) > reach) {
            for (; look < rowStart + reach; ++look)
                if (Delimiter[static_cast<unsigned char>(*look)])
                    lastDelimiter = look;
            rowStart = lastDelimiter && lastDelimiter >= rowStart ? lastDelimiter + 1 : look;
            ++rows;
        }
        if (!lf)
            return rows;
        line = lf + 1;
    }
}

// PlainRowCount over Text as wide as the wrap of View, which shows it.
std::function<void()> PlainBreakPass(TViewedText& View, const std::string& Text, std::size_t& Rows)
{
    View.Memo->SetWordWrap(true);
    const Integer columns = View.Memo->GetWrapColumns();
    View.Memo->SetWordWrap(false);
    std::array<bool, 256> delimiter{};
    for (int c = 0; c < 256; ++c)
        delimiter[static_cast<std::size_t>(c)] =
            View.Memo->GetTextSource()->GetDelimiterSet().Contains(static_cast<unsigned char>(c));
    return [&Text, &Rows, columns, delimiter] {
        Rows = PlainRowCount(Text, static_cast<std::size_t>(columns), delimiter);
        benchmark::DoNotOptimize(Rows);
    };
}

void BM_WrapIsLinear(benchmark::State& State)
{
    TEditorUnit unit;
    const std::string full = MakeNetlist(1'000'001);
    const std::string half = FirstLines(full, 500'000);
    TViewedText whole(full), first(half);
    for (TViewedText* v : {&whole, &first}) {
        const Integer w = v->Memo->GetCharWidth();
        v->Memo->SetBounds(0, 0, 31 * w, 400);  // 30 columns
    }
    const auto wrapToEnd = [](TViewedText& V) {
        return [&V] {
            V.Memo->SetWordWrap(true);
            benchmark::DoNotOptimize(V.Memo->TextToDisplayPos(TTextPos{TDisplayColumn(0), V.LastLine()}));
            V.Memo->SetWordWrap(false);
        };
    };
    std::size_t plainRows = 0;
    const std::function<void()> plainBreaks = PlainBreakPass(whole, full, plainRows);
    double fullMs = 0, halfMs = 0, breaksMs = 0;
    Integer rows = 0;
    for (auto _ : State) {
        const std::vector<double> ms =
            AlternatingTaskMedians({wrapToEnd(whole), wrapToEnd(first), plainBreaks}, 3, TTimeBase::Thread);
        fullMs = ms[0], halfMs = ms[1], breaksMs = ms[2];
        whole.Memo->SetWordWrap(true);
        whole.Memo->EnsureWrapped(whole.LastLine());
        rows = whole.Memo->GetLastRow() + 1;
        whole.Memo->SetWordWrap(false);
        State.SetIterationTime(fullMs / 1000);
    }
    if (plainRows != static_cast<std::size_t>(rows)) {
        State.SkipWithError("the plain pass found other rows than the wrap");
        return;
    }
    State.counters["full_ms"] = fullMs;
    State.counters["plain_breaks_ms"] = breaksMs;
    ReportRatio(State, "BM_WrapIsLinear", "full_to_half", fullMs / halfMs);
    ReportRatio(State, "BM_WrapIsLinear", "full_to_plain_breaks", fullMs / breaksMs);
    State.counters["rows"] = rows;
}

void BM_RewrapOneEditedLine(benchmark::State& State)
{
    TEditorUnit unit;
    const std::string full = MakeNetlist(1'000'001);
    TViewedText big(full, 250, 400), small(FirstLines(full, 100), 250, 400);
    const auto edit = [](TViewedText& V, Integer Line) {
        V.Memo->SetWordWrap(true);
        V.Memo->EnsureWrapped(V.LastLine());
        TStrings* lines = V.Memo->GetLines();
        const std::string original = lines->Get(Line);
        return [lines, Line, original, n = 0]() mutable {
            // Each edit adds a row to the line, or takes it away again.
            lines->Put(Line, ++n % 2 ? original + " and a tail long enough for one more row" : original);
        };
    };
    auto far = edit(big, 500'000), near = edit(small, 50);
    double farMs = 0, nearMs = 0;
    for (auto _ : State) {
        const std::vector<double> ms = AlternatingTaskMedians({far, near}, 11);
        farMs = ms[0], nearMs = ms[1];
        State.SetIterationTime(farMs / 1000);
    }
    State.counters["far_ms"] = farMs;
    ReportRatio(State, "BM_RewrapOneEditedLine", "far_to_small_file", farMs / nearMs);
}

void BM_PaintDoesNotWalkTheDocument(benchmark::State& State)
{
    TEditorUnit unit;
    const std::string full = MakeNetlist(1'000'001);
    TViewedText big(full), small(FirstLines(full, 100));
    for (TViewedText* v : {&big, &small})
        v->Picture.SetSize(1000, 1000);
    big.Memo->SetTopLine(500'000);
    double ratio[2] = {0, 0};
    for (auto _ : State) {
        double far = 0;
        for (bool mono : {true, false}) {
            for (TViewedText* v : {&big, &small}) {
                v->Memo->SetUseMonoFont(mono);
                v->Paint();  // parses and measures what the view shows
            }
            const std::vector<double> ms =
                AlternatingTaskMedians({[&] { big.Paint(); }, [&] { small.Paint(); }}, 7, TTimeBase::Thread);
            ratio[mono ? 0 : 1] = ms[0] / ms[1];
            far += ms[0];
        }
        State.SetIterationTime(far / 1000);
    }
    ReportRatio(State, "BM_PaintDoesNotWalkTheDocument", "mono_far_to_small", ratio[0]);
    ReportRatio(State, "BM_PaintDoesNotWalkTheDocument", "proportional_far_to_small", ratio[1]);
}

void BM_ConversionsFarAndNear(benchmark::State& State)
{
    TEditorUnit unit;
    TViewedText v(MakeNetlist(1'000'001), 250, 400);
    const auto convert = [&v](Integer Line) {
        return [&v, Line] {
            TDCMemo* m = v.Memo;
            const TTextPos pos{TDisplayColumn(7), Line};
            for (int i = 0; i < 100'000; ++i) {
                const TDisplayPos d = m->TextToDisplayPos(pos);
                TTextPos back;
                m->DisplayToText(d, true, back);
                Integer start = 0;
                benchmark::DoNotOptimize(m->RowToLine(d.Row, start));
                benchmark::DoNotOptimize(m->TextToClient(back));
                TTextPos hit;
                m->ClientToText(40, 40, hit, true);
                benchmark::DoNotOptimize(hit);
            }
        };
    };
    double farToNear = 0;
    std::size_t allocations = 0;
    for (auto _ : State) {
        allocations = 0;
        double far = 0;
        for (bool mono : {true, false})
            for (bool wrap : {false, true}) {
                v.Memo->SetUseMonoFont(mono);
                v.Memo->SetWordWrap(wrap);
                v.Memo->EnsureWrapped(900'100);
                // Proportional pixels are measured from the top row: the
                // view shows the line, as the caret's does.
                v.Memo->SetTopLine(v.Memo->TextToDisplayPos(TTextPos{TDisplayColumn(0), 899'995}).Row);
                Integer start = 0;
                const Integer shown = v.Memo->RowToLine(v.Memo->GetTopLine(), start) + 5;
                convert(shown)();  // warms the scratch buffers
                const std::size_t before = AllocationCount();
                convert(shown)();
                allocations += AllocationCount() - before;
                if (mono && wrap) {
                    v.Memo->SetTopLine(0);
                    const std::vector<double> ms =
                        AlternatingTaskMedians({convert(900'000), convert(10)}, 5, TTimeBase::Thread);
                    farToNear = ms[0] / ms[1];
                    far += ms[0];
                }
            }
        State.SetIterationTime(far / 1000);
    }
    ReportRatio(State, "BM_ConversionsFarAndNear", "far_to_near", farToNear);
    ReportRatio(State, "BM_ConversionsFarAndNear", "allocations", double(allocations));
}

} // namespace

BENCHMARK(BM_WrapIsLinear)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RewrapOneEditedLine)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintDoesNotWalkTheDocument)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConversionsFarAndNear)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

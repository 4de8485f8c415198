// Rich-text mode on the VHDL corpus: pasting its RTF into an empty rich-text
// control costs at most 10 times pasting its plain text, with one change
// notice (the reading of the runs alone beside it, so that what the paste
// adds to the reader shows); a one-line document of 100,000 runs at most 2.3 times its first
// 50,000; Ctrl+C of the coloured corpus at most 1.3 times the writer plus
// the plain copy.
#include "rtf_documents.h"
#include "vhdl_corpus.h"

#include "bench/support/steady_heap.h"
#include "bench/support/limits.h"
#include "bench/textsource/source_timing.h"

#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/memo_env_options.h"
#include "editor/rtf_importer.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/strings.h"
#include "platform/system/clipboard.h"
#include "textsource/source_strings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void PutOnClipboard(UINT Format, const std::string& Data)
{
    ResetClipboard();
    OpenClipboard(0);
    EmptyClipboard();
    SetClipboardData(Format, Data);
    CloseClipboard();
}

struct TPasteResult {
    double Seconds = 0;
    double ThreadMs = 0; // the same paste on the thread's processor time
    int Notices = 0;
};

class TNoticeCounter : public TObject {
public:
    void Notice(TObject*, Integer, Integer) { ++Count; }
    int Count = 0;
};

// Pastes Data (under Format) into a new empty control of Type.
TPasteResult Paste(TClipboardType Type, UINT Format, const std::string& Data)
{
    std::unique_ptr<TDCMemo> memo(NewObject<TDCMemo>(nullptr));
    memo->SetClipboardType(Type);
    PutOnClipboard(Format, Data);
    TPasteResult result;
    TNoticeCounter counter;
    const auto notice = TNotifierProc::Bind<&TNoticeCounter::Notice>(&counter);
    memo->GetTextSource()->AddNotifier(false, notice);
    const double thread = NowMs(TTimeBase::Thread);
    result.Seconds = Seconds([&] { memo->PasteFromClipboard(); });
    result.ThreadMs = NowMs(TTimeBase::Thread) - thread;
    memo->GetTextSource()->RemoveNotifier(notice);
    result.Notices = counter.Count;
    return result;
}

void BM_RtfPasteVersusPlain(benchmark::State& State)
{
    const TUnitScope unit;
    Integer lines = 0;
    const std::string plain = VhdlCorpus(lines);
    TColouredCorpus corpus(1);
    TStringStream stream;
    corpus.WriteRtf(&stream);
    const std::string rtf = stream.GetDataString();
    // The pastes and the read where freed memory is reused (InSteadyHeap),
    // after an untimed round of each: a paste that maps fresh pages pays
    // more for them than for its work, and the plain one maps far fewer.
    constexpr int Rounds = 5;
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            const auto plainPaste = [&] { return Paste(cbNormal, CF_TEXT, plain + '\0'); };
            const auto rtfPaste = [&] { return Paste(cbRtf, GetRichTextFormat(), rtf); };
            // The runs read and handed to no one.
            const auto read = [&] {
                TDCRtfImporter importer;
                return Seconds([&] { importer.Import(rtf); });
            };
            int notices = 0;
            const std::vector<double> m = MediansInTurn(
                Rounds, [&] { return plainPaste().Seconds; },
                [&] {
                    const TPasteResult r = rtfPaste();
                    notices = r.Notices;
                    return r.Seconds;
                },
                read);
            return std::vector<double>{m[0], m[1], double(notices), m[2]};
        });
        if (figures.size() != 4) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime(Rounds * (figures[0] + figures[1]));
        State.counters["plain_ms"] = 1000 * figures[0];
        State.counters["rtf_ms"] = 1000 * figures[1];
        ReportRatio(State, "BM_RtfPasteVersusPlain", "rtf_to_plain", figures[1] / figures[0]);
        ReportRatio(State, "BM_RtfPasteVersusPlain", "notices", figures[2]);
        State.counters["read_ms"] = 1000 * figures[3];
        State.counters["insert_ms"] = 1000 * (figures[1] - figures[3]);
    }
}

void BM_RtfPasteOfOneLineOfRuns(benchmark::State& State)
{
    const TUnitScope unit;
    const std::string half = RunsDocument(50000), whole = RunsDocument(100000);
    // The line's text and attribute bytes take chunks of their own, a
    // megabyte for the whole line: where the allocator maps them fresh for
    // one side and reuses freed pages for the other, the pages decide the
    // ratio. Both sides run where freed memory is reused (InSteadyHeap),
    // after an untimed round of each, in turn, on the thread's time (a paste
    // of a few milliseconds is often made to wait longer than it takes).
    constexpr int Rounds = 9;
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            const auto paste = [&](const std::string& Data) {
                return Paste(cbRtf, GetRichTextFormat(), Data).ThreadMs;
            };
            return MediansInTurn(Rounds, [&] { return paste(whole); }, [&] { return paste(half); });
        });
        if (figures.size() != 2) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime(figures[0] / 1000);
        State.counters["half_ms"] = figures[1];
        State.counters["whole_ms"] = figures[0];
        ReportRatio(State, "BM_RtfPasteOfOneLineOfRuns", "whole_to_half", figures[0] / figures[1]);
    }
}

// Ctrl+C against its parts, each on the same selected, coloured corpus.
void BM_RtfCopyVersusWriterAndPlainCopy(benchmark::State& State)
{
    const TUnitScope unit;
    TColouredCorpus corpus(1);
    TDCMemo* memo = corpus.Memo.get();
    memo->SetClipboardType(cbRtf);
    TCustomMemoSource* source = memo->GetTextSource();
    source->SelectAll();
    const auto copy = [&] {
        ResetClipboard();
        return Seconds([&] { memo->CopyToClipboard(); });
    };
    const auto parts = [&] {
        ResetClipboard();
        return Seconds([&] {
            TStringStream stream;
            memo->WriteRtf(&stream, true);
            source->CopyToClipboard();
        });
    };
    // Both where freed memory is reused (InSteadyHeap), after an untimed
    // round of each: otherwise whichever maps fresh pages in a round pays
    // for them.
    constexpr int Rounds = 5;
    for (auto _ : State) {
        const std::vector<double> figures = InSteadyHeap([&] {
            return MediansInTurn(Rounds, copy, parts);
        });
        if (figures.size() != 2) {
            State.SkipWithError("the measuring process failed");
            return;
        }
        State.SetIterationTime(Rounds * (figures[0] + figures[1]));
        State.counters["copy_ms"] = 1000 * figures[0];
        ReportRatio(State, "BM_RtfCopyVersusWriterAndPlainCopy", "copy_to_parts", figures[0] / figures[1]);
    }
}

} // namespace

BENCHMARK(BM_RtfPasteVersusPlain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtfPasteOfOneLineOfRuns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RtfCopyVersusWriterAndPlainCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

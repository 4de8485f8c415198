// The syntax-scheme editor with large lists:
// - a keyword set of 100,000 words shown on the Keywords page, at most 3.5
//   times sorting the words with a case-blind comparison of its own;
// - one keyword added to it, at most 0.1 times that sort;
// - a grid of 2,000 comment rows refilled, at most 2.3 times one of 1,000;
// - a keyword file of 100,000 lines, half of them duplicates in other
//   letter case, loaded at most 4 times reading it, sorting the words and
//   dropping the duplicates; the set saved at most 2 times writing its
//   lines through the safe save.
#include "bench/support/limits.h"
#include "bench/support/plain_fold.h"
#include "bench/support/timing.h"
#include "bench/textsource/source_timing.h"

#include "editor/syntax_scheme.h"
#include "hostapp/standin_client.h"
#include "host/library_globals.h"
#include "platform/classes/control.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/safe_save.h"
#include "platform/classes/stream.h"
#include "platform/classes/text_case.h"
#include "platform/system/modal.h"
#include "server/input_forms.h"
#include "server/language_dialog.h"
#include "server/scheme_routines.h"
#include "server/syntax_scheme_editor.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Keywords = 100000;
constexpr int Runs = 7;

// A word per number, in an order the list has to sort, some capitalised.
std::vector<std::string> Words()
{
    std::vector<std::string> words;
    for (int i = 0; i < Keywords; ++i) {
        const int n = (i * 7919) % Keywords;
        std::string word = "kw" + std::to_string(n) + "x";
        if (n % 3 == 0)
            word[0] = 'K';
        words.push_back(word);
    }
    return words;
}

std::string CommaText(const std::vector<std::string>& Words)
{
    std::string text;
    for (const std::string& w : Words)
        text += (text.empty() ? "" : ",") + w;
    return text;
}

// The editor open on a scheme with one keyword set of Words and Comments
// single-line comments; its small forms registered, a host client bound.
struct TOpenEditor {
    TOpenEditor(const std::vector<std::string>& Words, int Comments)
    {
        SetClient(Client.Get());
        RegisterInputForms();
        InstallLanguageDialogs();
        std::unique_ptr<TSyntaxScheme> scheme = NewSyntaxScheme();
        TSyntaxBlock* block = scheme->GetSyntaxBlocks()->GetItem(0);
        block->UseKeywords = true;
        TKeywordSet* set = block->GetKeywordSets()->Add();
        set->Name = "Reserved";
        set->Keywords = CommaText(Words);
        block->UseComments = block->UseSingleLineComments = true;
        for (int i = 0; i < Comments; ++i)
            block->GetSingleLineCommentDelimiters()->Add()->LeftDelimiter = "c" + std::to_string(i);
        Form.reset(NewObject<TSyntaxSchemeEditForm>(nullptr));
        Form->SetColors(clBlack, clWhite);
        Form->LoadScheme(*scheme);
        Form->InitControls();
    }
    ~TOpenEditor()
    {
        Form.reset();
        RemoveLanguageDialogs();
        UnregisterInputForms();
        SetClient(nullptr);
    }
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    std::unique_ptr<TSyntaxSchemeEditForm> Form;
};

// Answers the keyword form with the next word, as typed and accepted.
struct TKeywordAnswer {
    static bool Answer(void* Context, HWND Window) noexcept
    {
        auto* self = static_cast<TKeywordAnswer*>(Context);
        auto* form = dynamic_cast<TCustomForm*>(FindControl(Window));
        auto* edit = form ? dynamic_cast<TEdit*>(form->FindComponent("DelimiterEdit")) : nullptr;
        if (!edit)
            return false;
        edit->SetText("added" + std::to_string(self->Next++));
        form->SetModalResult(mrOk);
        return true;
    }
    int Next = 0;
    TModalHandlerScope Scope{&TKeywordAnswer::Answer, this};
};

// The words are ASCII, where a plain fold orders them as the list does.
bool PlainLess(const std::string& A, const std::string& B)
{
    return PlainCompareIgnoringCase(A, B) < 0;
}

void SortIgnoringCase(std::vector<std::string> Words)
{
    std::sort(Words.begin(), Words.end(), PlainLess);
    benchmark::DoNotOptimize(Words.data());
}

void BM_AKeywordSetOfAHundredThousandWords(benchmark::State& State)
{
    const std::vector<std::string> words = Words();
    TOpenEditor editor(words, 0);
    TKeywordAnswer answers;
    auto show = [&] { editor.Form->SelectKeywordSet(0); };
    auto sort = [&] { SortIgnoringCase(words); };
    auto add = [&] { editor.Form->AddKeyword(); };
    for (auto _ : State) {
        const TMedians shown = AlternatingMedians(Runs, show, sort);
        const TMedians added = AlternatingMedians(Runs, add, sort);
        if (answers.Next < Runs)
            State.SkipWithError("the keyword form was not answered");
        State.counters["keywords"] = Keywords;
        State.counters["show_ms"] = shown.Measured;
        State.counters["sort_ms"] = shown.Reference;
        State.counters["add_ms"] = added.Measured;
        ReportRatio(State, "BM_AKeywordSetOfAHundredThousandWords", "show_per_sort", shown.Ratio());
        ReportRatio(State, "BM_AKeywordSetOfAHundredThousandWords", "add_per_sort", added.Ratio());
    }
}
BENCHMARK(BM_AKeywordSetOfAHundredThousandWords)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RefillingAGridOfTwoThousandRows(benchmark::State& State)
{
    TOpenEditor small({}, 1000), large({}, 2000);
    // A refill takes some hundredths of a millisecond, which a timer tick or
    // a wait for the processor would swamp: a piece is a few refills, on the
    // thread's own time, and the figures are per refill.
    constexpr int RefillsAPiece = 8;
    const auto refills = [](TOpenEditor& Editor) {
        return [&Editor] {
            for (int i = 0; i < RefillsAPiece; ++i)
                Editor.Form->RefillGrid(0);
        };
    };
    for (auto _ : State) {
        const std::vector<double> ms =
            AlternatingTaskMedians({refills(large), refills(small)}, Runs * 3, TTimeBase::Thread);
        const TMedians m{ms[0] / RefillsAPiece, ms[1] / RefillsAPiece};
        State.counters["2000_rows_ms"] = m.Measured;
        State.counters["1000_rows_ms"] = m.Reference;
        ReportRatio(State, "BM_RefillingAGridOfTwoThousandRows", "2000_per_1000", m.Ratio());
    }
}
BENCHMARK(BM_RefillingAGridOfTwoThousandRows)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each word once as it is and once upper-cased, a line each, CR LF ends.
std::string KeywordFileText(const std::vector<std::string>& Words)
{
    std::string text;
    for (std::size_t i = 0; i < Words.size() / 2; ++i)
        text += Words[i] + "\r\n" + UpperCase(Words[i]) + "\r\n";
    return text;
}

// What loading cannot do with less: the file read, split into lines, the
// words sorted ignoring case, by a comparison of the bench's own (a
// reference using the list's would slow with it), and the duplicates dropped.
void ReadSortAndDropDuplicates(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::vector<std::string> words;
    std::string line;
    while (std::getline(bytes, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        words.push_back(line);
    }
    std::stable_sort(words.begin(), words.end(), PlainLess);
    words.erase(std::unique(words.begin(), words.end(),
                            [](const std::string& A, const std::string& B) { return PlainCompareIgnoringCase(A, B) == 0; }),
                words.end());
    benchmark::DoNotOptimize(words.data());
}

// What saving cannot do with less: the lines written through the safe save.
void WriteThroughTheSafeSave(const std::string& Path, const std::vector<std::string>& Lines)
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + "\r\n";
    SafeSaveFile(Path, [&](TStream* Stream) { Stream->WriteBuffer(text.data(), static_cast<Integer>(text.size())); });
}

void BM_AHundredThousandLineKeywordFile(benchmark::State& State)
{
    const std::vector<std::string> words = Words();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("keyword_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string loaded = (folder / "loaded.txt").string(), saved = (folder / "saved.txt").string(),
                      written = (folder / "written.txt").string();
    {
        std::ofstream out(loaded, std::ios::binary);
        out << KeywordFileText(words);
    }
    TOpenEditor editor({"first"}, 0);
    editor.Form->SelectKeywordSet(0);
    auto* client = static_cast<TStandInClient*>(editor.Client.Get());
    auto load = [&] {
        client->CommonDialogs().AnswerFileDialog(loaded);
        editor.Form->LoadKeywords();
    };
    auto read = [&] { ReadSortAndDropDuplicates(loaded); };
    std::vector<std::string> listed;
    auto save = [&] {
        client->CommonDialogs().AnswerFileDialog(saved);
        editor.Form->SaveKeywords();
    };
    auto write = [&] { WriteThroughTheSafeSave(written, listed); };
    for (auto _ : State) {
        const TMedians loading = AlternatingMedians(Runs, load, read);
        // The set after loading: each word once, as it came first.
        listed.assign(words.begin(), words.begin() + std::ptrdiff_t(words.size() / 2));
        std::stable_sort(listed.begin(), listed.end(),
                  [](const std::string& A, const std::string& B) { return AnsiCompareText(A, B) < 0; });
        const TMedians saving = AlternatingMedians(Runs, save, write);
        if (std::filesystem::file_size(saved) != std::filesystem::file_size(written))
            State.SkipWithError("the saved keywords differ from the written lines");
        State.counters["lines"] = double(words.size());
        State.counters["load_ms"] = loading.Measured;
        State.counters["read_sort_unique_ms"] = loading.Reference;
        State.counters["save_ms"] = saving.Measured;
        State.counters["safe_write_ms"] = saving.Reference;
        ReportRatio(State, "BM_AHundredThousandLineKeywordFile", "load_per_read_sort", loading.Ratio());
        ReportRatio(State, "BM_AHundredThousandLineKeywordFile", "save_per_write", saving.Ratio());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AHundredThousandLineKeywordFile)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// Completion and templates in a shown editor, each against what it cannot
// do with less:
// - a keystroke in an open completion list of 10,000 items, which finds the
//   first item the typed text starts, at most 3 times a plain
//   case-insensitive prefix scan of the same texts in a vector;
// - Ctrl+J on a word 10,000 templates start with, at most 2 times
//   GetTemplateList plus opening a pick list of the 10,000;
// - a 10,000-line template inserted, at most 2 times InsertBlock of the
//   same lines, with one change notice.
#include "editor/dc_memo.h"
#include "editor/editor_startup.h"
#include "editor/memo_env_options.h"
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/form.h"
#include "platform/classes/string_list.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_proc.h"
#include "textsource/code_templates.h"
#include "textsource/memo_source.h"
#include "textsource/source_strings.h"
#include "textsource/template_sets.h"

#include "bench/support/timing.h"
#include "bench/support/limits.h"
#include "bench/support/plain_fold.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The size of each case: completion items, templates, and lines in the one large template.
constexpr int Items = 10000;
// The run count MediansAfterReset is given for each side.
constexpr int Runs = 21;

// Five zero-padded digits after "w", so 42 gives "w00042" and 9,999 gives "w09999", and names keep
// index order.
std::string ItemName(int I)
{
    char name[16];
    std::snprintf(name, sizeof name, "w%05d", I);
    return name;
}

// Counts the change notices its source sends.
class TCountingMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    // Counts every call, whatever lines it names, before the base handling, so Notices is the
    // number of change notices since it was last zeroed.
    void SourceChanged(TObject* Sender, Integer FirstLine, Integer LastLine) override
    {
        ++Notices;
        TDCMemo::SourceChanged(Sender, FirstLine, LastLine);
    }
    int Notices = 0;
};

// A memo in a shown form with focus, so keys sent to its handle arrive as typed. The units are
// started before the form is built and shut down in reverse order after it is gone.
struct TShownMemo {
    TShownMemo()
    {
        InitEditorUnit();
        InitTextSourceUnit();
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(50, 50, 640, 480);
        Memo = NewObject<TCountingMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBounds(0, 0, 600, 400);
        Form->Show();
        Memo->SetFocus();
        Source()->SetTemplatesType("Custom");
        // The completion's start is put at column 0, so the text the list searches for is the
        // whole line.
        Memo->OnGetHintPos = TGetHintPosEvent::BindFunction<&TShownMemo::CompletionAtLineStart>(this);
    }
    ~TShownMemo()
    {
        // The form, the memo's owner, goes first, while the units are still up.
        Form.reset();
        DoneTextSourceUnit();
        FreeGlobalOptions();
        DoneEditorUnit();
    }
    TCustomMemoSource* Source() const { return Memo->GetTextSource(); }
    // The text as one line, the caret at its end.
    void SetLine(const std::string& Text)
    {
        Source()->GetLines()->SetText(Text);
        // The column is the text's length: for "w0999" the caret sits at column 5, after the last
        // character.
        Source()->SetCursorPos(TTextPos{TDisplayColumn(static_cast<Integer>(Text.size())), 0});
    }
    static void CompletionAtLineStart(TShownMemo*, TObject*, TPoint& Pos) { Pos.X = 0; }
    // A key as the keyboard gives it: the key, then its character.
    void Key(WPARAM Code, char Char)
    {
        // WM_KEYDOWN then WM_CHAR, in keyboard order; the character goes through Byte so one above
        // 127 is not sign-extended.
        SendMessage(Memo->GetHandle(), WM_KEYDOWN, Code, 0);
        SendMessage(Memo->GetHandle(), WM_CHAR, static_cast<Byte>(Char), 0);
    }

    std::unique_ptr<TForm> Form;
    // Owned by the form, not deleted here.
    TCountingMemo* Memo = nullptr;
};

void BM_AKeystrokeInACompletionListAgainstAPrefixScan(benchmark::State& State)
{
    TShownMemo shown;
    TStringList items;
    std::vector<std::string> texts;
    for (int i = 0; i < Items; ++i) {
        // Each item is its name, a bar, then "signal"; texts copies the same strings for the plain
        // scan.
        items.Add(ItemName(i) + "|signal");
        texts.push_back(items.Get(i));
    }
    // The completion starts at column 0; "w0999" already selects item 9,990,
    // so each keystroke's search runs to the end of the list.
    shown.SetLine("w0999");
    shown.Memo->ShowPopupList(&items);
    TDCPopupListBox* list = shown.Memo->GetPopupList();
    // Upper case, so the scan must fold case to match "w09999|signal", index 9,999, the last item.
    const std::string typed = "W09999";
    int found = -1;
    bool typed9 = false;
    // Removes the "9" an earlier keystroke typed, so each timed keystroke starts again from
    // "w0999".
    auto backspace = [&] {
        if (typed9)
            shown.Key(VK_BACK, '\b');
        typed9 = false;
    };
    // Types "9", making the line "w09999", and records the item the list selects.
    auto keystroke = [&] {
        shown.Key('9', '9');
        typed9 = true;
        found = list->GetItemIndex();
    };
    auto scan = [&] {
        found = -1;
        // Stops at the first match, which for "W09999" is the last text, so all 10,000 are
        // visited.
        for (std::size_t i = 0; i < texts.size() && found < 0; ++i)
            if (PlainStartsIgnoringCase(texts[i], typed))
                found = static_cast<int>(i);
        benchmark::DoNotOptimize(found);
    };
    // The list's own part of the keystroke: the search for the typed text.
    auto filter = [&] { shown.Memo->FilterPopupList(); };
    // Leaves "w09999" on the line, so FilterPopupList searches for the same text the keystroke
    // did.
    auto typeNine = [&] {
        backspace();
        keystroke();
    };
    for (auto _ : State) {
        const TMedians m = MediansAfterReset(Runs, backspace, keystroke, scan);
        // The keystroke and the scan both write found and both should give 9,999; the list must
        // also still be open.
        if (!list->IsOpen() || found != Items - 1)
            State.SkipWithError("the keystroke did not select the last item");
        const TMedians f = MediansAfterReset(Runs, typeNine, filter, scan);
        State.counters["items"] = Items;
        State.counters["key_ms"] = m.Measured;
        State.counters["scan_ms"] = m.Reference;
        State.counters["filter_ms"] = f.Measured;
        ReportRatio(State, "BM_AKeystrokeInACompletionListAgainstAPrefixScan", "key_per_scan", m.Ratio());
        ReportRatio(State, "BM_AKeystrokeInACompletionListAgainstAPrefixScan", "filter_per_scan", f.Ratio());
    }
    // Closed before shown's destructor frees the form.
    shown.Memo->ClosePopupList();
}
BENCHMARK(BM_AKeystrokeInACompletionListAgainstAPrefixScan)->Iterations(1)->Unit(benchmark::kMillisecond);

// An empty pick handler: the reference only opens and closes its list.
void Chosen(TShownMemo*, TObject*, Integer) {}

// Names run from tpl_w00000 to tpl_w09999, so the word "tpl" starts all Count of them.
void FillTemplates(TMemoCodeTemplates& Templates, int Count)
{
    Templates.Clear();
    for (int i = 0; i < Count; ++i) {
        TMemoCodeTemplate* item = Templates.Add();
        item->SetName("tpl_" + ItemName(i));
        item->SetDescription("template " + std::to_string(i));
    }
}

void BM_CtrlJOnAWordTenThousandTemplatesStart(benchmark::State& State)
{
    TShownMemo shown;
    TMemoCodeTemplates* templates = shown.Source()->GetCodeTemplates();
    FillTemplates(*templates, Items);
    TStringList listed;
    // The caret after "tpl", the word the expansion looks up.
    auto reset = [&] { shown.SetLine("tpl"); };
    auto expand = [&] {
        shown.Memo->ExpandCodeTemplate();
        // Closed, so the next run starts with no list open.
        shown.Memo->ClosePopupList();
    };
    // The work Ctrl+J cannot do without: the templates "tpl" starts, listed, then a pick list of
    // them opened and closed.
    auto reference = [&] {
        templates->GetTemplateList(&listed, "tpl");
        std::unique_ptr<TDCPopupListBox> list(ShowPopupListBox(shown.Memo, &listed, 0, -1, 0,
                                                               TPopupListCallback::BindFunction<&Chosen>(&shown),
                                                               nullptr, {0, 1}, 0));
        list->CloseUp(false);
    };
    for (auto _ : State) {
        const TMedians m = MediansAfterReset(Runs, reset, expand, reference);
        State.counters["templates"] = Items;
        State.counters["ctrlj_ms"] = m.Measured;
        State.counters["list_and_open_ms"] = m.Reference;
        ReportRatio(State, "BM_CtrlJOnAWordTenThousandTemplatesStart", "ctrlj_per_list_and_open", m.Ratio());
    }
}
BENCHMARK(BM_CtrlJOnAWordTenThousandTemplatesStart)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ATenThousandLineTemplateAgainstInsertBlock(benchmark::State& State)
{
    TShownMemo shown;
    TCustomMemoSource* source = shown.Source();
    TStringList lines;
    // Each line differs: index 7 gives "    q_w00007 <= d_w00007;".
    for (int i = 0; i < Items; ++i)
        lines.Add("    q_" + ItemName(i) + " <= d_" + ItemName(i) + ";");
    TMemoCodeTemplate* item = source->GetCodeTemplates()->Add();
    item->SetName("big");
    item->SetCode(&lines);
    int notices = 0;
    auto reset = [&] {
        shown.SetLine("big");
        // Zeroed in each reset, so notices counts those of one expansion alone.
        shown.Memo->Notices = 0;
    };
    auto expand = [&] {
        shown.Memo->ExpandCodeTemplate();
        notices = shown.Memo->Notices;
    };
    // The reference inserts the same lines at the caret in one call.
    auto insert = [&] { source->InsertBlock(&lines, false); };
    for (auto _ : State) {
        const TMedians m = MediansAfterReset(Runs, reset, expand, insert);
        // The reset leaves one line, so fewer than Items lines means the last insertion did not
        // happen.
        if (source->GetLineCount() < Items)
            State.SkipWithError("the template was not inserted");
        State.counters["template_lines"] = Items;
        State.counters["template_ms"] = m.Measured;
        State.counters["insert_ms"] = m.Reference;
        ReportRatio(State, "BM_ATenThousandLineTemplateAgainstInsertBlock", "template_per_insert", m.Ratio());
        // The notice count of the last expansion, expected to be one.
        ReportRatio(State, "BM_ATenThousandLineTemplateAgainstInsertBlock", "change_notices", notices);
    }
}
BENCHMARK(BM_ATenThousandLineTemplateAgainstInsertBlock)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

// A dialog of 500 controls loaded from its layout, then 500 more inserted
// one by one: the time its theming takes, against theming 1,000 controls
// once.
#include "bench_support.h"

#include "bench/support/limits.h"

#include "host/server_dialog.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/label.h"
#include "platform/classes/theme_control.h"
#include "platform/classes/themed_controls.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times every theming call the dialog makes.
class TBenchDialog : public TServerDialog {
    DECLARE_CLASS(TBenchDialog, TServerDialog)
public:
    using TServerDialog::TServerDialog;
    static inline double ThemingMs = 0;
    static inline int ThemingCalls = 0;

    void ThemeControl(TComponent* Component) override
    {
        const auto start = TClock::now();
        TServerDialog::ThemeControl(Component);
        ThemingMs += MsSince(start);
        ++ThemingCalls;
    }
};

std::string Layout(const char* Root, int Controls)
{
    std::string text = "object " + std::string(Root).substr(1) + ": " + Root + "\n  Width = 800\n  Height = 600\n";
    for (int i = 0; i < Controls; ++i) {
        const bool label = i % 2 == 0;
        text += std::string("  object C") + std::to_string(i) + (label ? ": TLabel\n" : ": TTeThemeCheckBox\n");
        text += "    Left = " + std::to_string(i % 40 * 20) + "\n    Top = " + std::to_string(i / 40 * 20) + "\n";
        text += "    Font.Color = clGrayText\n  end\n";
    }
    return text + "end\n";
}

std::unique_ptr<TBenchDialog> LoadAndInsert()
{
    std::unique_ptr<TBenchDialog> form(NewObject<TBenchDialog>(nullptr));
    for (int i = 0; i < 500; ++i) {
        TControl* control = i % 2 ? static_cast<TControl*>(new TTeThemeCheckBox(form.get())) : new TLabel(form.get());
        control->SetParent(form.get());
    }
    return form;
}

void BM_ThemingOnLoadAndInsert(benchmark::State& State)
{
    RegisterFormResource(TBenchDialog::StaticClass(), Layout("TBenchDialog", 500));
    for (auto _ : State) {
        // The dialog and a plain form in turn, after an untimed round, so that
        // a busy moment of the machine falls on both alike. The plain form
        // holds the same thousand controls, made afresh for each round as the
        // dialog's are (so neither side themes controls warm in the cache),
        // half of them grey as loaded, themed in one pass.
        TTeThemeEngine engine(nullptr);
        std::vector<double> runs, onceRuns;
        for (int run = 0; run < 11; ++run) {
            TBenchDialog::ThemingMs = 0;
            TBenchDialog::ThemingCalls = 0;
            LoadAndInsert();
            TForm thousand(nullptr);
            for (int i = 0; i < 1000; ++i) {
                TControl* control = i % 2 ? static_cast<TControl*>(new TTeThemeCheckBox(&thousand)) : new TLabel(&thousand);
                control->SetParent(&thousand);
                if (i < 500) {
                    control->GetFont()->SetColor(clGrayText);
                    control->GetFont()->SetName("Tahoma");
                }
            }
            const auto start = TClock::now();
            ThemeControl(&thousand, &engine);
            if (run > 0) {
                runs.push_back(TBenchDialog::ThemingMs);
                onceRuns.push_back(MsSince(start));
            }
        }
        // Each of the dialog's theming calls is timed apart; the clock's own
        // share is taken off them.
        const double timer = TimerPairMs();
        const double theming = Median(runs) - TBenchDialog::ThemingCalls * timer, once = Median(onceRuns);

        State.counters["theming_ms"] = theming;
        State.counters["theming_calls"] = TBenchDialog::ThemingCalls;
        State.counters["once_ms"] = once;
        State.counters["timer_pair_us"] = timer * 1000;
        ReportRatio(State, "BM_ThemingOnLoadAndInsert", "theming_per_once", theming / once);
    }
}
BENCHMARK(BM_ThemingOnLoadAndInsert)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

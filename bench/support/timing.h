// Timing for the benchmarks of every layer: milliseconds since a start, the
// median of timed runs, and two pieces of work timed against each other in
// one run: after one untimed round each, they run in turn and the median of
// each is taken, so that neither pays alone for cold caches or fresh pages.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

using TClock = std::chrono::steady_clock;

inline double MsSince(TClock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

// What a timing counts. The wall clock counts the time a piece of work
// waits for a processor as its own: on a machine busy with other programs
// the scheduler makes a paint of a millisecond wait four, eight or sixteen
// more now and then, and a median of a few rounds is not always spared.
// The thread's processor time (its page faults included) leaves that out;
// it is the cost of work that runs on the calling thread and waits for
// nothing else, as the editor's own work does. Work that waits on a disk
// or another process is timed by the wall clock.
enum class TTimeBase { Wall, Thread };

inline double NowMs(TTimeBase Base)
{
    if (Base == TTimeBase::Wall)
        return std::chrono::duration<double, std::milli>(TClock::now().time_since_epoch()).count();
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

// The middle value (the upper middle one of an even count); 0 for none.
inline double Median(std::vector<double> Values)
{
    if (Values.empty())
        return 0;
    const auto middle = Values.begin() + std::ptrdiff_t(Values.size() / 2);
    std::nth_element(Values.begin(), middle, Values.end());
    return *middle;
}

// What an empty start-and-MsSince pair costs: the median of a thousand.
// A figure summed over many short timed calls takes it off each call, so
// that it reports the work and not the clock.
inline double TimerPairMs()
{
    std::vector<double> pairs;
    for (int i = 0; i < 1000; ++i) {
        const auto start = TClock::now();
        pairs.push_back(MsSince(start));
    }
    return Median(std::move(pairs));
}

struct TMedians {
    double Measured; // milliseconds
    double Reference;
    double Ratio() const { return Measured / Reference; }
};

// The median of what each task returns (its own timing, or any figure of
// its run), after one untimed round: the tasks take turns, in the order
// given, so that a round's figures are taken moments apart.
template <class... Tasks>
std::vector<double> MediansInTurn(int Runs, Tasks&&... Task)
{
    (Task(), ...);
    std::vector<std::vector<double>> figures(sizeof...(Tasks));
    for (int i = 0; i < Runs; ++i) {
        std::size_t k = 0;
        (figures[k++].push_back(Task()), ...);
    }
    std::vector<double> medians;
    for (auto& f : figures)
        medians.push_back(Median(std::move(f)));
    return medians;
}

// Each run, the untimed ones too, after an untimed Before.
template <class Reset, class Measure, class Reference>
TMedians MediansAfterReset(int Runs, Reset&& Before, Measure&& M, Reference&& R)
{
    auto timed = [&](auto& Work) {
        Before();
        const auto start = TClock::now();
        Work();
        return MsSince(start);
    };
    const std::vector<double> m = MediansInTurn(Runs, [&] { return timed(M); }, [&] { return timed(R); });
    return {m[0], m[1]};
}

template <class Measure, class Reference>
TMedians AlternatingMedians(int Runs, Measure&& M, Reference&& R)
{
    return MediansAfterReset(Runs, [] {}, M, R);
}

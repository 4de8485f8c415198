// Timing two pieces of work against each other in one run: after one untimed
// round each, they run in turn and the median of each is taken, so that
// neither pays alone for cold caches or fresh pages.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

struct TMedians {
    double Measured; // milliseconds
    double Reference;
    double Ratio() const { return Measured / Reference; }
};

template <class Measure, class Reference>
TMedians AlternatingMedians(int Runs, Measure&& M, Reference&& R)
{
    using TClock = std::chrono::steady_clock;
    auto timed = [](auto& Work) {
        const auto start = TClock::now();
        Work();
        return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
    };
    auto median = [](std::vector<double> V) {
        std::nth_element(V.begin(), V.begin() + std::ptrdiff_t(V.size() / 2), V.end());
        return V[V.size() / 2];
    };
    M();
    R();
    std::vector<double> measured, reference;
    for (int i = 0; i < Runs; ++i) {
        measured.push_back(timed(M));
        reference.push_back(timed(R));
    }
    return {median(measured), median(reference)};
}

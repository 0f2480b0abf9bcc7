#pragma once
// Percentiles: the p50, p99 and slowest of a benchmark's timings, as its counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

inline void ReportPercentiles(benchmark::State& state, std::vector<double> ms, const std::string& prefix) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))];
    };
    state.counters[prefix + "p50_ms"] = at(0.50);
    state.counters[prefix + "p99_ms"] = at(0.99);
    state.counters[prefix + "max_ms"] = ms.back();
}

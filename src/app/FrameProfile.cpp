/*
 * Collects one millisecond figure per frame: Begin and End add into a running sum, EndFrame stores
 * it as a sample and resets it, and the statistics are computed from the stored samples on
 * request.
 */
#include "app/FrameProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

// Counts the calling thread's processor time, not time spent asleep, so Begin and End must run on
// the same thread.
double FrameProfile::ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void FrameProfile::Begin() { _started = ThreadCpuSeconds(); }
void FrameProfile::End() { _current += (ThreadCpuSeconds() - _started) * 1000.0; }

void FrameProfile::EndFrame() {
    AddSample(_current);
    _current = 0;
}

double FrameProfile::Percentile(double p) const {
    if (_samples.empty()) return 0;
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    // With 5 samples, p 50 gives 2.5, rounded up to rank 3, index 2. The clamp keeps p 0 at the
    // first sample.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double FrameProfile::Max() const {
    return _samples.empty() ? 0 : *std::max_element(_samples.begin(), _samples.end());
}

std::string FrameProfile::Summary() const {
    char text[160];
    std::snprintf(text, sizeof text, " over %d frames: p50 %.3f ms, p99 %.3f ms, max %.3f ms", Frames(),
                  Percentile(50), Percentile(99), Max());
    return _what + text;
}

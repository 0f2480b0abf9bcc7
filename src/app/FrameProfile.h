#pragma once
// FrameProfile: one time per frame over a run (logic CPU time, or drawing), summed up as p50, p99, max.
#include <string>
#include <utility>
#include <vector>

class FrameProfile {
public:
    // `what` names the time in the summary.
    explicit FrameProfile(std::string what = "frame logic CPU time") : _what(std::move(what)) {}
    // Brackets the measured work; several Begin/End pairs in one frame add up.
    void Begin();
    void End();
    // Closes the current frame's sample.
    void EndFrame();
    void AddSample(double milliseconds) { _samples.push_back(milliseconds); }

    int Frames() const { return static_cast<int>(_samples.size()); }
    // Nearest-rank percentile in milliseconds; 0 without samples.
    double Percentile(double p) const;
    double Max() const;
    // "<what> over N frames: p50 X ms, p99 Y ms, max Z ms"
    std::string Summary() const;

    static double ThreadCpuSeconds();

private:
    std::string _what;
    std::vector<double> _samples;  // milliseconds
    double _current = 0;
    double _started = 0;
};

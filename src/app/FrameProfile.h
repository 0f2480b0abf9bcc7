#pragma once
// FrameProfile: CPU time of each frame's logic over a run, summed up as p50, p99 and max.
#include <string>
#include <vector>

class FrameProfile {
public:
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
    // "frame logic CPU time over N frames: p50 X ms, p99 Y ms, max Z ms"
    std::string Summary() const;

    static double ThreadCpuSeconds();

private:
    std::vector<double> _samples;  // milliseconds
    double _current = 0;
    double _started = 0;
};

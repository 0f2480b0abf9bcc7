#pragma once
// TickStrip: what a strip's tick-sound routine reads of the strip it ticks for (case or roulette).

class TickStrip {
public:
    virtual ~TickStrip() = default;
    virtual bool IsStripScrolling() const = 0;
    // Identity of the last cell heard under the checker; its owner sets it back to -1 when it stops.
    virtual int& StripLastDetected() = 0;
};

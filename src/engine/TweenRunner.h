#pragma once
// TweenRunner: the engine's list of playing tweens, advanced once per frame.
#include <cstdint>
#include <vector>

#include "engine/Tween.h"

namespace engine {

class TweenRunner {
public:
    TweenHandle Add(Tween tween);
    // Advances every tween by dt; tweens added during the pass start on the next one.
    void Advance(float dt);
    bool IsPlaying(std::uint64_t id) const;
    void Kill(std::uint64_t id, bool complete);
    // Kills (without completion) every tween whose target is obj or lies below it.
    void KillTargetsIn(const GameObject* obj);
    int Count() const;
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        Tween tween;
        float from;
        double elapsed;  // summed in double so 240 frames of 1/60 s reach 4 s
        bool dead;
    };
    void Apply(Entry& entry, float share);
    void Finish(Entry& entry);
    std::vector<Entry> _entries;
    std::uint64_t _nextId = 0;
    int _live = 0;
};

}  // namespace engine

/*
 * Plays tweens by interpolating from a start value, read when the tween is added, to its target
 * value. Each Advance adds the frame time, applies the eased value, calls the update callback and
 * finishes tweens whose time is up. Ended entries are only marked dead and are erased at the end
 * of Advance, so indexes stay valid while callbacks run. The live count drops at the moment of
 * marking, which must happen once per entry.
 */
#include "engine/TweenRunner.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

namespace {
float Current(const Tween& tween) {
    const GameObject* target = tween.Target();
    return tween.GetProperty() == Tween::Property::LocalX ? target->LocalPosition().x : target->Rotation();
}
}  // namespace

TweenHandle TweenRunner::Add(Tween tween) {
    const float from = Current(tween);
    // The id is incremented before use, so the first is 1 and 0 remains the mark of an empty
    // handle.
    _entries.push_back({++_nextId, std::move(tween), from, 0.0, false});
    ++_live;
    return {this, _nextId};
}

void TweenRunner::Apply(Entry& entry, float share) {
    const float value = entry.from + (entry.tween._to - entry.from) * share;
    GameObject* target = entry.tween._target;
    if (entry.tween._property == Tween::Property::LocalX)
        target->SetLocalX(value);
    else
        target->SetRotation(value);
}

void TweenRunner::Advance(float dt) {
    // Callbacks may add tweens (reallocating the vector) or kill any: work by index, copy callbacks.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (_entries[i].dead) continue;
        if (_entries[i].tween._target->IsDestroyed()) {
            _entries[i].dead = true;
            --_live;
            continue;
        }
        _entries[i].elapsed += dt;
        // With 0.25 s frames, a 0.5 s tween is at t = 0.5 on the first and finishes on the second.
        // The small tolerance absorbs rounding in the sum, and a duration of zero or less finishes
        // at once without reaching the division.
        const float duration = _entries[i].tween._duration;
        // A motion of d seconds ends on the frame whose summed time reaches d.
        const bool finished = duration <= 0 || _entries[i].elapsed + 1e-6 >= duration;
        const float t = finished ? 1.0f : static_cast<float>(_entries[i].elapsed / duration);
        const float share = finished ? 1.0f : Evaluate(_entries[i].tween._ease, t);
        Apply(_entries[i], share);
        // The last frame reports the target itself, as from + (to - from) can round to a slightly
        // different number.
        const float value = finished ? _entries[i].tween._to
                                     : _entries[i].from + (_entries[i].tween._to - _entries[i].from) * share;
        if (_entries[i].tween._onUpdate) {
            auto onUpdate = _entries[i].tween._onUpdate;
            onUpdate(value);
        }
        // The update callback may have killed this tween; finishing it again would lower the live
        // count twice and run its completion.
        if (finished && !_entries[i].dead) Finish(_entries[i]);
    }
    std::erase_if(_entries, [](const Entry& e) { return e.dead; });
}

void TweenRunner::Finish(Entry& entry) {
    // Marked before the completion runs, so a Kill of the same id from inside that callback finds
    // nothing left to end.
    entry.dead = true;
    --_live;
    if (entry.tween._onComplete) {
        // Moved to a local because the callback may add tweens, and a reallocation would destroy
        // the function while it runs.
        auto onComplete = std::move(entry.tween._onComplete);
        onComplete();
    }
}

bool TweenRunner::IsPlaying(std::uint64_t id) const {
    for (const auto& e : _entries)
        if (e.id == id) return !e.dead;
    return false;
}

void TweenRunner::Kill(std::uint64_t id, bool complete) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].id != id || _entries[i].dead) continue;
        if (complete && !_entries[i].tween._target->IsDestroyed()) {
            // Completing is the motion's last frame: its update sees the target value, then it ends.
            Apply(_entries[i], 1.0f);
            if (_entries[i].tween._onUpdate) {
                auto onUpdate = _entries[i].tween._onUpdate;
                onUpdate(_entries[i].tween._to);
            }
            if (!_entries[i].dead) Finish(_entries[i]);
        } else {
            _entries[i].dead = true;
            --_live;
        }
        return;
    }
}

void TweenRunner::KillTargetsIn(const GameObject* obj) {
    if (_live == 0) return;
    for (auto& e : _entries)
        if (!e.dead && e.tween._target->IsDescendantOf(obj)) {
            // Only marked, not erased, since this may be called from a callback while Advance is
            // walking the list by index.
            e.dead = true;
            --_live;
        }
}

int TweenRunner::Count() const { return _live; }

void TweenRunner::Clear() {
    _entries.clear();
    _live = 0;
}

}  // namespace engine

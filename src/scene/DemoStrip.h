#pragma once
// DemoStrip: a strip of cells that a tween slides under a fixed marker; a ray cast names the cell below it.
#include <string>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace engine {
class AudioOutput;
class Label;
}  // namespace engine

class DemoStrip : public engine::Component {
public:
    static constexpr int kCells = 32;
    static constexpr float kPitch = 240;  // cell width and gap

    DemoStrip(engine::AudioOutput& audio, engine::SoundClip tick) : _audio(&audio), _tick(tick) {}

    // Builds the cells, the marker and the readout under this object.
    void Awake() override;
    // Slides the strip from the start to a random cell over four seconds; ignored while moving.
    void Spin();
    bool IsSpinning() const { return _spin.IsPlaying(); }
    // The cell under the marker now ("" when the ray finds none).
    std::string CellUnderMarker() const;

private:
    float RestX(int cell, float offset) const;
    void ShowUnderMarker(bool final);

    engine::AudioOutput* _audio;
    engine::SoundClip _tick;
    engine::GameObject* _cells = nullptr;
    engine::GameObject* _probe = nullptr;  // the ray's origin, just above the cells under the marker
    engine::Label* _readout = nullptr;
    engine::TweenHandle _spin;
    int _lastCell = -1;
};

#pragma once
// RecordingAudio: a silent AudioOutput that records every call in order, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/services/AudioOutput.h"

namespace engine {

class RecordingAudio : public AudioOutput {
public:
    enum class Op { PlayMusic, StopMusic, PauseMusic, ResumeMusic, PlaySound };
    struct Call {
        Op op;
        SoundClip clip;  // empty for the operations without one
        bool loop = false;
        bool operator==(const Call&) const = default;
    };

    void PlayMusic(const SoundClip& clip, bool loop) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    void PlaySound(const SoundClip& clip) override;

    const std::vector<Call>& Calls() const { return _calls; }
    // One line per call, e.g. "PlayMusic sounds/click.wav loop", "PlaySound sounds/click.wav".
    std::vector<std::string> CallTexts() const;
    const SoundClip& Music() const { return _music; }
    bool IsMusicPaused() const { return _paused; }
    void ClearCalls() { _calls.clear(); }

private:
    std::vector<Call> _calls;
    SoundClip _music;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace engine

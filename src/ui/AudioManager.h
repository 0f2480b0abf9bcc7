#pragma once
// AudioManager: the single sound player: music track, short sounds with the repeat rule, strip ticks.
#include <string>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {
class AudioOutput;
}

class AudioManager : public engine::Component {
public:
    static inline AudioManager* Instance = nullptr;

    engine::AudioOutput* _audioSource = nullptr;      // set by the scene
    engine::GameObject* _caseOpenChecker = nullptr;   // over the case strip's marker
    engine::GameObject* _roulletteChecker = nullptr;  // over the roulette strip's marker
    engine::SoundClip _lastPlayedSound;

    // Callers reach the player through Instance (and skip sounds when there is none, as in bare tests).
    void PlaySound(engine::SoundClip sound);
    void PlayMusic();
    void PauseMusic();
    void SetMusic();
    void ChangeMusic();
    // The case strip's tick-sound routine on the fixed step, run on the strip's own object.
    engine::Routine CaseOpenSFX();

    // A clip's name: its file name without folder and extension ("sounds/click.wav" -> "click").
    static std::string ClipName(const engine::SoundClip& clip);

    // A freed scene leaves no dangling Instance behind (several games may run in one process).
    ~AudioManager() override;

    void Awake() override;
    void Start() override;
    static void ResetForTests() { Instance = nullptr; }

private:
    void SetTrack(engine::SoundClip track);
    engine::SoundClip _track;
    bool _trackStarted = false;  // the output holds _track (paused or playing)
};

#pragma once
// AudioManager: the single sound player: music track, short sounds with the repeat rule, strip ticks.
#include <string>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "ui/TickStrip.h"

namespace engine {
class AudioOutput;
}

class AudioManager : public engine::Component, public engine::SingleInstance<AudioManager> {
public:
    engine::AudioOutput* _audioSource = nullptr;      // set by the scene
    engine::GameObject* _caseOpenChecker = nullptr;   // over the case strip's marker
    engine::GameObject* _roulletteChecker = nullptr;  // over the roulette strip's marker
    TickStrip* _caseStrip = nullptr;                  // set by the scene: the case opening
    TickStrip* _rouletteStrip = nullptr;              // set by the scene: the roulette
    engine::SoundClip _lastPlayedSound;

    // Callers reach the player through Instance (and skip sounds when there is none, as in bare tests).
    void PlaySound(engine::SoundClip sound);
    void PlayMusic();
    void PauseMusic();
    void SetMusic();
    void ChangeMusic();
    // The strips' tick-sound routines on the fixed step, run on the strip's own object.
    engine::Routine CaseOpenSFX();
    engine::Routine RouletteSFX();

    // A clip's name: its file name without folder and extension ("sounds/click.wav" -> "click").
    static std::string ClipName(const engine::SoundClip& clip);

    void Awake() override;
    void Start() override;

private:
    void SetTrack(engine::SoundClip track);
    engine::Routine StripSFX(TickStrip* strip, engine::GameObject* checker);
    engine::SoundClip _track;
    bool _trackStarted = false;  // the output holds _track (paused or playing)
};

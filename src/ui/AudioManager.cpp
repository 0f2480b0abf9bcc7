/*
 * Plays one looping music track and short sounds through a shared output, obeying the player's
 * music and sound settings. SetTrack picks the clip and clears _trackStarted; PlayMusic reads that
 * flag to choose between starting the track and resuming it. Strip ticks come from a routine that
 * casts a ray on each fixed step and goes through PlaySound like other sounds.
 */
#include "ui/AudioManager.h"

#include <algorithm>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Physics2D.h"
#include "engine/services/AudioOutput.h"

namespace {

// A saved track number outside the list (an older or edited save) falls back to the first track.
int ValidTrackId(int id) { return id >= 0 && id < static_cast<int>(Data::Config.MusicList.size()) ? id : 0; }

engine::SoundClip TrackAt(int id) {
    const auto& tracks = Data::Config.MusicList;
    // ValidTrackId returns 0 for an empty list too, and index 0 would then be out of range.
    if (tracks.empty()) return {};
    return tracks[static_cast<std::size_t>(ValidTrackId(id))];
}

bool MayRepeat(const engine::SoundClip& sound) {
    const auto& names = Data::Config.UniversalButtons;
    return std::find(names.begin(), names.end(), AudioManager::ClipName(sound)) != names.end();
}

}  // namespace

void AudioManager::Awake() { RegisterInstance(this); }

void AudioManager::Start() {
    // The corrected number is written back to the save, so ChangeMusic counts on from the track
    // that really plays.
    PlayerData::Save.MusicId = ValidTrackId(PlayerData::Save.MusicId);
    SetTrack(TrackAt(PlayerData::Save.MusicId));
    PlayMusic();
}

std::string AudioManager::ClipName(const engine::SoundClip& clip) {
    const std::string& path = clip.Path();
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A dot in first place is kept, so ".wav" stays whole instead of becoming an empty name;
    // "a.b.ogg" gives "a.b".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

void AudioManager::PlaySound(engine::SoundClip sound) {
    if (!PlayerData::SoundState || sound.IsEmpty()) return;
    // The same clip twice in a row sounds once unless its name is in UniversalButtons; A, B, A
    // plays all three. Muted or empty sounds return earlier and do not count as the last one.
    if (sound == _lastPlayedSound && !MayRepeat(sound)) return;
    if (_audioSource) _audioSource->PlaySound(sound);
    _lastPlayedSound = sound;
}

void AudioManager::PlayMusic() {
    if (!PlayerData::MusicState || !_audioSource || _track.IsEmpty()) return;
    if (!_trackStarted) {
        _audioSource->PlayMusic(_track, true);
        _trackStarted = true;
    } else if (!_audioSource->IsMusicPlaying()) {
        _audioSource->ResumeMusic();
    }
}

void AudioManager::PauseMusic() {
    if (!PlayerData::MusicState || !_audioSource || !_trackStarted) return;
    _audioSource->PauseMusic();
}

void AudioManager::SetMusic() {
    if (PlayerData::MusicState) {
        PlayMusic();
        return;
    }
    if (!_audioSource) return;
    _audioSource->StopMusic();
    // The output was stopped, not paused, so the next PlayMusic must start the track from its
    // beginning rather than resume it.
    _trackStarted = false;
}

void AudioManager::ChangeMusic() {
    // Silences the old track even if the new one turns out empty. With music off this does
    // nothing, yet the track number still advances.
    PauseMusic();
    const int count = static_cast<int>(Data::Config.MusicList.size());
    int& id = PlayerData::Save.MusicId;
    // With three tracks, 2 wraps to 0. ValidTrackId also catches a negative saved number, which
    // passes the count test.
    id = ValidTrackId(id + 1 < count ? id + 1 : 0);
    SetTrack(TrackAt(id));
    PlayMusic();
}

void AudioManager::SetTrack(engine::SoundClip track) {
    _track = track;
    // The new track starts from its beginning the next time music plays.
    _trackStarted = false;
}

engine::Routine AudioManager::CaseOpenSFX() { return StripSFX(_caseStrip, _caseOpenChecker); }

engine::Routine AudioManager::RouletteSFX() { return StripSFX(_rouletteStrip, _roulletteChecker); }

// The strip object hosts the routine, so the routine stops with it.
engine::Routine AudioManager::StripSFX(TickStrip* strip, engine::GameObject* checker) {
    if (!strip || !strip->IsStripScrolling()) co_return;
    co_await engine::NextFixedStep();
    for (;;) {
        const engine::RaycastHit2D hit = engine::Physics2D::RaycastDown(checker);
        // The strip remembers the last object hit, so an item ticks once, not on every step it
        // spends under the checker.
        if (hit && hit.GetInstanceID() != strip->StripLastDetected()) {
            strip->StripLastDetected() = hit.GetInstanceID();
            PlaySound(Data::Config.ScrollingSound);
        }
        if (!strip->IsStripScrolling()) co_return;
        co_await engine::NextFixedStep();
    }
}

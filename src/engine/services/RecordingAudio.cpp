/*
 * Plays nothing: each play, stop, pause or resume call is appended to a list, while two flags
 * follow the state the music would be in. CallTexts turns the list into text that is easy to
 * compare.
 */
#include "engine/services/RecordingAudio.h"

namespace engine {

void RecordingAudio::PlayMusic(const SoundClip& clip, bool loop) {
    _calls.push_back({Op::PlayMusic, clip, loop});
    _music = clip;
    // An empty clip counts as no music, though the call is still recorded.
    _playing = !clip.IsEmpty();
    _paused = false;
}

void RecordingAudio::StopMusic() {
    _calls.push_back({Op::StopMusic, {}, false});
    _playing = false;
    _paused = false;
}

void RecordingAudio::PauseMusic() {
    _calls.push_back({Op::PauseMusic, {}, false});
    // Pausing with nothing playing is recorded but changes no state, so music started later is not
    // paused.
    if (_playing) _paused = true;
}

void RecordingAudio::ResumeMusic() {
    _calls.push_back({Op::ResumeMusic, {}, false});
    _paused = false;
}

bool RecordingAudio::IsMusicPlaying() const { return _playing && !_paused; }

void RecordingAudio::PlaySound(const SoundClip& clip) { _calls.push_back({Op::PlaySound, clip, false}); }

std::vector<std::string> RecordingAudio::CallTexts() const {
    // Indexed by the value of Op, so the order must match the enum.
    static const char* names[] = {"PlayMusic", "StopMusic", "PauseMusic", "ResumeMusic", "PlaySound"};
    std::vector<std::string> texts;
    texts.reserve(_calls.size());
    for (const auto& call : _calls) {
        std::string text = names[static_cast<int>(call.op)];
        if (!call.clip.IsEmpty()) text += " " + call.clip.Path();
        if (call.op == Op::PlayMusic && call.loop) text += " loop";
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace engine

/*
 * Runs the home window: a music switch, a rewarded advert and a status line renewed every second.
 * Start registers the advert callbacks, starts the network and then the music and the clock; the
 * button handlers afterwards only read and change three flags. Those flags are touched on the main
 * thread alone, because each callback posts its work there, and so they need no lock. An advert
 * goes from loaded to shown to closed, and closing it requests the next one.
 */
#include "scene/DemoHome.h"

#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/Services.h"
#include "scene/DemoAlert.h"

using namespace engine;

// Keeps only the addresses of what it is given, so all five objects must outlive this component.
DemoHome::DemoHome(Services& services, DemoAlert& alert, Image& musicIcon, Label& musicLabel, Label& status)
    : _services(&services), _alert(&alert), _musicIcon(&musicIcon), _musicLabel(&musicLabel), _status(&status),
      _music(SoundClip::FromPath("sounds/demo/loop.wav")) {}

void DemoHome::Start() {
    // Every advert callback comes from the network's own thread: only the main-thread queue touches the scene.
    MainThreadQueue& main = GetEngine().MainThread();
    AdListener listener;
    listener.onLoaded = [this, &main](const std::string&) { main.Post([this] { _advertReady = true; }); };
    // The error text is copied into the posted task, because the reference may no longer be valid
    // when the queue runs it.
    listener.onFailedToLoad = [this, &main](const std::string& error) {
        main.Post([this, error] { _alert->Show("No advert for now: " + error); });
    };
    listener.onOpened = [this, &main] { main.Post([this] { _services->audio.PauseMusic(); }); };
    // Only notes the reward. The message waits for the close callback, which reads this flag, so
    // the reward has to be posted before the close.
    listener.onRewardEarned = [this, &main](const AdRewardInfo&) { main.Post([this] { _rewardEarned = true; }); };
    listener.onClosed = [this, &main] {
        main.Post([this] {
            // Music was paused when the advert opened; it resumes only if the player has it
            // switched on.
            if (_musicOn) _services->audio.ResumeMusic();
            _alert->Show(_rewardEarned ? "Reward earned: thanks for watching!" : "Advert closed early: no reward.");
            // Cleared after the message, so that this reward is not credited to the next advert.
            _rewardEarned = false;
            _services->ads.LoadRewarded(_services->deployment.RewardedId);
        });
    };
    // No new advert is requested here. WatchAdvert has already cleared _advertReady, so the next
    // press asks for one.
    listener.onFailedToShow = [this, &main](const std::string& error) {
        main.Post([this, error] {
            if (_musicOn) _services->audio.ResumeMusic();
            _alert->Show("The advert could not be shown: " + error);
        });
    };
    // The listener is set before Initialize, so that the first load cannot report to nobody.
    _services->ads.SetListener(AdKind::Rewarded, listener);
    _services->ads.Initialize([this, &main] {
        main.Post([this] { _services->ads.LoadRewarded(_services->deployment.RewardedId); });
    });

    if (_musicOn) _services->audio.PlayMusic(_music, true);
    ShowMusic();
    StartRoutine(Clock());
}

// Switching on calls PlayMusic again rather than resuming, as switching off stops the music
// instead of pausing it.
void DemoHome::ToggleMusic() {
    _musicOn = !_musicOn;
    if (_musicOn)
        _services->audio.PlayMusic(_music, true);
    else
        _services->audio.StopMusic();
    ShowMusic();
}

void DemoHome::ShowMusic() {
    _musicIcon->sprite = Sprite::FromPath(_musicOn ? "sprites/demo/music_on.svg" : "sprites/demo/music_off.svg");
    _musicLabel->SetText(_musicOn ? "Music: on" : "Music: off");
}

// Ends in one of three ways: an offline message, a new load request with a message, or the advert
// itself.
void DemoHome::WatchAdvert() {
    if (!_services->device.IsInternetReachable()) {
        _alert->Show("No internet connection.");
        return;
    }
    // Both checks are needed: the flag says that a load was reported, the network says that the
    // advert can still be shown.
    if (!_advertReady || !_services->ads.IsRewardedReady()) {
        _services->ads.LoadRewarded(_services->deployment.RewardedId);
        _alert->Show("The advert is loading. Try again in a moment.");
        return;
    }
    // The flag is used up before showing, so one loaded advert is shown once and the next needs
    // its own onLoaded.
    _advertReady = false;
    _rewardEarned = false;
    _services->ads.ShowRewarded();
}

void DemoHome::ShowStatus() {
    const bool online = _services->device.IsInternetReachable();
    _status->SetText(FormatLocalTime(_services->device.Now()) + (online ? "  \u00b7  online" : "  \u00b7  offline"));
}

// Writes before it waits, so the status line is filled at once and not after the first second. The
// loop has no exit of its own.
Routine DemoHome::Clock() {
    for (;;) {
        ShowStatus();
        co_await Wait(1.0);
    }
}

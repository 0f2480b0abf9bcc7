#pragma once
// DemoHome: the home window's behaviour: music switch, rewarded advert, the device's clock and reachability.
#include "engine/AssetRef.h"
#include "engine/Component.h"

namespace engine {
class Image;
class Label;
struct Services;
}  // namespace engine
class DemoAlert;

class DemoHome : public engine::Component {
public:
    DemoHome(engine::Services& services, DemoAlert& alert, engine::Image& musicIcon, engine::Label& musicLabel,
             engine::Label& status);

    void Start() override;
    void ToggleMusic();
    bool MusicOn() const { return _musicOn; }
    // Shows the rewarded advert when one is ready, else asks for one.
    void WatchAdvert();
    // Refreshes the status line at once (the routine does it every second).
    void ShowStatus();

private:
    engine::Routine Clock();
    void ShowMusic();

    engine::Services* _services;
    DemoAlert* _alert;
    engine::Image* _musicIcon;
    engine::Label* _musicLabel;
    engine::Label* _status;
    engine::SoundClip _music;
    bool _musicOn = true;
    bool _advertReady = false;
    bool _rewardEarned = false;
};

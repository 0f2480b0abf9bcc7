#pragma once
// ProgressBar: the experience bar of the home screen: fills towards the experience gained, raises the
// rank at its end and shows the rank's badges and name.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Routine.h"
#include "engine/Slider.h"
#include "ui/WindowBase.h"

class ProgressBar : public engine::Component {
public:
    // Set by the scene.
    WindowBase* _rankUpWindow = nullptr;
    engine::Slider* _progressBar = nullptr;
    engine::Image* _rankMainIcon = nullptr;
    engine::Image* _rankProfileIcon = nullptr;
    engine::Label* _profileRankName = nullptr;
    engine::Label* _homeRankName = nullptr;
    engine::Label* _expText = nullptr;  // "current / next" over the bar

    engine::Routine Fill();
    // Empties the bar for the current rank (full at the last rank).
    void BarReset();
    // On OnExpChanged: a new fill when there is experience to show.
    void OnExpChanged();
    // On OnRankUp: the rank-up window, the new badges and name, the operation's unlock.
    void OnRankUp();

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
    ~ProgressBar() override;

private:
    void ShowRankName();
    engine::Subscription _expChanged;
    std::string _expShown;
    engine::Subscription _rankUp;
};

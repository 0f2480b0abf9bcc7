/*
 * Drives a bar whose value is the experience gained inside the current rank, not the total. An
 * experience event starts Fill, which eases the bar over fixed steps; at the bar's end Fill raises
 * the saved level and calls RankUpInvoke. OnRankUp then resets the bar for the new rank, changes
 * badges and names and may open the operation. Update only words what the bar shows at that
 * moment.
 */
#include "progression/ProgressBar.h"

#include <cmath>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/GameObject.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "progression/RankTable.h"
#include "progression/SmoothStep.h"
#include "ui/UIManager.h"

namespace {
// Added to t on each fixed step, so a fill that does not reach the bar's end lasts about 1000
// steps.
constexpr float kStep = 0.001f;
using rank::Floor;
}  // namespace

void ProgressBar::Awake() {
    _expChanged = PlayerData::OnExpChanged.Subscribe([this] { OnExpChanged(); });
    _rankUp = PlayerData::OnRankUp.Subscribe([this] { OnRankUp(); });
}

// Can run twice, once as the engine's callback and again from the destructor, so anything added
// here must stand a repeat.
void ProgressBar::OnDestroy() {
    _expChanged.Drop();
    _rankUp.Drop();
}

// A scene freed whole skips OnDestroy; the static events must not keep handlers into this object.
ProgressBar::~ProgressBar() { OnDestroy(); }

void ProgressBar::Start() {
    const int level = PlayerData::Save.Level;
    if (_progressBar) {
        if (level < rank::LAST) {
            // With floors of 100 and 250 and 180 experience, the maximum becomes 150 and the value
            // 80.
            _progressBar->SetRange(_progressBar->minValue(), Floor(level + 1) - Floor(level));
            _progressBar->SetValue(PlayerData::Exp() - Floor(level));
        } else {
            _progressBar->SetValue(_progressBar->maxValue());
        }
    }
    ShowRankName();
}

void ProgressBar::ShowRankName() {
    const auto* name = rank::Name(PlayerData::Save.Level);
    if (!name) return;
    if (_profileRankName) _profileRankName->SetText(*name);
    if (_homeRankName) _homeRankName->SetText(*name);
}

// The bar's count follows the bar as it fills: experience reached within the climb to the next rank.
void ProgressBar::Update(float) {
    if (!_expText || !_progressBar) return;
    const int level = PlayerData::Save.Level;
    std::string text;
    if (level >= rank::LAST) {
        text = NumberText::Format(std::floor(PlayerData::Exp())) + " \xC2\xB7 top rank";
    } else {
        const float floor = Floor(level);
        // Adding the floor back turns the bar's value into a total: floor 100 and value 80 read as
        // 180 of 250.
        text = NumberText::Format(std::floor(floor + _progressBar->value())) + " / " +
               NumberText::Format(Floor(level + 1));
    }
    // This runs every frame, so the label is set only when the text differs from the last one
    // shown.
    if (text != _expShown) _expText->SetText(_expShown = text);
}

void ProgressBar::OnExpChanged() {
    // The total is compared with the bar's in-rank value, as the bar has always done.
    if (_progressBar && PlayerData::Exp() > _progressBar->value()) StartRoutine(Fill());
}

engine::Routine ProgressBar::Fill() {
    if (!_progressBar) co_return;
    const float target = PlayerData::Exp() - Floor(PlayerData::Save.Level);
    float t = 0;
    while (true) {
        // The start passed in is the bar's present value, not where the fill began, so each step
        // closes a share of what is left: at t = 0.5 the share is 0.5.
        _progressBar->SetValue(progression::SmoothStep(_progressBar->value(), target, t));
        if (_progressBar->value() >= _progressBar->maxValue()) {
            if (PlayerData::Save.Level != rank::LAST) {
                // The level goes up before the call because OnRankUp and BarReset read the new
                // level from the save.
                PlayerData::Save.Level += 1;
                PlayerData::RankUpInvoke();
            }
            co_return;
        }
        t += kStep;
        co_await engine::NextFixedStep();
        if (!(t < 1)) {
            _progressBar->SetValue(target);
            co_return;
        }
    }
}

void ProgressBar::OnRankUp() {
    if (UIManager::Instance && _rankUpWindow) UIManager::Instance->ChangeWindow(_rankUpWindow);
    BarReset();
    auto& save = PlayerData::Save;
    if (const auto* badge = rank::Icon(save.Level)) {
        if (_rankMainIcon) _rankMainIcon->sprite = *badge;
        if (_rankProfileIcon) _rankProfileIcon->sprite = *badge;
    }
    ShowRankName();
    // The saved flag lets the unlock run once, while >= also covers a save already past that rank
    // but still locked.
    if (save.Level >= rank::OPERATION && !save.IsOperationUnlocked) {
        save.IsOperationUnlocked = true;
        if (Battlepass::Instance) Battlepass::Instance->HomeInit();
    }
    if (Achievements::Instance) Achievements::Instance->Notify();
}

void ProgressBar::BarReset() {
    if (!_progressBar) return;
    const int level = PlayerData::Save.Level;
    _progressBar->SetValue(level == rank::LAST ? _progressBar->maxValue() : 0);
    if (level < rank::LAST) _progressBar->SetRange(_progressBar->minValue(), Floor(level + 1) - Floor(level));
}

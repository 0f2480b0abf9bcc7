/*
 * Shows one quest of the current battlepass level as a slider that eases towards the saved
 * progress. The target comes from Data::BPCurrentLevel and the progress from the record of the
 * saved level number, so both must change together when a level is claimed. OnExpChanged starts
 * the animation, and a bar that ends full reports back through Battlepass, which lets the claim
 * area unlock. OnLevelComplete empties the bar for the next level.
 */
#include "progression/BPProgressBar.h"

#include "data/Data.h"
#include "data/PlayerData.h"
#include "progression/Battlepass.h"
#include "progression/BattlepassManager.h"
#include "progression/SmoothStep.h"

namespace {
// A bar this close to its end shows full and done.
constexpr double kFullEnough = 0.01;
// Added to t once per fixed step, so a run lasts at most about 500 steps.
constexpr float kStep = 0.002f;
}  // namespace

void BPProgressBar::Awake() {
    _expChanged = BattlepassManager::OnExpChanged.Subscribe([this] { StartRoutine(Fill()); });
    _levelComplete = BattlepassManager::OnLevelComplete.Subscribe([this] { Reset(); });
}

void BPProgressBar::OnDestroy() {
    _expChanged.Drop();
    _levelComplete.Drop();
}

// A scene freed whole skips OnDestroy; the static events must not keep handlers into this object.
BPProgressBar::~BPProgressBar() { OnDestroy(); }

float BPProgressBar::Target() const {
    const BattlepassLevel* level = Data::BPCurrentLevel;
    if (!level) return 0;
    const float targets[] = {level->FirstTarget, level->SecondTarget, level->ThirdTarget};
    return Number >= 0 && Number < 3 ? targets[Number] : 0;
}

// Records are indexed by level number minus one: level 3 reads BPProgress[2]. A level without a
// record shows 0.
float BPProgressBar::Progress() const {
    const auto& records = PlayerData::Save.BPProgress;
    const int index = PlayerData::Save.BattlepassLevel - 1;
    if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return 0;
    const BattlepassSave& record = records[static_cast<std::size_t>(index)];
    const float progress[] = {record.FirstProgress, record.SecondProgress, record.ThirdProgress};
    return Number >= 0 && Number < 3 ? progress[Number] : 0;
}

void BPProgressBar::Start() {
    if (!_slider) return;
    _slider->SetRange(_slider->minValue(), Target());
    _slider->SetValue(Progress());
}

engine::Routine BPProgressBar::Fill() {
    if (!_slider) co_return;
    const float target = Progress();
    float t = 0;
    while (true) {
        _slider->SetValue(progression::SmoothStep(_slider->value(), target, t));
        const float max = _slider->maxValue();
        // With a maximum of 5 the bar counts as full just above 4.99. A progress of 3 stays below
        // that, so the run ends at the snap to the target once t reaches 1, and nothing is
        // reported.
        if (_slider->value() >= max || static_cast<double>(max) - _slider->value() < kFullEnough) {
            Battlepass::QuestCompleteInvoke();
            _slider->SetValue(max);
            if (_star) _star->color = yellow;
            co_return;
        }
        t += kStep;
        co_await engine::NextFixedStep();
        if (!(t < 1)) {
            _slider->SetValue(target);
            co_return;
        }
    }
}

// Target() must already see the new level here, which is why a claim replaces Data::BPCurrentLevel
// before it raises the event.
void BPProgressBar::Reset() {
    if (_slider) {
        _slider->SetValue(0);
        _slider->SetRange(_slider->minValue(), Target());
    }
    if (_star) _star->color = grey;
}

/*
 * Fills the home tile and the battlepass window from the save and from Data::BPCurrentLevel. Init
 * also sets the quest bars moving; full bars answer through OnQuestCompleted, on which
 * BattlepassManager puts on the claimable look. A click on the claim button runs the level's
 * ClaimReward, which changes the save and calls Init again to show the next level or the finished
 * operation.
 */
#include "progression/Battlepass.h"

#include <string>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/GameObject.h"
#include "progression/BattlepassManager.h"
#include "ui/Alert.h"

namespace {
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void SetText(engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void Battlepass::Awake() { RegisterInstance(this); }

void Battlepass::ReportThird(ThirdQuestValue obj, ThirdQuestType questType) {
    if (PlayerData::IsOperationRunning() && Data::BPCurrentLevel)
        Data::BPCurrentLevel->AddThird(obj, questType);
}

void Battlepass::HomeInit() {
    const auto& save = PlayerData::Save;
    if (!save.IsOperationUnlocked) {
        Show(_bpLevel, false);
        Show(_homeLock, true);
        Show(_questsCounter, false);
        Show(_rankRequired, true);
        return;
    }
    Show(_homeLock, false);
    Show(_rankRequired, false);
    SetText(_bpLevel, std::to_string(save.BattlepassLevel));
    Show(_bpLevel, true);
    const BattlepassLevel* level = Data::BPCurrentLevel;
    // Each check adds 0 or 1, so two finished quests read "2 / 3". Without a current level the
    // tile reads "0 / 3".
    const int done =
        level ? int(level->CheckFirst()) + int(level->CheckSecond()) + int(level->CheckThird()) : 0;
    SetText(_questsCounter, std::to_string(done) + " / 3");
    Show(_questsCounter, true);
}

void Battlepass::Init() {
    const auto& save = PlayerData::Save;
    const BattlepassLevel* level = Data::BPCurrentLevel;
    SetText(_currentLevel, std::to_string(save.BattlepassLevel));
    if (level) {
        SetText(_firstTitle, level->FirstTitle);
        SetText(_secondTitle, level->SecondTitle);
        SetText(_thirdTitle, level->ThirdTitle);
        SetText(_firstDescription, level->FirstDescription);
        SetText(_secondDescription, level->SecondDescription);
        SetText(_thirdDescription, level->ThirdDescription);
        if (_reward) _reward->sprite = level->Reward;
    }
    // A finished operation stops here: the bars are not asked to animate and the hidden claim
    // button gets no listener.
    if (save.IsOperationComplete) {
        Show(_lock, false);
        Show(_checkmark, true);
        Show(_claimButton, false);
        Show(_operationCompleted, true);
        return;
    }
    Show(_operationCompleted, false);
    Show(_claimButton, true);
    BattlepassManager::ExpInvoke();
    if (!_claimButton) return;
    // Init runs at least once per claim, so the old listeners have to go first; otherwise one
    // click would claim several times. The layout's binding is put back ahead of the claim, so the
    // locked look it applies does not overwrite what the claim's own Init sets for the next level.
    _claimButton->onClick.RemoveAllListeners();
    if (_claimLayoutBinding) _claimButton->onClick.AddListener(_claimLayoutBinding);
    // Whatever level is current at the click, not the one shown when the window was filled.
    _claimButton->onClick.AddListener([] {
        if (Data::BPCurrentLevel) Data::BPCurrentLevel->ClaimReward();
    });
    // Set directly from the quests, without waiting for the bars to finish their animation. No
    // current level means no claim.
    _claimButton->interactable = level && level->IsComplete();
}

void Battlepass::Notify() {
    auto& save = PlayerData::Save;
    const BattlepassLevel* level = Data::BPCurrentLevel;
    // IsCurrentNotified holds back repeats for the same level. ClaimReward clears it, which allows
    // the next level its own notice.
    if (!level || !level->IsComplete() || save.IsOperationComplete || save.IsCurrentNotified) return;
    Alert::ShowNotification("Level " + std::to_string(save.BattlepassLevel) + " passed!",
                            Data::Config.BattlepassNotification);
    save.IsCurrentNotified = true;
}

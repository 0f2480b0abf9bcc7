#include "progression/BattlepassManager.h"

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "progression/Battlepass.h"

namespace {
void Trigger(engine::Component* widget, const char* name) {
    if (!widget) return;
    if (auto* animator = widget->GetComponent<engine::Animator>()) animator->SetTrigger(name);
}
}  // namespace

void BattlepassManager::Awake() {
    // A launch starts without the claimable look; the bars rebuild it when the window opens.
    IsReadyToClaim = false;
    _questCompleted = Battlepass::OnQuestCompleted.Subscribe([this] { OnQuestCompleted(); });
}

void BattlepassManager::OnDestroy() { _questCompleted.Drop(); }

// A scene freed whole skips OnDestroy; the static event must not keep a handler into this object.
BattlepassManager::~BattlepassManager() { OnDestroy(); }

void BattlepassManager::OnQuestCompleted() {
    const BattlepassLevel* level = Data::BPCurrentLevel;
    if (!level || !level->IsComplete() || IsReadyToClaim) return;
    if (_claimButton) _claimButton->interactable = true;
    Trigger(_claimButton, "Active");
    if (_lock) _lock->gameObject()->SetActive(false);
    Trigger(_reward, "Active");
    if (_reward) _reward->color = Unlocked;
    IsReadyToClaim = true;
}

void BattlepassManager::SetInactive() {
    Trigger(_claimButton, "Inactive");
    if (_claimButton) _claimButton->interactable = false;
    Trigger(_reward, "Inactive");
    if (_reward) _reward->color = Locked;
    if (_lock) _lock->gameObject()->SetActive(!PlayerData::Save.IsOperationComplete);
}

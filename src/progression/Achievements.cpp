/*
 * Rebuilds the achievements list and announces rewards that can be claimed. Init replaces the old
 * rows with one for each entry of Data::Achievements. Notify sets the check mark and uses the
 * saved NotifiedAchieves flags to avoid repeating an announcement.
 */
#include "progression/Achievements.h"

#include <cstddef>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "progression/AchievementViewer.h"
#include "ui/Alert.h"

void Achievements::Awake() { RegisterInstance(this); }

void Achievements::Init() {
    if (!_parent || !_rowTemplate) return;
    _parent->DestroyChildren();
    for (const auto& achievement : Data::Achievements) {
        engine::GameObject* row = _rowTemplate(_parent);
        if (auto* viewer = row->GetComponent<AchievementViewer>())
            viewer->InitializeAchieveBlock(*achievement);
    }
}

void Achievements::Notify() {
    bool waiting = false;
    auto& notified = PlayerData::Save.NotifiedAchieves;
    for (const auto& achievement : Data::Achievements) {
        if (!achievement->CheckForCurrentLevel() || achievement->IsComplete()) continue;
        // Set before the notified test, so the check mark stays while an announced reward is still
        // unclaimed.
        waiting = true;
        if (_checkMark) _checkMark->SetActive(true);
        const auto id = static_cast<std::size_t>(achievement->Id);
        // An Id outside the array cannot be remembered, so it is not announced; it would otherwise
        // repeat at each call.
        if (achievement->Id < 0 || id >= notified.size() || notified[id]) continue;
        Alert::ShowNotification("Achievement unlocked: " + achievement->Title,
                                Data::Config.AchieveNotification);
        notified[id] = true;
    }
    if (!waiting && _checkMark) _checkMark->SetActive(false);
}

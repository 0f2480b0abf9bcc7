/*
 * Fills one row of the list from the present state of an achievement. Widgets that are null are
 * skipped. A completed achievement shows its texts and the completed notice and returns early;
 * otherwise the progress, the reward and the claim button are set up. Both paths set the
 * visibility of the same widgets, so a row can be filled again after its state changes.
 */
#include "progression/AchievementViewer.h"

#include <string>
#include <variant>

#include "data/Achievement.h"
#include "data/PlayerData.h"
#include "engine/GameObject.h"

namespace {
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
}  // namespace

void AchievementViewer::InitializeAchieveBlock(Achievement& achievement) {
    if (_title) _title->SetText(achievement.Title);
    if (_description) _description->SetText(achievement.Description);
    // Level 2 of 3 reads "2 / 3"; an achievement with a single level gets an empty text.
    if (_globalProgress)
        _globalProgress->SetText(achievement.LevelsCount >= 2
                                     ? std::to_string(achievement.CurrentLevel()) + " / " +
                                           std::to_string(achievement.LevelsCount)
                                     : std::string());
    if (achievement.IsComplete()) {
        Show(_currentProgress, false);
        Show(_moneyReward, false);
        Show(_skinReward, false);
        Show(_claimButton, false);
        Show(_completedWarning, true);
        return;
    }
    Show(_completedWarning, false);
    Show(_currentProgress, true);
    Show(_claimButton, true);
    if (_currentProgress) _currentProgress->SetText(achievement.GetProgress());
    const AchievementReward reward = achievement.GetReward();
    if (achievement.RewardType == RewardType::Skin) {
        Show(_moneyReward, false);
        Show(_skinReward, true);
        // The reward is a variant, so the picture is set only when it really holds a sprite.
        if (const auto* picture = std::get_if<engine::Sprite>(&reward); picture && _skinReward)
            _skinReward->sprite = *picture;
    } else {
        Show(_skinReward, false);
        Show(_moneyReward, true);
        if (const auto* amount = std::get_if<std::string>(&reward); amount && _moneyReward)
            _moneyReward->SetText(*amount + " $ ");
    }
    if (!_claimButton) return;
    // The button stays visible but cannot be pressed until the current level's goal is met.
    _claimButton->interactable = achievement.CheckForCurrentLevel();
    // Earlier listeners go first; otherwise a row filled twice would claim twice on one click.
    _claimButton->onClick.RemoveAllListeners();
    Achievement* bound = &achievement;
    _claimButton->onClick.AddListener([bound] { bound->ClaimReward(); });
}

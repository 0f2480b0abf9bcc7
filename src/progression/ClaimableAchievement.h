#pragma once
// ClaimableAchievement: an achievement kind with the ways a claim pays: money booked to the player, a skin
// through the drop view, the reward sound and the list's refresh; reads the catalogue's kinds.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/Achievement.h"

class ClaimableAchievement : public Achievement {
public:
    void ClaimReward() override;

    // Reads one asset of the "Achievements" folder; its "Kind" member picks the kind.
    static std::unique_ptr<Achievement> FromJson(const JsonReader& json);

protected:
    // A new skin instance of the reward shown in the drop view, which returns to the achievements window.
    void GiveSkin(const WeaponPtr& skin) const;
    // Money kinds: pays the current level's amount, then the level step, the sound and the refresh.
    void ClaimMoney(const std::vector<std::int32_t>& amounts);
    static void PlayRewardSound();
    // The list and the badge follow a claim.
    static void Refresh();
};

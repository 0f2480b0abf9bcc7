#pragma once
// OfferSave: the saved state of one market offer slot: its reward and whether it was claimed.
#include <cstdint>
#include <string>

#include "data/RewardType.h"
#include "data/WeaponSave.h"

class OfferSave {
public:
    // All defaults, unclaimed, ClaimTime the never-date text.
    OfferSave();
    // A slot record: the slot's Id and RewardType, unclaimed.
    OfferSave(std::int32_t slotId, ::RewardType rewardType, std::string rewardValue,
              WeaponSavePtr weaponSave);

    std::int32_t Id = 0;
    ::RewardType RewardType = RewardType::Money;
    std::string Value;     // a skin's catalogue Id, or a money amount as number text
    WeaponSavePtr Weapon;  // the skin to give; null for a money offer
    bool IsClaimed = false;
    std::string ClaimTime;  // date text of the claim; the never-date text while unclaimed
};

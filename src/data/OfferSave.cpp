/*
 * Both constructors start ClaimTime at the never-date text, matching the IsClaimed default of
 * false set in the header.
 */
#include "data/OfferSave.h"

#include "data/DateText.h"

OfferSave::OfferSave() : ClaimTime(DateText::NeverText()) {}

OfferSave::OfferSave(std::int32_t slotId, ::RewardType rewardType, std::string rewardValue,
                     WeaponSavePtr weaponSave)
    : Id(slotId),
      RewardType(rewardType),
      Value(std::move(rewardValue)),
      Weapon(std::move(weaponSave)),
      ClaimTime(DateText::NeverText()) {}

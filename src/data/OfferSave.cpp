#include "data/OfferSave.h"

#include "data/DateText.h"
#include "shop/ShopBlock.h"

OfferSave::OfferSave() : ClaimTime(DateText::NeverText()) {}

OfferSave::OfferSave(const ShopOffer& shopOffer, std::string rewardValue, WeaponSavePtr weaponSave)
    : Id(shopOffer.Id),
      RewardType(shopOffer.RewardType),
      Value(std::move(rewardValue)),
      Weapon(std::move(weaponSave)),
      ClaimTime(DateText::NeverText()) {}

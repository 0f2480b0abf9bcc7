#pragma once
// Save: the whole player state as one record, written to "save.json".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BattlepassSave.h"
#include "data/GameStatus.h"
#include "data/ShopBlockSave.h"
#include "data/WeaponSave.h"

inline constexpr int kBattlepassLevelCount = 15;
// The sane ranges of money and prices: far beyond play, far inside a float, so no sum of a few of them
// can stop being a finite number. A save is held to them as it loads, and every change of money too.
inline constexpr float kMaxMoney = 1e12f;
inline constexpr float kMaxPrice = 1e7f;

class Save {
public:
    // The record of a new player; the achievement arrays follow the loaded catalogue.
    Save();

    bool IsOperationUnlocked = false;
    bool IsOperationComplete = false;
    bool IsCurrentNotified = false;
    std::int32_t BattlepassLevel = 1;  // 1-based; the level in play has Id BattlepassLevel - 1
    std::vector<BattlepassSave> BPProgress;
    std::vector<WeaponSavePtr> Weapons;  // copy of PlayerData.WeaponsList, taken at each write
    std::vector<std::string> CollectorWeapons;
    std::vector<std::int32_t> AchieveProgress;
    std::vector<bool> ComletedAchieves;
    std::vector<bool> NotifiedAchieves;
    WeaponSavePtr BestDrop;  // never null; an empty Id means none yet
    float Money = 100;
    float Exp = 0;
    float CasinoProfit = 0;
    std::int32_t TotalOpened = 0;
    std::int32_t AvatarIndex = -1;
    std::int32_t Level = 0;
    std::string Nickname = "PLAYER";
    bool FirstIn = true;
    std::int32_t BackgroundId = 0;
    std::int32_t MusicId = 0;
    std::string RewardedLockedTime;
    std::vector<GameStatus> UpgraderHistory;  // copy of PlayerData.UpgraderGamesHistory, taken at each write
    std::vector<std::shared_ptr<ShopBlockSave>> ShopBlocks;
    std::vector<std::vector<std::string>> OffersLockedTime;
    std::string LastOffersDay;
};

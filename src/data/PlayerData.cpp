#include "data/PlayerData.h"

#include <algorithm>
#include <cmath>

void PlayerData::SetMoney(float value) {
    // No sum can take the balance out of its range or make it other than a finite number.
    if (!std::isnan(value)) Save.Money = std::clamp(value, 0.0f, kMaxMoney);
    OnMoneyChanged.Invoke();
}

void PlayerData::SetExp(float value) {
    if (!std::isnan(value)) Save.Exp = std::clamp(value, 0.0f, kMaxMoney);
}

void PlayerData::InvokeAll() {
    OnMoneyChanged.Invoke();
    OnAvatarChanged.Invoke();
}

void PlayerData::Reset() {
    OnMoneyChanged.Clear();
    OnAvatarChanged.Clear();
    OnExpChanged.Clear();
    OnRankUp.Clear();
    OnSettleCopy.Clear();
    Save = ::Save();
    WeaponsList.clear();
    UpgraderGamesHistory.clear();
    MusicState = true;
    SoundState = true;
}

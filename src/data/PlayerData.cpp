#include "data/PlayerData.h"

void PlayerData::SetMoney(float value) {
    Save.Money = value;
    OnMoneyChanged.Invoke();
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

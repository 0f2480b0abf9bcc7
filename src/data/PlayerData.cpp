#include "data/PlayerData.h"

#include "engine/Random.h"

void PlayerData::SetMoney(float value) {
    Save.Money = value;
    OnMoneyChanged.Invoke();
}

void PlayerData::Pay(StatSource source, double amount) {
    OnMoneyBooked.Invoke(source, amount);
    SetMoney(static_cast<float>(static_cast<double>(Save.Money) + amount));
}

void PlayerData::GainExp(engine::Random& random, int least, int most) {
    Save.Exp += static_cast<float>(random.Range(least, most + 1));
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
    OnMoneyBooked.Clear();
    Save = ::Save();
    WeaponsList.clear();
    UpgraderGamesHistory.clear();
    MusicState = true;
    SoundState = true;
}

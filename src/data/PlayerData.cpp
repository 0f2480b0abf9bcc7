#include "data/PlayerData.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

void PlayerData::SetMoney(float value) {
    // No sum can take the balance out of its range or make it other than a finite number.
    if (!std::isnan(value)) Save.Money = std::clamp(value, 0.0f, kMaxMoney);
    OnMoneyChanged.Invoke();
}

float PlayerData::MoneyAfter(float balance, double amount) {
    const double target = static_cast<double>(balance) + amount;
    return std::isnan(target) ? balance
                              : static_cast<float>(std::clamp(target, 0.0, static_cast<double>(kMaxMoney)));
}

void PlayerData::Pay(StatSource source, double amount) {
    const float before = Save.Money;
    const double target = static_cast<double>(before) + amount;
    const float after = MoneyAfter(before, amount);
    // What the balance's range let move is what is booked, so the books always add up to the balance.
    const double booked = after == static_cast<float>(target) ? amount : static_cast<double>(after) - before;
    OnMoneyBooked.Invoke(source, booked);
    SetMoney(after);
}

void PlayerData::GainExp(engine::Random& random, int least, int most) {
    GainExp(random.Range(least, most + 1));
}

void PlayerData::GainExp(int amount) { SetExp(Save.Exp + static_cast<float>(amount)); }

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
    OnMoneyBooked.Clear();
    OnSettleCopy.Clear();
    Save = ::Save();
    WeaponsList.clear();
    UpgraderGamesHistory.clear();
    MusicState = true;
    SoundState = true;
}

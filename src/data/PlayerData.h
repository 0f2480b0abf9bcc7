#pragma once
// PlayerData: the static holder of the live player state: the Save, the owned skins and the change events.
#include <string>
#include <vector>

#include "data/GameStatus.h"
#include "data/Save.h"
#include "data/StatSource.h"
#include "data/WeaponSave.h"
#include "engine/Event.h"

namespace engine {
class Random;
}

class PlayerData {
public:
    static inline engine::Event<> OnMoneyChanged;
    static inline engine::Event<> OnAvatarChanged;
    static inline engine::Event<> OnExpChanged;
    static inline engine::Event<> OnRankUp;
    // Money or skin value moved for a reason (positive: won from the source); the statistics keep it.
    static inline engine::Event<StatSource, double> OnMoneyBooked;
    // Raised on a copy of the save record (skins and upgrader history filled in) before the pause
    // notice writes it: every action under way adds to the copy what it will come to, as a quit at
    // this moment would leave it, and the live state stays as it is.
    static inline engine::Event<::Save&> OnSettleCopy;
    static inline ::Save Save;
    // The owned skins, matched by identity; new skins are appended, so this is the order of acquisition.
    static inline std::vector<WeaponSavePtr> WeaponsList;
    static inline std::vector<GameStatus> UpgraderGamesHistory;
    static inline bool MusicState = true;  // never saved
    static inline bool SoundState = true;  // never saved

    static float Money() { return Save.Money; }
    // The one way play moves money: the balance changes by `amount` (a charge when negative, added in
    // double precision), OnMoneyBooked tells where it went, then OnMoneyChanged.
    static void Pay(StatSource source, double amount);
    static void Charge(StatSource source, double amount) { Pay(source, -amount); }
    // The balance that paying `amount` onto `balance` leaves: held to [0, kMaxMoney], unchanged by a sum
    // that is not a number. Pay moves the live balance by it; a settled copy moves its own.
    static float MoneyAfter(float balance, double amount);
    // Skin value won or lost while no money moved (a contract, an upgrade): booked only.
    static void BookValue(StatSource source, double amount) { OnMoneyBooked.Invoke(source, amount); }
    // Stores the balance unbooked, held to [0, kMaxMoney] (a value that is not a number leaves it as it
    // was), then raises OnMoneyChanged: for a balance that is set, not earned.
    static void SetMoney(float value);

    static float Exp() { return Save.Exp; }
    // Experience earned by a play action: a whole amount from `least` to `most`, drawn from `random`.
    // Raises nothing: the bar catches up when the home window opens.
    static void GainExp(engine::Random& random, int least, int most);
    // The same for an amount drawn beforehand.
    static void GainExp(int amount);
    // Stores the experience held to its range and raises nothing.
    static void SetExp(float value);
    // The battlepass operation is unlocked and not complete yet: its quests count.
    static bool IsOperationRunning() { return Save.IsOperationUnlocked && !Save.IsOperationComplete; }

    // OnMoneyChanged, then OnAvatarChanged.
    static void InvokeAll();
    static void ExpInvoke() { OnExpChanged.Invoke(); }
    static void RankUpInvoke() { OnRankUp.Invoke(); }

    // Tests only: a new player's state, no handlers, both switches on.
    static void Reset();
};

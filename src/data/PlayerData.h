#pragma once
// PlayerData: the static holder of the live player state: the Save, the owned skins and the change events.
#include <string>
#include <vector>

#include "data/GameStatus.h"
#include "data/Save.h"
#include "data/WeaponSave.h"
#include "engine/Event.h"

class PlayerData {
public:
    static inline engine::Event<> OnMoneyChanged;
    static inline engine::Event<> OnAvatarChanged;
    static inline engine::Event<> OnExpChanged;
    static inline engine::Event<> OnRankUp;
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
    // Stores the balance held to [0, kMaxMoney] (a value that is not a number leaves it as it was), then
    // raises OnMoneyChanged.
    static void SetMoney(float value);
    static float Exp() { return Save.Exp; }
    // Stores the experience and raises nothing: the bar catches up when the home window opens.
    static void SetExp(float value);

    // OnMoneyChanged, then OnAvatarChanged.
    static void InvokeAll();
    static void ExpInvoke() { OnExpChanged.Invoke(); }
    static void RankUpInvoke() { OnRankUp.Invoke(); }

    // Tests only: a new player's state, no handlers, both switches on.
    static void Reset();
};

#pragma once
// Config: the one configuration record: Howl, per-rarity and per-rank tables, pictures, sounds, numbers.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Weapon.h"
#include "engine/AssetRef.h"

struct Config {
    // The special skin outside every case; shared with Data's lookup tables.
    WeaponPtr Howl = std::make_shared<::Weapon>();
    std::vector<engine::Sprite> RarityIcons;
    std::vector<engine::Sprite> RankIcons;
    std::vector<engine::Sprite> Glows;
    std::vector<engine::Sprite> Avatars;
    engine::Sprite DefaultAvatar;
    engine::Sprite AchieveNotification;
    engine::Sprite BattlepassNotification;
    std::vector<std::string> RankNames;
    std::vector<float> RanksMaxExp;
    std::vector<std::string> UniversalButtons;
    engine::SoundClip LostSound;
    engine::SoundClip WonSound;
    engine::SoundClip NotificationSound;
    engine::SoundClip RankUpSound;
    engine::SoundClip AlertSound;
    engine::SoundClip InspectWeapon;
    engine::SoundClip CaseDrop;
    engine::SoundClip SympleClick;
    engine::SoundClip MoneySound;
    engine::SoundClip ScrollingSound;
    std::vector<engine::SoundClip> RaritySounds;
    std::vector<engine::SoundClip> MusicList;
    engine::Sprite SettingsOff;
    engine::Sprite SettingsOn;
    std::vector<engine::Sprite> Backgrounds;
    float MarketLinkReward = 0;

    // The market's draws, authored with the catalogue so that the day's gifts fit its prices; a
    // catalogue without them gets these. Money offers not paid for a link: whole amounts Min to Max.
    struct MoneyRange {
        std::int32_t Min = 50, Max = 99;
    };
    MoneyRange MarketMoneyRange;
    // Skin offers of block i (by position): the first Count catalogue skins whose mid price lies in
    // [Low, High]; a block past the end offers none.
    struct SkinWindow {
        float Low = 0, High = 0;
        std::int32_t Count = 0;
    };
    std::vector<SkinWindow> MarketSkinWindows{{75, 125, 20}, {100, 150, 10}};
};

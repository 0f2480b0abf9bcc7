#pragma once
// Config: the one configuration record: Howl, per-rarity and per-rank tables, pictures, sounds, numbers.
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
};

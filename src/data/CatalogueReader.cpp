/*
 * Maps JSON members by name onto plain catalogue records. ReadWeapon is the shared building block:
 * ReadCase uses it for each listed skin and ReadConfig for Howl. The records come out without skin
 * Ids, which Data computes afterwards. Apart from LoadLinks, the methods work on a reader passed
 * in and do not load asset folders themselves.
 */
#include "data/CatalogueReader.h"

#include "engine/Assets.h"
#include "engine/JsonReader.h"

Weapon CatalogueReader::ReadWeapon(const engine::JsonReader& json) {
    Weapon weapon;
    weapon.WeaponName = json.Text("WeaponName");
    weapon.SkinName = json.Text("SkinName");
    weapon.SkinSprite = json.Sprite("SkinSprite");
    weapon.Rarity = json.EnumValue<WeaponRarity>("Rarity", kRarityCount);
    const auto interval = json.Member("PriceInterval");
    weapon.PriceInterval.MinPrice = interval.Float("MinPrice");
    weapon.PriceInterval.MaxPrice = interval.Float("MaxPrice");
    // A skin may omit the two collection members. For a case skin, Data::AddCase overwrites
    // CollectionName with the case's own; CollectionIcon stays as read here.
    if (json.Has("CollectionName")) weapon.CollectionName = json.Text("CollectionName");
    if (json.Has("CollectionIcon")) weapon.CollectionIcon = json.Sprite("CollectionIcon");
    return weapon;
}

Case CatalogueReader::ReadCase(const engine::JsonReader& json) {
    Case result;
    result.CollectionName = json.Text("CollectionName");
    result.CollectionIcon = json.Sprite("CollectionIcon");
    result.CaseName = json.Text("CaseName");
    result.CasePrice = json.Float("CasePrice");
    result.CaseSprite = json.Sprite("CaseSprite");
    // Data::AddCase puts this number in front of the skin names when hashing Ids for folders other
    // than "Cases", so changing it changes those Ids.
    result.Id = json.Int("Id");
    // Each skin gets its own shared record, in the order of the JSON array; Data's tables later
    // point to these same records.
    for (const auto& element : json.Elements("Weapons"))
        result.Weapons.push_back(std::make_shared<Weapon>(ReadWeapon(element)));
    return result;
}

::Config CatalogueReader::ReadConfig(const engine::JsonReader& json) {
    ::Config config;
    // Replaces the default Howl record with a new one, so pointers to an earlier Howl do not
    // follow a reload.
    config.Howl = std::make_shared<Weapon>(ReadWeapon(json.Member("Howl")));
    config.RarityIcons = json.Sprites("RarityIcons");
    config.RankIcons = json.Sprites("RankIcons");
    config.Glows = json.Sprites("Glows");
    config.Avatars = json.Sprites("Avatars");
    config.DefaultAvatar = json.Sprite("DefaultAvatar");
    config.AchieveNotification = json.Sprite("AchieveNotification");
    config.BattlepassNotification = json.Sprite("BattlepassNotification");
    config.RankNames = json.Texts("RankNames");
    config.RanksMaxExp = json.Floats("RanksMaxExp");
    config.UniversalButtons = json.Texts("UniversalButtons");
    config.LostSound = json.Sound("LostSound");
    config.WonSound = json.Sound("WonSound");
    config.NotificationSound = json.Sound("NotificationSound");
    config.RankUpSound = json.Sound("RankUpSound");
    config.AlertSound = json.Sound("AlertSound");
    config.InspectWeapon = json.Sound("InspectWeapon");
    config.CaseDrop = json.Sound("CaseDrop");
    config.SympleClick = json.Sound("SympleClick");
    config.MoneySound = json.Sound("MoneySound");
    config.ScrollingSound = json.Sound("ScrollingSound");
    config.RaritySounds = json.Sounds("RaritySounds");
    config.MusicList = json.Sounds("MusicList");
    config.SettingsOff = json.Sprite("SettingsOff");
    config.SettingsOn = json.Sprite("SettingsOn");
    config.Backgrounds = json.Sprites("Backgrounds");
    config.MarketLinkReward = json.Float("MarketLinkReward");
    return config;
}

LinksConfig CatalogueReader::ReadLinksConfig(const engine::JsonReader& json) {
    LinksConfig config;
    for (const auto& element : json.Elements("Links")) {
        Link link;
        link.Name = element.Text("Name");
        link.URL = element.Text("URL");
        link.Icon = element.Sprite("Icon");
        link.Description = element.Text("Description");
        link.Reward = element.Float("Reward");
        config.Links.push_back(std::move(link));
    }
    return config;
}

LinksConfig CatalogueReader::LoadLinks() {
    const auto files = engine::Assets::LoadAll("Links");
    // front() needs at least one file, so the empty folder is answered first.
    if (files.empty()) return {};
    return ReadLinksConfig(files.front().json.Root());
}

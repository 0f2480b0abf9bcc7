/*
 * Each test runs against an empty asset folder of its own. SetUp points engine::Assets at that
 * folder and clears the static state in Data and PlayerData, and TearDown undoes both. In between,
 * a test builds JSON with the static builders, changes members where it wants a special or broken
 * asset, and writes it with WriteAsset. The builders touch no disk, so the files must be written
 * before the test calls Data::Initialize.
 */
#pragma once
// CatalogueFixture: a throw-away asset folder for catalogue and save tests, with builders for its JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Assets.h"
#include "engine/Random.h"

// Owns one directory on disk from construction to destruction. Copying is deleted because two
// owners of one path would each remove it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp needs the six trailing X characters and overwrites them in this very buffer, so
        // pattern holds the real directory name afterwards and is then stored as the path.
        std::string pattern = (std::filesystem::temp_directory_path() / "lootline-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing; an exception leaving
        // a destructor would end the test program.
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class CatalogueFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        // The old root has to be read before SetRoot replaces it, or TearDown would have nothing
        // to restore.
        _previousRoot = engine::Assets::Root();
        engine::Assets::SetRoot(_assets.Path());
        Data::Reset();
        PlayerData::Reset();
        // A fixed seed makes draws from the shared generator repeat from run to run, whatever
        // earlier tests drew.
        engine::Random::Shared().Seed(12345);
    }
    void TearDown() override {
        // The folder still exists here: _assets is destroyed with the fixture, after TearDown, so
        // the root stops pointing at it before it is removed.
        engine::Assets::SetRoot(_previousRoot);
        Data::Reset();
        PlayerData::Reset();
    }

    const std::filesystem::path& AssetRoot() const { return _assets.Path(); }

    // Writes data/<folder>/<name>.json ("" folder: the data root).
    void WriteAsset(const std::string& folder, const std::string& name, const json& content) {
        WriteText(folder, name + ".json", content.dump(2));
    }
    // Takes raw text, so a test can also write a file that is not valid JSON. Writing the same
    // folder and name again replaces the earlier content.
    void WriteText(const std::string& folder, const std::string& fileName, const std::string& text) {
        auto dir = _assets.Path() / "data";
        if (!folder.empty()) dir /= folder;
        std::filesystem::create_directories(dir);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete when the method returns. Binary mode keeps line ends as given.
        std::ofstream(dir / fileName, std::ios::binary) << text;
    }

    // An empty sprite selects a path made from the names: Skin("Rifle", "Blue", 2) gets
    // "sprites/skins/Rifle_Blue.svg". The same weapon and skin in two cases therefore share a
    // picture unless the caller passes one. No CollectionName is written.
    static json Skin(const std::string& weapon, const std::string& skin, int rarity, float minPrice = 1,
                     float maxPrice = 2, const std::string& sprite = "") {
        return {{"WeaponName", weapon},
                {"SkinName", skin},
                {"SkinSprite", sprite.empty() ? "sprites/skins/" + weapon + "_" + skin + ".svg" : sprite},
                {"Rarity", rarity},
                {"PriceInterval", {{"MinPrice", minPrice}, {"MaxPrice", maxPrice}}}};
    }
    // The collection name doubles as the case name and as the stem of both pictures.
    static json CaseAsset(const std::string& collection, int id, json skins, float price = 0) {
        return {{"CollectionName", collection},
                {"CollectionIcon", "sprites/collections/" + collection + ".svg"},
                {"CaseName", collection},
                {"CasePrice", price},
                {"CaseSprite", "sprites/cases/" + collection + ".svg"},
                {"Id", id},
                {"Weapons", std::move(skins)}};
    }
    static json Pictures(const std::string& stem, int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back("sprites/" + stem + std::to_string(i) + ".svg");
        return list;
    }
    static json Sounds(const std::string& stem, int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i) list.push_back("sounds/" + stem + std::to_string(i) + ".wav");
        return list;
    }
    // A complete configuration: 8 per rarity, 19 ranks, 8 avatars, 4 backgrounds, 2 tracks.
    static json ConfigAsset() {
        json ranks = json::array(), names = json::array();
        for (int i = 0; i < 19; ++i) {
            // The limits run 0, 100, 200 up to 1800, one for each of the 19 names.
            ranks.push_back(i * 100.0);
            names.push_back("Rank " + std::to_string(i));
        }
        json config = {{"Howl", Skin("Rifle", "Howl", 7, 500, 900, "sprites/skins/howl.svg")},
                       {"RarityIcons", Pictures("rarity", 8)},
                       {"RankIcons", Pictures("rank", 19)},
                       {"Glows", Pictures("glow", 8)},
                       {"Avatars", Pictures("avatar", 8)},
                       {"DefaultAvatar", "sprites/avatar_default.svg"},
                       {"AchieveNotification", "sprites/achieve.svg"},
                       {"BattlepassNotification", "sprites/battlepass.svg"},
                       {"RankNames", names},
                       {"RanksMaxExp", ranks},
                       {"UniversalButtons", {"click"}},
                       {"RaritySounds", Sounds("rarity", 8)},
                       {"MusicList", Sounds("music", 2)},
                       {"SettingsOff", "sprites/off.svg"},
                       {"SettingsOn", "sprites/on.svg"},
                       {"Backgrounds", Pictures("background", 4)},
                       {"MarketLinkReward", 250}};
        // Skin leaves this member out, and Howl sits in the configuration, outside any case, so
        // its collection is written here.
        config["Howl"]["CollectionName"] = "Alpha";
        for (const char* sound : {"LostSound", "WonSound", "NotificationSound", "RankUpSound", "AlertSound",
                                  "InspectWeapon", "CaseDrop", "SympleClick", "MoneySound", "ScrollingSound"})
            config[sound] = std::string("sounds/") + sound + ".wav";
        return config;
    }
    // An unknown kind is accepted and gets just the common members, which lets a test write a bad
    // asset.
    static json Achievement(int id, const std::string& kind, int levels) {
        json asset = {{"Kind", kind},           {"Id", id},
                      {"LevelsCount", levels},  {"Title", "Goal " + std::to_string(id)},
                      {"Description", "Do it"}, {"RewardType", kind == "GamblerAchievement" ? 0 : 1}};
        json targets = json::array(), amounts = json::array();
        for (int i = 0; i < levels; ++i) {
            // Three levels give targets 10, 20, 30 and amounts 100, 200, 300. The lists are built
            // for every kind but added below just for the kinds that name them.
            targets.push_back(10 * (i + 1));
            amounts.push_back(100 * (i + 1));
        }
        if (kind == "CollectorAchievement") asset["Reward"] = "sprites/skins/howl.svg";
        if (kind == "GamblerAchievement" || kind == "OpenedCasesAchievement") {
            asset["LevelsTargets"] = targets;
            asset["RewardsAmounts"] = amounts;
        }
        if (kind == "ToGlobalAchievement") {
            asset["LevelsTargets"] = targets;
            asset["RewardsSkins"] = Pictures("skins/reward", levels);
        }
        return asset;
    }
    // Levels differ in Id and Kind alone; the three goals and the reward are the same for all.
    static json Level(int id, const std::string& kind) {
        return {{"Kind", kind},
                {"Id", id},
                {"FirstTitle", "Open"},
                {"FirstDescription", "Open cases"},
                {"FirstTarget", 5},
                {"SecondTitle", "Drop"},
                {"SecondDescription", "Drop skins"},
                {"SecondTarget", 2},
                {"ThirdTitle", "Win"},
                {"ThirdDescription", "Win money"},
                {"ThirdTarget", 100.5},
                {"Reward", "sprites/skins/Rifle_Blue.svg"}};
    }

    // A small playable catalogue: config, two cases, three achievements, fifteen levels.
    void WriteSmallCatalogue() {
        WriteAsset("", "Config", ConfigAsset());
        // Both cases carry Id 0, yet their skins get different hashes, because in "Cases" the
        // position counts: "0RifleBlue" against "1KnifeGold".
        WriteAsset("Cases", "a_alpha",
                   CaseAsset("Alpha", 0, {Skin("Rifle", "Blue", 2, 1, 6), Skin("Pistol", "Red", 3, 10, 20)}));
        WriteAsset("Cases", "b_beta", CaseAsset("Beta", 0, {Skin("Knife", "Gold", 4, 100, 200)}, 2.5f));
        WriteAsset("Achievements", "a0", Achievement(0, "CollectorAchievement", 1));
        WriteAsset("Achievements", "a1", Achievement(1, "GamblerAchievement", 3));
        WriteAsset("Achievements", "a2", Achievement(2, "OpenedCasesAchievement", 2));
        static const char* kKinds[] = {"FirstLevel",      "SecondLevel",     "ThirdLevel",    "FourthLevel",
                                       "FifthLevel",      "SixthLevel",      "SeventhLevel",  "EighthLevel",
                                       "NinthLevel",      "TenthLevel",      "EleventhLevel", "TwelfthLevel",
                                       "ThirteenthLevel", "FourteenthLevel", "LastLevel"};
        // Counting from 100 makes the file names sort in Id order, level100 to level114; with
        // plain numbers level10 would come before level2.
        for (int i = 0; i < 15; ++i)
            WriteAsset("Battlepass", "level" + std::to_string(100 + i), Level(i, kKinds[i]));
    }

private:
    TempFolder _assets;
    std::filesystem::path _previousRoot;
};

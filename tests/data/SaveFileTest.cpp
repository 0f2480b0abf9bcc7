// The save file on disk: live lists in and out, replacement by rename, unreadable files kept, mends.
#include <date/date.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "data/CatalogueFixture.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

DateText::LocalSeconds Noon() {
    const auto day = date::local_days{date::year{2026} / date::December / 23};
    return DateText::LocalSeconds{day.time_since_epoch() + std::chrono::hours{12}};
}

class SaveFileTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        WriteSmallCatalogue();
        Data::Initialize();
        PlayerData::Save = Save();
    }
    fs::path SavePath() const { return _folder.Path() / "save.json"; }
    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    TempFolder _folder;
};

TEST_F(SaveFileTest, WritesTheLiveListsAndLoadsThemBack) {
    auto first = std::make_shared<WeaponSave>(Data::AllWeapons[0]);
    first->Price = 4.5f;
    auto second = std::make_shared<WeaponSave>(Data::AllWeapons[1]);
    second->Price = 15.25f;
    PlayerData::WeaponsList = {second, first};  // sorted by the inventory: the file keeps this order
    PlayerData::UpgraderGamesHistory = {GameStatus::Win, GameStatus::Lose, GameStatus::Lose};
    PlayerData::Save.BestDrop = second;
    PlayerData::Save.Money = 42.5f;

    SaveFile file(SavePath());
    std::string error;
    ASSERT_TRUE(file.Write(error)) << error;
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"save.json"});  // no temporary left behind
    EXPECT_EQ(PlayerData::Save.Weapons.size(), 2u);

    PlayerData::Reset();
    std::string alert;
    PlayerData::Save = file.Load(alert, Noon());
    EXPECT_TRUE(alert.empty()) << alert;
    ASSERT_EQ(PlayerData::WeaponsList.size(), 2u);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Price, 15.25f);
    EXPECT_EQ(PlayerData::WeaponsList[1]->Price, 4.5f);
    EXPECT_EQ(PlayerData::UpgraderGamesHistory,
              (std::vector<GameStatus>{GameStatus::Win, GameStatus::Lose, GameStatus::Lose}));
    EXPECT_EQ(PlayerData::Save.Money, 42.5f);
    EXPECT_EQ(PlayerData::Save.BestDrop->Price, 15.25f);

    // Writing twice without a change gives the same content.
    const std::string before = ReadFile(SavePath());
    ASSERT_TRUE(file.Write(error)) << error;
    EXPECT_EQ(ReadFile(SavePath()), before);
}

TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndANewPlayerStarts) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"empty", [](const fs::path& p) { WriteFile(p, ""); }},
        {"truncated", [](const fs::path& p) { WriteFile(p, R"({"Money":250.5,"Weap)"); }},
        {"not an object", [](const fs::path& p) { WriteFile(p, "[]"); }},
        {"wrong type", [](const fs::path& p) { WriteFile(p, R"({"Money":"a lot"})"); }},
        {"unknown rarity",
         [](const fs::path& p) { WriteFile(p, R"({"Weapons":[{"Weapon":{"Rarity":12}}]})"); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : FolderEntries()) fs::remove_all(SavePath().parent_path() / entry);
        c.make(SavePath());
        const bool folder = fs::is_directory(SavePath());
        const std::string original = folder ? "" : ReadFile(SavePath());

        PlayerData::Reset();
        SaveFile file(SavePath());
        ASSERT_TRUE(file.Exists());
        std::string alert;
        const Save loaded = file.Load(alert, Noon());

        EXPECT_EQ(SaveCodec::ToText(loaded), SaveCodec::ToText(Save()));
        EXPECT_TRUE(PlayerData::WeaponsList.empty());
        const fs::path kept = SavePath().parent_path() / "save.unreadable-20261223-120000.json";
        ASSERT_TRUE(fs::exists(kept));
        if (!folder) {
            EXPECT_EQ(ReadFile(kept), original);
        }
        EXPECT_NE(alert.find("could not be read"), std::string::npos) << alert;
        EXPECT_NE(alert.find(kept.string()), std::string::npos) << alert;

        // The next write makes a new file and leaves the kept one alone.
        PlayerData::Save = loaded;
        std::string error;
        ASSERT_TRUE(file.Write(error)) << error;
        EXPECT_TRUE(fs::is_regular_file(SavePath()));
        if (!folder) {
            EXPECT_EQ(ReadFile(kept), original);
        }
    }
}

TEST_F(SaveFileTest, ASecondUnreadableFileInTheSameSecondGetsItsOwnName) {
    SaveFile file(SavePath());
    std::string alert;
    WriteFile(SavePath(), "first");
    file.Load(alert, Noon());
    WriteFile(SavePath(), "second");
    file.Load(alert, Noon());
    EXPECT_EQ(FolderEntries(), (std::vector<fs::path>{"save.unreadable-20261223-120000-2.json",
                                                      "save.unreadable-20261223-120000.json"}));
    EXPECT_EQ(ReadFile(SavePath().parent_path() / "save.unreadable-20261223-120000-2.json"), "second");
}

TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFileIntact) {
    SaveFile file(SavePath());
    std::string error;
    PlayerData::Save.Money = 77;
    ASSERT_TRUE(file.Write(error)) << error;
    const std::string previous = ReadFile(SavePath());

    // A folder stands where the temporary file goes, so nothing can be written.
    fs::create_directory(SavePath().string() + ".tmp");
    PlayerData::SetMoney(5);
    EXPECT_FALSE(file.Write(error));
    EXPECT_NE(error.find("save.json.tmp"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(SavePath()), previous);

    // A folder that does not exist.
    SaveFile nowhere(SavePath().parent_path() / "missing" / "save.json");
    EXPECT_FALSE(nowhere.Write(error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SaveFileTest, AnOlderFileIsFittedToTheCatalogue) {
    // The small catalogue has 3 achievements (levels 1, 3, 2), 15 battlepass levels, 8 avatars,
    // 4 backgrounds, 2 music tracks and 19 ranks.
    const struct {
        const char* members;
        std::function<void(const Save&)> check;
    } cases[] = {
        {R"("AchieveProgress":[1,2],"ComletedAchieves":[true])",
         [](const Save& s) {
             EXPECT_EQ(s.AchieveProgress, (std::vector<std::int32_t>{1, 2, 1}));
             EXPECT_EQ(s.ComletedAchieves, (std::vector<bool>{true, false, false}));
             EXPECT_EQ(s.NotifiedAchieves, (std::vector<bool>{false, false, false}));
         }},
        {R"("AchieveProgress":[0,7,2])",
         [](const Save& s) {
             EXPECT_EQ(s.AchieveProgress, (std::vector<std::int32_t>{1, 3, 2}));
         }},
        {R"("BPProgress":[{"FirstProgress":3},{"SecondProgress":1.5}],"BattlepassLevel":2)",
         [](const Save& s) {
             ASSERT_EQ(s.BPProgress.size(), 15u);
             EXPECT_EQ(s.BPProgress[0].FirstProgress, 3);
             EXPECT_EQ(s.BPProgress[1].SecondProgress, 1.5f);
             EXPECT_EQ(s.BattlepassLevel, 2);
         }},
        {R"("AvatarIndex":7,"BackgroundId":3,"MusicId":1,"BattlepassLevel":15,"Level":18)",
         [](const Save& s) {
             EXPECT_EQ(s.AvatarIndex, 7);
             EXPECT_EQ(s.BackgroundId, 3);
             EXPECT_EQ(s.MusicId, 1);
             EXPECT_EQ(s.BattlepassLevel, 15);
             EXPECT_EQ(s.Level, 18);
         }},
        {R"("AvatarIndex":8,"BackgroundId":4,"MusicId":2,"BattlepassLevel":16,"Level":19)",
         [](const Save& s) {
             EXPECT_EQ(s.AvatarIndex, -1);
             EXPECT_EQ(s.BackgroundId, 0);
             EXPECT_EQ(s.MusicId, 0);
             EXPECT_EQ(s.BattlepassLevel, 1);
             EXPECT_EQ(s.Level, 0);
         }},
        {R"("AvatarIndex":-2,"BackgroundId":-1,"MusicId":-5,"BattlepassLevel":0,"Level":-1,"Money":12.5)",
         [](const Save& s) {
             EXPECT_EQ(s.AvatarIndex, -1);
             EXPECT_EQ(s.BackgroundId, 0);
             EXPECT_EQ(s.MusicId, 0);
             EXPECT_EQ(s.BattlepassLevel, 1);
             EXPECT_EQ(s.Level, 0);
             EXPECT_EQ(s.Money, 12.5f);  // the rest of the file is taken as it is
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        WriteFile(SavePath(), std::string("{") + c.members + "}");
        PlayerData::Reset();
        std::string alert;
        const Save loaded = SaveFile(SavePath()).Load(alert, Noon());
        EXPECT_TRUE(alert.empty()) << alert;
        c.check(loaded);
        EXPECT_TRUE(fs::exists(SavePath()));  // a readable file stays where it is
    }
}

}  // namespace

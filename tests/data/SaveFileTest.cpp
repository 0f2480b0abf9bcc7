// The save file on disk: live lists in and out, replacement by rename, unreadable files kept, mends.
#include <date/date.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/CatalogueFixture.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "progression/CatalogueKinds.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A missing file gives an empty string, the same
// as an empty file, so tests that care about the difference check for existence separately.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces any earlier content. The stream is a temporary that closes at the end of the statement,
// so the text is in the file before the next call looks at it.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Building a json string does not check its bytes; dump() does, and throws on invalid UTF-8 under
// its default error handling. Completing the dump is therefore the proof.
bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// A fixed time passed to Load in place of the clock: 2026-12-23 12:00:00, which appears in the
// names of files set aside as 20261223-120000.
DateText::LocalSeconds Noon() {
    const auto day = date::local_days{date::year{2026} / date::December / 23};
    return DateText::LocalSeconds{day.time_since_epoch() + std::chrono::hours{12}};
}

// SaveFile works on PlayerData's static state as well as on the disk, so each test gets a folder
// of its own and starts from a new Save.
class SaveFileTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        WriteSmallCatalogue();
        Data::Initialize(CatalogueKinds());
        PlayerData::Save = Save();
    }
    fs::path SavePath() const { return _folder.Path() / "save.json"; }
    // Names only, without entering subfolders. A directory is listed in no fixed order, so the
    // names are sorted to be comparable with a literal list.
    std::vector<fs::path> FolderEntries() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(_folder.Path()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    // GoogleTest builds a new fixture object for each test, so no test sees another's files.
    TempFolder _folder;
};

TEST_F(SaveFileTest, WritesTheLiveListsAndLoadsThemBack) {
    auto first = std::make_shared<WeaponSave>(Data::AllWeapons[0]);
    first->Price = 4.5f;
    auto second = std::make_shared<WeaponSave>(Data::AllWeapons[1]);
    second->Price = 15.25f;
    PlayerData::WeaponsList = {second, first};  // sorted by the inventory: the file keeps this order
    // The repeated Lose shows that the history keeps duplicates and their order.
    PlayerData::UpgraderGamesHistory = {GameStatus::Win, GameStatus::Lose, GameStatus::Lose};
    PlayerData::Save.BestDrop = second;
    PlayerData::Save.Money = 42.5f;

    SaveFile file(SavePath());
    std::string error;
    // Write takes no save as an argument: it collects the state from PlayerData, and error is
    // filled only for the caller to show.
    ASSERT_TRUE(file.Write(error)) << error;
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"save.json"});  // no temporary left behind
    // The test filled only WeaponsList, so these two entries show that Write copies the live list
    // into Save.Weapons before encoding it.
    EXPECT_EQ(PlayerData::Save.Weapons.size(), 2u);

    // Clears the live state, so what is found below must have come from the file.
    PlayerData::Reset();
    std::string alert;
    // Load works in two ways: it returns the Save, which the caller must store, and it fills the
    // live lists itself, as the checks on WeaponsList and UpgraderGamesHistory show.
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
    // Compared byte for byte, so a list that was doubled or reordered on its way through a load
    // would be caught here.
    EXPECT_EQ(ReadFile(SavePath()), before);
}

// A file that cannot be read must not cost the player its content: it is moved aside under a dated
// name, a new save takes over, and the alert says where the old one went.
TEST_F(SaveFileTest, AnUnreadableFileIsKeptAsideAndANewPlayerStarts) {
    // Each entry puts one kind of unreadable thing at the save path. They range from no content at
    // all, through broken JSON and JSON of the wrong shape, to something that is no file.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
    } cases[] = {
        {"empty", [](const fs::path& p) { WriteFile(p, ""); }},
        {"truncated", [](const fs::path& p) { WriteFile(p, R"({"Money":250.5,"Weap)"); }},
        {"not an object", [](const fs::path& p) { WriteFile(p, "[]"); }},
        {"wrong type", [](const fs::path& p) { WriteFile(p, R"({"Money":"a lot"})"); }},
        {"a byte-order mark before text that is not JSON",
         [](const fs::path& p) { WriteFile(p, "\xEF\xBB\xBFsave"); }},
        {"a lone byte that is not UTF-8", [](const fs::path& p) { WriteFile(p, "\xEF{}"); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left, including its kept file. remove_all is needed because
        // that may be a folder, and the loop runs over a finished list, so deleting does not
        // disturb a directory iteration.
        for (const auto& entry : FolderEntries()) fs::remove_all(SavePath().parent_path() / entry);
        c.make(SavePath());
        // Both facts are noted before Load, which moves whatever stands at this path.
        const bool folder = fs::is_directory(SavePath());
        const std::string original = folder ? "" : ReadFile(SavePath());

        PlayerData::Reset();
        SaveFile file(SavePath());
        ASSERT_TRUE(file.Exists());
        std::string alert;
        const Save loaded = file.Load(alert, Noon());

        // The result is a new player's save as a whole; the 250.5 in the truncated case is not
        // rescued.
        EXPECT_EQ(SaveCodec::ToText(loaded), SaveCodec::ToText(Save()));
        EXPECT_TRUE(PlayerData::WeaponsList.empty());
        // The name is the stem, the word unreadable, the time from Noon() and then the old
        // extension.
        const fs::path kept = SavePath().parent_path() / "save.unreadable-20261223-120000.json";
        ASSERT_TRUE(fs::exists(kept));
        if (!folder) {
            EXPECT_EQ(ReadFile(kept), original);
        }
        EXPECT_NE(alert.find("could not be read"), std::string::npos) << alert;
        EXPECT_NE(alert.find(kept.filename().string()), std::string::npos) << alert;
        // The alert may describe bytes from the file, and in two cases these are not valid UTF-8
        // on their own, so they have to be escaped before they can be shown.
        EXPECT_TRUE(IsUtf8(alert)) << alert;

        // The next write makes a new file and leaves the kept one alone.
        PlayerData::Save = loaded;
        std::string error;
        ASSERT_TRUE(file.Write(error)) << error;
        // For the folder case this shows that the path was really freed and now holds an ordinary
        // file.
        EXPECT_TRUE(fs::is_regular_file(SavePath()));
        if (!folder) {
            EXPECT_EQ(ReadFile(kept), original);
        }
    }
}

// The dated name is exact only to the second, and a rename onto an existing file would silently
// replace it. A counter keeps both files.
TEST_F(SaveFileTest, ASecondUnreadableFileInTheSameSecondGetsItsOwnName) {
    SaveFile file(SavePath());
    std::string alert;
    WriteFile(SavePath(), "first");
    file.Load(alert, Noon());
    WriteFile(SavePath(), "second");
    file.Load(alert, Noon());
    // The name with -2 sorts first because '-' comes before '.' in ASCII. The first file keeps the
    // plain name and the later one gets the number.
    EXPECT_EQ(FolderEntries(), (std::vector<fs::path>{"save.unreadable-20261223-120000-2.json",
                                                      "save.unreadable-20261223-120000.json"}));
    EXPECT_EQ(ReadFile(SavePath().parent_path() / "save.unreadable-20261223-120000-2.json"), "second");
}

// Goes through three ways a write can fail: while writing the temporary file, while renaming it,
// and while creating it.
TEST_F(SaveFileTest, AFailedWriteLeavesThePreviousFileIntact) {
    SaveFile file(SavePath());
    std::string error;
    PlayerData::Save.Money = 77;
    ASSERT_TRUE(file.Write(error)) << error;
    const std::string previous = ReadFile(SavePath());

    // The file-size limit stops the write halfway: the temporary file goes, the old file stays.
    rlimit limit{};
    // The old limit is kept for restoring, because it applies to the whole process and so to the
    // tests that run after this one.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit drops, to 16 bytes, which is less than any save. With the hard limit
    // unchanged, the process may raise the soft one again without special rights.
    const rlimit small{16, limit.rlim_max};
    // Going over the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
    // the write call fails with an error instead, and that is the path under test.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // Differs from the 77 on disk, so a partly or wholly replaced file would not match the earlier
    // text.
    PlayerData::SetMoney(5);
    // The result is only stored here. The checks wait until the limit and the signal handler are
    // restored, since a failing check might leave the test early or need to write output itself.
    const bool written = file.Write(error);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    // The error names the temporary file, which shows that the failure came before the real file
    // was touched.
    EXPECT_NE(error.find("save.json.tmp-"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(SavePath()), previous);
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"save.json"});

    // A folder where the file goes cannot be replaced; the write's temporary file is removed.
    fs::remove(SavePath());
    // Makes save.json a folder with something in it. A rename cannot put a file in its place, so
    // this time the temporary file is written in full and only the last step fails.
    fs::create_directories(SavePath() / "inside");
    EXPECT_FALSE(file.Write(error));
    EXPECT_NE(error.find("could not replace"), std::string::npos) << error;
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"save.json"});

    // A folder that does not exist.
    SaveFile nowhere(SavePath().parent_path() / "missing" / "save.json");
    EXPECT_FALSE(nowhere.Write(error));
    EXPECT_FALSE(error.empty());
}

// A file may come from a smaller or larger catalogue. Missing entries are filled in without a
// word, while values beyond the lists are held to the nearest valid one and reported.
TEST_F(SaveFileTest, AnOlderFileIsFittedToTheCatalogue) {
    // The small catalogue has 3 achievements (levels 1, 3, 2), 15 battlepass levels, 8 avatars,
    // 4 backgrounds, 2 music tracks and 19 ranks.
    const struct {
        const char* members;
        bool told;  // a value was outside its range, and the player hears of it
        std::function<void(const Save&)> check;
    } cases[] = {
        {R"("AchieveProgress":[1,2],"ComletedAchieves":[true])", false,
         [](const Save& s) {
             // The two stored levels stay and the missing third starts at 1. The flags are filled
             // with false in the same way, and NotifiedAchieves is built from nothing.
             EXPECT_EQ(s.AchieveProgress, (std::vector<std::int32_t>{1, 2, 1}));
             EXPECT_EQ(s.ComletedAchieves, (std::vector<bool>{true, false, false}));
             EXPECT_EQ(s.NotifiedAchieves, (std::vector<bool>{false, false, false}));
         }},
        {R"("AchieveProgress":[0,7,2])", true,
         [](const Save& s) {
             // A level is held between 1 and the number of levels its achievement has: 0 rises to
             // 1, 7 falls to the second achievement's 3, and 2 is already the third one's last.
             EXPECT_EQ(s.AchieveProgress, (std::vector<std::int32_t>{1, 3, 2}));
         }},
        {R"("BPProgress":[{"FirstProgress":3},{"SecondProgress":1.5}],"BattlepassLevel":2)", false,
         [](const Save& s) {
             // Two stored records grow to 15, keeping their places.
             ASSERT_EQ(s.BPProgress.size(), 15u);
             EXPECT_EQ(s.BPProgress[0].FirstProgress, 3);
             EXPECT_EQ(s.BPProgress[1].SecondProgress, 1.5f);
             EXPECT_EQ(s.BattlepassLevel, 2);
         }},
        {R"("AvatarIndex":7,"BackgroundId":3,"MusicId":1,"BattlepassLevel":15,"Level":18)", false,
         [](const Save& s) {
             // These are the last valid values and must pass unreported. Indexes count from 0, so
             // 8 avatars end at 7, 4 backgrounds at 3, 2 tracks at 1 and 19 ranks at 18;
             // battlepass levels count from 1 and end at 15.
             EXPECT_EQ(s.AvatarIndex, 7);
             EXPECT_EQ(s.BackgroundId, 3);
             EXPECT_EQ(s.MusicId, 1);
             EXPECT_EQ(s.BattlepassLevel, 15);
             EXPECT_EQ(s.Level, 18);
         }},
        // Beyond the lists: the nearest valid value.
        {R"("AvatarIndex":8,"BackgroundId":4,"MusicId":2,"BattlepassLevel":16,"Level":19)", true,
         [](const Save& s) {
             // Each input is one past its limit, the nearest value that must be changed.
             EXPECT_EQ(s.AvatarIndex, 7);
             EXPECT_EQ(s.BackgroundId, 3);
             EXPECT_EQ(s.MusicId, 1);
             EXPECT_EQ(s.BattlepassLevel, 15);
             EXPECT_EQ(s.Level, 18);
         }},
        {R"("AvatarIndex":-2,"BackgroundId":-1,"MusicId":-5,"BattlepassLevel":0,"Level":-1,"Money":12.5)",
         true,
         [](const Save& s) {
             // The lower limits differ: -1 is valid for the avatar, as a new player has it, while
             // background, music and rank stop at 0 and the battlepass level at 1.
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
        // Only a value outside its range is told to the player; an older file's missing parts are not.
        EXPECT_EQ(alert.empty(), !c.told) << alert;
        c.check(loaded);
        EXPECT_TRUE(fs::exists(SavePath()));  // a readable file stays where it is
    }
}

// Covers both sides of temporary names: old ones are cleared on request, and a name already in use
// is stepped over by a write.
TEST_F(SaveFileTest, EveryWriteHasATemporaryFileOfItsOwnAndStaleOnesAreCleared) {
    SaveFile file(SavePath());
    // Left by a writer killed mid-write; a name of another file stays.
    WriteFile(SavePath().string() + ".tmp-99999-1", "{\"Mon");
    WriteFile(SavePath().parent_path() / "notes.tmp-1", "mine");
    file.RemoveStaleTemporaries();
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"notes.tmp-1"});

    // A temporary file that happens to stand at a writer's next name is neither reused nor harmed.
    const fs::path taken = SavePath().string() + ".tmp-" + std::to_string(getpid()) + "-";
    // The test does not know which number the writer will use next, so it occupies 1 to 64. This
    // comes after the cleanup above, which removes names of this pattern.
    for (int n = 1; n <= 64; ++n) WriteFile(taken.string() + std::to_string(n), "other");
    std::string error;
    ASSERT_TRUE(file.Write(error)) << error;
    for (int n = 1; n <= 64; ++n) EXPECT_EQ(ReadFile(taken.string() + std::to_string(n)), "other");
    // The write still succeeded under some other name, so an occupied name costs no save.
    EXPECT_NE(ReadFile(SavePath()).find("\"Money\""), std::string::npos);
}

// Only the save's leftovers were once removed: those of the statistics, the preferences and the backup
// copies piled up.
TEST_F(SaveFileTest, LeftoversOfEverySafelyWrittenFileAreRemovedAtStart) {
    const fs::path folder = SavePath().parent_path();
    fs::create_directories(folder / "backups");
    // Three different owners with different process ids and numbers, one of them in the backups
    // subfolder. A single call on the save's path has to find them all.
    const fs::path leftovers[] = {folder / "stats.json.tmp-4242-1", folder / "preferences.json.tmp-17-3",
                                  folder / "backups" / "save-20261223-100000-n4.json.tmp-99-12"};
    for (const auto& leftover : leftovers) WriteFile(leftover, "{");
    WriteFile(folder / "backups" / "notes.tmp-1", "mine");
    SaveFile(SavePath()).RemoveStaleTemporaries();
    for (const auto& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_TRUE(fs::exists(folder / "backups" / "notes.tmp-1"));
}

// One bad member must not cost the player the rest. Each case is loaded, checked, reported,
// written back and then loaded again in silence.
TEST_F(SaveFileTest, AHostileValueCostsOnlyItselfAndThePlayerIsToldOnce) {
    // The text comes from the codec, so the member under test is the only thing wrong with it. The
    // lambda keeps the helper save out of the test's scope.
    const std::string good = SaveCodec::ToText([] {
        Save save;
        auto skin = std::make_shared<WeaponSave>(Data::AllWeapons[0]);
        skin->Price = 4.5f;
        save.Weapons = {skin};
        return save;
    }());
    // Every case is a sound save with one member replaced.
    const struct {
        const char* name;
        const char* members;
        const char* told;  // the member named on the card
        std::function<void(const Save&)> check;
    } cases[] = {
        {"a grade past the last",
         R"("Weapons":[{"Price":4.5,"WeaponQuality":5},{"Price":2,"WeaponQuality":-1}])", "WeaponQuality",
         [](const Save& s) {
             ASSERT_EQ(s.Weapons.size(), 2u);
             // Grades run from BattleScarred at 0 to FactoryNew at the top, so 5 falls to the last
             // and -1 rises to the first. The price beside the bad grade is untouched.
             EXPECT_EQ(s.Weapons[0]->WeaponQuality, WeaponQuality::FactoryNew);
             EXPECT_EQ(s.Weapons[0]->Price, 4.5f);
             EXPECT_EQ(s.Weapons[1]->WeaponQuality, WeaponQuality::BattleScarred);
         }},
        {"a rarity past the last", R"("BestDrop":{"Id":"x","Weapon":{"Rarity":12}})", "Rarity",
         [](const Save& s) { EXPECT_EQ(s.BestDrop->Weapon->Rarity, WeaponRarity::Immortal); }},
        {"the smallest battlepass level", R"("BattlepassLevel":-2147483648)", "BattlepassLevel",
         [](const Save& s) { EXPECT_EQ(s.BattlepassLevel, 1); }},
        {"the largest battlepass level", R"("BattlepassLevel":2147483647)", "BattlepassLevel",
         [](const Save& s) { EXPECT_EQ(s.BattlepassLevel, 15); }},
        {"indexes at both ends of the int range",
         R"("AvatarIndex":-2147483648,"Level":2147483647,"BackgroundId":-2147483648,"MusicId":2147483647)",
         "AvatarIndex",
         [](const Save& s) {
             // The extremes of the int range show that holding a value to its limits involves no
             // arithmetic that could overflow and wrap to the wrong end.
             EXPECT_EQ(s.AvatarIndex, -1);
             EXPECT_EQ(s.Level, 18);
             EXPECT_EQ(s.BackgroundId, 0);
             EXPECT_EQ(s.MusicId, 1);
         }},
        {"whole numbers beyond 32 and 64 bits",
         R"("TotalOpened":99999999999999999999999,"BackgroundId":-99999999999999999999999,"Level":4294967296)",
         "TotalOpened",
         [](const Save& s) {
             // Two steps work together. The codec first brings the number into 32 bits, and Load
             // then fits it to the member's own range: BackgroundId becomes -2147483648 and then
             // 0. Level is 2^32, which cut to 32 bits would be 0, yet it must end at the top, 18.
             EXPECT_EQ(s.TotalOpened, 2147483647);
             EXPECT_EQ(s.BackgroundId, 0);
             EXPECT_EQ(s.Level, 18);
         }},
        {"a negative count", R"("TotalOpened":-3)", "TotalOpened",
         [](const Save& s) { EXPECT_EQ(s.TotalOpened, 0); }},
        {"achievement levels at the int ends", R"("AchieveProgress":[-2147483648,2147483647,2])",
         "AchieveProgress",
         [](const Save& s) {
             EXPECT_EQ(s.AchieveProgress, (std::vector<std::int32_t>{1, 3, 2}));
         }},
        {"upgrader results outside the three", R"("UpgraderHistory":[3,-1,1])", "UpgraderHistory",
         [](const Save& s) {
             // Each result is held separately and stays in its place: 3 becomes the last kind,
             // Lose, -1 becomes None, and the valid 1 remains Win.
             EXPECT_EQ(s.UpgraderHistory,
                       (std::vector<GameStatus>{GameStatus::Lose, GameStatus::None, GameStatus::Win}));
         }},
        {"a reward kind outside the two",
         R"("ShopBlocks":[{"ShopBlockId":0,"OffersValues":[{"RewardType":9}]}])", "RewardType",
         [](const Save& s) {
             EXPECT_EQ(s.ShopBlocks.at(0)->OffersValues.at(0)->RewardType, RewardType::Skin);
         }},
        {"money beyond the float range", R"("Money":1e39,"Exp":-1e40)", "Money",
         [](const Save& s) {
             // 1e39 is more than a float can hold, about 3.4028e38. Experience cannot be negative,
             // so a huge negative value ends at 0 and not at the lower end of the float range.
             EXPECT_EQ(s.Money, kMaxMoney);
             EXPECT_EQ(s.Exp, 0);
         }},
        {"money at the float limit", R"("Money":3.4e38,"CasinoProfit":-3.4e38)", "Money",
         [](const Save& s) {
             // 3.4e38 does fit in a float, so here it is Load's own limit that applies, not the
             // codec's. CasinoProfit may be a loss, so its range reaches equally far below zero.
             EXPECT_EQ(s.Money, kMaxMoney);
             EXPECT_EQ(s.CasinoProfit, -kMaxMoney);
         }},
        {"negative money", R"("Money":-250)", "Money", [](const Save& s) { EXPECT_EQ(s.Money, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's members come last, so they stand in for the sound ones (a later member wins).
        std::string text = good;
        // Takes off the closing brace so that more members can follow. The member under test then
        // appears twice in the object, which JSON readers commonly settle in favour of the last.
        text.pop_back();
        text += std::string(",") + c.members + "}";
        WriteFile(SavePath(), text);
        PlayerData::Reset();
        std::string alert;
        const Save loaded = SaveFile(SavePath()).Load(alert, Noon());
        c.check(loaded);
        EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"save.json"}) << "nothing is set aside";
        EXPECT_NE(alert.find("mended"), std::string::npos) << alert;
        EXPECT_NE(alert.find(c.told), std::string::npos) << alert;
        EXPECT_TRUE(IsUtf8(alert)) << alert;
        // Mended once: the save written back reads without a word.
        PlayerData::Save = loaded;
        std::string error;
        ASSERT_TRUE(SaveFile(SavePath()).Write(error)) << error;
        PlayerData::Reset();
        SaveFile(SavePath()).Load(alert, Noon());
        // The same string held the first load's message, so this also shows that Load clears it
        // when there is nothing to report.
        EXPECT_TRUE(alert.empty()) << alert;
    }
}

// Two sales of skins priced at the float limit once made the balance endless, written as null and read
// back as a new player's 100: prices load held to their range, and no sum leaves the money's range.
TEST_F(SaveFileTest, SkinPricesAtTheFloatLimitLoadHeldAndTheirSalesKeepMoneyFinite) {
    Save save;
    save.Money = 5;
    for (int i = 0; i < 2; ++i) {
        auto skin = std::make_shared<WeaponSave>(Data::AllWeapons.at(0));
        // The largest finite float: valid as a number and therefore accepted by the codec, but
        // above the price limit that Load applies.
        skin->Price = std::numeric_limits<float>::max();
        save.Weapons.push_back(skin);
    }
    save.BestDrop = save.Weapons[0];
    // Written through the codec alone, so the prices reach the disk unchanged and Load is the
    // first to hold them.
    WriteFile(SavePath(), SaveCodec::ToText(save));
    std::string alert;
    const Save loaded = SaveFile(SavePath()).Load(alert, Noon());
    EXPECT_NE(alert.find("Price"), std::string::npos) << alert;
    ASSERT_EQ(loaded.Weapons.size(), 2u);
    for (const auto& skin : loaded.Weapons) EXPECT_EQ(skin->Price, kMaxPrice);
    // BestDrop is read as a record of its own, so holding the prices in Weapons does not cover it.
    EXPECT_LE(loaded.BestDrop->Price, kMaxPrice);

    PlayerData::Save = loaded;
    // The first sum is 5 plus the largest float, which rounds to the largest float and is held to
    // kMaxMoney. The later ones start from that limit and may overflow to infinity, which must be
    // held just the same.
    for (int i = 0; i < 3; ++i) PlayerData::SetMoney(PlayerData::Money() + std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerData::Money(), kMaxMoney);
    // NaN compares false with everything, so it slips through simple limit checks and needs
    // handling of its own; the balance stays as it was.
    PlayerData::SetMoney(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(PlayerData::Money(), kMaxMoney);
    // Negative infinity is treated like any other amount below zero and gives an empty balance.
    PlayerData::SetMoney(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(PlayerData::Money(), 0);
}

TEST_F(SaveFileTest, AByteOrderMarkIsAcceptedAndNotWrittenBack) {
    Save save;
    save.Money = 321.5f;
    save.Nickname = "Mark";
    // Some editors put this mark in front of UTF-8 text. The three bytes are added by hand,
    // because the codec does not write them.
    WriteFile(SavePath(), "\xEF\xBB\xBF" + SaveCodec::ToText(save));
    std::string alert;
    const Save loaded = SaveFile(SavePath()).Load(alert, Noon());
    // Skipping the mark changes no value, so it is not reported as a mend.
    EXPECT_TRUE(alert.empty()) << alert;
    EXPECT_EQ(loaded.Money, 321.5f);
    EXPECT_EQ(loaded.Nickname, "Mark");
    PlayerData::Save = loaded;
    std::string error;
    ASSERT_TRUE(SaveFile(SavePath()).Write(error)) << error;
    // The very first byte is the opening brace, so a file that had the mark loses it at the next
    // write.
    EXPECT_EQ(ReadFile(SavePath()).rfind("{\"", 0), 0u);
}

TEST_F(SaveFileTest, TheMendedCardNamesAtMostThreeMembers) {
    std::vector<JsonCursor::Mend> mends;
    // Six mends under five names: WeaponQuality appears twice, as it would with two bad skins in
    // one file.
    for (const char* member : {"Level", "MusicId", "WeaponQuality", "WeaponQuality", "Rarity", "AvatarIndex"})
        mends.push_back({member, member, "5", "4"});
    const std::string alert = SaveFile::MendedAlert(mends);
    // The card groups by name in order of appearance. A single mend shows its old and new value,
    // while a repeated one shows its count instead.
    EXPECT_NE(alert.find("Level 5 \u2192 4"), std::string::npos) << alert;
    EXPECT_NE(alert.find("WeaponQuality \u00D72"), std::string::npos) << alert;
    EXPECT_EQ(alert.find("Rarity"), std::string::npos) << alert;
    // The rest is counted in names: five names less the three shown, Level, MusicId and
    // WeaponQuality, leaves Rarity and AvatarIndex.
    EXPECT_NE(alert.find("and 2 more"), std::string::npos) << alert;
}

}  // namespace

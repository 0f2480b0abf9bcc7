// The save's backups: one a day and the newest seven, and a file put in the save's place only when the
// game's own reader takes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/DateText.h"
#include "data/Save.h"
#include "data/SaveBackups.h"
#include "data/SaveCodec.h"

namespace fs = std::filesystem;

namespace {

// Checks how SaveBackups copies, lists, prunes, imports and exports the file at savePath. Copies
// go to a backups folder beside the save, and their names carry the date, the time and a serial;
// List returns them newest first by that serial, so the device's clock has no say in which copies
// are kept. The tests write a save with WriteSave, pass the time in as text through At, and
// compare money amounts to tell which save a copy came from.
DateText::LocalSeconds At(const std::string& text) { return *DateText::Parse(text); }

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveBackupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep runs at the same time out of each other's
        // folders.
        dir = fs::temp_directory_path() /
              ("lootline_backups_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        savePath = dir / "save.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    void WriteSave(float money) {
        Save save;
        save.Money = money;
        std::ofstream(savePath, std::ios::binary) << SaveCodec::ToText(save);
    }

    fs::path dir, savePath;
    std::string error;
};

TEST_F(SaveBackupsTest, TheFirstSaveOfADayKeepsThePreviousFileAndLaterOnesThatDayDoNot) {
    SaveBackups backups(savePath);
    ASSERT_TRUE(backups.KeepDaily(At("2026-12-23 09:00:00"), error));
    EXPECT_TRUE(backups.List().empty());  // a new player has nothing to keep

    WriteSave(500);
    ASSERT_TRUE(backups.KeepDaily(At("2026-12-23 10:00:00"), error)) << error;
    WriteSave(400);
    // Still the 23rd, so this call succeeds without a copy and the 400 waits for the next day; the
    // one backup keeps 500.
    ASSERT_TRUE(backups.KeepDaily(At("2026-12-23 23:59:59"), error)) << error;
    ASSERT_EQ(backups.List().size(), 1u);
    EXPECT_EQ(SaveCodec::FromText(ReadAll(backups.List()[0].path), "backup").Money, 500);

    ASSERT_TRUE(backups.KeepDaily(At("2026-12-24 00:00:01"), error)) << error;
    const auto list = backups.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].made, At("2026-12-24 00:00:01"));                  // newest first
    EXPECT_EQ(list[0].path.filename(), "save-20261224-000001-n2.json");  // the second copy written
    EXPECT_EQ(SaveCodec::FromText(ReadAll(list[0].path), "backup").Money, 400);
}

TEST_F(SaveBackupsTest, OnlyTheNewestSevenStayAndOtherFilesAreLeftAlone) {
    fs::create_directories(dir / "backups");
    std::ofstream(dir / "backups" / "notes.txt") << "mine";
    SaveBackups backups(savePath);
    WriteSave(1);
    // The save is written once for all ten days, so KeepDaily goes by the date and copies even an
    // unchanged file. Ten copies, the 10th to the 19th, less the three oldest leave the 13th to
    // the 19th.
    for (int day = 10; day < 20; ++day)
        ASSERT_TRUE(backups.KeepDaily(At("2026-12-" + std::to_string(day) + " 08:00:00"), error));
    const auto list = backups.List();
    ASSERT_EQ(list.size(), SaveBackups::kKept);
    EXPECT_EQ(list.front().made, At("2026-12-19 08:00:00"));
    EXPECT_EQ(list.back().made, At("2026-12-13 08:00:00"));
    EXPECT_TRUE(fs::exists(dir / "backups" / "notes.txt"));
}

// Seven starts with the clock a few years ahead once made every later day's real copy look oldest, so
// it was deleted as soon as it was made: the copies are kept by the order they were written.
TEST_F(SaveBackupsTest, AClockAheadOrBehindNeverDeletesTodaysCopy) {
    SaveBackups backups(savePath);
    for (int day = 10; day < 17; ++day) {
        WriteSave(static_cast<float>(day));
        ASSERT_TRUE(backups.KeepDaily(At("2031-03-" + std::to_string(day) + " 08:00:00"), error)) << error;
    }
    WriteSave(1);
    // Sorted by date, this eighth copy would come last and be the first to be pruned. It has the
    // highest serial, so it leads the list.
    ASSERT_TRUE(backups.KeepDaily(At("2026-12-23 09:00:00"), error)) << error;
    auto list = backups.List();
    ASSERT_EQ(list.size(), SaveBackups::kKept);
    EXPECT_EQ(list.front().made, At("2026-12-23 09:00:00"));
    EXPECT_EQ(SaveCodec::FromText(ReadAll(list.front().path), "backup").Money, 1);
    // And a clock far behind: year 1 is still the newest copy once written.
    WriteSave(2);
    ASSERT_TRUE(backups.KeepDaily(At("0001-01-01 00:00:00"), error)) << error;
    list = backups.List();
    EXPECT_EQ(list.front().made, At("0001-01-01 00:00:00"));
    EXPECT_EQ(list.size(), SaveBackups::kKept);
}

TEST_F(SaveBackupsTest, NamesReadBackForEveryDateTheDeviceCanGive) {
    SaveBackups backups(savePath);
    // Years past 9999 make the date part of a name longer than eight digits, and the names must
    // read back to the same moment all the same.
    const std::string dates[] = {"0001-01-01 00:00:00", "9999-12-31 23:59:59", "10000-01-01 00:00:00",
                                 "32767-12-31 23:59:59"};
    float money = 0;
    for (const auto& date : dates) {
        WriteSave(++money);  // each copy differs from the one before
        ASSERT_TRUE(backups.KeepNow(At(date), error)) << error;
        EXPECT_EQ(backups.List().front().made, At(date)) << backups.List().front().path;
    }
    EXPECT_EQ(backups.List().size(), 4u);
    // Older names, without the serial, still read: after every copy with one.
    std::ofstream(dir / "backups" / "save-20201212-101010-2.json") << "{}";
    const auto list = backups.List();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.back().made, At("2020-12-12 10:10:10"));
    // The first two have too few digits in the date or the time, the third has a suffix that is no
    // number, and the last a five-digit year with a leading zero.
    for (const char* name : {"save-2020121-101010.json", "save-20201212-1010.json",
                             "save-20201212-101010-x.json", "save-020201212-101010.json"})
        EXPECT_FALSE(SaveBackups::NameOf(name).has_value()) << name;
}

TEST_F(SaveBackupsTest, AnUnchangedSaveIsKeptOnceAndPruningAtStartMendsAKilledCopy) {
    SaveBackups backups(savePath);
    WriteSave(5);
    ASSERT_TRUE(backups.KeepNow(At("2026-12-23 09:00:00"), error)) << error;
    ASSERT_TRUE(backups.KeepNow(At("2026-12-23 09:00:01"), error)) << error;  // a restore right after
    EXPECT_EQ(backups.List().size(), 1u);
    // Nine copies, as a kill between a copy and its pruning can leave them.
    for (int n = 2; n <= 9; ++n) {
        WriteSave(static_cast<float>(n));
        // The files are written by hand, since the class's own calls hold the number at seven.
        // Serials 2 to 9 join the first copy's 1, which makes nine.
        std::ofstream(dir / "backups" /
                      ("save-20261223-10000" + std::to_string(n) + "-n" + std::to_string(n) + ".json"))
            << SaveCodec::ToText(Save());
    }
    ASSERT_EQ(backups.List().size(), 9u);
    backups.Prune();
    const auto list = backups.List();
    // The seven highest serials, 9 down to 3, stay; 2 and 1 go.
    ASSERT_EQ(list.size(), SaveBackups::kKept);
    EXPECT_EQ(list.front().serial, 9);
    EXPECT_EQ(list.back().serial, 3);
}

struct BrokenImport {
    const char* name;
    const char* text;  // nullptr: no file at all
};

// SaveBackupsTest is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RefusedImport : public SaveBackupsTest, public ::testing::WithParamInterface<BrokenImport> {};

TEST_P(RefusedImport, ChangesNothing) {
    WriteSave(321);
    const std::string before = ReadAll(savePath);
    const fs::path source = dir / "incoming.json";
    if (GetParam().text) std::ofstream(source, std::ios::binary) << GetParam().text;

    SaveBackups backups(savePath);
    EXPECT_FALSE(backups.Install(source, At("2026-12-23 12:00:00"), error));
    EXPECT_NE(error.find(source.string()), std::string::npos) << error;
    EXPECT_EQ(ReadAll(savePath), before);
    // A refused import must not leave a backup either, though a successful one makes it first.
    EXPECT_TRUE(backups.List().empty());
}

// Proper JSON is not enough: a text for Money or 2.5 for the whole number Level is refused too. A
// null text writes no file, which gives the Missing case.
INSTANTIATE_TEST_SUITE_P(Files, RefusedImport,
                         ::testing::Values(BrokenImport{"Missing", nullptr}, BrokenImport{"Empty", ""},
                                           BrokenImport{"NotJson", "this is not a save"},
                                           BrokenImport{"CutShort", "{\"Money\":12"},
                                           BrokenImport{"WrongType", "{\"Money\":\"lots\"}"},
                                           BrokenImport{"FractionForAWholeNumber", "{\"Level\":2.5}"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SaveBackupsTest, AnImportKeepsTheCurrentSaveAsABackupFirst) {
    WriteSave(50);
    const fs::path source = dir / "other.json";
    {
        Save other;
        other.Money = 7777;
        std::ofstream(source, std::ios::binary) << SaveCodec::ToText(other);
    }
    SaveBackups backups(savePath);
    ASSERT_TRUE(backups.Install(source, At("2026-12-23 12:00:00"), error)) << error;
    EXPECT_EQ(SaveCodec::FromText(ReadAll(savePath), "save").Money, 7777);
    // Exactly one backup, the replaced save: the imported file itself is not copied into the list.
    ASSERT_EQ(backups.List().size(), 1u);
    EXPECT_EQ(SaveCodec::FromText(ReadAll(backups.List()[0].path), "backup").Money, 50);
}

TEST_F(SaveBackupsTest, AnExportIsTheSaveAsItStandsAndRefusesAnUnreadableOne) {
    WriteSave(64);
    SaveBackups backups(savePath);
    ASSERT_TRUE(backups.Export(dir / "out.json", error)) << error;
    // The two files are compared as bytes, so an export that decoded and wrote the save anew would
    // have to give the same text.
    EXPECT_EQ(ReadAll(dir / "out.json"), ReadAll(savePath));

    std::ofstream(savePath, std::ios::binary) << "{broken";
    EXPECT_FALSE(backups.Export(dir / "again.json", error));
    // A refused export must leave no file at its target that could pass for a good one.
    EXPECT_FALSE(fs::exists(dir / "again.json"));
}

}  // namespace

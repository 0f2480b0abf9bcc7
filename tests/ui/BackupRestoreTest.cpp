// Restoring yesterday's backup from the settings, as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/PlayerData.h"
#include "data/SaveBackups.h"
#include "engine/Engine.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace {

// Plays several sessions one after another on one data directory, each with its own clock setting,
// so that what one session writes on quit or pause is what the next one loads. The fixture empties
// that directory before and after a test. The game is driven by taps on scene paths, and the money
// tells the two saves apart: 500 is yesterday's, 3 is today's. One test confirms the restore and
// reads the result in a fresh session, the other cancels it.
const std::string kBackups = "Game/Windows/BackupsWindow/";

TestGame::Options On(const fs::path& dir, const std::string& now) {
    TestGame::Options options;
    options.dataDir = dir;
    options.now = now;
    return options;
}

class BackupRestore : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps runs in parallel processes apart. Tests within one process share
        // the path, so it is also cleared before use.
        dir = fs::temp_directory_path() / ("lootline_restore_" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(BackupRestore, YesterdaysSaveComesBackAndTodaysIsKept) {
    {
        // PlayerData is static, so the inner block ends this game before the next one starts and
        // loads.
        TestGame yesterday(On(dir, "2026-12-23 20:00:00"));
        PlayerData::SetMoney(500);
        yesterday.Quit();
    }
    {
        TestGame today(On(dir, "2026-12-24 09:00:00"));
        EXPECT_FLOAT_EQ(PlayerData::Money(), 500);
        PlayerData::SetMoney(3);
        today.Pause();  // the day's first save keeps yesterday's file
        ASSERT_TRUE(today.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
        today.Advance(0.5);
        ASSERT_TRUE(today.Tap("Game/Windows/SettingsWindow/PlayCard/BackupRow/BackupsButton"));
        today.Advance(0.5);
        EXPECT_FALSE(today.Shown(kBackups + "EmptyNote"));
        // The row is labelled with the time the backup was made, today at 09:00, although the save
        // inside is yesterday's with 500 $.
        EXPECT_EQ(today.Text(kBackups + "Rows/Content/Backup0"), "2026-12-24 09:00:00");

        ASSERT_TRUE(today.Tap(kBackups + "Rows/Content/Backup0"));
        EXPECT_EQ(today.Text("Game/Messages/ConfirmPanel/Card/Question"),
                  "Restore the save of 2026-12-24 09:00:00? Your current game is kept as a backup first.");
        ASSERT_TRUE(today.Tap("Game/Messages/ConfirmPanel/Card/YesButton"));
        EXPECT_TRUE(today.Shown("Game/Messages/RestoredPanel")) << today.Text("Game/Messages/AlertPanel");
        ASSERT_TRUE(today.Tap("Game/Messages/RestoredPanel/CloseButton"));
        EXPECT_TRUE(today.Engine().QuitRequested());
        today.Quit();  // the notice that follows must not write today's game over the restored one
    }
    TestGame again(On(dir, "2026-12-24 09:05:00"));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 500);
    // Today's game (3 $) is among the backups.
    bool kept = false;
    SaveBackups backups(dir / "save.json");
    for (const auto& backup : backups.List())
        kept = kept || backup.made == *DateText::Parse("2026-12-24 09:00:00");
    EXPECT_TRUE(kept);
    // One is yesterday's file set aside by the pause, the other is today's game set aside by the
    // restore.
    EXPECT_EQ(backups.List().size(), 2u);
}

TEST_F(BackupRestore, CancelLeavesTheGameAsItIs) {
    {
        TestGame yesterday(On(dir, "2026-12-23 20:00:00"));
        PlayerData::SetMoney(500);
        yesterday.Quit();
    }
    TestGame today(On(dir, "2026-12-24 09:00:00"));
    PlayerData::SetMoney(3);
    today.Pause();
    ASSERT_TRUE(today.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
    today.Advance(0.5);
    ASSERT_TRUE(today.Tap("Game/Windows/SettingsWindow/PlayCard/BackupRow/BackupsButton"));
    today.Advance(0.5);
    ASSERT_TRUE(today.Tap(kBackups + "Rows/Content/Backup0"));
    ASSERT_TRUE(today.Tap("Game/Messages/ConfirmPanel/Card/CancelButton"));
    EXPECT_FALSE(today.Shown("Game/Messages/RestoredPanel"));
    // Reading the money only after a restart checks the stored save, not just the value in memory.
    today.Restart();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 3);
}

}  // namespace

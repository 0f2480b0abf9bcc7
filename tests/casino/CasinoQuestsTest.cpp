// The casino feeds the operation: a roulette win and a crash cash-out count their level's third quest
// only while the operation runs.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "casino/CasinoTestKit.h"
#include "data/CatalogueFixture.h"
#include "data/PlayerData.h"

using namespace casinokit;

namespace {

constexpr const char* kSeedThreeFortyThree = "638400000000000086";  // climbs to 3.43

class CasinoQuestsTest : public ::testing::Test {
protected:
    // A player at rank 7 on operation level `level` (1-based) with no progress yet.
    void Boot(int level, bool unlocked) {
        nlohmann::json progress = nlohmann::json::array();
        for (int i = 0; i < 15; ++i)
            progress.push_back({{"FirstProgress", 0}, {"SecondProgress", 0}, {"ThirdProgress", 0}});
        const nlohmann::json save{{"Money", 1000},
                                  {"Level", 7},
                                  {"Exp", 9000},
                                  {"IsOperationUnlocked", unlocked},
                                  {"BattlepassLevel", level},
                                  {"BPProgress", progress}};
        std::ofstream(dir.Path() / "save.json") << save.dump();
        TestGame::Options options;
        options.dataDir = dir.Path();
        game = std::make_unique<TestGame>(options);
    }
    float Third(int level) {
        return PlayerData::Save.BPProgress[static_cast<std::size_t>(level - 1)].ThirdProgress;
    }

    // A stake of 20 on red, on a strip that is red all over, spun to its end and paid.
    void WinTwentyOnRed() {
        OpenRoulette(*game);
        PaintStrip("RedCell");
        ASSERT_TRUE(game->Type(kRouletteBet, "20"));
        ASSERT_TRUE(game->Tap(kRoulette + "/RedButton"));
        SpinToStop(*game);
        game->Advance(3);
    }

    TempFolder dir;
    std::unique_ptr<TestGame> game;
};

TEST_F(CasinoQuestsTest, ARouletteWinCountsItsNetGainTowardTheRouletteQuest) {
    Boot(1, true);
    WinTwentyOnRed();
    EXPECT_EQ(Third(1), 20);
}

TEST_F(CasinoQuestsTest, NothingCountsWhileTheOperationIsLocked) {
    Boot(1, false);
    WinTwentyOnRed();
    EXPECT_EQ(Third(1), 0);
}

TEST_F(CasinoQuestsTest, ACrashCashOutCountsItsProfitTowardTheCrashQuest) {
    Boot(7, true);
    OpenCrash(*game);
    Crash::Instance->seedText = [] { return std::string(kSeedThreeFortyThree); };
    ASSERT_TRUE(game->Type(kCrashBet, "100"));
    ASSERT_TRUE(game->Tap(kCrash + "/StartButton"));
    for (int i = 0; i < 3600 && game->Text(kMultiplier) != "1.5x"; ++i) game->Frames(1);
    ASSERT_EQ(game->Text(kMultiplier), "1.5x");
    ASSERT_TRUE(game->Tap(kCrash + "/CashoutButton"));
    ClimbToEnd(*game);
    EXPECT_EQ(Third(7), 50);
}

}  // namespace

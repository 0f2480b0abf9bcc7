// Crash in the booted game: the start, the climb's pace, cash-out, skip, the result and the record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "casino/CasinoTestKit.h"
#include "casino/CrashPoint.h"
#include "data/NumberText.h"

using namespace casinokit;

namespace {

// Seeds whose crash points are known (see the crash point tests).
constexpr const char* kSeedOne = "638400000000000030";              // 1, the house's game
// Equal to the first multiplier shown, so a game with this seed is over as soon as it starts.
constexpr const char* kSeedOneOhOne = "638400000000000199";         // 1.01
constexpr const char* kSeedOneFiftySeven = "638400000000000000";    // 1.57
constexpr const char* kSeedThreeFortyThree = "638400000000000086";  // 3.43
// High enough for the pace test to see the climb pass 10x.
constexpr const char* kSeedTwentyTwo = "638400000000000039";        // 22.21

// The game is a member, so each test boots its own and begins on the crash screen with 100 $.
class CrashTest : public ::testing::Test {
protected:
    // The recorder is cleared last, so the sounds of walking through the menus don't count in the
    // tests.
    void SetUp() override {
        OpenCrash(game);
        PlayerData::SetMoney(100);
        game.Audio().ClearCalls();
    }
    // Call it before Start, since the crash point follows from the seed. The lambda keeps its own
    // copy of the text because the game asks for it later, when the caller's string may be gone.
    void UseSeed(const std::string& seed) {
        Crash::Instance->seedText = [seed] { return seed; };
    }
    // A failed ASSERT here leaves only this helper; the calling test carries on and fails at its
    // own checks.
    void Start(const std::string& stake) {
        ASSERT_TRUE(game.Type(kCrashBet, stake));
        ASSERT_TRUE(game.Tap(kCrash + "/StartButton"));
    }
    // Frames until the multiplier reads `text` (at most a minute).
    bool RunUntilShown(const std::string& text) {
        // The text is compared before each frame is run, so the game is left on the very frame
        // that shows it and a tap can follow at that multiplier. The loop also ends when the climb
        // does.
        for (int i = 0; i < 3600 && Crash::Instance->IsRunning(); ++i) {
            if (game.Text(kMultiplier) == text) return true;
            game.Frames(1);
        }
        // Covers a climb whose last frame brought up the wanted text.
        return game.Text(kMultiplier) == text;
    }
    // The path must name an existing object with a Button, as neither lookup is checked for null.
    bool Usable(const std::string& path) {
        return game.Find(path)->GetComponent<engine::Button>()->interactable;
    }
    TestGame game;
};

// Samples the multiplier once a frame and notes the time of each change, which gives a list of
// steps to hold against known marks.
TEST_F(CrashTest, TheClimbKeepsItsReferencePace) {
    UseSeed(kSeedTwentyTwo);
    Start("20");
    std::vector<std::string> steps = {game.Text(kMultiplier)};
    std::vector<double> times = {game.Engine().Time()};
    for (int i = 0; i < 60 * 60 && steps.size() < 300; ++i) {
        game.Frames(1);
        if (game.Text(kMultiplier) != steps.back()) {
            steps.push_back(game.Text(kMultiplier));
            times.push_back(game.Engine().Time());
        }
    }
    // Has to be an ASSERT, because the marks below index up to the 285th entry.
    ASSERT_GE(steps.size(), 285u);
    EXPECT_EQ(steps[0], "1.01x");
    EXPECT_EQ(steps[1], "1.02x");
    struct Mark {
        std::size_t step;
        const char* shown;
        double seconds;
    };
    // Steps count from 1, so step 50 is steps[49]. Up to 2x each step adds 0.01: 1.01 + 49 * 0.01
    // = 1.5. Beyond that the steps grow, and step 151 already shows 3.01x.
    for (const Mark mark :
         {Mark{50, "1.5x", 11.8}, Mark{100, "2x", 19.3}, Mark{101, "2.01x", 19.4}, Mark{102, "2.03x", 19.6},
          Mark{151, "3.01x", 26.9}, Mark{210, "5.03x", 35.6}, Mark{285, "10.06x", 46.6}}) {
        EXPECT_EQ(steps[mark.step - 1], mark.shown) << "step " << mark.step;
        // Each wait ends on the first frame after it, so the climb runs a little behind the exact times.
        const double elapsed = times[mark.step - 1] - times[0];
        EXPECT_GE(elapsed, mark.seconds - 0.3) << "step " << mark.step;
        // The allowance grows with the time, as each wait adds its own delay. For the mark at 46.6
        // seconds the window runs from 46.3 to about 49.7.
        EXPECT_LE(elapsed, mark.seconds * 1.06 + 0.3) << "step " << mark.step;
    }
}

TEST_F(CrashTest, CashOutAtOneFiftyWithAStakeOfAHundredPaysOneHundredFifty) {
    UseSeed(kSeedThreeFortyThree);
    const float exp = PlayerData::Exp();
    Start("100");
    // The stake leaves the balance at the start, so the cash-out has to pay back stake and gain
    // together: 100 * 1.5 = 150.
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_FALSE(game.Shown(kCrash + "/StakeRow"));
    ASSERT_TRUE(RunUntilShown("1.5x"));
    EXPECT_EQ(game.Text(kCrash + "/CashoutButton"), "Cashout: 150 $");
    ASSERT_TRUE(game.Tap(kCrash + "/CashoutButton"));
    EXPECT_EQ(PlayerData::Money(), 150);
    EXPECT_EQ(Crash::Profit, 50);
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 50);
    const float gained = PlayerData::Exp() - exp;
    EXPECT_GE(gained, 20);
    EXPECT_LE(gained, 29);
    EXPECT_FALSE(game.Shown(kCrash + "/CashoutButton"));
    EXPECT_TRUE(game.Shown(kCrash + "/SkipButton"));

    // The climb goes on to its crash point.
    ClimbToEnd(game);
    // std::stod stops at the trailing "x". The check is a lower bound because the climb moves in
    // steps and can end a little above the crash point.
    EXPECT_GE(std::stod(game.Text(kMultiplier)), 3.43);
    EXPECT_EQ(game.Text(kResult), "+50 $");
    EXPECT_EQ(CountOf(Sounds(game), "won"), 1);
    // The one money sound is that of the stake; the cash-out must not add another.
    EXPECT_EQ(CountOf(Sounds(game), "money"), 1);
    EXPECT_EQ(PlayerData::Money(), 150);
    EXPECT_FALSE(game.Shown(kCrash + "/SkipButton"));
    EXPECT_TRUE(game.Shown(kCrash + "/StakeRow"));
    // These are static members, so anything left in them would carry over into the next game.
    EXPECT_EQ(Crash::BetAmount, 0);
    EXPECT_EQ(Crash::Profit, 0);
    EXPECT_FALSE(Crash::IsCashout);
}

TEST_F(CrashTest, SkipAfterACashOutJumpsToTheCrashPointAtTheNextStep) {
    UseSeed(kSeedTwentyTwo);
    Start("20");
    ASSERT_TRUE(RunUntilShown("1.2x"));
    ASSERT_TRUE(game.Tap(kCrash + "/CashoutButton"));
    // 100 - 20 leaves 80, and 20 * 1.2 = 24 comes back, so the gain is 4.
    EXPECT_EQ(PlayerData::Money(), 104);
    ASSERT_TRUE(game.Tap(kCrash + "/SkipButton"));
    // The skip takes effect only when the current wait runs out, so the game is still running
    // right after the tap.
    ASSERT_TRUE(Crash::Instance->IsRunning());
    game.Advance(0.4);
    EXPECT_FALSE(Crash::Instance->IsRunning());
    // A skipped game shows the crash point itself, while a climb can end a step above it.
    EXPECT_EQ(game.Text(kMultiplier), "22.21x");
    EXPECT_EQ(game.Text(kResult), "+4 $");
    EXPECT_FALSE(Crash::IsSkiped);
    EXPECT_EQ(PlayerData::Money(), 104);
}

TEST_F(CrashTest, NoCashOutLosesTheStakeWithNoExperience) {
    UseSeed(kSeedOneFiftySeven);
    const float exp = PlayerData::Exp();
    Start("100");
    ClimbToEnd(game);
    // The crash point is 1.57, but this climb ends on the step after it.
    EXPECT_EQ(game.Text(kMultiplier), "1.58x");
    EXPECT_EQ(game.Text(kResult), "-100 $");
    // The result animation shows it, holds it and clears it.
    game.Frames(2);
    EXPECT_TRUE(game.Shown(kResult));
    game.Advance(2.2);
    EXPECT_FALSE(game.Shown(kResult));
    EXPECT_EQ(game.Text(kResult), "");
    EXPECT_EQ(PlayerData::Money(), 0);
    // A loss gives no experience and leaves the recorded casino profit untouched.
    EXPECT_EQ(PlayerData::Exp(), exp);
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 0);
    EXPECT_EQ(CountOf(Sounds(game), "lost"), 1);
    EXPECT_EQ(CountOf(Sounds(game), "won"), 0);
}

TEST_F(CrashTest, OneGamePaysAtMostOnce) {
    UseSeed(kSeedThreeFortyThree);
    Start("20");
    ASSERT_TRUE(RunUntilShown("1.1x"));
    // Called directly, because the button is hidden after the first cash-out and could not be
    // tapped again. Only the first call pays: 80 + 20 * 1.1 = 102.
    Crash::Instance->Cashout();
    Crash::Instance->Cashout();
    EXPECT_EQ(PlayerData::Money(), 102);
    ClimbToEnd(game);
    // A call after the end must not pay either.
    Crash::Instance->Cashout();
    EXPECT_EQ(PlayerData::Money(), 102);
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 2);
}

struct InstantCase {
    const char* name;
    const char* seed;
};

class CrashInstantTest : public ::testing::TestWithParam<InstantCase> {};

// Both crash points are no higher than the first step, so the frame of the tap already ends the
// game and there is no moment to cash out. Even the game with point 1 shows 1.01x.
TEST_P(CrashInstantTest, EndsAtTheFirstStepWithTheStakeLost) {
    TestGame game;
    OpenCrash(game);
    PlayerData::SetMoney(100);
    const std::string seed = GetParam().seed;
    Crash::Instance->seedText = [seed] { return seed; };
    ASSERT_TRUE(game.Type(kCrashBet, "20"));
    ASSERT_TRUE(game.Tap(kCrash + "/StartButton"));
    EXPECT_FALSE(Crash::Instance->IsRunning());
    EXPECT_FALSE(game.Shown(kCrash + "/CashoutButton"));
    EXPECT_EQ(game.Text(kMultiplier), "1.01x");
    EXPECT_EQ(game.Text(kResult), "-20 $");
    EXPECT_EQ(PlayerData::Money(), 80);
    // Two seconds later the screen is ready for the next game.
    auto* start = game.Find(kCrash + "/StartButton")->GetComponent<engine::Button>();
    // The start button stays locked while the result is on show.
    EXPECT_FALSE(start->interactable);
    game.Advance(2.05);
    EXPECT_EQ(game.Text(kMultiplier), "Tap!");
    EXPECT_TRUE(start->interactable);
}

INSTANTIATE_TEST_SUITE_P(Points, CrashInstantTest,
                         ::testing::Values(InstantCase{"HouseGame", kSeedOne},
                                           InstantCase{"OnePointZeroOne", kSeedOneOhOne}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashTest, TheResultShowsTheGamesSeedAndHashAndTheLastTenPointsStayInARow) {
    // Eleven lost stakes of 20 come to 220, more than the fixture's 100 $.
    PlayerData::SetMoney(1000);
    const std::vector<std::string> seeds = {kSeedOne, kSeedOneOhOne};
    for (int game_ = 0; game_ < 11; ++game_) {
        // Even rounds use the point 1 and odd rounds 1.01, so neighbours in the row differ and a
        // wrong order would show.
        UseSeed(seeds[static_cast<std::size_t>(game_ % 2)]);
        Start("20");
        ClimbToEnd(game);
        // Just over the two seconds for which the start button stays locked after a game.
        game.Advance(2.1);
    }
    // The eleventh game used the first seed.
    EXPECT_EQ(game.Text(kCrash + "/Seed"), std::string("Crash point 1x  \xC2\xB7  seed ") + kSeedOne);
    const std::string hash = CrashPoint::Hash(kSeedOne);
    // The 64 digits of the hash are shown as two lines of 32.
    EXPECT_EQ(game.Text(kCrash + "/Hash"), "SHA-256 " + hash.substr(0, 32) + "\n" + hash.substr(32));
    ASSERT_EQ(Crash::Instance->LastPoints().size(), 10u);
    // The first of the eleven games has dropped out. Point0 must read 1x like the eleventh game,
    // so the newest point comes first.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(game.Text(kCrash + "/Point" + std::to_string(i)), i % 2 == 0 ? "1x" : "1.01x") << i;
    EXPECT_EQ(PlayerData::Money(), 1000 - 11 * 20);
}

TEST_F(CrashTest, RefusedStakesStartNothing) {
    struct Case {
        const char* typed;
        const char* alert;
        const char* fieldAfter;
    };
    for (const Case c : {Case{"150", "Not enough money!", ""}, Case{"19.99", "Min bet is 20 $", ""},
                         Case{"NaN", "Please enter the correct amount!", "NaN"},
                         Case{"", "Please enter the correct amount!", ""}}) {
        game.Audio().ClearCalls();
        // Set directly, so the field's input filter has no say in what reaches the bet check.
        Crash::Instance->_bet->SetText(c.typed);
        ASSERT_TRUE(game.Tap(kCrash + "/StartButton"));
        EXPECT_FALSE(Crash::Instance->IsRunning()) << c.typed;
        EXPECT_EQ(game.Text(kAlertText), c.alert) << c.typed;
        EXPECT_EQ(Crash::Instance->_bet->text(), c.fieldAfter) << c.typed;
        // No row takes money, so every one of them meets the same balance of 100.
        EXPECT_EQ(PlayerData::Money(), 100) << c.typed;
        EXPECT_EQ(CountOf(Sounds(game), "money"), 0) << c.typed;
        EXPECT_TRUE(Usable(kCrash + "/StartButton"));
        EXPECT_EQ(game.Text(kMultiplier), "Tap!");
    }
}

TEST(CrashQuitTest, QuittingMidClimbBooksTheGameBeforeTheSave) {
    for (const bool cashedOut : {false, true}) {
        TestGame game;
        OpenCrash(game);
        PlayerData::SetMoney(100);
        Crash::Instance->seedText = [] { return std::string(kSeedTwentyTwo); };
        ASSERT_TRUE(game.Type(kCrashBet, "40"));
        ASSERT_TRUE(game.Tap(kCrash + "/StartButton"));
        // Far from the crash point: at the pace checked above, even 1.5x takes 11.8 seconds.
        game.Advance(5);
        if (cashedOut) {
            ASSERT_TRUE(game.Tap(kCrash + "/CashoutButton"));
        }
        // Taken before the quit; the same two values must come back from the save.
        const float money = PlayerData::Money();
        const float profit = PlayerData::Save.CasinoProfit;
        EXPECT_EQ(money, cashedOut ? 60 + Crash::Instance->_possibleCashout : 60);
        game.Quit();
        // The game has ended before the save: no climb is left to pay later.
        EXPECT_FALSE(Crash::Instance->IsRunning());
        // A quit without a cash-out books the game as lost, and one after a cash-out keeps the
        // gain already paid.
        EXPECT_EQ(game.Text(kResult), cashedOut ? NumberText::Won(profit) : "-40 $");
        game.Restart();
        EXPECT_EQ(PlayerData::Money(), money) << cashedOut;
        EXPECT_EQ(PlayerData::Save.CasinoProfit, profit) << cashedOut;
    }
}

}  // namespace

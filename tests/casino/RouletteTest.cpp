// Roulette in the booted game: the stake, the spin's motion, the payout of a win and the book of a loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "casino/CasinoTestKit.h"
#include "casino/RouletteManager.h"
#include "data/NumberText.h"
#include "engine/InputField.h"

using namespace casinokit;

namespace {

// What one bet looks like from outside: the balance while the strip moves, and the texts the label
// goes through afterwards.
struct Spun {
    float moneyDuringSpin = 0;
    std::vector<std::string> labels;  // the chosen colour's label, each change from the stop on
};

// Bets `stake` on `button` on a strip painted `strip`, spins to the stop and follows the label until
// the controls unlock and it has cleared.
Spun Bet(TestGame& game, const std::string& stake, const std::string& button, const std::string& strip) {
    // The checks in this helper are EXPECTs because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    Spun spun;
    PaintStrip(strip);
    EXPECT_TRUE(game.Type(kRouletteBet, stake));
    EXPECT_TRUE(game.Tap(kRoulette + "/" + button + "Button"));
    EXPECT_TRUE(Roulette::IsScrolling);
    // Read between the stake and the payout, so it shows the balance with only the stake taken.
    spun.moneyDuringSpin = PlayerData::Money();
    SpinToStop(game);
    const std::string label = kRoulette + "/" + button + "Stake";
    spun.labels.push_back(game.Text(label));
    // Only changes are stored, so the list does not depend on how many frames a text stays up. An
    // empty label ends the loop, and 600 frames bound it if the label never clears.
    for (int i = 0; i < 600; ++i) {
        game.Frames(1);
        if (game.Text(label) != spun.labels.back()) spun.labels.push_back(game.Text(label));
        if (game.Text(label).empty()) break;
    }
    return spun;
}

// A single locked colour makes this false, so it tells "all free" from the rest but not "all
// locked".
bool ColourButtonsUsable(TestGame& game) {
    for (const char* name : {"Black", "Red", "Green"}) {
        auto* button = game.Find(kRoulette + "/" + name + "Button")->GetComponent<engine::Button>();
        if (!button->interactable) return false;
    }
    return true;
}

class RouletteTest : public ::testing::Test {
protected:
    // Money is set once the screen is open, and the recorder is cleared last to drop the sounds of
    // the way there.
    void SetUp() override {
        OpenRoulette(game);
        PlayerData::SetMoney(100);
        game.Audio().ClearCalls();
    }
    TestGame game;
};

// Green pays fourteen times the stake: 100 - 20 = 80 during the spin, then 80 + 280 = 360. The
// profit on record is the net gain, 280 - 20 = 260.
TEST_F(RouletteTest, GreenWinOfTwentyPaysTwoHundredEightyCountingUpInStepsOfFivePointTwo) {
    const float exp = PlayerData::Exp();
    const Spun spun = Bet(game, "20", "Green", "GreenCell");
    EXPECT_EQ(spun.moneyDuringSpin, 80);
    EXPECT_EQ(PlayerData::Money(), 360);
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 260);
    const float gained = PlayerData::Exp() - exp;
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 44);
    // The experience gained must be a whole number, although it is kept as a float.
    EXPECT_EQ(gained, std::floor(gained));

    std::vector<std::string> expected = {"20 $"};
    // The label counts from the stake to the payout in 50 steps of 260 / 50 = 5.2. The first is 20
    // + 5.2 = 25.2 and the last 25.2 + 49 * 5.2 = 280. Rounding to one decimal keeps binary
    // fractions out of the texts.
    for (int k = 0; k < 50; ++k) expected.push_back(NumberText::Won(NumberText::Round(25.2 + 5.2 * k, 1)));
    expected.push_back("");
    EXPECT_EQ(spun.labels, expected);
    // Checks the expected list itself, whose last entry is the cleared label.
    EXPECT_EQ(expected[expected.size() - 2], "+280 $");

    const auto sounds = Sounds(game);
    EXPECT_EQ(CountOf(sounds, "money"), 1);
    EXPECT_EQ(CountOf(sounds, "won"), 1);
    EXPECT_GE(CountOf(sounds, "tick"), 1);
    EXPECT_TRUE(ColourButtonsUsable(game));
    // A win clears the stake, whereas a loss leaves it standing.
    EXPECT_EQ(Roulette::BetAmount, 0);
}

// A stake of 12.35 would be under the minimum of 20; 32.35 takes the same cents through the payout.
TEST_F(RouletteTest, RedWinOfThirtyTwoThirtyFivePaysSixtyFourSeventyToTheCent) {
    const Spun spun = Bet(game, "32.35", "Red", "RedCell");
    // Compared as text, so that float noise beyond the cents doesn't matter: 100 - 32.35 = 67.65,
    // and 67.65 + 64.7 = 132.35.
    EXPECT_EQ(NumberText::Format(spun.moneyDuringSpin), "67.65");
    EXPECT_EQ(NumberText::Format(PlayerData::Money()), "132.35");
    // For exact equality the expected value takes the same roundings: the stake is subtracted in
    // float, the payout added in double, and the sum narrowed to float.
    EXPECT_EQ(PlayerData::Money(), static_cast<float>(static_cast<double>(100 - 32.35f) + 64.7));
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 32.35f);
    // Keeps the index size - 2 below from running off the front of the list.
    ASSERT_GE(spun.labels.size(), 2u);
    EXPECT_EQ(spun.labels[spun.labels.size() - 2], "+64.7 $");
}

TEST_F(RouletteTest, LossOfFiftyLeavesTheBalanceFiftyLowerAndTheProfitAlone) {
    const float exp = PlayerData::Exp();
    // Black on a strip that is red all over cannot win.
    const Spun spun = Bet(game, "50", "Black", "RedCell");
    EXPECT_EQ(PlayerData::Money(), 50);
    EXPECT_EQ(PlayerData::Save.CasinoProfit, 0);
    EXPECT_EQ(PlayerData::Exp(), exp);
    EXPECT_EQ(spun.labels, (std::vector<std::string>{"-50 $", ""}));
    EXPECT_EQ(Roulette::BetAmount, 50);  // left as it was after a loss
    const auto sounds = Sounds(game);
    EXPECT_EQ(CountOf(sounds, "lost"), 1);
    EXPECT_EQ(CountOf(sounds, "won"), 0);
    EXPECT_TRUE(ColourButtonsUsable(game));
}

TEST_F(RouletteTest, LostLabelHoldsForOneAndAHalfSecondsWithTheControlsLocked) {
    PaintStrip("GreenCell");
    ASSERT_TRUE(game.Type(kRouletteBet, "50"));
    ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
    SpinToStop(game);
    EXPECT_EQ(game.Text(kRoulette + "/RedStake"), "-50 $");
    // The colour is read while the loss is still shown, before the label clears.
    EXPECT_EQ(game.Find(kRoulette + "/RedStake")->GetComponent<engine::Label>()->color,
              RouletteManager::Instance->lossColor);
    EXPECT_FALSE(ColourButtonsUsable(game));
    // The two waits bracket the hold: after 1.4 seconds the text must still be there, after 1.6 it
    // must be gone.
    game.Advance(1.4);
    EXPECT_EQ(game.Text(kRoulette + "/RedStake"), "-50 $");
    game.Advance(0.2);
    EXPECT_EQ(game.Text(kRoulette + "/RedStake"), "");
    EXPECT_TRUE(ColourButtonsUsable(game));
}

// The field empties at every bet; the button beside it brings back the stake of the last one, in both games.
TEST(CasinoLastStake, OneTapRefillsTheFieldAfterASpinAndAfterACrashGame) {
    for (const bool roulette : {true, false}) {
        // Names the game in failure messages, since both passes run the same lines.
        SCOPED_TRACE(roulette ? "roulette" : "crash");
        TestGame game;
        PlayerData::SetMoney(500);
        const std::string screen = roulette ? kRoulette : kCrash;
        const std::string field = roulette ? kRouletteBet : kCrashBet;
        if (roulette)
            OpenRoulette(game);
        else
            OpenCrash(game);
        ASSERT_TRUE(game.Type(field, "32.5"));
        ASSERT_TRUE(game.Tap(screen + (roulette ? "/RedButton" : "/StartButton")));
        auto* input = game.Find(field)->GetComponent<engine::InputField>();
        EXPECT_EQ(input->text(), "");
        // The spin alone takes 5.7 seconds and the label needs time after it; the crash game gets
        // a full minute.
        game.Advance(roulette ? 9 : 60);
        ASSERT_TRUE(game.Tap(screen + "/StakeRow/LastStakeButton"));
        EXPECT_EQ(input->text(), "32.5");
    }
}

struct RefusedCase {
    const char* name;
    const char* typed;
    const char* alert;
    const char* fieldAfter;
};

class RouletteRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// The tap itself succeeds, because the button is usable; it is the bet check that must turn the
// stake down and leave everything as it was.
TEST_P(RouletteRefusedTest, PlaysNoMoneySoundAndStartsNoSpin) {
    const RefusedCase& row = GetParam();
    TestGame game;
    OpenRoulette(game);
    PlayerData::SetMoney(100);
    game.Audio().ClearCalls();
    // Set directly: the field's own filter would not let a player type every one of these.
    Roulette::Instance->_bet->SetText(row.typed);
    ASSERT_TRUE(game.Tap(kRoulette + "/GreenButton"));
    EXPECT_FALSE(Roulette::IsScrolling);
    EXPECT_FALSE(Roulette::IsFailed);
    EXPECT_EQ(game.Text(kAlertText), row.alert);
    EXPECT_EQ(Roulette::Instance->_bet->text(), row.fieldAfter);
    EXPECT_EQ(PlayerData::Money(), 100);
    EXPECT_EQ(CountOf(Sounds(game), "money"), 0);
    EXPECT_TRUE(ColourButtonsUsable(game));
    EXPECT_EQ(game.Text(kRoulette + "/GreenStake"), "");
    // Longer than a whole spin of 5.7 seconds, so a bet taken by mistake would have been settled
    // by now and show in the balance.
    game.Advance(6);
    EXPECT_EQ(PlayerData::Money(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Stakes, RouletteRefusedTest,
    ::testing::Values(RefusedCase{"AboveTheBalance", "150", "Not enough money!", ""},
                      RefusedCase{"BelowTheMinimum", "10", "Min bet is 20 $", ""},
                      RefusedCase{"Empty", "", "Please enter the correct amount!", ""},
                      RefusedCase{"Letters", "abc", "Please enter the correct amount!", "abc"},
                      RefusedCase{"NaN", "NaN", "Please enter the correct amount!", "NaN"},
                      RefusedCase{"Infinity", "Infinity", "Please enter the correct amount!", "Infinity"},
                      RefusedCase{"BeyondTheFloatRange", "1e999", "Please enter the correct amount!",
                                  "1e999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RouletteTest, AStakeTypedWithThreeDecimalsIsTidiedBeforeTheBetTakesIt) {
    PaintStrip("RedCell");
    engine::InputField* field = Roulette::Instance->_bet;
    // Typing into the focused field without ending the edit leaves the raw text 30.129 there until
    // the tap.
    game.Engine().Input().SetFocus(field);
    field->Type("30.129");
    // No Enter: the tap on the colour ends the edit first.
    ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
    ASSERT_TRUE(Roulette::IsScrolling);
    // 30.129 is rounded to 30.13 first. The balance drops to 69.87, and the double payout of 60.26
    // brings it to 130.13.
    EXPECT_EQ(Roulette::BetAmount, 30.13f);
    EXPECT_EQ(NumberText::Format(PlayerData::Money()), "69.87");
    SpinToStop(game);
    EXPECT_EQ(NumberText::Format(PlayerData::Money()), "130.13");
}

TEST_F(RouletteTest, ASpinLastsThreeHundredFortyTwoFramesAtSixtyFramesPerSecond) {
    PaintStrip("RedCell");
    ASSERT_TRUE(game.Type(kRouletteBet, "20"));
    ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
    // The tap's frame ran the first step.
    EXPECT_EQ(SpinToStop(game) + 1, 342);
    // The spin's interpolation must have come to its very end, not merely close to it.
    EXPECT_EQ(Roulette::Instance->LerpParam(), 1);
}

TEST_F(RouletteTest, SegmentsWrapByExactlyThreeWidthsAndKeepTheirSpacing) {
    const auto positions = [] {
        std::array<float, 3> x{};
        for (std::size_t i = 0; i < 3; ++i)
            x[i] = Roulette::Instance->_rouletteChildren[i]->LocalPosition().x;
        return x;
    };
    int wraps = 0;
    for (int spin = 0; spin < 3; ++spin) {
        PaintStrip("RedCell");
        ASSERT_TRUE(game.Type(kRouletteBet, "20"));
        // Taken before the tap, so the first comparison covers the step that runs in the tap's own
        // frame.
        std::array<float, 3> before = positions();
        ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
        while (Roulette::IsScrolling) {
            const std::array<float, 3> after = positions();
            // The segments not wrapping this frame show the frame's move.
            float move = -1;
            // The strip moves left, so x falls for a segment that stays in line, and a larger x
            // means it has wrapped.
            for (std::size_t i = 0; i < 3; ++i)
                if (after[i] <= before[i]) move = before[i] - after[i];
            // Fails if all three wrapped in one frame, as then no segment is left to measure the
            // move by.
            ASSERT_GE(move, 0);
            for (std::size_t i = 0; i < 3; ++i) {
                if (after[i] > before[i]) {
                    ++wraps;
                    // Without the wrap the segment would stand at before - move, so the distance
                    // from there is the jump alone.
                    EXPECT_NEAR(after[i] - (before[i] - move), Roulette::WRAP, 0.01);
                    // It wrapped exactly when it had travelled its threshold.
                    EXPECT_GE(Roulette::Instance->StartPositions()[i].x - (before[i] - move),
                              static_cast<float>(Roulette::DISTANCE * (static_cast<int>(i) + 1)) - 0.01f);
                } else {
                    EXPECT_NEAR(before[i] - after[i], move, 0.01);
                }
            }
            // A wrap changes which segment is leftmost, so the gaps are measured in order of
            // position, not of index.
            std::array<float, 3> sorted = after;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_NEAR(sorted[1] - sorted[0], Roulette::DISTANCE, 0.05);
            EXPECT_NEAR(sorted[2] - sorted[1], Roulette::DISTANCE, 0.05);
            before = after;
            game.Frames(1);
        }
        // Gives the win time to be paid and the buttons time to unlock before the next bet.
        game.Advance(3);
    }
    // Makes sure the wrapping branch above was really exercised.
    EXPECT_GE(wraps, 3);
}

TEST_F(RouletteTest, TwoSpinsOfOneVisitShareTheSpeedAndTheSecondStartsWhereTheFirstStopped) {
    const int speed = Roulette::Instance->StartSpeed();
    EXPECT_GE(speed, Roulette::MIN_SPEED);
    EXPECT_LE(speed, Roulette::MAX_SPEED);
    Bet(game, "20", "Red", "RedCell");
    const engine::Vec2 stopped = Roulette::Instance->_rouletteChildren[0]->LocalPosition();
    ASSERT_TRUE(game.Type(kRouletteBet, "20"));
    ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
    // The speed belongs to the visit: a second bet must not draw a new one.
    EXPECT_EQ(Roulette::Instance->StartSpeed(), speed);
    // The first step moves at full throttle from where the last spin left the strip (or one wrap on).
    float x = Roulette::Instance->_rouletteChildren[0]->LocalPosition().x;
    // If the segment wrapped in this first step, the wrap is taken off again so that only the move
    // remains.
    if (x > stopped.x) x -= Roulette::WRAP;
    EXPECT_FLOAT_EQ(x, stopped.x - static_cast<float>(speed));
}

TEST_F(RouletteTest, EachVisitDrawsASpeedFromFiftyToNinetyNine) {
    std::vector<int> speeds;
    for (int i = 0; i < 40; ++i) {
        // Stands in for a new visit, as the speed is drawn here and not at each spin.
        Roulette::Instance->InitGame();
        speeds.push_back(Roulette::Instance->StartSpeed());
    }
    EXPECT_EQ(*std::min_element(speeds.begin(), speeds.end()) >= 50, true);
    EXPECT_EQ(*std::max_element(speeds.begin(), speeds.end()) <= 99, true);
    // At least one of the forty draws must differ from the first, which rules out a constant
    // speed.
    EXPECT_GT(std::count_if(speeds.begin(), speeds.end(), [&](int s) { return s != speeds[0]; }), 0);
}

TEST_F(RouletteTest, MarkerTakesTheColourUnderIt) {
    Bet(game, "20", "Green", "GreenCell");
    EXPECT_EQ(Roulette::Instance->_checkerImage->color, Roulette::Instance->greenTint);
    // The bet stays on green while the strip is black, so the marker must follow the cell and not
    // the chosen button.
    Bet(game, "20", "Green", "BlackCell");
    EXPECT_EQ(Roulette::Instance->_checkerImage->color, Roulette::Instance->blackTint);
}

TEST_F(RouletteTest, UnpaintedStripStopsOnTheColourUnderTheMarker) {
    ASSERT_TRUE(game.Type(kRouletteBet, "20"));
    ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
    SpinToStop(game);
    // Looks down from the marker for the cell beneath it. The strip keeps its own colours here, so
    // the expected result is read from where it stopped.
    const std::string under = engine::Physics2D::RaycastDown(Roulette::Instance->_checker).tag;
    ASSERT_FALSE(under.empty());
    // With the stake gone 80 remains, and red adds 2 * 20 = 40.
    EXPECT_EQ(PlayerData::Money(), under == "RedCell" ? 120 : 80);
}

TEST(RouletteQuitTest, QuittingMidSpinBooksTheSpinBeforeTheSave) {
    // Both games of a pass get the same seed, so the full spin can serve as the measure for the
    // interrupted one.
    TestGame::Options seeded;
    seeded.seed = 5;
    for (const char* strip : {"RedCell", "BlackCell"}) {
        // The whole spin, for the result a quit must keep.
        float money = 0, profit = 0;
        {
            // The inner scope ends the first game before the second boots, since both work on the
            // same static state.
            TestGame game(seeded);
            OpenRoulette(game);
            PlayerData::SetMoney(100);
            Bet(game, "20", "Red", strip);
            money = PlayerData::Money();
            profit = PlayerData::Save.CasinoProfit;
        }
        TestGame game(seeded);
        OpenRoulette(game);
        PlayerData::SetMoney(100);
        PaintStrip(strip);
        ASSERT_TRUE(game.Type(kRouletteBet, "20"));
        ASSERT_TRUE(game.Tap(kRoulette + "/RedButton"));
        // Two of the spin's 5.7 seconds, so the quit falls in mid-motion.
        game.Advance(2);
        ASSERT_TRUE(Roulette::IsScrolling);
        game.Restart();
        // Red must come back as 120 with a profit of 20 and black as 80 with none, just as if the
        // spin had been watched to its end.
        EXPECT_EQ(PlayerData::Money(), money) << strip;
        EXPECT_EQ(PlayerData::Save.CasinoProfit, profit) << strip;
    }
}

}  // namespace

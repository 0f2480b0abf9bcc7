// Case battles against computer players: the builder, the money, who takes the drops, what counts as
// the player's openings, the odds of every draw, the seed, and a quit at any moment of a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "ads/AdManager.h"
#include "cases/BattleDraw.h"
#include "cases/CaseBattle.h"
#include "cases/CaseTestKit.h"
#include "cases/DropList.h"
#include "cases/DropOdds.h"
#include "cases/StripReel.h"
#include "data/NumberText.h"
#include "engine/Random.h"
#include "stats/Statistics.h"

using namespace casekit;

namespace {

// Plays whole case battles through the builder and the battle panel, and checks money, inventory,
// openings and statistics at each stage. Begin draws all drops and settles the winner at once; the
// reels then only show what is already fixed, so the tests can read Drops and Won before anything
// has moved. FindOutcomes uses this to find a seed the player wins and one the player loses, and
// other tests replay those seeds in new games. Winner and draw odds are also tested directly on
// BattleDraw. Seat 0 is the player throughout.
const std::string kBuilder = kHome + "/Content/BattleBuilder";
const std::string kBattle = "Game/Overlay/BattlePanel";
const std::string kDropList = "Game/Overlay/DropListWindow";

// Sets up a battle of these cases and opponents in the builder.
void Build(const std::vector<std::string>& cases, int opponents) {
    // Needs a running TestGame, since it works on the singleton. Old rounds are removed from the
    // front until none is left, so the battle holds just the given cases. AddRound silently
    // refuses free cases and a sixth round, so such a list would give a shorter battle.
    CaseBattle& battle = *CaseBattle::Instance;
    while (!battle.Rounds().empty()) battle.RemoveRound(0);
    for (const auto& name : cases) battle.AddRound(FindCase(name));
    battle.SetOpponents(opponents);
}

// Frames until the battle's result shows (at most 60 s).
void RunUntilDecided(TestGame& game) {
    // Measured in the engine's time, not the computer's, so the limit does not depend on how fast
    // the test runs. The limit turns a battle that never ends into a failure instead of a hang.
    const double start = game.Engine().Time();
    while (CaseBattle::Instance->Running() && game.Engine().Time() - start < 60) game.Frames(1);
    // A fatal check in a helper leaves only the helper; the calling test carries on with its next
    // line.
    ASSERT_FALSE(CaseBattle::Instance->Running());
}

// A case named twice is paid twice, so two Chroma rounds cost double. The sum is a float, which is
// why most balances below are compared with a small tolerance.
float PriceOf(const std::vector<std::string>& cases) {
    float sum = 0;
    for (const auto& name : cases) sum += FindCase(name)->CasePrice;
    return sum;
}

TEST(CaseBattleTest, TheBuilderTakesOneToFivePaidRoundsAndOneToThreeOpponents) {
    TestGame game;
    game.Tap(kTabs + "/BattlesTab");
    ASSERT_TRUE(game.Shown(kBuilder));
    EXPECT_FALSE(game.Shown(kList));
    CaseBattle& battle = *CaseBattle::Instance;
    // With no round chosen there is nothing to start, so the button is disabled.
    EXPECT_FALSE(battle.startButton->interactable);
    // The picker lists the paid cases only; a tap adds its case as a round.
    engine::GameObject* picker = game.Find(kBuilder + "/Picker/Content");
    ASSERT_NE(picker, nullptr);
    int paid = 0;
    // The comparison adds 1 for a paid case and 0 for a free one. The picker must have just that
    // many children.
    for (Case* listed : CasesPanel::ListedCases()) paid += listed->CasePrice > 0;
    EXPECT_EQ(picker->ChildCount(), paid);
    game.Tap(kBuilder + "/Picker/Content/Pick0");
    ASSERT_EQ(battle.Rounds().size(), 1u);
    EXPECT_EQ(game.Text(kBuilder + "/Round0/Name"), battle.Rounds()[0]->CaseName);
    // One round is there already, so the first four of these six calls bring it to the limit of
    // five and the last two are ignored.
    for (int i = 0; i < 6; ++i) battle.AddRound(FindCase("Chroma"));
    EXPECT_EQ(battle.Rounds().size(), 5u);
    // Tapping a round removes it and the later ones move up. The round added through the picker
    // goes, so the four that remain are all Chroma.
    game.Tap(kBuilder + "/Round0");
    EXPECT_EQ(battle.Rounds().size(), 4u);
    EXPECT_EQ(battle.Rounds()[0]->CaseName, "Chroma");
    Case* free = nullptr;
    for (Case* listed : CasesPanel::ListedCases())
        if (listed->CasePrice <= 0) free = listed;
    // A free case must be refused even when it is added directly and not through the picker, so
    // the count stays at four.
    battle.AddRound(free);
    EXPECT_EQ(battle.Rounds().size(), 4u);

    game.Tap(kBuilder + "/Opponents3");
    EXPECT_EQ(battle.OpponentCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(game.Shown(kBuilder + "/Opponent" + std::to_string(i)));
    // Going from three opponents back to one must also hide the seats that are no longer used.
    game.Tap(kBuilder + "/Opponents1");
    EXPECT_TRUE(game.Shown(kBuilder + "/Opponent0"));
    EXPECT_FALSE(game.Shown(kBuilder + "/Opponent1"));
    // The total is four times the case's price however many opponents there are: the player pays
    // only for their own openings.
    EXPECT_EQ(game.Text(kBuilder + "/Price"),
              "Total " + NumberText::Format(4 * FindCase("Chroma")->CasePrice) + " $");
}

TEST(CaseBattleTest, AShortBalanceStartsNothing) {
    TestGame game;
    game.Tap(kTabs + "/BattlesTab");
    Build({"Chroma", "Chroma"}, 2);
    // One cent less than the two cases cost, the closest a balance can come without being enough.
    PlayerData::SetMoney(PriceOf({"Chroma", "Chroma"}) - 0.01f);
    // The money was set directly and not through play, so the builder is refreshed by hand before
    // the colour of its price is checked.
    CaseBattle::Instance->RefreshBuilder();
    EXPECT_EQ(CaseBattle::Instance->priceLabel->color, CaseBattle::Instance->_priceShortColor);
    const float money = PlayerData::Money();
    game.Tap(kBuilder + "/StartButton");
    EXPECT_FALSE(game.Shown(kBattle));
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(PlayerData::Save.TotalOpened, 0);
    EXPECT_EQ(game.Text(kAlertText), "Not enough money!");
}

// The seed means something only when found is true; 0 is just the starting value.
struct Outcome {
    std::uint64_t seed = 0;
    bool found = false;
};

// The first seeds of a two-round battle against three players that the player wins, and that it loses.
std::pair<Outcome, Outcome> FindOutcomes(const std::vector<std::string>& cases) {
    Outcome won, lost;
    // Tries seeds 1 to 39 and stops as soon as there is one of each kind. When one kind is missing
    // its found stays false, so callers check both before they use the seeds.
    for (std::uint64_t seed = 1; seed < 40 && !(won.found && lost.found); ++seed) {
        TestGame::Options options;
        options.seed = seed;
        TestGame game(options);
        PlayerData::SetMoney(100);
        Build(cases, 3);
        // The result is known as soon as Begin returns, so no frame has to run. Callers replay the
        // seed with the same balance, cases and opponents; an extra random draw before Begin would
        // give them another battle.
        CaseBattle::Instance->Begin();
        Outcome& slot = CaseBattle::Instance->Won() ? won : lost;
        if (!slot.found) slot = {seed, true};
    }
    return {won, lost};
}

// A won battle brings every drop of every seat and a lost one none; the player pays the cases once,
// and only the player's own openings count as openings.
TEST(CaseBattleTest, AWonBattleBringsEveryDropAndALostOneNone) {
    const std::vector<std::string> cases = {"Chroma", "Prisma"};
    const auto [won, lost] = FindOutcomes(cases);
    ASSERT_TRUE(won.found && lost.found);
    for (const Outcome& outcome : {won, lost}) {
        TestGame::Options options;
        options.seed = outcome.seed;
        TestGame game(options);
        LoadInterstitial(game);
        PlayerData::SetMoney(100);
        game.Tap(kTabs + "/BattlesTab");
        Build(cases, 3);
        // A copy, so it keeps the figures from before the battle. `after` below is a reference and
        // follows the live record, which is why it can still be used once the battle is decided.
        const StatsRecord before = Statistics::Instance->Record();
        game.Tap(kBuilder + "/StartButton");
        ASSERT_TRUE(game.Shown(kBattle));
        const float price = PriceOf(cases);
        EXPECT_NEAR(PlayerData::Money(), 100 - price, 1e-3);
        // Two rounds with four seats make eight drops, but only the player's two count as
        // openings.
        EXPECT_EQ(PlayerData::Save.TotalOpened, 2);

        CaseBattle& battle = *CaseBattle::Instance;
        const auto& drops = battle.Drops();
        ASSERT_EQ(drops.size(), 2u);
        std::set<std::string> mine;
        for (const auto& round : drops) {
            ASSERT_EQ(round.size(), 4u);
            // Index 0 of a round is the player's own drop. A set is used because the same skin may
            // fall in both rounds, and the collection is turned into a set as well, so order does
            // not matter.
            mine.insert(round[0]->Id);
        }
        const auto& collected = PlayerData::Save.CollectorWeapons;
        EXPECT_EQ(std::set<std::string>(collected.begin(), collected.end()), mine);
        const StatsRecord& after = Statistics::Instance->Record();
        EXPECT_EQ(after.openingsByCase.at("Chroma"), 1);
        EXPECT_EQ(after.openingsByCase.at("Prisma"), 1);
        EXPECT_NEAR(after.flows[static_cast<int>(StatSource::Battles)].lost, price, 1e-3);
        // The price is booked once, under battles. Had it been booked under cases too, the
        // statistics would show the money spent twice.
        EXPECT_NEAR(after.flows[static_cast<int>(StatSource::CaseSales)].lost,
                    before.flows[static_cast<int>(StatSource::CaseSales)].lost, 1e-9);
        std::int64_t dropped = 0;
        for (auto count : after.dropsByRarity) dropped += count;
        // Again two and not eight: the opponents' drops stay out of the player's rarity figures.
        EXPECT_EQ(dropped, 2);

        // The totals run up round by round and the highest one takes the battle; the player's two
        // openings count for the advert break, the opponents' not.
        const float actions = AdManager::Instance->TotalActionsValue();
        RunUntilDecided(game);
        EXPECT_FLOAT_EQ(AdManager::Instance->TotalActionsValue(), actions + 2);
        const auto& totals = battle.Totals();
        // max_element returns the first of equal values, so this comparison presumes a battle
        // without a tie; ties have their own tests below.
        EXPECT_EQ(battle.Winner(), std::max_element(totals.begin(), totals.end()) - totals.begin());
        ASSERT_EQ(after.battles.size(), 1u);
        EXPECT_EQ(after.battles[0].won, outcome.seed == won.seed);
        EXPECT_EQ(after.battles[0].totals, totals);
        // The names are listed in seat order, starting with the seat after the player's.
        EXPECT_EQ(after.battles[0].opponents, (std::vector<std::string>{"Marlow", "Quill", "Juniper"}));
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(
                game.Text(kBattle + "/Seat" + std::to_string(seat) + "/Total"),
                NumberText::Format(NumberText::Round(totals[static_cast<std::size_t>(seat)], 2)) + " $");

        if (outcome.seed == won.seed) {
            // Compares the pointers in order, so the inventory must hold the very instances that
            // were drawn, not equal copies. Two rounds of four seats make the eight. They are
            // owned before the take button is tapped.
            EXPECT_EQ(PlayerData::WeaponsList, battle.AllDrops());
            EXPECT_EQ(PlayerData::WeaponsList.size(), 8u);
            ASSERT_TRUE(game.Shown(kBattle + "/TakeButton"));
            game.Tap(kBattle + "/TakeButton");
            ASSERT_TRUE(game.Shown(kDropList));
            EXPECT_EQ(DropList::Instance->Drops(), battle.AllDrops());
            const float money = PlayerData::Money();
            game.Tap(kDropList + "/SellAllButton");
            EXPECT_TRUE(PlayerData::WeaponsList.empty());
            double worth = 0;
            for (const auto& drop : battle.AllDrops()) worth += drop->Price;
            // The tolerance is wider here because eight prices are added to a float balance one
            // after another.
            EXPECT_NEAR(PlayerData::Money(), money + worth, 1e-2);
            // Selling from the drop list is booked as winnings of battles, the counterpart of the
            // price booked as lost at the start.
            EXPECT_NEAR(Statistics::Instance->Record().flows[static_cast<int>(StatSource::Battles)].won,
                        worth, 1e-2);
        } else {
            EXPECT_TRUE(PlayerData::WeaponsList.empty());
            EXPECT_FALSE(game.Shown(kBattle + "/TakeButton"));
            game.Tap(kBattle + "/BackButton");
            EXPECT_NEAR(PlayerData::Money(), 100 - price, 1e-3);
        }
        // Gives the closing panel time to go. Both branches, the sale and the back button, have to
        // end on the home window.
        game.Advance(0.5);
        EXPECT_FALSE(game.Shown(kBattle));
        EXPECT_TRUE(game.Shown(kHome));
    }
}

// The same seed fights the same battle, hurried or not.
TEST(CaseBattleTest, TheSeedFixesABattle) {
    std::vector<std::vector<std::string>> runs;
    for (bool hurry : {false, true}) {
        TestGame game;
        PlayerData::SetMoney(100);
        Build({"Chroma", "Chroma", "Prisma"}, 2);
        CaseBattle::Instance->Begin();
        while (CaseBattle::Instance->Running()) {
            // Asks for haste on each frame, the strongest case: if hurrying used up a random
            // number, the two runs would drift apart.
            if (hurry) CaseBattle::Instance->Hurry();
            game.Frames(1);
        }
        std::vector<std::string> seen;
        for (const auto& drop : CaseBattle::Instance->AllDrops())
            seen.push_back(drop->Id + "@" + std::to_string(drop->Price));
        seen.push_back(std::to_string(CaseBattle::Instance->Winner()));
        // What the player sees is recorded too: the skin each reel stops on must not change with
        // the pace. Seats not in use are inactive and are skipped.
        for (const auto& seat : CaseBattle::Instance->seats)
            if (seat.reel->gameObject()->ActiveInHierarchy())
                seen.push_back(seat.reel->UnderMarker() ? seat.reel->UnderMarker()->Id : "none");
        runs.push_back(seen);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The totals are in seat order, and tied lists the seats that share the highest one. Without a tie
// it still holds one seat, the winner.
struct TieCase {
    const char* name;
    std::vector<double> totals;
    std::vector<int> tied;
};

class BattleWinnerTest : public ::testing::TestWithParam<TieCase> {};

// The highest total wins; equal highest totals go to a fresh draw among them, which picks each of them.
TEST_P(BattleWinnerTest, TheHighestTotalWinsAndATieIsDrawn) {
    const TieCase& c = GetParam();
    engine::Random::Shared().Seed(7);
    std::set<int> winners;
    for (int i = 0; i < 200; ++i) {
        // Winner fills this list besides returning the seat, so it starts empty for each draw.
        std::vector<int> tied;
        winners.insert(BattleDraw::Winner(c.totals, tied));
        EXPECT_EQ(tied, c.tied);
    }
    // Equal sets mean two things: each tied seat won at least once in the 200 draws, and no other
    // seat ever did. For totals 5, 5, 3 the winners must be just 0 and 1.
    EXPECT_EQ(winners, std::set<int>(c.tied.begin(), c.tied.end()));
}

// TiedBehindTheLeader guards against taking any equal pair for a tie: with 2, 2, 7 the two low
// seats are equal, yet seat 2 wins alone.
INSTANTIATE_TEST_SUITE_P(Totals, BattleWinnerTest,
                         ::testing::Values(TieCase{"PlayerAhead", {9.5, 2, 3}, {0}},
                                           TieCase{"LastAhead", {1, 2, 3, 4}, {3}},
                                           TieCase{"TwoTied", {5, 5, 3}, {0, 1}},
                                           TieCase{"TiedBehindTheLeader", {2, 2, 7}, {2}},
                                           TieCase{"AllTied", {4, 4, 4, 4}, {0, 1, 2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A case whose one skin always has the same price (but for StatTrak): most battles of it are ties, and
// the result names who tied and whom the fresh draw chose.
TEST(CaseBattleTest, ATieGoesToAFreshDrawThatIsShown) {
    TestGame game;
    // A copy of the catalogue's skin, so narrowing its price range does not change the skin the
    // rest of the game uses.
    auto skin = std::make_shared<Weapon>(*SkinOfRarity(WeaponRarity::Rare));
    skin->PriceInterval = {1, 1};
    const auto even = MakeCase("Even", 1, {skin});
    PlayerData::SetMoney(100);
    int ties = 0;
    // Stops after two ties, or after ten battles if they do not come; the check at the end then
    // fails.
    for (int battle = 0; battle < 10 && ties < 2; ++battle) {
        CaseBattle& fight = *CaseBattle::Instance;
        while (!fight.Rounds().empty()) fight.RemoveRound(0);
        fight.AddRound(even.get());
        fight.SetOpponents(2);
        ASSERT_TRUE(fight.Begin());
        RunUntilDecided(game);
        const auto& tied = fight.Tied();
        if (tied.size() < 2) {
            EXPECT_FALSE(game.Shown(kBattle + "/Tie"));
        } else {
            ++ties;
            EXPECT_NE(std::find(tied.begin(), tied.end(), fight.Winner()), tied.end());
            ASSERT_TRUE(game.Shown(kBattle + "/Tie"));
            const std::string text = game.Text(kBattle + "/Tie");
            for (int seat : tied) EXPECT_NE(text.find(fight.SeatName(seat)), std::string::npos) << text;
            EXPECT_NE(text.find("chose " + fight.SeatName(fight.Winner())), std::string::npos) << text;
            EXPECT_EQ(PlayerData::WeaponsList.empty(), !fight.Won());
        }
        // Emptied by hand, because the next round checks whether the inventory is empty to tell a
        // win from a loss, and skins left from this battle would spoil that.
        PlayerData::WeaponsList.clear();
        // The button depends on the result: a win offers the drops to take and leads to the drop
        // list, a loss only the way back.
        game.Tap(kBattle + (fight.Won() ? "/TakeButton" : "/BackButton"));
        if (game.Shown(kDropList)) game.Tap(kDropList + "/KeepAllButton");
        game.Advance(0.5);
    }
    EXPECT_GE(ties, 2);
}

// Every draw of a battle, the player's and the opponents', has exactly the case's odds: over 100 000
// seeded rounds each rarity comes up as often as its share of the 1000 rolls, within five deviations.
TEST(CaseBattleOddsTest, BattleDrawsUseTheCasesOdds) {
    TestGame game;
    constexpr int kRounds = 100000, kSeats = 2;
    for (const char* name : {"Chroma", "Broken Fang"}) {
        Case* shown = FindCase(name);
        ASSERT_NE(shown, nullptr);
        std::map<WeaponRarity, double> expected;
        // The expected shares are counted, not typed in: each possible roll is asked for its
        // rarity and adds 1/ROLLS to it, so 200 of 1000 rolls give a share of 0.2.
        for (int roll = 0; roll < DropOdds::ROLLS; ++roll)
            expected[DropOdds::GetRarity(*shown, false, roll)] += 1.0 / DropOdds::ROLLS;
        engine::Random::Shared().Seed(20261225);
        // Counted for each seat apart, because a seat with better odds would be hidden in a common
        // total.
        std::vector<std::map<WeaponRarity, int>> counts(kSeats);
        const std::vector<Case*> rounds(1, shown);
        for (int i = 0; i < kRounds; ++i) {
            const auto skins = BattleDraw::Skins(rounds, kSeats);
            for (int seat = 0; seat < kSeats; ++seat)
                ++counts[seat][skins[0][static_cast<std::size_t>(seat)]->Rarity];
        }
        for (int seat = 0; seat < kSeats; ++seat) {
            for (const auto& [rarity, share] : expected) {
                // The standard deviation of a share over n draws is sqrt(p(1-p)/n). For a share of
                // 0.2 and 100000 rounds it is about 0.00126, so the seen share may be off by about
                // 0.0063. A share of 1 has no deviation at all, and the 1e-9 leaves room for
                // rounding.
                const double sigma = std::sqrt(share * (1 - share) / kRounds);
                const double seen = static_cast<double>(counts[seat][rarity]) / kRounds;
                EXPECT_NEAR(seen, share, 5 * sigma + 1e-9)
                    << name << " seat " << seat << " rarity " << static_cast<int>(rarity);
            }
            // The loop above looks only at expected rarities, so this one catches a rarity the
            // case should not give at all.
            for (const auto& [rarity, count] : counts[seat])
                EXPECT_TRUE(expected.count(rarity)) << name << " drew a rarity outside its odds";
        }
    }
}

// The point at which the game is ended. OnDropListOneSold needs a won battle, so the test skips it
// for the lost seed.
enum class Moment { FirstRound, BetweenRounds, LastRound, OnResult, OnDropListOneSold };

struct QuitCase {
    const char* name;
    Moment moment;
    bool kill;  // paused, then killed, instead of quit
};

class CaseBattleQuitTest : public ::testing::TestWithParam<QuitCase> {};

// Whenever the game ends, the battle is paid once and settles as played: a win keeps every drop not
// sold, a loss keeps none, and the history holds the battle.
TEST_P(CaseBattleQuitTest, AQuitMidBattleLosesNothingPaidFor) {
    const QuitCase& c = GetParam();
    const std::vector<std::string> cases = {"Chroma", "Prisma", "Chroma"};
    const auto [won, lost] = FindOutcomes(cases);
    ASSERT_TRUE(won.found && lost.found);
    for (const Outcome& outcome : {won, lost}) {
        if (c.moment == Moment::OnDropListOneSold && outcome.seed == lost.seed) continue;
        TestGame::Options options;
        options.seed = outcome.seed;
        TestGame game(options);
        PlayerData::SetMoney(100);
        Build(cases, 3);
        ASSERT_TRUE(CaseBattle::Instance->Begin());
        // Copied right after Begin, when all twelve drops of three rounds and four seats are
        // already drawn. The copy is what the reloaded inventory is compared with after the quit.
        const std::vector<WeaponSavePtr> all = CaseBattle::Instance->AllDrops();
        float sold = 0;
        switch (c.moment) {
            case Moment::FirstRound:
                game.Advance(1.0);
                break;
            case Moment::BetweenRounds:
                // Just past the end of the first round and into the pause before the second, which
                // must last longer than 0.2 s for this to hold.
                game.Advance(CaseBattle::ROUND_TIME + 0.2);
                break;
            case Moment::LastRound:
                // Two full rounds with the pauses after them, then one second into the third. The
                // check below makes sure the battle has not ended by then.
                game.Advance(2 * (CaseBattle::ROUND_TIME + CaseBattle::ROUND_PAUSE) + 1.0);
                ASSERT_TRUE(CaseBattle::Instance->Running());
                break;
            case Moment::OnResult:
                RunUntilDecided(game);
                break;
            case Moment::OnDropListOneSold:
                RunUntilDecided(game);
                game.Tap(kBattle + "/TakeButton");
                sold = all[5]->Price;
                // Far down the list: sold as its button would.
                DropList::Instance->Sell(5);
                break;
        }
        if (c.kill) {
            game.Pause();
            game.Kill();
        } else {
            game.Restart();
        }
        // The price is taken once, whatever the moment of the quit, and the money for the one sold
        // skin comes on top.
        EXPECT_NEAR(PlayerData::Money(), 100 - PriceOf(cases) + sold, 1e-3);
        EXPECT_EQ(PlayerData::Save.TotalOpened, 3);
        std::vector<std::string> expected;
        if (outcome.seed == won.seed)
            for (std::size_t i = 0; i < all.size(); ++i)
                if (!(sold > 0 && i == 5)) expected.push_back(all[i]->Id);
        std::vector<std::string> owned;
        for (const auto& skin : PlayerData::WeaponsList) owned.push_back(skin->Id);
        EXPECT_EQ(owned, expected) << (outcome.seed == won.seed ? "won" : "lost");
        // One entry, not two: a battle settled by the quit must not be entered again by the next
        // start.
        ASSERT_EQ(Statistics::Instance->Record().battles.size(), 1u);
        EXPECT_EQ(Statistics::Instance->Record().battles[0].won, outcome.seed == won.seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, CaseBattleQuitTest,
                         ::testing::Values(QuitCase{"FirstRound", Moment::FirstRound, false},
                                           QuitCase{"BetweenRounds", Moment::BetweenRounds, false},
                                           QuitCase{"LastRound", Moment::LastRound, false},
                                           QuitCase{"OnResult", Moment::OnResult, false},
                                           QuitCase{"OnDropListOneSold", Moment::OnDropListOneSold, false},
                                           QuitCase{"FirstRoundPausedThenKilled", Moment::FirstRound, true},
                                           QuitCase{"OnResultPausedThenKilled", Moment::OnResult, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed before any save after the battle began: the save on disk is from before it, money and all.
TEST(CaseBattleTest, AKillBeforeAnySaveTakesNothingAndGivesNothing) {
    TestGame game;
    PlayerData::SetMoney(100);
    // Writes the save that the kill falls back to, with the full 100 and no battle in it.
    game.Pause();
    Build({"Chroma", "Prisma"}, 3);
    ASSERT_TRUE(CaseBattle::Instance->Begin());
    game.Advance(1.0);
    game.Kill();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    // Money, skins and openings must all come from the same earlier save. A mix, such as the price
    // taken without the openings, would mean the battle had been partly written.
    EXPECT_EQ(PlayerData::Save.TotalOpened, 0);
}

}  // namespace

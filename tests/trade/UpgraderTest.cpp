// The upgrader in the whole game: the base picker's limits, the targets, the chance circle filling before
// the button wakes, winning and losing, the history and its restart, and the game settled at quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "stats/Statistics.h"
#include "support/TestGame.h"
#include "trade/InventoryViewer.h"
#include "trade/Upgrader.h"
#include "ui/Alert.h"

namespace {

// Plays the upgrader inside a running game by tapping objects found by path and moving the clock,
// then reads the widgets, the player's data and the statistics. A usual round puts skins in the
// owned list, opens the window, chooses a base and a target, seeds the generator for a win or a
// loss and starts the spin. The seed depends on the chance, so it is set after both choices and
// right before the start. The quit tests restart the game at chosen moments and compare what was
// saved.
const std::string kWindow = "Game/Windows/UpgraderWindow/";
const std::string kPicker = "Game/Windows/WeaponSelectionWindow/Card/";
const std::string kRows = kPicker + "Rows/Content/";
const std::string kDropView = "Game/Overlay/DropViewWindow/";

// Puts a skin straight into the owned list and returns the same pointer, so a test can later
// recognise it by identity. The index wraps around the catalogue, and the price is overwritten so
// that the tests do not depend on catalogue prices.
WeaponSavePtr Own(float price, std::size_t skin = 0) {
    auto owned =
        SkinInstances::InitWeaponSave(Data::AllWeapons[skin % Data::AllWeapons.size()], false, false);
    owned->Price = price;
    PlayerData::WeaponsList.push_back(owned);
    return owned;
}

class UpgraderInTheGame : public ::testing::Test {
protected:
    // Finds the Upgrader anew each time, which a test needs after a restart. A failed ASSERT
    // leaves only this helper, not the test that called it, and the same holds for the other
    // helpers that assert.
    void Open() {
        ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/UpgraderNav"));
        game.Advance(0.5);
        upgrader = game.Find("Game/UpgraderController")->GetComponent<Upgrader>();
        ASSERT_NE(upgrader, nullptr);
    }
    // The skins of the picker's rows, top to bottom (every one in view: the lists here are short).
    std::vector<WeaponSavePtr> PickerSkins() {
        std::vector<WeaponSavePtr> skins;
        for (int i = 0;; ++i) {
            engine::GameObject* row = game.Find(kRows + "Row" + std::to_string(i));
            // A hidden row ends the list just as a missing one does, so row objects that stay
            // behind inactive are not counted. Rows are expected to be numbered without gaps.
            if (!row || !row->ActiveInHierarchy()) return skins;
            skins.push_back(row->GetComponent<InventoryViewer>()->ws);
        }
    }
    // Picks the owned skin as the base and the first listed target, and lets the circle fill.
    void Choose(const WeaponSavePtr& base) {
        PickBase(base);
        ASSERT_TRUE(game.Tap(kWindow + "TargetSlot"));
        Pick(0);
        // The button wakes only when the fill is complete; without this wait a tap on
        // UpgradeButton right after Choose would do nothing.
        game.Advance(1);
    }
    // Seeds the shared generator so that the next spin wins or loses at the current chance.
    void SeedFor(bool win) {
        // Tries seeds 1, 2, 3 and so on until the first draw gives the wanted result. The search
        // ends because a chance between 3 and 60 percent leaves both winning and losing stops.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Shared().Seed(seed);
            // This has to be the same draw, over the same range, as the one the game makes for its
            // spin; otherwise the result found here says nothing about the real one.
            const float spin = static_cast<float>(engine::Random::Shared().Range(721, 1081));
            if (UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(spin), upgrader->_gameChance) == win) {
                // The trial draw has used up the first number, so the generator is seeded again.
                // Any other draw from it before the spin would shift the result.
                engine::Random::Shared().Seed(seed);
                return;
            }
        }
    }
    // Taps a picker row and lets the picker's closing clip end.
    void Pick(int row) {
        ASSERT_TRUE(game.Tap(kRows + "Row" + std::to_string(row)));
        game.Advance(0.3);
    }
    // Looks the skin up by pointer in the rows as listed and taps the row at that position, so the
    // caller need not know how the picker sorts.
    void PickBase(const WeaponSavePtr& base) {
        ASSERT_TRUE(game.Tap(kWindow + "BaseSlot"));
        const auto bases = PickerSkins();
        const auto at = std::find(bases.begin(), bases.end(), base) - bases.begin();
        // std::find gives the end when the base is not offered, for example because its price is
        // outside the limits; the row tapped next would not exist.
        ASSERT_LT(at, static_cast<long>(bases.size()));
        Pick(static_cast<int>(at));
    }
    // Reads the button's own flag, which says nothing about whether it is in view. The path must
    // lead to an existing button, since the result is used without a check.
    bool Clickable(const std::string& path) {
        return game.Find(path)->GetComponent<engine::Button>()->interactable;
    }
    // Compares pointers, so another instance of the same skin does not count. After a restart the
    // list has to be compared by Id instead.
    bool Owned(const WeaponSavePtr& skin) {
        const auto& owned = PlayerData::WeaponsList;
        return std::find(owned.begin(), owned.end(), skin) != owned.end();
    }

    TestGame game;
    // Belongs to the running game's objects; Open sets it, so it must not be used before Open, nor
    // after a restart until Open has run again.
    Upgrader* upgrader = nullptr;
};

TEST_F(UpgraderInTheGame, TheBasePickerOffersPricesStrictlyBetweenTheLimitsCheapestFirst) {
    Own(0.5f);
    // The dearer base is added before the cheaper one, so the expected order can come only from
    // sorting, not from the order in the owned list.
    const auto dear = Own(299.99f, 1);
    Own(300, 2);
    const auto cheap = Own(0.51f, 3);
    Open();
    ASSERT_TRUE(game.Tap(kWindow + "BaseSlot"));
    EXPECT_TRUE(game.Shown("Game/Windows/WeaponSelectionWindow"));
    EXPECT_FALSE(game.Shown(kPicker + "EmptyWarning"));
    EXPECT_EQ(PickerSkins(), (std::vector<WeaponSavePtr>{cheap, dear}));
}

// The picker narrows by a typed name and by rarity chips as the inventory does, and the price tab
// orders what is left cheapest first, then dearest first; a choice from a narrowed list is that skin.
TEST_F(UpgraderInTheGame, ThePickerSearchesFiltersByRarityAndSortsByPrice) {
    const auto& all = Data::AllWeapons;
    std::size_t other = 1;
    // Finds a second skin that the filters can tell from the first: another rarity for the chip,
    // and neither skin name inside the other, so that typing one does not also list the other.
    while (other < all.size() && (all[other]->Rarity == all[0]->Rarity ||
                                  all[0]->SkinName.find(all[other]->SkinName) != std::string::npos ||
                                  all[other]->SkinName.find(all[0]->SkinName) != std::string::npos))
        ++other;
    ASSERT_LT(other, all.size());
    // By price these are a2 at 1, b1 at 2, a1 at 5 and b2 at 9. The two skins alternate in that
    // order, so neither filter could produce it by accident.
    const auto a1 = Own(5, 0), b1 = Own(2, other), a2 = Own(1, 0), b2 = Own(9, other);
    Open();
    ASSERT_TRUE(game.Tap(kWindow + "BaseSlot"));
    ASSERT_EQ(PickerSkins().size(), 4u);
    ASSERT_TRUE(game.Tap(kPicker + "SortByPrice"));
    EXPECT_EQ(PickerSkins(), (std::vector<WeaponSavePtr>{a2, b1, a1, b2}));
    ASSERT_TRUE(game.Tap(kPicker + "SortByPrice"));
    EXPECT_EQ(PickerSkins(), (std::vector<WeaponSavePtr>{b2, a1, b1, a2}));

    ASSERT_TRUE(game.Type(kPicker + "SearchBox/Search", all[other]->SkinName));
    EXPECT_EQ(PickerSkins(), (std::vector<WeaponSavePtr>{b2, b1})) << "the search keeps the price order";
    auto* field = game.Find(kPicker + "SearchBox/Search")->GetComponent<engine::InputField>();
    field->Focus();
    // Typing a letter and deleting it reaches the empty text by editing, the way a player would,
    // so the list has to follow the deletion too.
    field->SetText("x");
    field->Backspace();  // the field empty again widens the list
    field->EndEdit();
    EXPECT_EQ(PickerSkins().size(), 4u);
    // Chips are numbered by the value of the rarity. The dearest-first order from the second tap
    // is still in force, so a1 at 5 stands above a2 at 1.
    ASSERT_TRUE(game.Tap(kPicker + "Chips/Chip" + std::to_string(static_cast<int>(all[0]->Rarity))));
    EXPECT_EQ(PickerSkins(), (std::vector<WeaponSavePtr>{a1, a2}));
    // Row 1 of the narrowed list is a2, but row 1 of the full list would be a1. The check
    // therefore fails if the tapped row is looked up in the unfiltered list.
    Pick(1);
    EXPECT_EQ(upgrader->_baseWeapon, a2);
}

TEST_F(UpgraderInTheGame, WithoutABaseThePickerWarnsAndTheTargetListRefuses) {
    // A price of 0.2 is below the limit, so the player owns a skin and still has no possible base.
    // The base picker opens and shows its warning, while the target slot answers with an alert and
    // opens nothing.
    Own(0.2f);
    Open();
    ASSERT_TRUE(game.Tap(kWindow + "TargetSlot"));
    EXPECT_EQ(Alert::Instance->_alertionText->text(), "Please, select weapon");
    EXPECT_FALSE(game.Shown("Game/Windows/WeaponSelectionWindow"));

    ASSERT_TRUE(game.Tap(kWindow + "BaseSlot"));
    EXPECT_TRUE(game.Shown(kPicker + "EmptyWarning"));
    EXPECT_TRUE(PickerSkins().empty());
}

TEST_F(UpgraderInTheGame, ClosingThePickerWithoutAChoiceGivesTheControlsBack) {
    Own(5);
    Open();
    ASSERT_TRUE(game.Tap(kWindow + "BaseSlot"));
    // While the picker is open the controls behind it are disabled. Closing it without a choice
    // has to enable them again, or the player could neither choose nor leave.
    EXPECT_FALSE(Clickable(kWindow + "BaseSlot"));
    EXPECT_FALSE(Clickable(kWindow + "TopBar/BackButton"));
    ASSERT_TRUE(game.Tap(kPicker + "CloseButton"));
    game.Advance(0.5);
    EXPECT_FALSE(game.Shown("Game/Windows/WeaponSelectionWindow"));
    EXPECT_TRUE(Clickable(kWindow + "BaseSlot"));
    EXPECT_TRUE(Clickable(kWindow + "TargetSlot"));
    EXPECT_TRUE(Clickable(kWindow + "TopBar/BackButton"));
}

TEST_F(UpgraderInTheGame, TargetsAreFreshInstancesInTheirBandsWithoutStatTrakAndLeaveTheBestDropAlone) {
    const auto base = Own(10);
    // At a price of 1 this is cheaper than any target for a base of 10, which costs at least
    // 16.67. If making a target counted as a drop, it would take over as the best one.
    const auto best = Own(1, 5);
    PlayerData::Save.BestDrop = best;
    Open();
    PickBase(base);
    // Repeats the checks over twenty listings, since one listing shows only some of the possible
    // targets. Closing without a choice keeps the base, so the next tap on the slot lists targets
    // again.
    for (int listing = 0; listing < 20; ++listing) {
        ASSERT_TRUE(game.Tap(kWindow + "TargetSlot"));
        const auto targets = PickerSkins();
        ASSERT_FALSE(targets.empty());
        int shown = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const WeaponSavePtr& target = targets[i];
            EXPECT_FALSE(target->IsStatTrack);
            // Rows in view have their widgets: the name carries no StatTrak mark.
            const std::string name = kRows + "Row" + std::to_string(i) + "/WeaponName";
            if (game.Find(name)) {
                EXPECT_EQ(game.Text(name), target->Weapon->WeaponName);
                ++shown;
            }
            EXPECT_GT(UpgraderOdds::Band(10, target->Price), 0) << target->Price;
            EXPECT_FALSE(Owned(target));
            if (i > 0) {
                // Equal neighbours are allowed, because targets are drawn with replacement and one
                // instance can be listed more than once.
                EXPECT_LE(targets[i - 1]->CompareTo(*target), 0);
            }
        }
        // Rows without widgets are passed over above, so this makes sure that the name check
        // really ran: on eight rows, or on all of them in a shorter list.
        EXPECT_GE(shown, std::min<int>(8, static_cast<int>(targets.size())));
        EXPECT_EQ(PlayerData::Save.BestDrop, best);
        ASSERT_TRUE(game.Tap(kPicker + "CloseButton"));
        game.Advance(0.3);
    }
    EXPECT_NEAR(upgrader->_minTargetPrice, 16.6667f, 1e-3f);
    EXPECT_NEAR(upgrader->_maxTargetPrice, 333.333f, 1e-3f);
}

TEST_F(UpgraderInTheGame, TheUpgradeButtonWakesOnlyOnceTheCircleHasFilled) {
    Own(10);
    Open();
    PickBase(PlayerData::WeaponsList.front());
    ASSERT_TRUE(game.Tap(kWindow + "TargetSlot"));
    // Taps the row directly instead of calling Pick, whose wait would already run part of the
    // fill. The frames below are counted from this tap.
    ASSERT_TRUE(game.Tap(kRows + "Row0"));
    const float fill = UpgraderOdds::FillOf(upgrader->_gameChance);
    auto* circle = game.Find(kWindow + "Circle/Chance")->GetComponent<engine::Image>();
    EXPECT_EQ(game.Text(kWindow + "Circle/ChanceType"), UpgraderOdds::ChanceType(upgrader->_gameChance));

    // After 40 frames the circle is part full and the button still asleep; 12 frames later both
    // are done. A change to the fill's length moves these counts.
    game.Frames(40);
    EXPECT_FALSE(Clickable(kWindow + "UpgradeButton"));
    EXPECT_GT(circle->fillAmount(), 0);
    EXPECT_LT(circle->fillAmount(), fill);
    game.Frames(12);
    EXPECT_TRUE(Clickable(kWindow + "UpgradeButton"));
    EXPECT_FLOAT_EQ(circle->fillAmount(), fill);
}

TEST_F(UpgraderInTheGame, ClearingTheTargetWhileTheCircleFillsKeepsTheButtonAsleep) {
    Own(10);
    Open();
    PickBase(PlayerData::WeaponsList.front());
    ASSERT_TRUE(game.Tap(kWindow + "TargetSlot"));
    Pick(0);
    ASSERT_TRUE(game.Tap(kWindow + "TargetSlot/Clear"));
    // Runs well past the moment at which the fill would have ended. A fill that went on after the
    // target was cleared would wake the button here, with no target to win.
    game.Advance(2);
    EXPECT_FALSE(Clickable(kWindow + "UpgradeButton"));
    EXPECT_EQ(upgrader->_targetWeapon, nullptr);
    EXPECT_EQ(game.Text(kWindow + "Circle/ChanceText"), "0%");
}

TEST_F(UpgraderInTheGame, LosingTakesTheBaseAndGivesNothing) {
    const auto base = Own(10);
    // A second skin shows that losing removes the stake alone: one skin is left at the end.
    Own(3, 4);
    Open();
    Choose(base);
    const auto target = upgrader->_targetWeapon;
    const float money = PlayerData::Money();
    SeedFor(false);
    ASSERT_TRUE(game.Tap(kWindow + "UpgradeButton"));
    EXPECT_FALSE(Owned(base));  // the stake is gone from the start
    EXPECT_FALSE(Clickable(kWindow + "BaseSlot"));
    EXPECT_FALSE(Clickable(kWindow + "TopBar/BackButton"));
    // The loss is booked as soon as the spin is over, in the history and in the statistics. The
    // slots and buttons come back only after the ending, which is waited for further down.
    game.Advance(Upgrader::SPIN_DURATION + 0.1);
    EXPECT_FALSE(Owned(target));
    EXPECT_EQ(PlayerData::UpgraderGamesHistory, (std::vector<GameStatus>{GameStatus::Lose}));
    EXPECT_EQ(game.Text(kWindow + "History/Cell0"), "L");
    EXPECT_FLOAT_EQ(static_cast<float>(Statistics::Instance->Record().flows[int(StatSource::Upgrader)].lost),
                    10);
    game.Advance(upgrader->_endingDuration + 0.1);
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
    EXPECT_FALSE(game.Shown(kDropView));
    EXPECT_EQ(upgrader->_baseWeapon, nullptr);
    EXPECT_TRUE(Clickable(kWindow + "BaseSlot"));
}

TEST_F(UpgraderInTheGame, WinningOffersTheTargetToKeep) {
    const auto base = Own(10);
    Open();
    Choose(base);
    const auto target = upgrader->_targetWeapon;
    SeedFor(true);
    upgrader->StartGame();
    // The arrow stops inside the filled arc: clockwise from the start, within the chance's share.
    game.Advance(Upgrader::SPIN_DURATION + 0.1);
    const float stop = game.Find(kWindow + "Circle/Arrow")->Rotation();
    EXPECT_LE(UpgraderOdds::LandingPoint(stop), upgrader->_gameChance);
    game.Advance(1.6);
    ASSERT_TRUE(game.Shown(kDropView));
    EXPECT_EQ(PlayerData::UpgraderGamesHistory, (std::vector<GameStatus>{GameStatus::Win}));
    // The statistics count the net gain, the target's price less the stake: a target of 30 would
    // book 20.
    EXPECT_FLOAT_EQ(static_cast<float>(Statistics::Instance->Record().flows[int(StatSource::Upgrader)].won),
                    target->Price - 10);
    ASSERT_TRUE(game.Tap(kDropView + "KeepButton"));
    EXPECT_EQ(PlayerData::WeaponsList, (std::vector<WeaponSavePtr>{target}));
}

TEST_F(UpgraderInTheGame, TheHistoryKeepsTheLastTenNewestFirstAcrossARestart) {
    // The saved list runs from oldest to newest, so its only win is the oldest entry and the one
    // to drop out when an eleventh game is added. The cells show it the other way round, with
    // Cell0 holding the last entry.
    PlayerData::UpgraderGamesHistory = {
        GameStatus::Win,  GameStatus::Lose, GameStatus::Lose, GameStatus::Lose, GameStatus::Lose,
        GameStatus::Lose, GameStatus::Lose, GameStatus::Lose, GameStatus::Lose, GameStatus::Lose};
    const auto base = Own(10);
    Open();
    Choose(base);
    SeedFor(true);
    upgrader->StartGame();
    game.Advance(Upgrader::SPIN_DURATION + 2);
    // Selling the prize leaves the game a win in the history; what happens to the skin afterwards
    // does not change the entry.
    ASSERT_TRUE(game.Tap(kDropView + "SellButton"));

    std::vector<GameStatus> expected(9, GameStatus::Lose);
    expected.push_back(GameStatus::Win);  // the oldest win is gone, the new one is last
    EXPECT_EQ(PlayerData::UpgraderGamesHistory, expected);
    EXPECT_EQ(game.Text(kWindow + "History/Cell0"), "W");
    EXPECT_EQ(game.Text(kWindow + "History/Cell9"), "L");

    game.Restart();
    EXPECT_EQ(PlayerData::UpgraderGamesHistory, expected);
    Open();
    EXPECT_EQ(game.Find(kWindow + "History")->ChildCount(), 10);
    EXPECT_EQ(game.Text(kWindow + "History/Cell0"), "W");
    EXPECT_FALSE(game.Shown(kWindow + "NoOnePlayed"));
}

TEST_F(UpgraderInTheGame, ANewPlayerSeesNoHistory) {
    Open();
    EXPECT_TRUE(game.Shown(kWindow + "NoOnePlayed"));
    EXPECT_FALSE(game.Shown(kWindow + "History"));
    EXPECT_EQ(game.Text(kWindow + "Circle/ChanceText"), "0%");
    EXPECT_FALSE(Clickable(kWindow + "UpgradeButton"));
}

// Only band 2 holds a candidate for a base of 10: the other bands list nothing, and the draw from band 2
// goes on with replacement.
TEST(UpgraderTargets, ABandWithoutACandidateAddsNoTargets) {
    // The catalogue is shared by all tests, so it is cleared here and again at the end, or the
    // lone weapon would leak into later tests.
    Data::Reset();
    auto only = std::make_shared<Weapon>();
    only->WeaponName = "Lone";
    only->Rarity = WeaponRarity::Rare;
    // Equal ends fix the price at 30. For a base of 10 that lies between 22.22 and 40, hence in
    // band 2.
    only->PriceInterval = {30, 30};
    Data::AllWeapons = {only};

    // The last three arguments are how many targets to draw from bands 1, 2 and 3. Only band 2 can
    // supply any, so 3 come back out of a possible 12.
    const auto targets = Upgrader::DrawTargets(10, 4, 3, 5);

    ASSERT_EQ(targets.size(), 3u);
    for (const auto& target : targets) {
        EXPECT_EQ(UpgraderOdds::Band(10, target->Price), 2);
        EXPECT_EQ(target, targets.front());  // the one instance, listed three times
    }
    // For a base of 100 the targets start at 166.67, so a price of 30 fits no band and the result
    // is empty.
    EXPECT_TRUE(Upgrader::DrawTargets(100, 4, 3, 5).empty());
    Data::Reset();
}

struct QuitCase {
    const char* name;
    bool win;
    double after;  // seconds into the game when the quit comes
    bool sold;     // the won skin was sold in the drop view before the quit
    // Whether the target is among the owned skins after the restart.
    bool keepsTarget;
};
// GoogleTest finds this overload by its name and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class UpgraderQuitTest : public UpgraderInTheGame, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(UpgraderQuitTest, QuittingMidGameBooksItAsItWouldHaveEnded) {
    const QuitCase& c = GetParam();
    const auto base = Own(10);
    Own(2, 4);
    Open();
    Choose(base);
    const auto target = upgrader->_targetWeapon;
    SeedFor(c.win);
    upgrader->StartGame();
    game.Advance(c.after);
    if (c.sold) {
        ASSERT_TRUE(game.Tap(kDropView + "SellButton"));
    }
    // Read after a possible sale, so the proceeds are included. The restart must leave the sum
    // alone: settling the game neither pays for the target nor sells it again.
    const float money = PlayerData::Money();

    game.Restart();

    EXPECT_EQ(PlayerData::WeaponsList.size(), c.keepsTarget ? 2u : 1u);
    const bool hasTarget = std::any_of(PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(),
                                       [&](const WeaponSavePtr& s) { return s->Id == target->Id; });
    EXPECT_EQ(hasTarget, c.keepsTarget);
    // The price is enough to recognise the base: the other skin costs 2 and a target at least
    // 16.67.
    EXPECT_FALSE(std::any_of(PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(),
                             [&](const WeaponSavePtr& s) { return s->Price == 10; }));  // the base is gone
    EXPECT_EQ(PlayerData::UpgraderGamesHistory,
              (std::vector<GameStatus>{c.win ? GameStatus::Win : GameStatus::Lose}));
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
}

TEST_F(UpgraderInTheGame, TheRingSaysWonOrLostUntilItResets) {
    Own(2, 4);
    Open();
    for (const bool win : {false, true}) {
        SCOPED_TRACE(win ? "win" : "loss");
        // Added while the window is already open, so the picker has to read the owned list when it
        // is tapped, not when the window opens.
        const auto base = Own(10);
        Choose(base);
        SeedFor(win);
        upgrader->StartGame();
        game.Advance(4.2);  // the arrow has stopped
        EXPECT_EQ(upgrader->_chanceText->text(), win ? "Won" : "Lost");
        EXPECT_EQ(upgrader->_chanceType->text(), win ? "The target is yours" : "Your skin is gone");
        game.Advance(6);
        if (win && game.Shown(kDropView)) {
            ASSERT_TRUE(game.Tap(kDropView + "KeepButton"));
        }
        game.Advance(4);
        EXPECT_EQ(upgrader->_chanceText->text(), "0%");
    }
}

// The times pick the stage at which the quit comes: 1.0 during the spin, 4.0 before the drop view,
// 5.2 with it open and 8.0 after the ending. An undecided win is kept at each stage, while a sold
// one must not be handed out again.
INSTANTIATE_TEST_SUITE_P(Upgrader, UpgraderQuitTest,
                         ::testing::Values(QuitCase{"LosingSpin", false, 1.0, false, false},
                                           QuitCase{"WinningSpin", true, 1.0, false, true},
                                           QuitCase{"WinBeforeTheDropView", true, 4.0, false, true},
                                           QuitCase{"WinInTheDropView", true, 5.2, false, true},
                                           QuitCase{"WinSoldInTheDropView", true, 5.2, true, false},
                                           QuitCase{"WinLeftInTheDropViewAfterTheEnding", true, 8.0, false,
                                                    true},
                                           QuitCase{"WinSoldAfterTheEnding", true, 8.0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

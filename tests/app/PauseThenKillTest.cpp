// The pause notice in the middle of a paid action, then a kill with no quit: what was paid is in the
// save that the pause wrote, and the live game went on as if the pause had not been.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cases/CaseTestKit.h"
#include "cases/WeaponManager.h"
#include "casino/CasinoTestKit.h"
#include "casino/CrashPoint.h"
#include "data/BattlepassLevel.h"
#include "data/SkinInstances.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "progression/CollectorAchievement.h"
#include "progression/OpenedCasesAchievement.h"
#include "shop/ShopTestKit.h"
#include "trade/Upgrader.h"

namespace {

// Plays one paid or claimed action up to the moment of a pause, pauses and resumes, then kills the
// game and compares the reloaded PlayerData with what the action was bound to leave.
// PlayToThePause sets up each area and hands back two expectations: the skin owed, or nullptr, and
// the balance owed. The parameterised test first checks that the live game is undisturbed, and
// only after Kill checks the save. Two separate strip tests then compare the drawn values of the
// saved skin with the live one, and check that a later pause replaces the earlier save. All of
// them go through the shared PlayerData and the Instance singletons, so a TestGame must be alive
// before either is touched.
enum class Area {
    CaseStrip,
    CaseDropView,
    UpgraderSpin,
    UpgraderEnding,
    RouletteSpin,
    CrashClimb,
    ContractResult,
    MarketFreeSkin,
    MarketFreeMoney,
    MarketPurchase,
    BattlepassClaim,
    AchievementMoney,
    AchievementSkin
};

// One row of the test table. The name becomes the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores, as GoogleTest demands.
struct PauseCase {
    const char* name;
    Area area;
};

// These window prefixes end in a slash, so a child's name is appended as it is. The paths from the
// kits do not, which is why those are joined with a leading slash, as in "/OpenButton".
const std::string kUpgrader = "Game/Windows/UpgraderWindow/";
const std::string kPickerRows = "Game/Windows/WeaponSelectionWindow/Card/Rows/Content/";
const std::string kContract = "Game/Windows/ContractWindow/";
// Ends in "Row" without a slash because the achievement's id follows directly: id 3 gives
// ".../Content/Row3" and then "/ClaimButton".
const std::string kAchievementRows = "Game/Windows/AchievementsWindow/List/Content/Row";

// Returns the first achievement whose dynamic type is Kind, or nullptr when there is none. The
// pointer is borrowed from Data::Achievements. The callers below read Id from it at once, so both
// kinds they ask for have to be in the catalogue.
template <class Kind>
const Kind* FindAchievement() {
    for (const auto& a : Data::Achievements)
        if (const auto* kind = dynamic_cast<const Kind*>(a.get())) return kind;
    return nullptr;
}

// GoogleTest builds a new fixture for each parameter, so each area starts with its own TestGame.
// The size checks rely on that: they expect exactly one skin after the kill, which holds only if
// the inventory began empty.
class PauseThenKillTest : public ::testing::TestWithParam<PauseCase> {
protected:
    // Plays the area up to the moment of the pause; returns the skin the action is bound to give (or
    // nullptr when it pays money), and sets `money` to the balance it is bound to leave.
    WeaponPtr PlayToThePause(Area area, float& money) {
        // The checks in here are EXPECT, not ASSERT: a fatal assertion returns without a value,
        // which does not compile in a function that returns one. After a failed check the code
        // therefore runs on, and some branches test for null or empty before they read a skin.
        switch (area) {
            case Area::CaseStrip:
            case Area::CaseDropView: {
                Case* chroma = casekit::FindCase("Chroma");
                PlayerData::SetMoney(500);
                // The price is gone from the moment the case is opened, and neither the strip nor
                // the undecided drop gives any of it back, so both case areas expect 500 less the
                // price.
                money = 500 - chroma->CasePrice;
                casekit::ShowCase(game, "Chroma");
                EXPECT_TRUE(game.Tap(casekit::kInfo + "/OpenButton"));
                if (area == Area::CaseStrip) {
                    game.Advance(1.0);
                    EXPECT_TRUE(CaseOpen::Instance->IsScrolling);
                    return nullptr;  // known only at the strip's end
                }
                // For the drop view the strip runs to its end, so the skin is on show but neither
                // kept nor sold. The pause has to save it as owned although the player has not
                // decided yet.
                casekit::RunUntilStopped(game);
                EXPECT_TRUE(game.Shown(casekit::kDrop));
                return WeaponManager::Instance->Undecided()->Weapon;
            }
            case Area::UpgraderSpin:
            case Area::UpgraderEnding: {
                auto base = SkinInstances::InitWeaponSave(Data::AllWeapons[0], false, false);
                // Sets the price by hand, so the upgrade does not depend on the price
                // InitWeaponSave gave the skin.
                base->Price = 10;
                PlayerData::WeaponsList.push_back(base);
                // An upgrade stakes a skin and no money, so the balance read here must still be
                // there after the kill.
                money = PlayerData::Money();
                EXPECT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/UpgraderNav"));
                game.Advance(0.5);
                auto* upgrader = game.Find("Game/UpgraderController")->GetComponent<Upgrader>();
                EXPECT_TRUE(game.Tap(kUpgrader + "BaseSlot"));
                EXPECT_TRUE(game.Tap(kPickerRows + "Row0"));
                game.Advance(0.3);
                EXPECT_TRUE(game.Tap(kUpgrader + "TargetSlot"));
                EXPECT_TRUE(game.Tap(kPickerRows + "Row0"));
                game.Advance(1.3);
                // A seed whose spin wins at this chance.
                for (std::uint64_t seed = 1;; ++seed) {
                    // Tries seeds 1, 2, 3 and so on. Each one is set, one spin is drawn from it
                    // and judged against the chance the upgrader shows now, so base and target
                    // must both be chosen before this loop.
                    engine::Random::Shared().Seed(seed);
                    const float spin = static_cast<float>(engine::Random::Shared().Range(721, 1081));
                    if (UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(spin), upgrader->_gameChance)) {
                        // The trial draw moved the generator on. Seeding again rewinds it, so the
                        // next draw, the one StartGame is to make, repeats the winning spin.
                        // Nothing that draws a random number may come between this line and
                        // StartGame.
                        engine::Random::Shared().Seed(seed);
                        break;
                    }
                }
                // Taken before the game starts, while the slot is sure to hold the chosen target.
                const WeaponPtr target = upgrader->_targetWeapon->Weapon;
                upgrader->StartGame();
                // UpgraderSpin stops one second into the spin. UpgraderEnding stops 0.6 s after
                // the spin's duration, when the wheel is done but the game still counts as playing
                // and the drop view is not up, as the next two checks confirm.
                game.Advance(area == Area::UpgraderSpin ? 1.0 : Upgrader::SPIN_DURATION + 0.6);
                EXPECT_TRUE(upgrader->IsPlaying());
                EXPECT_FALSE(game.Shown(casekit::kDrop));
                return target;
            }
            case Area::RouletteSpin:
                casinokit::OpenRoulette(game);
                PlayerData::SetMoney(1500);
                // Painting the strip with the cell that is bet on makes the result certain, so the
                // expected balance can be a fixed number.
                casinokit::PaintStrip("RedCell");
                EXPECT_TRUE(game.Type(casinokit::kRouletteBet, "1000"));
                EXPECT_TRUE(game.Tap(casinokit::kRoulette + "/RedButton"));
                game.Advance(1.0);
                EXPECT_TRUE(Roulette::IsScrolling);
                // The settled balance, not the one on the screen: 1500 less the stake of 1000
                // leaves 500, and the win pays 2000, which makes 2500. The pause must save this
                // while the strip is still moving.
                money = 1500 - 1000 + 2000;
                return nullptr;
            case Area::CrashClimb: {
                // A seed whose game climbs well past the pause: the stake is taken, the quit loses it.
                std::string seed = "climb";
                while (CrashPoint::FromHash(CrashPoint::Hash(seed)) < 5) seed += "+";
                casinokit::OpenCrash(game);
                // Replaces the game's source of seed text, and must be in place before the start
                // button is tapped. The lambda holds its own copy of the string because the local
                // one ends with this block.
                Crash::Instance->seedText = [seed] { return seed; };
                PlayerData::SetMoney(1500);
                EXPECT_TRUE(game.Type(casinokit::kCrashBet, "1000"));
                EXPECT_TRUE(game.Tap(casinokit::kCrash + "/StartButton"));
                game.Advance(1.0);
                EXPECT_TRUE(Crash::Instance->IsRunning());
                money = 500;
                return nullptr;
            }
            case Area::ContractResult: {
                // Looks up the first common skin of the catalogue, which must hold at least one.
                // Ten skins of the same kind are then added, enough to fill a contract.
                const auto common =
                    std::find_if(Data::AllWeapons.begin(), Data::AllWeapons.end(),
                                 [](const auto& w) { return w->Rarity == WeaponRarity::Common; });
                for (int i = 0; i < 10; ++i)
                    PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(*common, false, false));
                money = PlayerData::Money();
                EXPECT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ContractNav"));
                game.Advance(0.5);
                // Taps the first row ten times instead of rows 0 to 9: a chosen skin leaves the
                // eligible rows, and the next one is expected to have moved up into Row0.
                for (int i = 0; i < 10; ++i) EXPECT_TRUE(game.Tap(kContract + "EligibleRows/Content/Row0"));
                EXPECT_TRUE(game.Tap(kContract + "ConfirmButton"));
                game.Advance(0.3);
                EXPECT_TRUE(game.Shown(kContract + "Result"));
                // Ten skins went in and one came out, and the inventory shows it while the result
                // is still on screen. The exchange is complete before the pause, so the save has
                // only to carry it over.
                EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
                return PlayerData::WeaponsList.empty() ? nullptr : PlayerData::WeaponsList.back()->Weapon;
            }
            case Area::MarketFreeMoney:
            case Area::MarketPurchase: {
                PlayerData::SetMoney(100000);
                const float before = PlayerData::Money();
                shopkit::OpenMarket(game);
                if (area == Area::BattlepassClaim) {
                    EXPECT_EQ(PlayerData::Save.BattlepassLevel, 2);
                }
                if (area == Area::MarketFreeMoney) {
                    EXPECT_TRUE(game.Tap(shopkit::OfferPath(shopkit::kDailyBlock, shopkit::kFreeMoney) +
                                         "/ClaimButton"));
                    game.Advance(0.5);
                    // The size of the gift is not known here, so the balance after the claim
                    // becomes the expectation, and the check below only makes sure that something
                    // was paid.
                    money = PlayerData::Money();
                    EXPECT_GT(money, before);
                    return nullptr;
                }
                EXPECT_TRUE(game.Tap(shopkit::OfferPath(shopkit::kHotBlock, 0) + "/BuyButton"));
                EXPECT_TRUE(game.Tap(shopkit::kConfirm + "/Card/YesButton"));
                game.Advance(0.5);
                // The price depends on the offer, so the expected balance is read after the
                // purchase and has only to be lower than before.
                money = PlayerData::Money();
                EXPECT_LT(money, before);
                // A bought skin goes straight to the inventory.
                EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
                return PlayerData::WeaponsList.empty() ? nullptr : PlayerData::WeaponsList.back()->Weapon;
            }
            case Area::BattlepassClaim: {
                // The first level's three quests done on an unlocked operation.
                auto& save = PlayerData::Save;
                save.IsOperationUnlocked = true;
                const BattlepassLevel* level = Data::BPCurrentLevel;
                EXPECT_NE(level, nullptr);
                if (!level) return nullptr;
                // Fills in the three targets as the progress of the first level, so the claim
                // button works without any quest being played. This has to happen before the
                // battlepass window is opened.
                save.BPProgress[0] = {level->FirstTarget, level->SecondTarget, level->ThirdTarget};
                money = PlayerData::Money();
                EXPECT_TRUE(game.Tap("Game/Windows/HomeWindow/Progress/BattlepassTile"));
                game.Advance(0.5);
                EXPECT_TRUE(game.Tap("Game/Windows/BattlepassWindow/ClaimButton"));
                game.Advance(0.5);
                EXPECT_TRUE(game.Shown(casekit::kDrop));
                return WeaponManager::Instance->Undecided() ? WeaponManager::Instance->Undecided()->Weapon
                                                            : nullptr;
            }
            case Area::AchievementMoney:
            case Area::AchievementSkin: {
                // The achievement's id is also the number of its row, so the row is found by the
                // type of the achievement and not by its place in the list.
                int id = 0;
                if (area == Area::AchievementMoney) {
                    PlayerData::Save.TotalOpened = 10;
                    id = FindAchievement<OpenedCasesAchievement>()->Id;
                } else {
                    // The collector's goal is met by entering each skin of the catalogue as
                    // collected. The inventory stays empty, so the reward is the one skin to be
                    // found after the kill.
                    for (const WeaponPtr& skin : Data::AllWeapons)
                        PlayerData::Save.CollectorWeapons.push_back(skin->Id);
                    id = FindAchievement<CollectorAchievement>()->Id;
                }
                const float before = PlayerData::Money();
                EXPECT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/AchievementsNav"));
                game.Advance(0.5);
                EXPECT_TRUE(game.Tap(kAchievementRows + std::to_string(id) + "/ClaimButton"));
                game.Advance(0.5);
                money = PlayerData::Money();
                if (area == Area::AchievementMoney) {
                    EXPECT_GT(money, before);
                    return nullptr;
                }
                EXPECT_TRUE(game.Shown(casekit::kDrop));
                return WeaponManager::Instance->Undecided() ? WeaponManager::Instance->Undecided()->Weapon
                                                            : nullptr;
            }
            case Area::MarketFreeSkin: {
                // Read before the claim: a free skin must leave the balance as it was.
                money = PlayerData::Money();
                shopkit::OpenMarket(game);
                EXPECT_TRUE(
                    game.Tap(shopkit::OfferPath(shopkit::kDailyBlock, shopkit::kFreeSkin) + "/ClaimButton"));
                game.Advance(0.5);
                // The offer counts as claimed while its skin still waits for a decision. A save
                // with the claim but without the skin would lose the gift, which is why the test
                // checks both after the kill.
                EXPECT_TRUE(shopkit::Record(shopkit::kDailyBlock, shopkit::kFreeSkin)->IsClaimed);
                EXPECT_TRUE(game.Shown(casekit::kDrop));
                return WeaponManager::Instance->Undecided()->Weapon;
            }
        }
        // Each case above returns by itself. This line only gives the function a value for an Area
        // outside the listed ones.
        return nullptr;
    }

    TestGame game;
};

TEST_P(PauseThenKillTest, WhatWasPaidIsInTheSaveThePauseWrote) {
    const Area area = GetParam().area;
    float money = 0;
    WeaponPtr bound = PlayToThePause(area, money);
    // Taken before the pause to show that the pause leaves the live game alone. The live balance
    // may differ from `money`, which already counts the payout of a spin that is still running.
    const auto skinsBefore = PlayerData::WeaponsList.size();
    const float liveMoney = PlayerData::Money();

    game.Pause();
    // The focus coming back writes too (a window's blip): still what a quit would leave.
    game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Resume));
    // The resume event is only queued above; it takes a frame to be handled, and the checks below
    // must come after it.
    game.Frames(1);
    // The live game goes on unchanged: nothing was given yet, and the action still runs.
    EXPECT_EQ(PlayerData::WeaponsList.size(), skinsBefore);
    EXPECT_FLOAT_EQ(PlayerData::Money(), liveMoney);
    if (area == Area::CaseStrip) {
        ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
        // The strip is played to its end to learn which skin it gives. The test does not pause
        // again before the kill, so the skin found afterwards has to match although the pause came
        // before the strip had stopped.
        casekit::RunUntilStopped(game);
        ASSERT_NE(WeaponManager::Instance->Undecided(), nullptr);
        bound = WeaponManager::Instance->Undecided()->Weapon;  // the strip stops where the copy said
    }
    if (area == Area::RouletteSpin) {
        EXPECT_TRUE(Roulette::IsScrolling);
    }
    if (area == Area::CrashClimb) {
        EXPECT_TRUE(Crash::Instance->IsRunning());
    }

    game.Kill();
    // From here on PlayerData holds what was loaded after the kill, not the live game, and it is
    // compared with the settled balance.
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
    if (bound) {
        const auto& owned = PlayerData::WeaponsList;
        ASSERT_FALSE(owned.empty());
        EXPECT_EQ(owned.back()->Id, bound->Id);
        if (area == Area::UpgraderSpin || area == Area::UpgraderEnding) {
            EXPECT_EQ(owned.size(), 1u);  // the base went, the won target came
            EXPECT_EQ(PlayerData::UpgraderGamesHistory, (std::vector<GameStatus>{GameStatus::Win}));
        } else {
            EXPECT_EQ(owned.size(), 1u);
        }
    } else {
        // Reached when the action pays money or loses its stake: roulette, crash, the free money
        // and the money achievement. A skin here would have come from nowhere.
        EXPECT_TRUE(PlayerData::WeaponsList.empty());
    }
    if (area == Area::MarketFreeSkin) {
        // The claim mark must be saved together with the gift, or the same offer could be claimed
        // again after a kill.
        EXPECT_TRUE(shopkit::Record(shopkit::kDailyBlock, shopkit::kFreeSkin)->IsClaimed);
    }
    if (area == Area::BattlepassClaim) {
        EXPECT_EQ(PlayerData::Save.BattlepassLevel, 2);
    }
    if (area == Area::MarketFreeMoney) {
        EXPECT_TRUE(shopkit::Record(shopkit::kDailyBlock, shopkit::kFreeMoney)->IsClaimed);
    }
}

// A new Area needs a row here as well as a case in PlayToThePause; without the row it compiles but
// is not run. The lambda turns the row's name into the test's suffix, which lets one area be run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Areas, PauseThenKillTest,
                         ::testing::Values(PauseCase{"CaseStrip", Area::CaseStrip},
                                           PauseCase{"CaseDropView", Area::CaseDropView},
                                           PauseCase{"UpgraderSpin", Area::UpgraderSpin},
                                           PauseCase{"UpgraderEnding", Area::UpgraderEnding},
                                           PauseCase{"RouletteSpin", Area::RouletteSpin},
                                           PauseCase{"CrashClimb", Area::CrashClimb},
                                           PauseCase{"ContractResult", Area::ContractResult},
                                           PauseCase{"MarketFreeSkin", Area::MarketFreeSkin},
                                           PauseCase{"MarketFreeMoney", Area::MarketFreeMoney},
                                           PauseCase{"MarketPurchase", Area::MarketPurchase},
                                           PauseCase{"BattlepassClaim", Area::BattlepassClaim},
                                           PauseCase{"AchievementMoney", Area::AchievementMoney},
                                           PauseCase{"AchievementSkin", Area::AchievementSkin}),
                         [](const auto& info) { return std::string(info.param.name); });

// A pause during the strip writes the very skin the strip then gives: same instance, same price.
TEST(PauseThenKillStripTest, TheStripGivesTheInstanceThePauseWrote) {
    TestGame game;
    PlayerData::SetMoney(500);
    casekit::ShowCase(game, "Chroma");
    ASSERT_TRUE(game.Tap(casekit::kInfo + "/OpenButton"));
    game.Advance(0.7);
    game.Pause();
    casekit::RunUntilStopped(game);
    // Held here so that the live drop can still be compared once the kill has replaced the game's
    // state.
    const WeaponSavePtr live = WeaponManager::Instance->Undecided();
    ASSERT_NE(live, nullptr);
    game.Kill();
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Id, live->Id);
    // The id alone would also match a second draw of the same skin. Price and float are drawn for
    // each instance, so they show that the pause settled the very drop the strip was heading for.
    EXPECT_FLOAT_EQ(PlayerData::WeaponsList[0]->Price, live->Price);
    EXPECT_FLOAT_EQ(PlayerData::WeaponsList[0]->SkinFloat, live->SkinFloat);
}

// After the pause the game's own later save is the live state: the settled copy is not kept on.
TEST(PauseThenKillStripTest, ALaterSaveIsTheLiveState) {
    TestGame game;
    PlayerData::SetMoney(500);
    casekit::ShowCase(game, "Chroma");
    ASSERT_TRUE(game.Tap(casekit::kInfo + "/OpenButton"));
    casekit::RunUntilStopped(game);
    // This first pause saves the undecided drop as an owned skin. The sale that follows makes that
    // save out of date.
    game.Pause();
    ASSERT_TRUE(game.Tap(casekit::kDrop + "/SellButton"));
    // Read after the sale, so it includes the sale money that the second pause has to write.
    const float money = PlayerData::Money();
    game.Pause();
    game.Kill();
    // If the first pause's copy were written again, the sold skin would be back here and the sale
    // money missing.
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
}

}  // namespace

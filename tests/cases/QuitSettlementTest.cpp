// Closing the game at any moment of a paid opening: the case's price always ends as a skin in the
// inventory or as money in the balance, in the save that the quit writes.
#include <gtest/gtest.h>

#include "cases/CaseTestKit.h"
#include "cases/WeaponManager.h"

using namespace casekit;

namespace {

enum class Moment { BeforeOpening, MidStrip, LastFrameOfStrip, OnDropView, AfterKeep, AfterSell };

struct QuitCase {
    const char* name;
    Moment moment;
    bool opened;     // the case was paid for
    bool skinOwned;  // the drop is in the inventory after the restart
};

class QuitSettlementTest : public ::testing::TestWithParam<QuitCase> {
protected:
    TestGame game;
};

TEST_P(QuitSettlementTest, APaidOpeningEndsInTheInventoryOrTheBalance) {
    const QuitCase& c = GetParam();
    Case* chroma = FindCase("Chroma");
    ASSERT_NE(chroma, nullptr);
    PlayerData::SetMoney(800.91f);
    const float price = chroma->CasePrice;
    ShowCase(game, "Chroma");

    float sold = 0;
    if (c.moment != Moment::BeforeOpening) {
        game.Tap(kInfo + "/OpenButton");
        ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
    }
    switch (c.moment) {
        case Moment::BeforeOpening:
            break;
        case Moment::MidStrip:
            game.Advance(1.0);
            ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
            break;
        case Moment::LastFrameOfStrip:
            game.Advance(2.9);  // the shortest strip runs 3 s
            ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
            break;
        case Moment::OnDropView:
            RunUntilStopped(game);
            ASSERT_TRUE(game.Shown(kDrop));
            break;
        case Moment::AfterKeep:
            RunUntilStopped(game);
            game.Tap(kDrop + "/KeepButton");
            break;
        case Moment::AfterSell:
            RunUntilStopped(game);
            sold = WeaponManager::Instance->Undecided()->Price;
            game.Tap(kDrop + "/SellButton");
            break;
    }
    const float money = PlayerData::Money();

    game.Restart();
    EXPECT_FLOAT_EQ(PlayerData::Money(), money);
    EXPECT_FLOAT_EQ(PlayerData::Money(), c.opened ? 800.91f - price + sold : 800.91f);
    EXPECT_EQ(PlayerData::Save.TotalOpened, c.opened ? 1 : 0);
    ASSERT_EQ(PlayerData::WeaponsList.size(), c.skinOwned ? 1u : 0u);
    if (c.opened) {
        // The drop recorded as collected is the one kept (or sold): the same, whole opening.
        ASSERT_EQ(PlayerData::Save.CollectorWeapons.size(), 1u);
        if (c.skinOwned) {
            EXPECT_EQ(PlayerData::WeaponsList[0]->Id, PlayerData::Save.CollectorWeapons[0]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitSettlementTest,
                         ::testing::Values(QuitCase{"BeforeOpening", Moment::BeforeOpening, false, false},
                                           QuitCase{"MidStrip", Moment::MidStrip, true, true},
                                           QuitCase{"LastFrameOfStrip", Moment::LastFrameOfStrip, true, true},
                                           QuitCase{"OnDropView", Moment::OnDropView, true, true},
                                           QuitCase{"AfterKeep", Moment::AfterKeep, true, true},
                                           QuitCase{"AfterSell", Moment::AfterSell, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Settling makes the drop at once through the normal end of the strip, then keeps that very skin.
TEST(QuitSettlementStripTest, AStripSettledByTheQuitMakesItsDropAtOnceAndKeepsThatSkin) {
    TestGame game;
    PlayerData::SetMoney(50);
    ShowCase(game, "Chroma");
    game.Tap(kInfo + "/OpenButton");
    game.Advance(0.5);
    engine::GameObject* strip = CaseOpen::Instance->parent;
    WeaponPtr underMarker;
    CaseOpen::Instance->SkipToEnd();
    ASSERT_FALSE(CaseOpen::Instance->IsScrolling);
    ASSERT_NE(WeaponManager::Instance->Undecided(), nullptr);
    underMarker = WeaponManager::Instance->Undecided()->Weapon;
    EXPECT_TRUE(game.Shown(kDrop));
    EXPECT_EQ(strip->WorldPosition().x, CaseOpen::Instance->startPosition.x);
    WeaponManager::Instance->Settle();
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Weapon, underMarker);
    EXPECT_EQ(WeaponManager::Instance->Undecided(), nullptr);
}

// Two taps on keep in one frame keep the drop once.
TEST(QuitSettlementStripTest, ADropIsKeptOnceWhateverTheTaps) {
    TestGame game;
    PlayerData::SetMoney(50);
    ShowCase(game, "Chroma");
    game.Tap(kInfo + "/OpenButton");
    RunUntilStopped(game);
    auto* keep = game.Find(kDrop + "/KeepButton")->GetComponent<engine::Button>();
    keep->onClick.Invoke();
    keep->onClick.Invoke();
    WeaponManager::Instance->Settle();
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
}

}  // namespace

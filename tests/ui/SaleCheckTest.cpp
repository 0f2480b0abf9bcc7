// The second look before a dear sale, in the whole game: the inventory, the drop view and the setting.
#include <gtest/gtest.h>

#include <filesystem>

#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/Preferences.h"
#include "data/SkinInstances.h"
#include "support/TestGame.h"
#include "ui/SaleCheck.h"

namespace {

// Plays dear and cheap sales through the running game by tapping object paths, then reads the
// outcome from the question panel and the global PlayerData. The inventory tests put a priced skin
// into the weapons list, open its row and tap Sell, while the drop test hands its skin to
// WeaponManager. They create the skin after TestGame is built, so it joins the list of the game
// already running. Restarts show what is kept between runs.
const std::string kList = "Game/Windows/InventoryWindow/InventoryMainWindow/List/";
const std::string kDetails = "Game/Windows/InventoryWindow/InventoryMainWindow/Details/";
const std::string kCheck = "Game/Messages/ConfirmPanel";
const std::string kThreshold = "Game/Windows/SettingsWindow/PlayCard/SaleRow/SaleCheckButton";

// The price is overwritten after creation, so a test does not depend on the one InitWeaponSave
// gives. The list must be empty beforehand for Row0 to be this skin.
WeaponSavePtr Own(float price) {
    auto skin = SkinInstances::InitWeaponSave(Data::AllWeapons.front(), false, false);
    skin->Price = price;
    PlayerData::WeaponsList.push_back(skin);
    return skin;
}

TestGame::Options Asking() {
    TestGame::Options options;
    options.askBeforeSales = true;
    return options;
}

// A failed ASSERT here leaves only this helper, so the calling test still runs on to its own taps.
void ShowInInventory(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kList + "Rows/Content/Row0"));
}

struct SaleCase {
    const char* name;
    float price;
    bool asks;
};

class InventorySale : public ::testing::TestWithParam<SaleCase> {};

// The last two checks serve both paths. At 9.99 no panel appears and the money is 109.99 straight
// after the tap; at 10 the skin stays until Yes, then the money is 110.
TEST_P(InventorySale, AsksFromTheThresholdUpAndSellsCheaperSkinsAtOnce) {
    TestGame game(Asking());
    const auto skin = Own(GetParam().price);
    ShowInInventory(game);
    ASSERT_TRUE(game.Tap(kDetails + "SellButton"));
    EXPECT_EQ(game.Shown(kCheck), GetParam().asks);
    if (GetParam().asks) {
        EXPECT_EQ(game.Text(kCheck + "/Card/Question"), SaleCheck::Question(*skin));
        EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
        ASSERT_TRUE(game.Tap(kCheck + "/Card/YesButton"));
        EXPECT_FALSE(game.Shown(kCheck));
    }
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Prices, InventorySale,
                         ::testing::Values(SaleCase{"Cheap", 9.99f, false},
                                           SaleCase{"AtTheThreshold", 10, true}, SaleCase{"Dear", 250, true}),
                         [](const auto& info) { return info.param.name; });

TEST(SaleCheck, CancelKeepsTheSkinAndTheBalance) {
    TestGame game(Asking());
    const auto skin = Own(42.5f);
    ShowInInventory(game);
    ASSERT_TRUE(game.Tap(kDetails + "SellButton"));
    EXPECT_EQ(game.Text(kCheck + "/Card/Question"),
              "Sell " + skin->Weapon->WeaponName + " | " + skin->Weapon->SkinName + " for 42.5 $?");
    ASSERT_TRUE(game.Tap(kCheck + "/Card/CancelButton"));
    EXPECT_FALSE(game.Shown(kCheck));
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    // The restart shows that Cancel also left the skin in what the next run loads.
    game.Restart();
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
}

TEST(SaleCheck, TheDropViewAsksBeforeSellingADearDrop) {
    TestGame game(Asking());
    auto skin = SkinInstances::InitWeaponSave(Data::AllWeapons.front(), false, false);
    skin->Price = 30;
    WeaponManager::Instance->ShowWeaponOnTop(skin);
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("Game/Overlay/DropViewWindow/SellButton"));
    ASSERT_TRUE(game.Shown(kCheck));
    ASSERT_TRUE(game.Tap(kCheck + "/Card/CancelButton"));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    // Cancel must leave the drop view open, or this second tap on Sell would fail. Yes then adds
    // the 30 to the untouched 100.
    ASSERT_TRUE(game.Tap("Game/Overlay/DropViewWindow/SellButton"));
    ASSERT_TRUE(game.Tap(kCheck + "/Card/YesButton"));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 130);
}

TEST(SaleCheck, TheSettingStepsThroughThresholdsToOffAndOutlivesARestart) {
    TestGame game(Asking());
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/SettingsNav"));
    game.Advance(0.5);
    EXPECT_EQ(game.Text(kThreshold), "From 10 $");
    ASSERT_TRUE(game.Tap(kThreshold));
    EXPECT_EQ(game.Text(kThreshold), "From 25 $");
    // Five taps in all lead from 10 $ to Off: one to 25 $, then these four.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(game.Tap(kThreshold));
    EXPECT_EQ(game.Text(kThreshold), "Off");
    game.Restart();
    // Read from the file in the data directory, so this checks what was written and not just the
    // state in memory.
    EXPECT_FALSE(Preferences::Read(game.DataDir() / Preferences::kFileName).SaleCheck);

    // With the question off even 1000 sells at once, giving 100 + 1000.
    Own(1000);
    ShowInInventory(game);
    ASSERT_TRUE(game.Tap(kDetails + "SellButton"));
    EXPECT_FALSE(game.Shown(kCheck));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 1100);
}

}  // namespace

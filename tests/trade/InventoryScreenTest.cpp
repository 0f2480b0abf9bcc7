// The inventory screen in the whole game: sorting, inspecting and selling as a player does it, and a long
// list.
#include <gtest/gtest.h>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "support/TestGame.h"
#include "trade/Inventory.h"

namespace {

const std::string kList = "Game/Windows/InventoryWindow/InventoryMainWindow/List/";
const std::string kDetails = "Game/Windows/InventoryWindow/InventoryMainWindow/Details/";

// Owned skins of the real catalogue, with the prices given.
void Own(std::initializer_list<float> prices) {
    std::size_t i = 0;
    for (float price : prices) {
        auto skin =
            SkinInstances::InitWeaponSave(Data::AllWeapons[i++ * 7 % Data::AllWeapons.size()], false, false);
        skin->Price = price;
        PlayerData::WeaponsList.push_back(skin);
    }
}

void OpenInventory(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav"));
    game.Advance(0.5);
}

// The skins the list shows (its rows are made only as they come into view).
int RowCount(TestGame&) { return static_cast<int>(Inventory::Instance->ShownSkins().size()); }

TEST(InventoryInTheGame, ANewPlayerSeesTheEmptyWarning) {
    TestGame game;
    OpenInventory(game);
    EXPECT_TRUE(game.Shown(kList + "EmptyWarning"));
    EXPECT_EQ(RowCount(game), 0);
}

TEST(InventoryInTheGame, SortInspectSellAndGoBackAsAPlayerWould) {
    TestGame game;
    Own({5, 12.5f, 1});
    OpenInventory(game);
    EXPECT_FALSE(game.Shown(kList + "EmptyWarning"));
    EXPECT_EQ(RowCount(game), 3);

    ASSERT_TRUE(game.Tap(kList + "SortByPrice"));
    EXPECT_TRUE(game.Shown(kList + "SortByPrice/Marker"));
    EXPECT_FALSE(game.Shown(kList + "SortByRarity/Marker"));
    EXPECT_EQ(game.Text(kList + "Rows/Content/Row0/Price"), "12.5 $");
    EXPECT_EQ(game.Text(kList + "Rows/Content/Row2/Price"), "1 $");

    ASSERT_TRUE(game.Tap(kList + "Rows/Content/Row0"));
    EXPECT_TRUE(game.Shown(kDetails));
    EXPECT_FALSE(game.Shown(kList));
    EXPECT_EQ(game.Text(kDetails + "Card/Price"), "12.5$");

    ASSERT_TRUE(game.Tap(kDetails + "SellButton"));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 112.5f);
    EXPECT_EQ(game.Text("Game/Windows/InventoryWindow/TopBar/Money"), "Balance: 112.5 $");
    // The gain rises into the balance, then is gone.
    EXPECT_TRUE(game.Shown("Game/Messages/GainText"));
    EXPECT_EQ(game.Text("Game/Messages/GainText"), "+12.5 $");
    game.Advance(1.5);
    EXPECT_FALSE(game.Shown("Game/Messages/GainText"));
    EXPECT_EQ(RowCount(game), 2);
    EXPECT_TRUE(game.Shown(kDetails));
    EXPECT_FALSE(game.Find(kDetails + "SellButton")->GetComponent<engine::Button>()->interactable);

    ASSERT_TRUE(game.Tap(kDetails + "BackButton"));
    EXPECT_TRUE(game.Shown(kList));
    EXPECT_TRUE(game.Shown(kList + "SortByRarity/Marker"));  // the sale shows the list by rarity

    // Leaving on the details panel and coming back lands on the list again.
    ASSERT_TRUE(game.Tap(kList + "Rows/Content/Row0"));
    ASSERT_TRUE(game.Tap("Game/Windows/InventoryWindow/TopBar/BackButton"));
    game.Advance(0.5);
    OpenInventory(game);
    EXPECT_TRUE(game.Shown(kList));
    EXPECT_FALSE(game.Shown(kDetails));

    game.Restart();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 112.5f);
    EXPECT_EQ(PlayerData::WeaponsList.size(), 2u);
}

// Rows get their widgets when they come near the viewport; a far scroll must never show an empty row.
TEST(InventoryInTheGame, ALongListHoldsOnlyTheRowsInViewEachShowingItsOwnSkin) {
    TestGame game;
    for (int i = 0; i < 3000; ++i)
        PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(
            Data::AllWeapons[static_cast<std::size_t>(i) % Data::AllWeapons.size()], false, false));
    OpenInventory(game);
    ASSERT_TRUE(game.Tap(kList + "SortByPrice"));
    engine::GameObject* content = game.Find(kList + "Rows/Content");
    const auto& shown = Inventory::Instance->ShownSkins();
    ASSERT_EQ(shown.size(), 3000u);
    EXPECT_LT(content->ChildCount(), 30);
    const auto price = [&](std::size_t index) { return NumberText::Format(shown[index]->Price) + " $"; };
    EXPECT_EQ(game.Text(kList + "Rows/Content/Row0/Price"), price(0));

    auto* scroll = game.Find(kList + "Rows")->GetComponent<engine::ScrollView>();
    // The whole list scrolls, to its very end.
    EXPECT_GE(scroll->MaxScrollOffset().y, 2999 * 200 - 2000);
    scroll->SetScrollOffset({0, 2000 * 200});
    game.Frames(1);
    for (std::size_t i : {1999u, 2000u, 2005u}) {
        const std::string row = kList + "Rows/Content/Row" + std::to_string(i);
        ASSERT_TRUE(game.Shown(row)) << row;
        EXPECT_EQ(game.Text(row + "/Price"), price(i)) << row;
    }
    EXPECT_FALSE(game.Shown(kList + "Rows/Content/Row0"));
    EXPECT_LT(content->ChildCount(), 30);
    // A row tapped far down the list opens its own skin.
    ASSERT_TRUE(game.Tap(kList + "Rows/Content/Row2000"));
    EXPECT_EQ(Inventory::Instance->ShownSkin(), shown[2000]);
}

}  // namespace

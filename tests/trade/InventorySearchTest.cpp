// Finding a skin in a long inventory by typing part of its name and by rarity chips, in the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/InputField.h"
#include "support/TestGame.h"
#include "trade/Inventory.h"

namespace {

const std::string kList = "Game/Windows/InventoryWindow/InventoryMainWindow/List/";

// The skins the list shows (its rows are made only as they come into view).
int RowCount(TestGame&) { return static_cast<int>(Inventory::Instance->ShownSkins().size()); }

void Search(TestGame& game, const std::string& text) {
    auto* field = game.Find(kList + "SearchBox/Search")->GetComponent<engine::InputField>();
    field->Focus();
    field->SetText("x");
    field->Backspace();  // raises the change with the field empty
    field->Type(text);
    field->EndEdit();
    game.Frames(1);  // rows near the viewport get their widgets
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

class InventorySearch : public ::testing::Test {
protected:
    void SetUp() override {
        // 2,999 copies of one skin and a single other one with names and a rarity of its own.
        const auto& all = Data::AllWeapons;
        common = all.front();
        for (const auto& weapon : all)
            if (weapon->WeaponName != common->WeaponName && weapon->Rarity != common->Rarity &&
                weapon->SkinName.size() > 4 &&
                common->SkinName.find(weapon->SkinName.substr(1, 4)) == std::string::npos) {
                needle = weapon;
                break;
            }
        ASSERT_TRUE(needle);
        for (int i = 0; i < 2999; ++i)
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(common, false, false));
        PlayerData::WeaponsList.insert(PlayerData::WeaponsList.begin() + 1500,
                                       SkinInstances::InitWeaponSave(needle, false, false));
        ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav"));
        game.Advance(0.5);
    }
    TestGame game;
    WeaponPtr common, needle;
};

TEST_F(InventorySearch, TypingPartOfANameInAnyCaseFindsTheOneSkinAmongThreeThousand) {
    ASSERT_EQ(RowCount(game), 3000);
    const std::string part = needle->SkinName.substr(1, 4);
    for (const std::string& typed : {part, Upper(part)}) {
        Search(game, typed);
        ASSERT_EQ(RowCount(game), 1) << typed;
        EXPECT_EQ(game.Text(kList + "Rows/Content/Row0/SkinName"), needle->SkinName);
    }
    ASSERT_TRUE(game.Tap(kList + "SortByPrice"));  // the sorts keep the search
    EXPECT_EQ(RowCount(game), 1);

    Search(game, "no skin is called this");
    EXPECT_EQ(RowCount(game), 0);
    EXPECT_TRUE(game.Shown(kList + "NoMatch"));
    EXPECT_FALSE(game.Shown(kList + "EmptyWarning"));
    Search(game, "");
    EXPECT_EQ(RowCount(game), 3000);
    EXPECT_FALSE(game.Shown(kList + "NoMatch"));
}

TEST_F(InventorySearch, RarityChipsNarrowTheListAndASecondTapWidensItAgain) {
    const int chip = static_cast<int>(needle->Rarity);
    ASSERT_TRUE(game.Tap(kList + "Chips/Chip" + std::to_string(chip)));
    EXPECT_EQ(RowCount(game), 1);
    ASSERT_TRUE(game.Tap(kList + "Chips/Chip" + std::to_string(static_cast<int>(common->Rarity))));
    EXPECT_EQ(RowCount(game), 3000);
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kList + "Chips/Chip" + std::to_string(chip)));
    EXPECT_EQ(RowCount(game), 2999);
}

}  // namespace

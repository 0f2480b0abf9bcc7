// The inventory: the three stable sorts and their markers, the details panel, the sale, the counters.
#include <gtest/gtest.h>

#include "trade/InventoryFixture.h"

namespace {

using Names = std::vector<std::string>;

struct SortCase {
    const char* name;
    void (*sort)(Inventory&);
    int marker;
};
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class InventorySortTest : public InventoryFixture, public ::testing::WithParamInterface<SortCase> {};

// Owned in the order A..F; each sort must bring the higher keys first and keep ties oldest first.
TEST_P(InventorySortTest, HigherKeysFirstAndEqualKeysInAcquisitionOrder) {
    const SortCase& c = GetParam();
    struct Skin {
        const char* name;
        WeaponRarity rarity;
        WeaponQuality quality;
        float price;
    };
    // Every key has ties in it, and the ties of one key are not ties of the others.
    const Skin skins[] = {
        {"A", WeaponRarity::Rare, WeaponQuality::WellWorn, 5},
        {"B", WeaponRarity::Ancient, WeaponQuality::FactoryNew, 2},
        {"C", WeaponRarity::Rare, WeaponQuality::FactoryNew, 5},
        {"D", WeaponRarity::Common, WeaponQuality::WellWorn, 9.5f},
        {"E", WeaponRarity::Ancient, WeaponQuality::BattleScarred, 2},
        {"F", WeaponRarity::Rare, WeaponQuality::FactoryNew, 0.25f},
    };
    for (const Skin& s : skins) Own(s.name, s.rarity, s.quality, s.price);
    const Names expected[] = {
        {"B", "E", "A", "C", "F", "D"},  // rarity
        {"B", "C", "F", "A", "D", "E"},  // wear grade, Factory New first
        {"D", "A", "C", "B", "E", "F"},  // price
    };

    c.sort(*inventory);

    EXPECT_EQ(Shown(), expected[c.marker]);
    std::vector<bool> markers(3, false);
    markers[static_cast<std::size_t>(c.marker)] = true;
    EXPECT_EQ(Markers(), markers);
    // The owned list itself keeps the order of acquisition: only the shown copy is sorted.
    EXPECT_EQ(PlayerData::WeaponsList.front()->Weapon->WeaponName, "A");
}

// Long enough that a sort which is not stable would reorder ties (short runs are often left alone).
TEST_P(InventorySortTest, ManyTiesStayInAcquisitionOrder) {
    const SortCase& c = GetParam();
    constexpr int kSkins = 90;
    for (int i = 0; i < kSkins; ++i) {
        const int key = (i * 7) % 3;  // 0, 1, 2 mixed through the list
        Own(std::string("S").append(std::to_string(i)), static_cast<WeaponRarity>(key),
            static_cast<WeaponQuality>(key), static_cast<float>(key));
    }
    c.sort(*inventory);
    Names expected;
    for (int key = 2; key >= 0; --key)
        for (int i = 0; i < kSkins; ++i)
            if ((i * 7) % 3 == key) expected.push_back(std::string("S").append(std::to_string(i)));
    EXPECT_EQ(Shown(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sorts, InventorySortTest,
                         ::testing::Values(SortCase{"Rarity", [](Inventory& i) { i.SortByRarity(); }, 0},
                                           SortCase{"Quality", [](Inventory& i) { i.SortByQuality(); }, 1},
                                           SortCase{"Price", [](Inventory& i) { i.SortByPrice(); }, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryFixture, OnlyTheMarkerOfTheLastSortIsShownAndEachSortRebuildsTheWholeList) {
    Own("A");
    Own("B");
    inventory->SortByPrice();
    inventory->SortByQuality();
    EXPECT_EQ(Markers(), (std::vector<bool>{false, true, false}));
    inventory->SortByRarity();
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false}));
    // Rebuilt, not appended: one row per owned skin.
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(InventoryFixture, ASkinWhosePriceIsNotANumberSinksToTheEndOfThePriceSort) {
    Own("Broken", WeaponRarity::Rare, WeaponQuality::FieldTested, std::numeric_limits<float>::quiet_NaN());
    Own("Cheap", WeaponRarity::Rare, WeaponQuality::FieldTested, 0.5f);
    Own("Dear", WeaponRarity::Rare, WeaponQuality::FieldTested, 50);
    inventory->SortByPrice();
    EXPECT_EQ(Shown(), (Names{"Dear", "Cheap", "Broken"}));
}

TEST_F(InventoryFixture, ShowInventoryCountsOnlySkinsBelowAncientAsEligible) {
    for (const char* name : {"L1", "L2", "L3"}) Own(name, WeaponRarity::Legendary);
    for (const char* name : {"A1", "A2"}) Own(name, WeaponRarity::Ancient);
    Data::EligibleCounter = 99;
    inventory->ShowInventory();
    EXPECT_EQ(Data::EligibleCounter, 3);
    EXPECT_EQ(Shown(), (Names{"A1", "A2", "L1", "L2", "L3"}));
}

TEST_F(InventoryFixture, TheEmptyWarningIsShownExactlyWhileNothingIsOwned) {
    inventory->ShowInventory();
    EXPECT_TRUE(inventory->emptyWarning->activeSelf());
    EXPECT_TRUE(Rows().empty());
    Own("Only");
    inventory->ShowInventory();
    EXPECT_FALSE(inventory->emptyWarning->activeSelf());
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(InventoryFixture, ARowShowsTheSkinAndMarksStatTrakWithItsPrefix) {
    Own("Viper", WeaponRarity::Legendary, WeaponQuality::MinimalWear, 3, /*statTrak=*/true);
    Own("Kestrel", WeaponRarity::Common);
    inventory->SortByRarity();
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // At the name's own size: shrunk to fit, a smaller prefix would fall under the reading size.
    EXPECT_EQ(rows[0]->weaponName->text(), "StatTrak Viper");
    EXPECT_EQ(rows[0]->weaponName->PlainText(), "StatTrak Viper");
    EXPECT_EQ(rows[0]->skinName->text(), "Viper Skin");
    EXPECT_EQ(rows[0]->skin->sprite.Path(), "sprites/skins/Viper.svg");
    EXPECT_EQ(rows[0]->rarity->sprite.Path(), "sprites/rarity/legendary.svg");
    EXPECT_EQ(rows[1]->weaponName->text(), "Kestrel");
}

TEST_F(InventoryFixture, ARowClickShowsTheDetailsThenPlaysTheInspectSound) {
    const auto skin = Own("Viper", WeaponRarity::Legendary, WeaponQuality::FactoryNew, 12.5f, true);
    skin->SkinFloat = 0.0312f;
    inventory->SortByRarity();
    audio.ClearCalls();

    ASSERT_TRUE(Rows()[0]->gameObject()->GetComponent<engine::Button>()->Click());

    EXPECT_EQ(inventory->ShownSkin(), skin);
    EXPECT_TRUE(inventory->infoPanel->activeSelf());
    EXPECT_FALSE(inventory->inventoryPanel->activeSelf());
    // No StatTrak mark on the details; the collection line is drawn smaller.
    EXPECT_EQ(inventory->title->text(), "Viper | Viper Skin\n<size=45>Harbour</size>");
    EXPECT_EQ(inventory->description->text(), "Quality: FactoryNew \nFloat: 0.0312");
    EXPECT_EQ(inventory->price->text(), "12.5$");
    EXPECT_EQ(inventory->skin->sprite.Path(), "sprites/skins/Viper.svg");
    EXPECT_EQ(inventory->rarity->sprite.Path(), "sprites/rarity/legendary.svg");
    EXPECT_EQ(inventory->collection->sprite.Path(), "sprites/collections/harbour.svg");
    EXPECT_EQ(Sounds(), (Names{"sounds/inspect.wav"}));

    inventory->HideInfo();
    EXPECT_FALSE(inventory->infoPanel->activeSelf());
    EXPECT_TRUE(inventory->inventoryPanel->activeSelf());
}

// The skins to sell and a twin with equal values, owned before it so a match by value would take the twin.
class InventorySaleTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        twin = Own("Viper", WeaponRarity::Rare, WeaponQuality::FieldTested, 12.5f);
        sold = Own("Viper", WeaponRarity::Rare, WeaponQuality::FieldTested, 12.5f);
        Own("Cheap", WeaponRarity::Immortal, WeaponQuality::WellWorn, 0.5f);
        Own("Dear", WeaponRarity::Common, WeaponQuality::FactoryNew, 80);
        kept.push_back(PlayerData::OnMoneyChanged.Subscribe([this] { ++moneyEvents; }));
        kept.push_back(PlayerData::OnAvatarChanged.Subscribe([this] { ++avatarEvents; }));
    }
    std::vector<engine::Subscription> kept;
    WeaponSavePtr twin, sold;
    int moneyEvents = 0, avatarEvents = 0;
};

TEST_F(InventorySaleTest, SellingPaysTheFullPriceRemovesThatVeryObjectAndShowsTheListByRarity) {
    inventory->SortByPrice();
    inventory->ShowInfo(sold);
    ASSERT_TRUE(inventory->sellButton->Click());

    EXPECT_FLOAT_EQ(PlayerData::Money(), 112.5f);
    // SetMoney raises once, InvokeAll once more, with the avatar event after it.
    EXPECT_EQ(moneyEvents, 2);
    EXPECT_EQ(avatarEvents, 1);
    ASSERT_EQ(PlayerData::WeaponsList.size(), 3u);
    EXPECT_EQ(std::count(PlayerData::WeaponsList.begin(), PlayerData::WeaponsList.end(), sold), 0);
    EXPECT_EQ(PlayerData::WeaponsList[0], twin);
    EXPECT_EQ(Shown(), (Names{"Cheap", "Viper", "Dear"}));
    EXPECT_EQ(Rows()[1]->ws, twin);
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false}));
    // The sale leaves the details panel where it was.
    EXPECT_TRUE(inventory->infoPanel->activeSelf());
}

TEST_F(InventorySaleTest, TheSellButtonSellsOnlyTheSkinShownLast) {
    inventory->ShowInfo(twin);
    inventory->ShowInfo(sold);
    EXPECT_EQ(inventory->sellButton->onClick.ListenerCount(), 1);
    inventory->sellButton->Click();
    EXPECT_EQ(PlayerData::WeaponsList[0], twin);
    EXPECT_EQ(PlayerData::WeaponsList.size(), 3u);
}

TEST_F(InventorySaleTest, ASkinNoLongerOwnedIsNotPaidForAgain) {
    inventory->ShowInfo(sold);
    inventory->sellButton->Click();
    // The panel stays on the sold skin: its button is off, and selling it by any other way pays nothing.
    EXPECT_FALSE(inventory->sellButton->interactable);
    inventory->SellWeapon(sold);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 112.5f);
    EXPECT_EQ(PlayerData::WeaponsList.size(), 3u);
    inventory->ShowInfo(twin);
    EXPECT_TRUE(inventory->sellButton->interactable);
}

TEST_F(InventorySaleTest, SellingTheLastSkinShowsTheEmptyWarningAndLeavesTheEligibleCountAlone) {
    inventory->ShowInventory();
    const int eligible = Data::EligibleCounter;
    while (!PlayerData::WeaponsList.empty()) inventory->SellWeapon(PlayerData::WeaponsList.back());
    EXPECT_TRUE(inventory->emptyWarning->activeSelf());
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Data::EligibleCounter, eligible);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + 12.5f + 12.5f + 0.5f + 80);
}

TEST_F(InventoryFixture, TheFirstInventoryStaysTheInstance) {
    Inventory* first = Inventory::Instance;
    ASSERT_EQ(first, inventory);
    GameObject::Create("Second", engine.Root())->AddComponent<Inventory>();
    EXPECT_EQ(Inventory::Instance, first);
}

}  // namespace

// The inventory's tools: sorts reversed by a second tap, the count and value of what is shown, and the
// bulk sale of every shown skin below a price with what it leaves out, in the controller and in the game.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/GameManager.h"
#include "data/SaveCodec.h"
#include "data/SkinInstances.h"
#include "engine/InputField.h"
#include "support/TestGame.h"
#include "trade/BulkSale.h"
#include "trade/InventoryFixture.h"

namespace {

using Names = std::vector<std::string>;

class InventoryTools : public InventoryFixture {};

// The reversed order must come from comparing the other way, not from turning the list round: D A
// C B read backwards is B C A D, which puts C before A although both cost 5.
TEST_F(InventoryTools, ASecondTapReversesTheSortKeepingTiesInAcquisitionOrder) {
    Own("A", WeaponRarity::Rare, WeaponQuality::WellWorn, 5);
    Own("B", WeaponRarity::Ancient, WeaponQuality::FactoryNew, 2);
    Own("C", WeaponRarity::Rare, WeaponQuality::FactoryNew, 5);
    Own("D", WeaponRarity::Common, WeaponQuality::WellWorn, 9.5f);
    struct Tap {
        int tab;
        bool ascending;
        Names shown;
    };
    // These are steps of one sequence, not separate cases. Each expected direction depends on the
    // tab tapped just before, so reordering or removing a step changes what the later ones should
    // show.
    const Tap taps[] = {
        {2, false, {"D", "A", "C", "B"}},  // price, dearest first
        {2, true, {"B", "A", "C", "D"}},   // again: cheapest first, the tie still A before C
        {2, false, {"D", "A", "C", "B"}},  // and back
        {0, false, {"B", "A", "C", "D"}},  // another tab starts highest first
        {0, true, {"D", "A", "C", "B"}},
    };
    for (const Tap& tap : taps) {
        inventory->TapSort(tap.tab);
        EXPECT_EQ(inventory->Ascending(), tap.ascending) << tap.tab;
        EXPECT_EQ(Shown(), tap.shown) << tap.tab << (tap.ascending ? " ascending" : " descending");
    }
    // A search keeps the reversed order.
    inventory->Search("a");
    // Case is ignored, so "a" finds A. Every skin here belongs to Harbour, which also has an "a",
    // so a single hit shows that the collection name is not searched.
    EXPECT_EQ(Shown(), (Names{"A"}));
    EXPECT_TRUE(inventory->Ascending());
}

TEST_F(InventoryTools, TheSummaryCountsAndValuesWhatTheSearchAndChipsLeave) {
    // The base fixture makes no summary label, so it is added here before the list is first shown.
    inventory->summary =
        GameObject::Create("Summary", inventory->inventoryPanel)->AddComponent<engine::Label>();
    Own("Alpha", WeaponRarity::Rare, WeaponQuality::FieldTested, 1.25f);
    Own("Alpine", WeaponRarity::Legendary, WeaponQuality::FieldTested, 10);
    Own("Bravo", WeaponRarity::Rare, WeaponQuality::FieldTested, 0.5f);
    inventory->ShowInventory();
    // The label is compared with SummaryText, and the next line pins SummaryText to literal text,
    // so a change of format is caught too. The prices 1.25, 10 and 0.5 add up to 11.75 and are
    // exact in binary.
    EXPECT_EQ(inventory->summary->text(), Inventory::SummaryText(3, 11.75));
    EXPECT_EQ(Inventory::SummaryText(3, 11.75), "3 skins  \xC2\xB7  11.75 $");

    inventory->Search("alp");
    EXPECT_EQ(inventory->ShownSkins().size(), 2u);
    EXPECT_DOUBLE_EQ(inventory->ShownValue(), 11.25);
    // The chip works on top of the search: "alp" left Alpha and Alpine, and Rare then drops
    // Alpine. Bravo is Rare but stays out because it fails the search. One skin also takes the
    // singular form.
    inventory->ToggleRarity(WeaponRarity::Rare);
    EXPECT_EQ(inventory->summary->text(), "1 skin  \xC2\xB7  1.25 $");
    inventory->Search("nothing");
    EXPECT_EQ(inventory->summary->text(), "0 skins  \xC2\xB7  0 $");
}

// One reason for a skin to be left out, paired with the only tick that should let it be sold.
struct LeftOutCase {
    const char* name;
    bool statTrak, immortal, best;  // what the one dear-to-the-player skin is
    Inventory::BulkChoice ticked;
};
// The test framework finds this by argument type, so it must stay in the same namespace as
// LeftOutCase; a failure then prints the case's name.
void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.name; }

class BulkSaleLeftOut : public InventoryFixture, public ::testing::WithParamInterface<LeftOutCase> {};

// A cheap skin that is StatTrak, Immortal or the best drop stays unless its own tick is set.
TEST_P(BulkSaleLeftOut, OnlyItsOwnTickSellsIt) {
    const LeftOutCase& c = GetParam();
    Own("Plain", WeaponRarity::Common, WeaponQuality::FieldTested, 0.2f);
    // Each case sets just one of the three traits. In the BestDrop case the skin is an ordinary
    // Common one, so only the best-drop rule can hold it back.
    WeaponSavePtr special = Own("Special", c.immortal ? WeaponRarity::Immortal : WeaponRarity::Common,
                                WeaponQuality::FieldTested, 0.3f, c.statTrak);
    Own("Dear", WeaponRarity::Common, WeaponQuality::FieldTested, 1.0f);             // not below 1 $
    // The copy has another address than the owned skin, so the best drop has to be recognised by
    // its values; comparing pointers would let it be sold.
    if (c.best) PlayerData::Save.BestDrop = std::make_shared<WeaponSave>(*special);  // a loaded copy
    inventory->ShowInventory();

    Inventory::BulkChoice none;
    // With no ticks only Plain at 0.2 qualifies. This leans on the default price limit, which must
    // lie above 0.3 for the ticked case below and be no higher than 1 to keep Dear out.
    EXPECT_EQ(inventory->BulkSaleSkins(none).size(), 1u);
    // Even with every tick set the answer is two, Plain and Special, because Dear costs exactly 1
    // and the limit is strict. BulkSaleSkins only picks skins, so it can be asked repeatedly on
    // the same list.
    Inventory::BulkChoice all{.below = 1, .statTrak = true, .rarest = true, .bestDrop = true};
    EXPECT_EQ(inventory->BulkSaleSkins(all).size(), 2u);
    const auto skins = inventory->BulkSaleSkins(c.ticked);
    EXPECT_EQ(skins.size(), 2u);
    // Tries each tick alone and skips the case's own. For StatTrak, the rarest and best-drop ticks
    // are tried, and each must still yield Plain only.
    for (Inventory::BulkChoice other :
         {Inventory::BulkChoice{.statTrak = true}, Inventory::BulkChoice{.rarest = true},
          Inventory::BulkChoice{.bestDrop = true}})
        if (other.statTrak != c.ticked.statTrak || other.rarest != c.ticked.rarest ||
            other.bestDrop != c.ticked.bestDrop) {
            EXPECT_EQ(inventory->BulkSaleSkins(other).size(), 1u) << "another tick sold it";
        }
}

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Each, BulkSaleLeftOut,
                         ::testing::Values(LeftOutCase{"StatTrak", true, false, false, {.statTrak = true}},
                                           LeftOutCase{"Immortal", false, true, false, {.rarest = true}},
                                           LeftOutCase{"BestDrop", false, false, true, {.bestDrop = true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTools, SellAllPaysOnceForStillOwnedSkinsAndWritesOnce) {
    PlayerData::SetMoney(10);
    WeaponSavePtr a = Own("A", WeaponRarity::Rare, WeaponQuality::FieldTested, 0.25f);
    WeaponSavePtr b = Own("B", WeaponRarity::Rare, WeaponQuality::FieldTested, 0.5f);
    WeaponSavePtr c = Own("C", WeaponRarity::Rare, WeaponQuality::FieldTested, 3);
    int writes = 0;
    // Counts how often the controller reports a finished bulk sale, the moment at which a save
    // would be due.
    inventory->OnBulkSold = [&] { ++writes; };
    inventory->ShowInventory();
    // Opens the details on a skin about to be sold, so the check on its sell button below has
    // something to prove.
    inventory->ShowInfo(a);

    double paid = 0;
    // b twice and a skin no longer owned: each owned skin is sold once, the rest not at all.
    auto gone = std::make_shared<WeaponSave>(*c);
    // The copy has C's values but is not the owned object. Matching by value would sell C too,
    // giving 3 sold and 3.75 paid instead of 2 and 0.25 + 0.5 = 0.75.
    EXPECT_EQ(inventory->SellAll({a, b, b, gone}, paid), 2);
    EXPECT_DOUBLE_EQ(paid, 0.75);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 10.75f);
    EXPECT_EQ(PlayerData::WeaponsList, (std::vector<WeaponSavePtr>{c}));
    EXPECT_EQ(Shown(), (Names{"C"}));
    EXPECT_FALSE(inventory->sellButton->interactable) << "the details panel still offers a sold skin";
    // One report for the whole batch, not one for each skin sold.
    EXPECT_EQ(writes, 1);
    // Selling them again sells nothing, pays nothing and writes nothing.
    EXPECT_EQ(inventory->SellAll({a, b}, paid), 0);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 10.75f);
    EXPECT_EQ(writes, 1);
}

// The whole game: a player with 3,000 skins sells every shown skin below 1 $ through the card.
const std::string kList = "Game/Windows/InventoryWindow/InventoryMainWindow/List/";
// Built from kList, so it must stay below it: strings at this level are initialised in the order
// they are written.
const std::string kSale = kList + "BulkSale/Card/";

TEST(InventoryBulkSale, SellsWhatTheConfirmationSaidAndWritesTheSave) {
    TestGame game;
    // The skins are added before the window opens, so the list is built with them. Walking round
    // the catalogue gives a mix of rarities and prices.
    for (int i = 0; i < 3000; ++i) {
        const auto& weapon = Data::AllWeapons[static_cast<std::size_t>(i) % Data::AllWeapons.size()];
        PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(weapon, false, false));
    }
    const float before = PlayerData::Money();
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kList + "BulkSaleButton"));
    EXPECT_EQ(game.Text(kSale + "Threshold"), "1 $");
    EXPECT_EQ(game.Text(kSale + "SellAllButton"), "Sell all shown below 1 $");
    // Up and down again must end at 1 $, because the expected count below is worked out with that
    // limit.
    ASSERT_TRUE(game.Tap(kSale + "Higher"));
    ASSERT_TRUE(game.Tap(kSale + "Lower"));  // the steps go both ways

    // Works out the expected sale from the owned skins by the default rules, without asking the
    // controller, and before the sale removes them.
    std::size_t count = 0;
    double value = 0;
    for (const auto& skin : PlayerData::WeaponsList)
        if (skin->Price < 1 && !skin->IsStatTrack && skin->Weapon->Rarity < WeaponRarity::Immortal) {
            ++count;
            value += skin->Price;
        }
    // Guards against a catalogue in which hardly anything is cheap enough, which would make the
    // checks below say little.
    ASSERT_GT(count, 100u);
    ASSERT_TRUE(game.Tap(kSale + "SellAllButton"));
    EXPECT_EQ(game.Text("Game/Messages/ConfirmPanel/Card/Question"), BulkSale::Question(count, value));
    ASSERT_TRUE(game.Tap("Game/Messages/ConfirmPanel/Card/YesButton"));
    game.Frames(1);

    EXPECT_EQ(PlayerData::WeaponsList.size(), 3000 - count);
    // The balance is a float while the sum is a double, so they are compared to within half a
    // cent.
    EXPECT_NEAR(PlayerData::Money(), before + value, 0.005);
    EXPECT_FALSE(game.Shown(kList + "BulkSale"));
    // The value comes from the controller itself, so this line checks the count and that the label
    // was refreshed, not the sum.
    EXPECT_EQ(game.Text(kList + "Summary"),
              Inventory::SummaryText(3000 - count, Inventory::Instance->ShownValue()));
    // The sale is on disk without waiting for a pause.
    game.Find("Game/Managers")->GetComponent<GameManager>()->WaitForWrites();
    // The file is opened only after WaitForWrites has returned; read earlier, it might not hold
    // the sale yet.
    std::ifstream in(game.SavePath());
    std::stringstream text;
    text << in.rdbuf();
    const Save saved = SaveCodec::FromText(text.str(), "save.json");
    EXPECT_EQ(saved.Weapons.size(), 3000 - count);
    EXPECT_NEAR(saved.Money, before + value, 0.005);
}

TEST(InventoryBulkSale, ASearchNarrowsWhatIsSoldAndCancelSellsNothing) {
    TestGame game;
    const auto& all = Data::AllWeapons;
    // Alternates the first two catalogue records, 20 skins of each, so a search for one name can
    // hide the other half.
    for (int i = 0; i < 40; ++i)
        PlayerData::WeaponsList.push_back(
            SkinInstances::InitWeaponSave(all[static_cast<std::size_t>(i) % 2], false, false));
    // Makes every skin cheap and plain, so that price and StatTrak cannot explain a skin being
    // kept. Rarity is left as it is, so the first record has to be below Immortal for its skins to
    // sell.
    for (auto& skin : PlayerData::WeaponsList) {
        skin->Price = 0.1f;
        skin->IsStatTrack = false;
    }
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/InventoryNav"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Type(kList + "SearchBox/Search", all[0]->SkinName));
    // Noted before the sale, which changes the shown list. The check after it makes sure the
    // search really hid something; otherwise the final count would prove nothing.
    const std::size_t shown = Inventory::Instance->ShownSkins().size();
    ASSERT_LT(shown, 40u);
    ASSERT_TRUE(game.Tap(kList + "BulkSaleButton"));
    ASSERT_TRUE(game.Tap(kSale + "CancelButton"));
    EXPECT_FALSE(game.Shown(kList + "BulkSale"));
    EXPECT_EQ(PlayerData::WeaponsList.size(), 40u);
    ASSERT_TRUE(game.Tap(kList + "BulkSaleButton"));
    ASSERT_TRUE(game.Tap(kSale + "SellAllButton"));
    ASSERT_TRUE(game.Tap("Game/Messages/ConfirmPanel/Card/YesButton"));
    // With 20 shown, 20 remain: the hidden skins are just as cheap, yet they are not sold.
    EXPECT_EQ(PlayerData::WeaponsList.size(), 40u - shown);
}

}  // namespace

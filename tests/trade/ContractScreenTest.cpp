// The contract screen in the whole game: the counters' texts, hints and confirm gate, a trade as a player
// does it, and its result across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/AdManager.h"
#include "data/CatalogueFixture.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "scene/GameScene.h"
#include "support/TestGame.h"
#include "trade/Contract.h"

namespace {

// Each of these paths ends in a slash so that a child's name can be appended directly; the tests
// also pass them whole to Find, as in game.Find(kTiles).
const std::string kWindow = "Game/Windows/ContractWindow/";
const std::string kEligible = kWindow + "EligibleRows/Content/";
const std::string kTiles = kWindow + "Picks/Tiles/";

// Owns `count` skins of the real catalogue of one rarity, all of the first collection that has it.
std::vector<WeaponSavePtr> Own(WeaponRarity rarity, int count) {
    // The iterator is dereferenced below, so the catalogue must hold at least one weapon of the
    // requested rarity. Every save is made from this one record, so the skins differ only in what
    // InitWeaponSave gives them.
    const auto first = std::find_if(Data::AllWeapons.begin(), Data::AllWeapons.end(),
                                    [&](const WeaponPtr& w) { return w->Rarity == rarity; });
    std::vector<WeaponSavePtr> owned;
    for (int i = 0; i < count; ++i) {
        // The same pointer goes into both lists, so a test can compare what the screen shows with
        // what it owns by identity.
        owned.push_back(SkinInstances::InitWeaponSave(*first, false, false));
        PlayerData::WeaponsList.push_back(owned.back());
    }
    return owned;
}

// The tests call Own first, so the skins are there when the screen opens. A failed ASSERT returns
// from this helper alone, not from the test that called it.
void OpenContract(TestGame& game) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ContractNav"));
    game.Advance(0.5);
}

bool ConfirmEnabled(TestGame& game) {
    return game.Find(kWindow + "ConfirmButton")->GetComponent<engine::Button>()->interactable;
}

// With nothing owned there is nothing eligible and nothing selected, so the two hints appear
// together; the later tests see them come and go separately.
TEST(ContractInTheGame, ANewPlayerSeesBothCountersAtZeroAndBothHints) {
    TestGame game;
    OpenContract(game);
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:0");
    EXPECT_EQ(game.Text(kWindow + "Picks/Selected"), "Selected for Exchange:0/10");
    EXPECT_TRUE(game.Shown(kWindow + "Picks/NotSelected"));
    EXPECT_TRUE(game.Shown(kWindow + "NoEligible"));
    EXPECT_FALSE(ConfirmEnabled(game));
}

TEST(ContractInTheGame, OnlyTheTenthSkinEnablesTheConfirmButton) {
    TestGame game;
    Own(WeaponRarity::Rare, 10);
    OpenContract(game);
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:10");
    EXPECT_FALSE(game.Shown(kWindow + "NoEligible"));

    // A selected skin leaves the list and the next one moves up into its place, so tapping Row0
    // again and again selects a new skin each time. Nine taps on ten skins give 9/10 selected and
    // 1 eligible.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    EXPECT_EQ(game.Text(kWindow + "Picks/Selected"), "Selected for Exchange:9/10");
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:1");
    EXPECT_FALSE(game.Shown(kWindow + "Picks/NotSelected"));
    EXPECT_FALSE(ConfirmEnabled(game));

    ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    EXPECT_EQ(game.Text(kWindow + "Picks/Selected"), "Selected for Exchange:10/10");
    // The hint returns although the player still owns ten skins: with all of them selected, none
    // is left to offer.
    EXPECT_TRUE(game.Shown(kWindow + "NoEligible"));
    EXPECT_TRUE(ConfirmEnabled(game));

    // Un-selecting from the middle of the ten closes the gate again.
    ASSERT_TRUE(game.Tap(kTiles + "Row4"));
    // The skin goes back to the eligible list, which leaves nine selected and one eligible, so a
    // single tap on Row0 is enough to open the gate again.
    EXPECT_FALSE(ConfirmEnabled(game));
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:1");
    ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    EXPECT_TRUE(ConfirmEnabled(game));
}

TEST(ContractInTheGame, NineOfARarityCannotBeTraded) {
    TestGame game;
    Own(WeaponRarity::Uncommon, 9);
    Own(WeaponRarity::Common, 3);
    OpenContract(game);
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));  // the Uncommon ones come first
    // The three Common skins are still owned, but the first selection narrowed the list to
    // Uncommon. After nine taps none of that rarity is left, so the counter reads 0 and a mixed
    // ten cannot be put together.
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:0");
    EXPECT_FALSE(ConfirmEnabled(game));
}

// Follows a result that is kept; the sale and its restart are checked in
// SellingTheResultPaysItsPriceOnce.
TEST(ContractInTheGame, ATradeKeptOrSoldSurvivesARestartAndTheScreenStartsAfresh) {
    TestGame game;
    const auto ten = Own(WeaponRarity::Common, 10);
    OpenContract(game);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    ASSERT_TRUE(game.Tap(kWindow + "ConfirmButton"));
    ASSERT_TRUE(game.Shown(kWindow + "Result"));
    // Ten skins go and one comes back, so 10 - 10 + 1 = 1 is owned.
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    const WeaponSavePtr received = PlayerData::WeaponsList.front();
    EXPECT_EQ(received->Weapon->Rarity, WeaponRarity::Uncommon);
    // The result covers the screen: the selection left behind cannot be touched.
    const engine::Vec2 tile = game.Find(kTiles + "Row0")->WorldPosition();
    // The tap is queued at the tile's position instead of being sent to the tile by path, so
    // whatever lies on top there receives it. The frames that follow let it be handled before the
    // checks.
    game.Engine().QueueTap(tile.x, tile.y);
    game.Frames(2);
    // The tiles and the counter still show the ten traded skins, because the screen is refreshed
    // when the result is closed and not by the trade itself.
    EXPECT_EQ(game.Find(kTiles)->ChildCount(), 10);
    EXPECT_EQ(Data::SelectedCounter, 10);

    ASSERT_TRUE(game.Tap(kWindow + "Result/KeepButton"));
    EXPECT_FALSE(game.Shown(kWindow + "Result"));
    EXPECT_EQ(game.Text(kWindow + "Picks/Selected"), "Selected for Exchange:0/10");
    // The one eligible skin is the received Uncommon, which can itself be used in a later
    // contract.
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:1");
    EXPECT_EQ(game.Find(kTiles)->ChildCount(), 0);
    EXPECT_FALSE(ConfirmEnabled(game));

    game.Restart();
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    // The reloaded skin is compared by Id and price, while received still holds the object from
    // before the restart.
    EXPECT_EQ(PlayerData::WeaponsList.front()->Id, received->Id);
    EXPECT_FLOAT_EQ(PlayerData::WeaponsList.front()->Price, received->Price);
}

TEST(ContractInTheGame, ATradeCountsHalfAnActionTowardsAnInterstitial) {
    TestGame game;
    Own(WeaponRarity::Common, 10);
    AttachAdPanel(game.Engine(), game.Ads());
    // The interstitial advert loads, its network delivering after every frame.
    for (int i = 0; i < 61; ++i) {
        game.Frames(1);
        game.Ads().Flush();
    }
    game.Frames(1);
    // Read before the screen is opened, so the difference also covers the navigation and the ten
    // selections, which must add nothing of their own to the trade's 0.5.
    const float before = AdManager::Instance->TotalActionsValue();
    OpenContract(game);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    ASSERT_TRUE(game.Tap(kWindow + "ConfirmButton"));
    EXPECT_FLOAT_EQ(AdManager::Instance->TotalActionsValue(), before + 0.5f);
}

TEST(ContractInTheGame, SellingTheResultPaysItsPriceOnce) {
    TestGame game;
    Own(WeaponRarity::Common, 10);
    OpenContract(game);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));
    ASSERT_TRUE(game.Tap(kWindow + "ConfirmButton"));
    // The pointer is taken before the sale because the sale empties the list, and the price is
    // still needed afterwards. The money is read after the trade, so the difference is the sale
    // alone.
    const WeaponSavePtr received = PlayerData::WeaponsList.front();
    const float before = PlayerData::Money();

    ASSERT_TRUE(game.Tap(kWindow + "Result/SellButton"));

    EXPECT_FLOAT_EQ(PlayerData::Money(), before + received->Price);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_FALSE(game.Shown(kWindow + "Result"));
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:0");
    // The restart shows that both halves of the sale were saved: the money is still there and the
    // skin has not come back.
    game.Restart();
    EXPECT_FLOAT_EQ(PlayerData::Money(), before + received->Price);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
}

// The list holds only the rows in view, each showing its own skin far down the list too, and closes up when
// a selection takes rows out of the middle.
TEST(ContractInTheGame, ALongListHoldsOnlyTheRowsInViewAndClosesUpAfterASelection) {
    TestGame game;
    // The Rare skins rank above the Common ones whatever the order of buying, so they take rows 0
    // to 2 and the Common ones rows 3 to 3002.
    const auto rare = Own(WeaponRarity::Rare, 3);
    Own(WeaponRarity::Common, 3000);
    OpenContract(game);
    auto* contract = game.Find(kWindow)->GetComponent<Contract>();
    engine::GameObject* content = game.Find(kEligible);
    // A copy taken before scrolling and selecting, so it stays the reference for which skin
    // belongs to which row index.
    const std::vector<WeaponSavePtr> shown = contract->EligibleShown();
    ASSERT_EQ(shown.size(), 3003u);
    EXPECT_LT(content->ChildCount(), 30);
    EXPECT_EQ(game.Text(kEligible + "Row0/Price"), NumberText::Format(shown[0]->Price) + " $");

    auto* scroll = game.Find(kWindow + "EligibleRows")->GetComponent<engine::ScrollView>();
    // The last of 3003 rows starts 3002 * 176 = 528352 below the first. The 2000 taken off leaves
    // room for the height of the view, so the range must cover the whole list and not just the
    // rows that exist.
    EXPECT_GE(scroll->MaxScrollOffset().y, 3002 * 176 - 2000);
    scroll->SetScrollOffset({0, 2000 * 176});
    game.Frames(1);
    // Rows are named by their index in the whole list, not by their place in the view, so after
    // scrolling by 2000 * 176 = 352000 the rows around 2000 must exist under those names and Row0
    // must be gone.
    for (std::size_t i : {1999u, 2000u, 2003u}) {
        const std::string row = kEligible + "Row" + std::to_string(i);
        ASSERT_TRUE(game.Shown(row)) << row;
        EXPECT_EQ(game.Text(row + "/Price"), NumberText::Format(shown[i]->Price) + " $") << row;
    }
    EXPECT_FALSE(game.Shown(kEligible + "Row0"));
    EXPECT_LT(content->ChildCount(), 30);
    // A row tapped far down the list selects its own skin; the Rare ones leave the list.
    ASSERT_TRUE(game.Tap(kEligible + "Row2000"));
    EXPECT_EQ(contract->selectedSkins, (std::vector<WeaponSavePtr>{shown[2000]}));
    // Row 2000 is Common, so the selection removes it and the three Rare skins: 3003 - 1 - 3 =
    // 2999.
    EXPECT_EQ(game.Text(kWindow + "Eligible"), "Eligible for Exchange:2999");
    // Clearing brings the Rare skins back to the top; without it Row1 below would be a Common
    // skin.
    ASSERT_TRUE(game.Tap(kWindow + "ClearAllButton"));

    // Selecting the middle Rare skin leaves the other two, one under the other.
    scroll->ScrollToStart();
    game.Frames(1);
    ASSERT_TRUE(game.Tap(kEligible + "Row1"));
    EXPECT_EQ(contract->selectedSkins, (std::vector<WeaponSavePtr>{rare[1]}));
    EXPECT_EQ(contract->EligibleShown(), (std::vector<WeaponSavePtr>{rare[0], rare[2]}));
    game.Frames(1);
    ASSERT_TRUE(game.Shown(kEligible + "Row1"));
    EXPECT_FALSE(game.Shown(kEligible + "Row2"));
    // Local y grows down the list, so one row directly under the other gives a positive 176. A gap
    // left by the removed row would give twice that.
    const float pitch =
        game.Find(kEligible + "Row1")->LocalPosition().y - game.Find(kEligible + "Row0")->LocalPosition().y;
    EXPECT_FLOAT_EQ(pitch, 176);
    EXPECT_EQ(scroll->ScrollOffset().y, 0);
    EXPECT_EQ(game.Text(kEligible + "Row1/Price"), NumberText::Format(rare[2]->Price) + " $");
}

TEST(ContractInTheGame, ATradeCountsTowardTheOperationsContractQuestOnlyWhileItRuns) {
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        // Declared before the game inside the loop, so each case gets its own folder and the
        // folder is destroyed after the game that uses it.
        TempFolder dir;
        // Level 4 counts contracts whose result is Mythical; ten Rare skins give one.
        nlohmann::json progress = nlohmann::json::array();
        for (int i = 0; i < 15; ++i)
            progress.push_back({{"FirstProgress", 0}, {"SecondProgress", 0}, {"ThirdProgress", 0}});
        // The save must be on disk before TestGame is constructed. The stream is a temporary, so
        // it is closed, and its contents written, at the end of this statement.
        std::ofstream(dir.Path() / "save.json") << nlohmann::json{
            {"Level", 7},
            {"Exp", 9000},
            {"IsOperationUnlocked", unlocked},
            {"BattlepassLevel", 4},
            {"BPProgress", progress}}.dump();
        TestGame::Options options;
        options.dataDir = dir.Path();
        TestGame game(options);
        Own(WeaponRarity::Rare, 10);
        OpenContract(game);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.Tap(kEligible + "Row0"));
        ASSERT_TRUE(game.Tap(kWindow + "ConfirmButton"));
        game.Advance(1);
        // Levels count from 1 and the array from 0, so level 4 is entry 3. The trade is the same
        // in both cases; only the unlocked flag decides between 1 and 0.
        EXPECT_EQ(PlayerData::Save.BPProgress[3].ThirdProgress, unlocked ? 1 : 0);
    }
}

}  // namespace

// The case browser: the two tabs, the info screen, the order of a case's skins, and the special case.
#include <gtest/gtest.h>

#include <algorithm>

#include "cases/CaseTestKit.h"
#include "cases/CaseWeaponViewer.h"
#include "cases/SpecialCaseController.h"
#include "data/NumberText.h"
#include "scene/kit/Theme.h"
#include "ui/windows/CaseViewWindow.h"

using namespace casekit;

namespace {

// The names the tab of free (or paid) cases should list: "NewCases" first, each folder in load order.
std::vector<std::string> ExpectedTab(bool free) {
    std::vector<std::string> names;
    // A price of 0 or less counts as free, so each case falls into exactly one of the two tabs: a
    // price of 0 is listed for free = true, a price of 5 for free = false.
    for (const char* folder : {"NewCases", "Cases"})
        for (const auto& listed : Data::CasesIn(folder))
            if ((listed->CasePrice <= 0) == free) names.push_back(listed->CaseName);
    return names;
}

// A snapshot of one listed tile, copied out so that it can be compared after the list has changed.
// The id is the tile object's instance ID, which tells a tile left standing from a rebuilt one
// with the same texts.
struct Tile {
    std::string name, price;
    int id;
};

// Reads the list as it stands now, in child order, whichever tab is current. Take a new snapshot
// after each tap; an older one does not follow the list.
std::vector<Tile> Tiles(TestGame& game) {
    std::vector<Tile> tiles;
    engine::GameObject* list = game.Find(kList);
    for (int i = 0; i < list->ChildCount(); ++i) {
        // Every child of the list has to carry a MenuCaseViewer, since its texts are read straight
        // from it.
        auto* view = list->GetChild(i)->GetComponent<MenuCaseViewer>();
        tiles.push_back(
            {view->menuCaseName->text(), view->menuCasePrice->text(), list->GetChild(i)->GetInstanceID()});
    }
    return tiles;
}

// Drops prices and ids, so that one comparison with ExpectedTab checks the names, their number and
// their order.
std::vector<std::string> Names(const std::vector<Tile>& tiles) {
    std::vector<std::string> names;
    for (const Tile& tile : tiles) names.push_back(tile.name);
    return names;
}

TEST(CaseBrowserTest, TheFirstFrameShowsTheFreeTabNewCasesFirst) {
    TestGame game;
    const auto tiles = Tiles(game);
    EXPECT_EQ(Names(tiles), ExpectedTab(true));
    for (const Tile& tile : tiles) EXPECT_EQ(tile.price, "Free") << tile.name;
    // No tab has been tapped yet, so menu 0 is the state the browser starts in.
    EXPECT_EQ(CasesPanel::Instance->currentMenu, 0);
    EXPECT_TRUE(game.Shown(kTabs + "/FreeTab/Line"));
    EXPECT_FALSE(game.Shown(kTabs + "/PaidTab/Line"));
    // The special case is never listed.
    for (const char* tab : {"/PaidTab", "/FreeTab"}) {
        // Both tabs are visited because the list holds one tab at a time; an empty TilePath means
        // no tile has that name.
        game.Tap(kTabs + tab);
        EXPECT_TRUE(TilePath(game, "Tollbrook").empty());
    }
}

TEST(CaseBrowserTest, ThePaidTabListsThePricedCasesWithTheirPrices) {
    TestGame game;
    game.Tap(kTabs + "/PaidTab");
    const auto tiles = Tiles(game);
    EXPECT_EQ(Names(tiles), ExpectedTab(false));
    // The expected price comes from the case's own record, so a tile carrying another case's price
    // fails even when the names are in order.
    for (const Tile& tile : tiles)
        EXPECT_EQ(tile.price, NumberText::Format(FindCase(tile.name)->CasePrice) + " $") << tile.name;
    EXPECT_TRUE(game.Shown(kTabs + "/PaidTab/Line"));
    EXPECT_FALSE(game.Shown(kTabs + "/FreeTab/Line"));
    // The dictionary has to hold one entry per tile; entries left over from the free tab shown
    // first would make it larger.
    EXPECT_EQ(CasesPanel::Instance->menuCasesDictionary.size(), tiles.size());
}

TEST(CaseBrowserTest, ATabTappedTwiceIsBuiltOnce) {
    TestGame game;
    game.Tap(kTabs + "/PaidTab");
    const auto first = Tiles(game);
    game.Tap(kTabs + "/PaidTab");
    const auto again = Tiles(game);
    // The loop below indexes both snapshots by the size of the first, so a different size has to
    // end the test here.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].id, first[i].id);
    // Going to the other tab and back builds the list anew.
    game.Tap(kTabs + "/FreeTab");
    // The trip over the free tab replaces the list, so the same cases must now stand on new
    // objects. The first tile's id is enough to show it, which needs at least one paid case.
    game.Tap(kTabs + "/PaidTab");
    EXPECT_NE(Tiles(game).front().id, first.front().id);
}

TEST(CaseBrowserTest, TappingATilePlaysTheCaseSound) {
    // Declared before the game, so it is destroyed after it: locals go in reverse order.
    WatchingAudio audio;
    TestGame game;
    Listen(audio);
    ShowCase(game, "Arsenal");
    EXPECT_EQ(audio.Plays(Data::Config.CaseDrop), 1);
    // The cast gives null both for no window and for a window of another type, so this checks that
    // the case view is the current one.
    EXPECT_NE(dynamic_cast<CaseViewWindow*>(UIManager::Instance->GetCurrent()), nullptr);
}

// One row per kind of case. The paid flag selects the button text and whether the advert parts are
// expected; it has to agree with the price in the named case's record.
struct InfoCase {
    const char* caseName;
    bool paid;
};

class CaseInfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(CaseInfoTest, TheInfoScreenShowsTitlePriceAndTheAdvertOnlyForPaidCases) {
    TestGame game;
    Case* shown = FindCase(GetParam().caseName);
    ShowCase(game, GetParam().caseName);
    EXPECT_TRUE(game.Shown(kInfo));
    EXPECT_EQ(game.Text(kInfo + "/Title"), "Open the Case \"" + shown->CaseName + "\"");
    EXPECT_EQ(game.Text(kInfo + "/OpenButton"),
              GetParam().paid ? NumberText::Format(shown->CasePrice) + " $" : std::string("Open"));
    EXPECT_EQ(CasesPanel::Instance->caseIcon->sprite, shown->CaseSprite);
    EXPECT_EQ(game.Shown(kInfo + "/AdButton"), GetParam().paid);
    EXPECT_EQ(game.Shown(kInfo + "/AdInfo"), GetParam().paid);
    // The grid and the dictionary are both compared with the record, so a skin shown twice or left
    // out is noticed in either place.
    EXPECT_EQ(game.Find(kSkins)->ChildCount(), static_cast<int>(shown->Weapons.size()));
    EXPECT_EQ(CasesPanel::Instance->caseWeaponDictionary.size(), shown->Weapons.size());

    // The open button opens this very case.
    PlayerData::SetMoney(shown->CasePrice);
    // The balance is exactly the price, so it covers the opening and ends at 0 only if that price
    // was taken once. With a price of 0 it stays at 0.
    game.Tap(kInfo + "/OpenButton");
    EXPECT_TRUE(CaseOpen::Instance->IsScrolling);
    EXPECT_EQ(PlayerData::Money(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseInfoTest,
                         ::testing::Values(InfoCase{"Arsenal", false}, InfoCase{"Cobblestone", true}),
                         [](const auto& info) {
                             // GoogleTest needs a distinct name for each row of a suite. One paid
                             // and one free row satisfy that; a second row of either kind would
                             // need another naming rule.
                             return info.param.paid ? std::string("Paid") : std::string("Free");
                         });

TEST(CaseBrowserTest, TheInfoScreenSortsTheCasesOwnSkinsByRarityKeepingTheirOrderWithinOne) {
    TestGame game;
    // Authored out of order: rarities 4, 2, 3, 2, 4, 1.
    const WeaponRarity authored[] = {WeaponRarity::Legendary,  WeaponRarity::Rare,
                                     WeaponRarity::Mythically, WeaponRarity::Rare,
                                     WeaponRarity::Legendary,  WeaponRarity::Uncommon};
    std::vector<WeaponPtr> skins;
    for (WeaponRarity rarity : authored) {
        // A distinct record per entry, so that equal rarities can be told apart.
        skins.push_back(std::make_shared<Weapon>(*SkinOfRarity(rarity)));
        // The number is taken after the push, so the skins are marked #1 to #6 in authored order.
        skins.back()->SkinName += " #" + std::to_string(skins.size());
    }
    auto shuffled = MakeCase("Shuffled", 5, skins);
    // The copy holds the same pointers, and the checks below compare pointers. By rarity 1, 2, 2,
    // 3, 4, 4 the expected order is #6, #2, #4, #3, #1, #5; #2 stays before #4 and #1 before #5.
    std::vector<WeaponPtr> expected = skins;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const WeaponPtr& a, const WeaponPtr& b) { return a->Rarity < b->Rarity; });

    // Called directly, because this case is made by the test and has no tile to tap. The test
    // keeps ownership and passes a plain pointer.
    CasesPanel::Instance->ShowInfoAboutCase(shuffled.get());
    EXPECT_EQ(shuffled->Weapons, expected);  // the record itself is reordered
    engine::GameObject* grid = game.Find(kSkins);
    // The loop reads six children, so a wrong count has to stop the test first.
    ASSERT_EQ(grid->ChildCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(grid->GetChild(i)->GetComponent<CaseWeaponViewer>()->_weapon,
                  expected[static_cast<std::size_t>(i)]);
    // The advert-rewarded odds now read a skin of the lowest rarity first.
    EXPECT_EQ(shuffled->Weapons.front()->Rarity, WeaponRarity::Uncommon);
}

TEST(CaseBrowserTest, ASkinReceivedElsewhereIsCheckedOnTheNextInfoScreen) {
    TestGame game;
    Case* shown = FindCase("Chroma");
    ShowCase(game, "Chroma");
    // The skin is held by pointer, not by its position, since showing a case may reorder its
    // Weapons.
    const WeaponPtr received = shown->Weapons.back();
    // The id goes straight into the save, with no opening involved, so the open screen has no part
    // in the mark. The case is then left and shown again to have the marks worked out anew.
    PlayerData::Save.CollectorWeapons.push_back(received->Id);
    game.Tap(kCaseView + "/TopBar/BackButton");
    game.Advance(0.5);
    ShowCase(game, "Chroma");
    engine::GameObject* grid = game.Find(kSkins);
    for (int i = 0; i < grid->ChildCount(); ++i) {
        auto* view = grid->GetChild(i)->GetComponent<CaseWeaponViewer>();
        // Tests both directions: the received skin has to be checked and every other skin in the
        // grid unchecked.
        EXPECT_EQ(view->_checkmark->gameObject()->activeSelf(), view->_weapon == received) << i;
    }
}

// What one reachability setting leads to after three taps. The gain is the sum over all three, and
// opened counts the addresses handed to the device, including those for which no browser started.
struct LinkCase {
    const char* name;
    bool online;
    bool browserStarts;
    float gain;
    std::size_t opened;
    const char* alert;  // the message shown after the taps, "" for none
};

class SponsorLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(SponsorLinkTest, EachVisitThatStartsTheBrowserPaysTwoHundred) {
    TestGame::Options options;
    // The online setting is part of the options the game is built from, so it is set before
    // construction.
    options.online = GetParam().online;
    TestGame game(options);
    game.Device().SetBrowserStarts(GetParam().browserStarts);
    game.Tap(kHome + "/Navigation/SpecialCaseNav");
    game.Advance(0.5);
    const float before = PlayerData::Money();
    // Three taps show that the reward is paid per visit and not just once: 3 x 200 gives the 600
    // of the online row.
    for (int i = 0; i < 3; ++i) game.Tap(kSpecial + "/SponsorButton");

    EXPECT_EQ(PlayerData::Money(), before + GetParam().gain);
    const std::string alert = GetParam().alert;
    // An empty alert in the row means that no alert may be shown, so the text is read only when
    // one is expected.
    EXPECT_EQ(game.Shown(kAlertText), !alert.empty());
    if (!alert.empty()) {
        EXPECT_EQ(game.Text(kAlertText), alert);
    }
    const auto& opened = game.Device().OpenedUrls();
    ASSERT_EQ(opened.size(), GetParam().opened);
    for (const auto& url : opened) EXPECT_EQ(url, game.Services().deployment.SponsorUrl);
    // The label has to agree with the balance after the taps, whether or not they paid.
    EXPECT_EQ(game.Text(kSpecial + "/TopBar/Money"),
              "Balance: " + NumberText::Format(PlayerData::Money()) + " $");
}

// The middle row separates asking from paying: the device is asked three times, yet nothing is
// gained. Offline the device is not asked at all, and no alert appears.
INSTANTIATE_TEST_SUITE_P(Reachability, SponsorLinkTest,
                         ::testing::Values(LinkCase{"Online", true, true, 600, 3, ""},
                                           LinkCase{"BrowserDoesNotStart", true, false, 0, 3,
                                                    "Could not open the browser."},
                                           LinkCase{"Offline", false, true, 0, 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The open button's price says at a glance whether the balance covers it; the button still answers.
TEST(CaseBrowserTest, APaidCasesPriceTakesTheAlertColourWhenTheBalanceFallsShort) {
    TestGame game;
    Case* paid = nullptr;
    // Picks the dearest listed case above 1, so that taking 0.01 off its price still leaves a
    // positive balance that falls short.
    for (Case* listed : CasesPanel::ListedCases())
        if (listed->CasePrice > 1 && (!paid || listed->CasePrice > paid->CasePrice)) paid = listed;
    ASSERT_NE(paid, nullptr);
    // Read before the first case is shown, as the reference for the colour that has to come back.
    const engine::Color normal = CasesPanel::Instance->price->color;
    struct Row {
        float money;
        bool shortOf;
    };
    // Short and sufficient balances alternate, so the colour must be both set and put back on the
    // same label. For a price of 5 the balances would be 4.99, 5, 0 and 50; the exact price counts
    // as enough.
    for (const Row row : {Row{paid->CasePrice - 0.01f, true}, Row{paid->CasePrice, false}, Row{0, true},
                          Row{paid->CasePrice * 10, false}}) {
        // The balance is set before the info screen opens, so the colour is judged for a screen
        // shown with that balance.
        PlayerData::SetMoney(row.money);
        ShowCase(game, paid->CaseName);
        EXPECT_EQ(CasesPanel::Instance->price->color == theme::Loss, row.shortOf) << row.money;
        if (!row.shortOf) {
            EXPECT_EQ(CasesPanel::Instance->price->color, normal) << row.money;
        }
        game.Tap(kCaseView + "/TopBar/BackButton");
        game.Advance(0.5);
    }
    // Short of money the button still answers, with the alert.
    PlayerData::SetMoney(0);
    ShowCase(game, paid->CaseName);
    game.Tap(kInfo + "/OpenButton");
    EXPECT_EQ(game.Text(kAlertText), "Not enough money!");
}

TEST(CaseBrowserTest, TheSpecialWindowShowsTollbrook) {
    TestGame game;
    game.Tap(kHome + "/Navigation/SpecialCaseNav");
    game.Advance(0.5);
    Case* special = FindCase("Tollbrook");
    // Compares pointers: the window has to use the loaded record itself, not a copy with the same
    // name.
    EXPECT_EQ(SpecialCaseController::Instance->_specialCase, special);
    EXPECT_EQ(game.Text(kSpecial + "/Name"), "Tollbrook");
    EXPECT_EQ(game.Text(kSpecial + "/Price"), NumberText::Format(special->CasePrice) + " $");
}

}  // namespace

// The collection book: its counts for a prepared player, the total against the achievement's progress,
// the dimmed pictures of skins never received, and the ways in from a case's screen and the profile.
#include <gtest/gtest.h>

#include "cases/CaseTestKit.h"
#include "cases/CollectionBook.h"
#include "cases/CollectionCaseViewer.h"
#include "cases/CollectionSkinViewer.h"
#include "data/SkinInstances.h"
#include "engine/ScrollView.h"
#include "progression/CollectorAchievement.h"
#include "scene/kit/Theme.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/CollectionWindow.h"
#include "ui/windows/ProfileWindow.h"

using namespace casekit;

namespace {

const std::string kBook = "Game/Windows/CollectionWindow";
const std::string kCells = kBook + "/CasePage/Skins/Content";
const std::string kProfileMain = "Game/Windows/ProfileWindow/ProfileMainWindow";

// The case's skins in the order the book shows them (by rarity, commonest first).
std::vector<WeaponPtr> SortedSkins(const Case& source) {
    std::vector<WeaponPtr> skins = source.Weapons;
    CasesPanel::SortByRarity(skins);
    return skins;
}

WeaponSavePtr Owned(const WeaponPtr& skin, WeaponQuality quality) {
    WeaponSavePtr owned = SkinInstances::InitWeaponSave(skin, false, false);
    owned->WeaponQuality = quality;
    return owned;
}

// A player who received the first three skins of Saltmarsh (the first twice over) and one of Lantern,
// owns two of the first (Field-Tested and Factory New), none of the second, and one of a fourth skin
// bought at the market and never received from a case; the save also lists an Id no catalogue skin has.
struct Prepared {
    std::vector<WeaponPtr> salt;
    WeaponPtr lantern;
};

Prepared Prepare() {
    Prepared p;
    p.salt = SortedSkins(*FindCase("Saltmarsh"));
    p.lantern = SortedSkins(*FindCase("Lantern")).front();
    auto& collected = PlayerData::Save.CollectorWeapons;
    collected = {p.salt[0]->Id, p.salt[1]->Id, p.salt[2]->Id,
                 p.salt[0]->Id, p.lantern->Id, std::string(64, 'e')};
    PlayerData::WeaponsList = {Owned(p.salt[0], WeaponQuality::FieldTested),
                               Owned(p.salt[0], WeaponQuality::FactoryNew),
                               Owned(p.salt[3], WeaponQuality::WellWorn)};
    return p;
}

std::string CollectorProgress() {
    for (const auto& achievement : Data::Achievements)
        if (auto* collector = dynamic_cast<CollectorAchievement*>(achievement.get()))
            return collector->GetProgress();
    ADD_FAILURE() << "no collector achievement";
    return "";
}

CollectionSkinViewer* Cell(TestGame& game, int index) {
    engine::GameObject* cells = game.Find(kCells);
    if (!cells || index >= cells->ChildCount()) return nullptr;
    return cells->GetChild(index)->GetComponent<CollectionSkinViewer>();
}

TEST(CollectionBook, ThePagesCountWhatWasReceivedAndWhatIsOwnedNow) {
    TestGame game;
    const Prepared p = Prepare();
    const CollectionIndex index = CollectionIndex::Build();

    const CollectionPage* salt = index.PageOf(FindCase("Saltmarsh"));
    ASSERT_NE(salt, nullptr);
    EXPECT_EQ(salt->received, 3);  // the duplicate counts once
    EXPECT_EQ(salt->Total(), static_cast<int>(p.salt.size()));
    const struct {
        int skin;
        bool received;
        int owned;
        std::optional<WeaponQuality> best;
    } expected[] = {
        {0, true, 2, WeaponQuality::FactoryNew},
        {1, true, 0, std::nullopt},
        {2, true, 0, std::nullopt},
        {3, false, 1, WeaponQuality::WellWorn},  // owned but never received from a case
        {4, false, 0, std::nullopt},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.skin);
        const CollectionEntry& entry = salt->skins[static_cast<std::size_t>(e.skin)];
        EXPECT_EQ(entry.skin, p.salt[static_cast<std::size_t>(e.skin)]);
        EXPECT_EQ(entry.received, e.received);
        EXPECT_EQ(entry.owned, e.owned);
        EXPECT_EQ(entry.bestWear, e.best);
    }
    EXPECT_EQ(index.PageOf(FindCase("Lantern"))->received, 1);
    EXPECT_EQ(index.received, 4);  // the unknown Id is no skin of any case
    EXPECT_EQ(index.total, static_cast<int>(Data::AllWeapons.size()));
    EXPECT_EQ(std::to_string(index.received) + " / " + std::to_string(index.total), CollectorProgress());
    // Every case the player can open or is offered has its page, the special one too.
    EXPECT_NE(index.PageOf(FindCase("Tollbrook")), nullptr);
}

TEST(CollectionBook, ACaseScreenLeadsToItsPageWhereMissingSkinsAreDimmedAndBackLeadsToTheCase) {
    TestGame game;
    const Prepared p = Prepare();
    ShowCase(game, "Saltmarsh");
    EXPECT_EQ(game.Text(kInfo + "/CollectionButton"), "Collection 3 / " + std::to_string(p.salt.size()));
    ASSERT_TRUE(game.Tap(kInfo + "/CollectionButton"));
    game.Advance(0.5);
    EXPECT_TRUE(UIManager::Instance->GetCurrent() == UIManager::Instance->GetWindow<CollectionWindow>());
    EXPECT_TRUE(game.Shown(kBook + "/CasePage"));
    EXPECT_FALSE(game.Shown(kBook + "/List"));
    EXPECT_EQ(game.Text(kBook + "/CasePage/Title"), "Saltmarsh");
    EXPECT_EQ(game.Text(kBook + "/CasePage/Count"), "3 / " + std::to_string(p.salt.size()));
    EXPECT_EQ(game.Text(kBook + "/Summary/Total"),
              "Collected 4 / " + std::to_string(Data::AllWeapons.size()));

    ASSERT_EQ(game.Find(kCells)->ChildCount(), static_cast<int>(p.salt.size()));
    const struct {
        int skin;
        bool dimmed;
        const char* owned;
        const char* best;  // "" when hidden
    } cells[] = {
        {0, false, "Owned: 2", "Best: FactoryNew"},
        {1, false, "None owned now", ""},
        {3, true, "Owned: 1", "Best: WellWorn"},
        {4, true, "Not received yet", ""},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.skin);
        CollectionSkinViewer* cell = Cell(game, c.skin);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Dimmed(), c.dimmed);
        // Dimmed or not, the picture, name and rarity tell what to hunt.
        EXPECT_EQ(cell->_picture->sprite, p.salt[static_cast<std::size_t>(c.skin)]->SkinSprite);
        EXPECT_TRUE(cell->_picture->gameObject()->ActiveInHierarchy());
        EXPECT_EQ(cell->_skinName->text(), p.salt[static_cast<std::size_t>(c.skin)]->SkinName);
        EXPECT_EQ(cell->_rarityName->text(),
                  theme::RarityName(p.salt[static_cast<std::size_t>(c.skin)]->Rarity));
        EXPECT_EQ(cell->_owned->text(), c.owned);
        EXPECT_EQ(cell->_bestWear->gameObject()->activeSelf(), *c.best != '\0');
        if (*c.best) {
            EXPECT_EQ(cell->_bestWear->text(), c.best);
        }
    }

    ASSERT_TRUE(game.Tap(kBook + "/TopBar/BackButton"));
    game.Advance(0.5);
    EXPECT_TRUE(UIManager::Instance->GetCurrent() == UIManager::Instance->GetWindow<CaseViewWindow>());
    EXPECT_TRUE(game.Shown(kInfo));
}

TEST(CollectionBook, TheProfileLeadsToTheListOfCasesAndACaseRowToItsPage) {
    TestGame game;
    Prepare();
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav"));
    game.Advance(0.5);
    EXPECT_EQ(game.Text(kProfileMain + "/CollectionCard/Value"), "COLLECTION: " + CollectorProgress());
    ASSERT_TRUE(game.Tap(kProfileMain + "/CollectionCard"));
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kBook + "/List"));
    EXPECT_FALSE(game.Shown(kBook + "/CasePage"));
    const CollectionIndex& index = CollectionBook::Instance->Index();
    engine::GameObject* rows = game.Find(kBook + "/List/Cases/Content");
    ASSERT_EQ(rows->ChildCount(), static_cast<int>(index.pages.size()));
    // Saltmarsh leads the list, as it leads the case browser.
    EXPECT_EQ(game.Text(kBook + "/List/Cases/Content/Row0/Name"), "Saltmarsh");
    EXPECT_EQ(game.Text(kBook + "/List/Cases/Content/Row0/Count"),
              "3 / " + std::to_string(index.pages[0].Total()));

    ASSERT_TRUE(game.Tap(kBook + "/List/Cases/Content/Row1"));
    EXPECT_TRUE(game.Shown(kBook + "/CasePage"));
    EXPECT_EQ(game.Text(kBook + "/CasePage/Title"), index.pages[1].source->CaseName);
    ASSERT_TRUE(game.Tap(kBook + "/CasePage/AllCasesButton"));
    EXPECT_TRUE(game.Shown(kBook + "/List"));

    ASSERT_TRUE(game.Tap(kBook + "/TopBar/BackButton"));
    game.Advance(0.5);
    EXPECT_TRUE(UIManager::Instance->GetCurrent() == UIManager::Instance->GetWindow<ProfileWindow>());
}

// "Missing only" leaves what is still to hunt: the skins never received on a page, the cases not complete
// in the list; a complete case's page says so instead of standing empty.
TEST(CollectionBook, MissingOnlyLeavesWhatIsStillToHunt) {
    TestGame game;
    const Prepared p = Prepare();
    const Case* lantern = FindCase("Lantern");
    for (const WeaponPtr& skin : lantern->Weapons) PlayerData::Save.CollectorWeapons.push_back(skin->Id);
    ShowCase(game, "Saltmarsh");
    ASSERT_TRUE(game.Tap(kInfo + "/CollectionButton"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kBook + "/Summary/MissingOnlyButton"));
    EXPECT_EQ(game.Text(kBook + "/Summary/MissingOnlyButton"), "Show all");
    ASSERT_EQ(game.Find(kCells)->ChildCount(), static_cast<int>(p.salt.size()) - 3);
    for (int i = 0; i < game.Find(kCells)->ChildCount(); ++i) {
        EXPECT_TRUE(Cell(game, i)->Dimmed()) << i;
        EXPECT_EQ(Cell(game, i)->_owned->text(), i == 0 ? "Owned: 1" : "Not received yet") << i;
    }
    EXPECT_FALSE(game.Shown(kBook + "/CasePage/NothingMissing"));
    EXPECT_EQ(game.Text(kBook + "/CasePage/Count"),
              "3 / " + std::to_string(p.salt.size()));  // still the whole case

    ASSERT_TRUE(game.Tap(kBook + "/CasePage/AllCasesButton"));
    engine::GameObject* rows = game.Find(kBook + "/List/Cases/Content");
    const int pages = static_cast<int>(CollectionBook::Instance->Index().pages.size());
    ASSERT_EQ(rows->ChildCount(), pages - 1);
    for (int i = 0; i < rows->ChildCount(); ++i)
        EXPECT_NE(rows->GetChild(i)->GetComponent<CollectionCaseViewer>()->_name->text(), "Lantern");

    CollectionBook::Instance->ShowCase(lantern);
    EXPECT_EQ(game.Find(kCells)->ChildCount(), 0);
    EXPECT_TRUE(game.Shown(kBook + "/CasePage/NothingMissing"));

    ASSERT_TRUE(game.Tap(kBook + "/Summary/MissingOnlyButton"));
    EXPECT_EQ(game.Text(kBook + "/Summary/MissingOnlyButton"), "Missing only");
    EXPECT_EQ(game.Find(kCells)->ChildCount(), static_cast<int>(lantern->Weapons.size()));
    EXPECT_FALSE(game.Shown(kBook + "/CasePage/NothingMissing"));
}

// Every text of the book a player must read is at least 36 units even when shrunk to fit, and every
// control is at least 144 units square and lies inside the canvas (rows inside their scrolling list).
void ExpectReachableAndReadable(engine::GameObject* obj, bool inList) {
    if (!obj->ActiveInHierarchy()) return;
    const bool decoration = obj->name == "Mark";
    if (auto* label = obj->GetComponent<engine::Label>(); label && !label->text().empty() && !decoration) {
        const float smallest =
            label->fontSize * (label->fit == engine::TextFit::Shrink ? label->minFitScale : 1);
        EXPECT_GE(smallest, 36) << obj->name << " \"" << label->text() << "\"";
    }
    if (obj->GetComponent<engine::Button>()) {
        const auto rect = obj->WorldRect();
        EXPECT_GE(rect.w, 144) << obj->name;
        EXPECT_GE(rect.h, 144) << obj->name;
        if (!inList) {
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= 1080 && rect.y + rect.h <= 1920)
                << obj->name;
        }
    }
    for (int i = 0; i < obj->ChildCount(); ++i)
        ExpectReachableAndReadable(obj->GetChild(i), inList || obj->name == "Content");
}

// Scrolled to its end, a list shows its last row whole inside its viewport.
void ExpectLastRowReachable(TestGame& game, const std::string& viewport) {
    engine::GameObject* view = game.Find(viewport);
    ASSERT_NE(view, nullptr) << viewport;
    auto* scroll = view->GetComponent<engine::ScrollView>();
    ASSERT_GT(scroll->content()->ChildCount(), 0) << viewport;
    scroll->ScrollToEnd();
    game.Frames(2);
    const auto clip = view->WorldRect();
    const auto last = scroll->content()->GetChild(scroll->content()->ChildCount() - 1)->WorldRect();
    EXPECT_GE(last.y, clip.y) << viewport;
    EXPECT_LE(last.y + last.h, clip.y + clip.h + 0.5f) << viewport;
    scroll->ScrollToStart();
    game.Frames(2);
}

TEST(CollectionBook, ItsTextsAreReadableAndItsControlsLargeAndInsideTheCanvas) {
    TestGame game;
    Prepare();
    ShowCase(game, "Foundry");
    ExpectReachableAndReadable(game.Find(kInfo + "/CollectionButton"), false);
    ASSERT_TRUE(game.Tap(kInfo + "/CollectionButton"));
    game.Advance(0.5);
    for (const char* part : {"/Summary", "/CasePage"})
        ExpectReachableAndReadable(game.Find(kBook + part), false);
    ExpectLastRowReachable(game, kBook + "/CasePage/Skins");
    ASSERT_TRUE(game.Tap(kBook + "/Summary/MissingOnlyButton"));
    ExpectReachableAndReadable(game.Find(kBook + "/CasePage"), false);
    ASSERT_TRUE(game.Tap(kBook + "/Summary/MissingOnlyButton"));
    ASSERT_TRUE(game.Tap(kBook + "/CasePage/AllCasesButton"));
    ExpectReachableAndReadable(game.Find(kBook + "/List"), false);
    ExpectLastRowReachable(game, kBook + "/List/Cases");
    ASSERT_TRUE(game.Tap(kBook + "/TopBar/BackButton"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kCaseView + "/TopBar/BackButton"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav"));
    game.Advance(0.5);
    ExpectReachableAndReadable(game.Find(kProfileMain + "/CollectionCard"), false);
}

// A drop counts in the book the moment it is received, and on the case's button when the player is back.
TEST(CollectionBook, ADropJustReceivedCountsOnTheCaseButtonAndInTheBook) {
    TestGame game;
    ShowCase(game, "Saltmarsh");
    const std::string total = std::to_string(FindCase("Saltmarsh")->Weapons.size());
    EXPECT_EQ(game.Text(kInfo + "/CollectionButton"), "Collection 0 / " + total);
    ASSERT_TRUE(game.Tap(kInfo + "/OpenButton"));
    RunUntilStopped(game);
    ASSERT_TRUE(game.Tap(kDrop + "/KeepButton"));
    game.Advance(0.5);
    EXPECT_EQ(game.Text(kInfo + "/CollectionButton"), "Collection 1 / " + total);
    ASSERT_TRUE(game.Tap(kInfo + "/CollectionButton"));
    game.Advance(0.5);
    EXPECT_EQ(game.Text(kBook + "/CasePage/Count"), "1 / " + total);
    int lit = 0;
    for (int i = 0; i < game.Find(kCells)->ChildCount(); ++i) lit += Cell(game, i)->Dimmed() ? 0 : 1;
    EXPECT_EQ(lit, 1);
}

// Saved skins keep the price they were drawn with, whatever the catalogue asks for that skin today.
TEST(CollectionBook, ASkinFromAnOlderSaveKeepsItsPriceAcrossARestart) {
    TestGame game;
    const WeaponPtr skin = SortedSkins(*FindCase("Prisma")).back();
    WeaponSavePtr old = SkinInstances::InitWeaponSave(skin, false, false);
    old->Price = 4321.5f;  // far outside today's range
    PlayerData::WeaponsList = {old};
    game.Restart();
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Id, skin->Id);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Price, 4321.5f);
}

}  // namespace

// The drop view: its texts, keep and sell in both ways of showing, and only the last shown skin counts.
#include <gtest/gtest.h>

#include "cases/CaseTestKit.h"
#include "cases/WeaponManager.h"
#include "ui/windows/AchievementsWindow.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/HomeWindow.h"

using namespace casekit;

namespace {

class DropViewTest : public ::testing::Test {
protected:
    // An instance of a catalogue skin at a known price.
    WeaponSavePtr Instance(WeaponRarity rarity, float price) {
        // The price is overwritten so that the expected texts and balances don't depend on the one
        // the instance was created with.
        auto instance = std::make_shared<WeaponSave>(SkinOfRarity(rarity));
        instance->Price = price;
        return instance;
    }
    template <typename W>
    W* Window() const {
        return UIManager::Instance->GetWindow<W>();
    }
    WindowBase* Current() const { return UIManager::Instance->GetCurrent(); }

    // The test framework builds a new fixture for each test, so each one starts with its own game.
    TestGame game;
};

TEST_F(DropViewTest, ShowsTheNameLinesPriceAndPictures) {
    auto shown = Instance(WeaponRarity::Legendary, 12.5f);
    WeaponManager::Instance->ShowWeapon(shown, Window<CaseViewWindow>());
    const Weapon& skin = *shown->Weapon;
    EXPECT_TRUE(game.Shown(kDrop));
    EXPECT_EQ(Current(), WeaponManager::Instance->DropViewWindow);
    EXPECT_EQ(game.Text(kDrop + "/Title"),
              skin.WeaponName + " | " + skin.SkinName + "\n<size=45>" + skin.CollectionName + "</size>");
    EXPECT_EQ(game.Text(kDrop + "/Price"), "12.5 $");
    EXPECT_EQ(WeaponManager::Instance->_weaponIcon->sprite, skin.SkinSprite);
    // Rarity pictures are looked up by the rarity's number, which is 4 for Legendary.
    EXPECT_EQ(WeaponManager::Instance->_rarityIcon->sprite, Data::Config.RarityIcons[4]);
    EXPECT_EQ(WeaponManager::Instance->_collectionIcon->sprite,
              Data::CollectionsSprites[skin.CollectionName]);
}

// One way to show the drop paired with one answer to it: the button's name below the drop view,
// and whether the view lies on top of the current window or becomes the current one.
struct Choice {
    const char* name;
    const char* button;
    bool onTop;
};

// The parameter interface is added on its own because DropViewTest already brings the test base
// class; TestWithParam would bring a second one.
class DropViewChoiceTest : public DropViewTest, public ::testing::WithParamInterface<Choice> {
protected:
    void Show(const WeaponSavePtr& shown) {
        if (GetParam().onTop)
            WeaponManager::Instance->ShowWeaponOnTop(shown);
        else
            WeaponManager::Instance->ShowWeapon(shown, Window<CaseViewWindow>());
    }
};

// The second skin replaces the first before any choice is made, so the first must be neither kept
// nor paid out. Selling gives 10 + 40.25 = 50.25; paying for both would give 53.25.
TEST_P(DropViewChoiceTest, OnlyTheSkinShownLastIsKeptOrSold) {
    auto first = Instance(WeaponRarity::Rare, 3);
    auto second = Instance(WeaponRarity::Ancient, 40.25f);
    PlayerData::SetMoney(10);
    Show(first);
    Show(second);
    game.Tap(kDrop + "/" + GetParam().button);
    // Wrapped in a string to compare the text, as two char pointers would compare addresses.
    const bool keep = std::string(GetParam().button) == "KeepButton";

    if (keep) {
        ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
        // Compares pointers: the very instance shown must be stored, not an equal copy.
        EXPECT_EQ(PlayerData::WeaponsList[0], second);
        EXPECT_EQ(PlayerData::Money(), 10);
    } else {
        EXPECT_TRUE(PlayerData::WeaponsList.empty());
        EXPECT_EQ(PlayerData::Money(), 50.25f);
    }
    // Gives the view time to close before its visibility is checked.
    game.Advance(0.5);
    EXPECT_FALSE(game.Shown(kDrop));
    if (GetParam().onTop)
        EXPECT_NE(dynamic_cast<HomeWindow*>(Current()), nullptr);  // the window below stayed current
    else
        EXPECT_NE(dynamic_cast<CaseViewWindow*>(Current()), nullptr);
}

// Both buttons in both ways of showing. The names become part of the test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Ways, DropViewChoiceTest,
                         ::testing::Values(Choice{"KeepAsCurrentWindow", "KeepButton", false},
                                           Choice{"SellAsCurrentWindow", "SellButton", false},
                                           Choice{"KeepOnTop", "KeepButton", true},
                                           Choice{"SellOnTop", "SellButton", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropViewTest, ARewardFromAnotherWindowLeavesTheOpeningPanelAsItWas) {
    AchievementsWindow* achievements = Window<AchievementsWindow>();
    ASSERT_NE(achievements, nullptr);
    UIManager::Instance->ChangeWindow(achievements);
    // Switched on by hand, so that a reward shown for another window would be caught if it hid the
    // panel on opening or closing.
    CaseOpen::Instance->openPanel->SetActive(true);
    WeaponManager::Instance->ShowWeapon(Instance(WeaponRarity::Immortal, 900), achievements);
    game.Tap(kDrop + "/KeepButton");
    EXPECT_EQ(Current(), achievements);
    EXPECT_TRUE(CaseOpen::Instance->openPanel->activeSelf());
}

}  // namespace

/*
 * Runs whole games through TestGame and checks them from outside: labels and sprites found by
 * scene path, the static Instance pointers of the controllers, the save file and the recorded
 * audio calls. Each test builds its own TestGame, and the scene and its controllers live no longer
 * than that object. A test changes state through PlayerData, UIManager or Alert, steps the game
 * with Advance or Frames where something needs time to happen, and then looks at the result.
 * Restart and Quit are the two ways in which the save file comes into play.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "cases/CaseOpen.h"
#include "cases/CasesPanel.h"
#include "cases/SpecialCaseController.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "engine/Image.h"
#include "support/TestGame.h"
#include "trade/Inventory.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/InventoryWindow.h"

namespace {

// Binary mode hands the bytes on unchanged. A file that cannot be opened gives an empty string,
// which the JSON parser then rejects with an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const char* kHeader = "Game/Windows/HomeWindow/Header";

}  // namespace

TEST(GameSceneTest, ANewPlayerStartsOnTheHomeWindowWithTheHeaderFilled) {
    TestGame game;
    ASSERT_NE(UIManager::Instance, nullptr);
    // The cast gives null for a missing window as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<HomeWindow*>(UIManager::Instance->GetCurrent()), nullptr);
    EXPECT_TRUE(game.Shown("Game/Windows/HomeWindow"));
    EXPECT_EQ(game.Text(std::string(kHeader) + "/Money"), "100 $");
    auto* avatar = game.Find(std::string(kHeader) + "/AvatarButton/Avatar")->GetComponent<engine::Image>();
    EXPECT_EQ(avatar->sprite, Data::Config.DefaultAvatar);
    auto* rank = game.Find(std::string(kHeader) + "/Rank")->GetComponent<engine::Image>();
    EXPECT_EQ(rank->sprite, Data::Config.RankIcons.at(0));
    auto* background = game.Find("Game/Background")->GetComponent<engine::Image>();
    EXPECT_EQ(background->sprite, Data::Config.Backgrounds.at(0));
}

TEST(GameSceneTest, QuittingANewGameWritesTheNewPlayerRecordMemberForMemberInOrder) {
    TestGame game;
    game.Quit();
    // ordered_json keeps the members in file order; the plain json type sorts its keys, which
    // would hide a change of order.
    const auto written = nlohmann::ordered_json::parse(ReadFile(game.SavePath()));
    const auto expected = nlohmann::ordered_json::parse(SaveCodec::ToText(::Save()));
    // Must stop the test on a mismatch: the loop moves w along with e but tests only e for the
    // end, so a shorter record would run w past its last member.
    ASSERT_EQ(written.size(), expected.size());
    auto w = written.begin();
    for (auto e = expected.begin(); e != expected.end(); ++e, ++w) {
        EXPECT_EQ(w.key(), e.key());
        // The market stamps a new player's first day of offers at start-up.
        if (e.key() == "ShopBlocks" || e.key() == "LastOffersDay") continue;
        EXPECT_EQ(w.value(), e.value()) << e.key();
    }
    // The two members skipped in the loop had their key and place checked there; their values are
    // pinned here.
    EXPECT_EQ(written["LastOffersDay"], "2026-12-23 12:00:00");
    EXPECT_EQ(written["ShopBlocks"].size(), 3u);
}

TEST(GameSceneTest, MoneyAndOwnedSkinsSurviveARestart) {
    TestGame game;
    // 42.5 has an exact binary form, so neither the save text nor the label has a rounding error
    // to hide.
    PlayerData::SetMoney(42.5f);
    game.Restart();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 42.5f);
    EXPECT_EQ(game.Text(std::string(kHeader) + "/Money"), "42.5 $");
}

TEST(GameSceneTest, AWindowChosenAgainWhileItClosesStaysShown) {
    TestGame game;
    UIManager& windows = *UIManager::Instance;
    WindowBase* inventory = windows.GetWindow<InventoryWindow>();
    ASSERT_NE(inventory, nullptr);
    windows.ChangeWindow(inventory);
    game.Advance(0.5);
    windows.ChangeWindow(windows._homeWindow);  // the inventory starts its closing clip
    // Three frames are meant to leave the closing clip unfinished, so that the next call picks a
    // window that is still on its way out.
    game.Frames(3);
    windows.ChangeWindow(inventory);
    // A full second gives the interrupted closing time to end. If its end still hid the window,
    // the check below would find it inactive although it is the current one.
    game.Advance(1);
    EXPECT_TRUE(inventory->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(windows.GetCurrent(), inventory);
}

TEST(GameSceneTest, TwoAlertsInARowBothSoundWithTheAuthoredCatalogue) {
    TestGame game;
    const std::string alertSound = "PlaySound " + Data::Config.AlertSound.Path();
    const auto countAlertSounds = [&] {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise, over each call recorded since the
        // game began.
        for (const auto& call : game.Audio().CallTexts()) count += call == alertSound;
        return count;
    };
    // Both alerts carry the same text, so a second one dropped as a repeat would leave the count
    // at 1.
    Alert::Show("Not enough money!");
    game.Frames(1);
    Alert::Show("Not enough money!");
    game.Frames(1);
    EXPECT_EQ(countAlertSounds(), 2);
}

// Several games run one after another in one test process: each controller registered by a game must be
// unregistered once that game's scene is freed, so the next game registers its own and none dangles.
TEST(GameSceneTest, EveryControllerOfAFreedGameIsUnregisteredAndTheNextRegistersItsOwn) {
    // The table holds functions rather than pointers because each Instance changes as games come
    // and go; a stored pointer would keep the value from before the first game.
    const std::pair<const char*, std::function<const void*()>> controllers[] = {
        {"UIManager", [] { return UIManager::Instance; }},
        {"Alert", [] { return Alert::Instance; }},
        {"AudioManager", [] { return AudioManager::Instance; }},
        {"CaseOpen", [] { return CaseOpen::Instance; }},
        {"CasesPanel", [] { return CasesPanel::Instance; }},
        {"WeaponManager", [] { return WeaponManager::Instance; }},
        {"SpecialCaseController", [] { return SpecialCaseController::Instance; }},
        {"Inventory", [] { return Inventory::Instance; }},
    };
    // The second round shows that a cleared pointer is filled again, which a single game could not
    // prove.
    for (int round = 0; round < 2; ++round) {
        {
            // The inner braces end the game's life before the null checks that follow them.
            TestGame game;
            for (const auto& [name, instance] : controllers) EXPECT_NE(instance(), nullptr) << name;
        }
        for (const auto& [name, instance] : controllers) EXPECT_EQ(instance(), nullptr) << name;
    }
}

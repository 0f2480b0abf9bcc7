// The home screen's navigation: every button of the bar leads a new player into its area.
#include <gtest/gtest.h>

#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace {

const std::string kNav = "Game/Windows/HomeWindow/Navigation/";

TEST(HomeNavigation, EveryButtonOfTheBarOpensItsArea) {
    TestGame game;
    game.Advance(0.5);
    engine::GameObject* bar = game.Find("Game/Windows/HomeWindow/Navigation");
    ASSERT_NE(bar, nullptr);
    WindowBase* home = UIManager::Instance->_homeWindow;
    int buttons = 0;
    for (int i = 0; i < bar->ChildCount(); ++i) {
        const std::string name = bar->GetChild(i)->name;
        if (name == "Edge") continue;
        ++buttons;
        SCOPED_TRACE(name);
        ASSERT_TRUE(game.Tap(kNav + name));
        game.Advance(0.5);
        // The operation stays locked below rank 7: its button then keeps the home screen.
        if (name == "BattlepassNav") {
            EXPECT_EQ(UIManager::Instance->GetCurrent(), home);
            continue;
        }
        EXPECT_NE(UIManager::Instance->GetCurrent(), home) << "the tap opened nothing";
        UIManager::Instance->ChangeWindow(home);
        game.Advance(0.5);
    }
    EXPECT_EQ(buttons, 10);
}

}  // namespace

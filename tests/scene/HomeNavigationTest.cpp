// The home screen's navigation: an area still to come is dimmed and answers a tap with a notification.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "scene/Theme.h"
#include "support/TestGame.h"
#include "ui/Alert.h"
#include "ui/UIManager.h"

namespace {

const std::string kNav = "Game/Windows/HomeWindow/Navigation/";

TEST(HomeNavigation, AnAreaStillToComeAnswersATapWithANotification) {
    TestGame game;
    engine::GameObject* bar = game.Find("Game/Windows/HomeWindow/Navigation");
    ASSERT_NE(bar, nullptr);
    int dimmed = 0;
    for (int i = 0; i < bar->ChildCount(); ++i) {
        engine::GameObject* nav = bar->GetChild(i);
        auto* label = nav->Find("Label") ? nav->Find("Label")->GetComponent<engine::Label>() : nullptr;
        if (!label || !(label->color == theme::TextDisabled)) continue;
        ++dimmed;
        SCOPED_TRACE(nav->name);
        WindowBase* before = UIManager::Instance->GetCurrent();
        ASSERT_TRUE(game.Tap(kNav + nav->name));
        EXPECT_TRUE(game.Shown("Game/Messages/NotificationPanel"));
        EXPECT_EQ(Alert::Instance->_notificationText->text(), label->text() + " is coming soon");
        EXPECT_EQ(UIManager::Instance->GetCurrent(), before) << "no screen opens";
        game.Advance(3);
    }
    EXPECT_GT(dimmed, 0) << "no area still to come: this test has nothing left to guard";
}

}  // namespace

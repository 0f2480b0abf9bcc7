#pragma once
// ProgressionKit: the whole game booted on a save prepared for a test (rank, experience, operation and
// achievement state), with the paths and widgets of the rank bar, the operation and the achievements.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/CatalogueFixture.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "progression/ProgressBar.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace progressionkit {

inline const std::string kHome = "Game/Windows/HomeWindow";
inline const std::string kExpBar = kHome + "/Progress/ExperienceCard/ExpBar";
inline const std::string kTile = kHome + "/Progress/BattlepassTile";
inline const std::string kRankUp = "Game/Windows/RankUpWindow";
inline const std::string kBattlepass = "Game/Windows/BattlepassWindow";
inline const std::string kAchievements = "Game/Windows/AchievementsWindow";
inline const std::string kRows = kAchievements + "/List/Content";
inline const std::string kNotification = "Game/Messages/NotificationPanel";
inline const std::string kNotificationText = kNotification + "/Face/Text";
inline const std::string kDrop = "Game/Overlay/DropViewWindow";

// A game on a save.json holding `save` (members left out keep the new player's values).
class PreparedGame : public ::testing::Test {
protected:
    void Boot(const nlohmann::json& save = nlohmann::json::object()) {
        game.reset();
        std::ofstream(dir.Path() / "save.json") << save.dump();
        TestGame::Options options;
        options.dataDir = dir.Path();
        game = std::make_unique<TestGame>(options);
    }
    void TearDown() override { game.reset(); }

    void GoHome() {
        UIManager::Instance->ChangeWindow(UIManager::Instance->_homeWindow);
        game->Frames(1);
    }
    engine::Slider& ExpBar() { return *game->Find(kExpBar)->GetComponent<engine::Slider>(); }
    engine::Component* Current() { return UIManager::Instance->GetCurrent(); }
    bool IsCurrent(const std::string& path) {
        return Current() && Current()->gameObject() == game->Find(path);
    }
    template <class T>
    T* Widget(const std::string& path) {
        engine::GameObject* obj = game->Find(path);
        return obj ? obj->GetComponent<T>() : nullptr;
    }

    TempFolder dir;
    std::unique_ptr<TestGame> game;
};

// The in-rank span of a level below the cap.
inline float Span(int level) { return Data::Config.RanksMaxExp[level + 1] - Data::Config.RanksMaxExp[level]; }
inline float Floor(int level) { return Data::Config.RanksMaxExp[level]; }

}  // namespace progressionkit

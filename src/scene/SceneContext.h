#pragma once
// SceneContext: what the area layouts share while the game's scene is built: the engine, the services,
// the layers every window hangs in, and the widgets that several controllers are wired to.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/services/Services.h"
#include "scene/kit/Kit.h"

class WindowBase;

struct SceneContext {
    SceneContext(engine::Engine& engine_, engine::Services& services_)
        : engine(engine_), services(services_) {}

    engine::Engine& engine;
    engine::Services& services;

    engine::GameObject* canvas = nullptr;    // "Game": everything of the game hangs below it
    engine::Image* background = nullptr;     // the chosen background picture, full screen
    engine::GameObject* windows = nullptr;   // "Game/Windows": the top-level windows
    engine::GameObject* overlay = nullptr;   // "Game/Overlay": shown on top of the windows (drop view)
    engine::GameObject* messages = nullptr;  // "Game/Messages": alert and notification panels, topmost

    // The home window and its parts (built first).
    WindowBase* homeWindow = nullptr;
    engine::GameObject* homePanel = nullptr;     // the home window's object
    engine::GameObject* homeProgress = nullptr;  // band under the header: experience bar, operation tile
    engine::GameObject* homeContent = nullptr;   // area between that band and the navigation bar
    engine::Label* homeMoney = nullptr;          // "{0} $"
    engine::Image* avatar = nullptr;
    engine::Image* rank = nullptr;
    // Balance labels of the other screens ("Balance: {0} $"); each screen's top bar adds its own.
    std::vector<engine::Label*> moneyTexts;
    engine::Image* profileAvatar = nullptr;
    engine::Image* profileRank = nullptr;
    engine::Label* profileRankName = nullptr;
    engine::Label* homeRankName = nullptr;  // under the header's badge

    // Navigation: the home screen's bar; each area adds its button (icon and short label).
    std::function<void(const std::string& name, const std::string& icon, const std::string& caption,
                       std::function<void()> onClick)>
        AddNavButton;

    // A screen's top bar: back button to the home window, title, balance label (added to moneyTexts).
    engine::GameObject* MakeTopBar(engine::GameObject* window, const std::string& title);

    // An area's full-screen window of kind W in `windows`: hidden, a `surface` panel over the background
    // picture, the top bar titled `title`.
    template <typename W>
    W* MakeAreaWindow(const std::string& name, const std::string& title, engine::Color surface) {
        W* window = kit::MakeWindow<W>(windows, name, kit::FullCanvas);
        kit::MakePanel(window->gameObject(), "Surface", kit::FullCanvas, surface);
        MakeTopBar(window->gameObject(), title);
        return window;
    }
};

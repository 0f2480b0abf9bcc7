#pragma once
// CasinoLayout: the casino area: its window, the menu of games, and the stake row the games share.
#include <string>

#include "casino/Casino.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/SceneContext.h"
#include "ui/WindowBase.h"

void BuildCasinoArea(SceneContext& ctx);

// A game screen of the area: its window and its game.
struct CasinoScreen {
    WindowBase* window = nullptr;
    Casino* game = nullptr;
};

namespace casino_layout {

inline constexpr float kScreenHeight =
    kit::CanvasHeight - theme::HeaderHeight;  // a game screen below the area's top bar

// The stake field with its add-ten and double buttons, bound to `game`; returns the row's object and
// adds its controls to the game's locked set.
engine::GameObject* MakeStakeRow(engine::GameObject* parent, float top, Casino& game);
// A game screen's heading: the button back to the casino menu (locked with the game) and the title.
void MakeScreenHeading(engine::GameObject* screen, const std::string& title, WindowBase* menu, Casino& game);

}  // namespace casino_layout

#pragma once
// GameHistoryCellView: one cell of the upgrader's history, "W" for a win and "L" otherwise.
#include <functional>

#include "data/GameStatus.h"
#include "engine/Component.h"
#include "engine/Label.h"

class GameHistoryCellView : public engine::Component {
public:
    engine::Label* _gameStatus = nullptr;
    // Optional: the template's colouring of a win and a loss, run after filling.
    std::function<void(GameStatus)> OnShown;

    void Initialize(GameStatus gameStatus);
};

#pragma once
// RankUpManager: the content of the rank-up window: the badge left, then the badge and name reached.
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class RankUpManager : public engine::Component {
public:
    engine::Image* _rank = nullptr;
    engine::Label* _rankName = nullptr;
    engine::Label* _note = nullptr;  // says what the new rank opened, if anything

    // Called by the window's animation: first the badge of the rank just left, then the new rank.
    void StartInit();
    void NewRankInit();
};

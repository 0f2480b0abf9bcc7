#pragma once
// CaseOpen: opens a case: money check, the strip of ten cells scrolling under the marker, the drop.
#include <memory>

#include "data/Case.h"
#include "data/Weapon.h"
#include "data/WeaponRarity.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"

class CaseOpen : public engine::Component {
public:
    static inline CaseOpen* Instance = nullptr;
    static constexpr float ACTION_VALUE = 1;
    static constexpr float CELL_SPACING = 630;  // 10 cells make the 6300-unit belt
    static constexpr int CELL_COUNT = 10;

    bool IsScrolling = false;
    int LastDetected = -1;

    // Set by the scene.
    engine::Image* bgCaseImage = nullptr;
    engine::GameObject* openPanel = nullptr;
    engine::GameObject* caseViewPanel = nullptr;
    engine::GameObject* homePanel = nullptr;
    engine::GameObject* menuPanel = nullptr;
    engine::GameObject* parent = nullptr;    // the strip, parent of the cells
    engine::GameObject* line = nullptr;      // the marker line
    engine::Template cellTemplate;           // a cell with a RouletteWeaponViewer and a BoxCollider
    engine::GameObject* leftSide = nullptr;  // left edge used for recycling cells
    engine::Vec2 startPosition;

    void OpenCase(Case* currentCase, bool highChances);
    WeaponRarity GetRarity(const Case& currentCase, bool highChances);
    // Thin wrapper of the pure rule in DropOdds.
    static void ComputeChances(std::vector<int>& chances, int otherChances);
    WeaponPtr GetWeaponByRarity(WeaponRarity rarity, const Case& currentCase);
    void OnScrollUpdate(Case* opened, bool highChances);
    void OnScrollComplete(Case* opened);

    void Awake() override;
    static void ResetForTests() { Instance = nullptr; }

private:
    engine::TweenHandle _scroll;
};

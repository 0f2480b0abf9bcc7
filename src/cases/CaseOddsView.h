#pragma once
// CaseOddsView: a case's odds and value panel: each rarity's chance for a normal and an advert opening,
// the mean price of a drop, the case price and what one unit spent brings back.
#include <vector>

#include "data/Case.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "ui/RarityLook.h"

class CaseOddsView : public engine::Component {
public:
    struct Row {
        engine::GameObject* root = nullptr;
        engine::Image* swatch = nullptr;
        engine::Label* name = nullptr;
        engine::Label* normal = nullptr;
        engine::Label* advert = nullptr;
    };

    // Set by the scene: one row per rarity a case may span (unused rows are hidden), the advert column's
    // heading, and the value lines.
    const RarityLook* _look = nullptr;
    std::vector<Row> _rows;
    engine::Label* _advertHeading = nullptr;
    engine::Label* _dropValue = nullptr;
    engine::Label* _casePrice = nullptr;
    engine::Label* _returns = nullptr;

    // Fills the panel for a case in the order its info screen shows its skins; the advert column only when
    // the case can be opened through an advert.
    void Show(const Case& shown, bool advertOpening);

    // "78.1 %  1 in 1.3": a chance of `rolls` out of all rolls.
    static std::string ChanceText(int rolls);
};

#pragma once
// MenuCaseViewer: the view of one case in the case list: picture, name and price, tapped to see it.
#include <functional>

#include "data/Case.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class MenuCaseViewer : public engine::Component {
public:
    engine::Image* menuCaseImage = nullptr;
    engine::Label* menuCaseName = nullptr;
    engine::Label* menuCasePrice = nullptr;

    // Fills the view and gives its button (on the view's object) `action`, then the case sound.
    void InitializeMenuCase(Case* menuCase, std::function<void()> action);

    Case* ShownCase() const { return _case; }

private:
    Case* _case = nullptr;
};

#pragma once
// CollectionCaseViewer: one case's row in the collection book: picture, name and completion.
#include "cases/CollectionIndex.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Slider.h"

class CollectionCaseViewer : public engine::Component {
public:
    // Set by the layout.
    engine::Image* _picture = nullptr;
    engine::Label* _name = nullptr;
    engine::Label* _count = nullptr;  // "7 / 13"
    engine::Slider* _bar = nullptr;
    engine::GameObject* _complete = nullptr;  // the mark of a completed case

    void Show(const CollectionPage& page);
};

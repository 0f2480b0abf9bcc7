#pragma once
// BPProgressBar: one quest bar of the battlepass window with its star, filled towards the quest's progress.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/Slider.h"

class BPProgressBar : public engine::Component {
public:
    int Number = 0;  // which quest: 0, 1 or 2
    engine::Slider* _slider = nullptr;
    engine::Image* _star = nullptr;
    engine::Color grey{154, 154, 154, 255};
    engine::Color yellow{255, 223, 88, 255};

    engine::Routine Fill();
    // After a claim: empty, spanning the new level's target, star grey.
    void Reset();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~BPProgressBar() override;

private:
    // Target and progress of this bar's quest on the current level.
    float Target() const;
    float Progress() const;

    engine::Subscription _expChanged;
    engine::Subscription _levelComplete;
};

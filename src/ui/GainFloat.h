#pragma once
// GainFloat: the "+X $" of a sale, rising from where the player sold into the balance, then gone. It
// covers no control for long and takes no taps.
#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"

class GainFloat : public engine::Component, public engine::SingleInstance<GainFloat> {
public:
    // Set by the scene: the label (hidden), whose animator's entry clip rises and hides it at the end.
    engine::Label* _text = nullptr;

    // Through Instance; a new gain restarts the rise with its own amount.
    static void Show(float amount);

    void Awake() override;
};

#pragma once
// DemoAlert: a message panel that slides in from the top and hides itself after about two seconds.
#include <string>

#include "engine/Component.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

class DemoAlert : public engine::Component {
public:
    static constexpr double kShownSeconds = 2.0;

    void Awake() override;
    // Shows `text`; a new message while one shows starts the two seconds again.
    void Show(const std::string& text);

private:
    engine::Routine HideLater();

    engine::Animator* _animator = nullptr;
    engine::Label* _text = nullptr;
    engine::RoutineHandle _hide;
};

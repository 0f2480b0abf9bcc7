#pragma once
// CrashAnimationEvents: the operations the crash result animation calls: show and clear the result,
// and return to rest after a pause.
#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/Routine.h"

class CrashAnimationEvents : public engine::Component {
public:
    static constexpr double HOLD = 1.5;

    engine::Label* _crashResult = nullptr;  // set by the screen layout

    void TextTurnOn();
    void TextTurnOff();
    void Delay();

private:
    engine::Routine DelayRoutine();
};

#pragma once
// AlertWindow: the window of the alert panel.
#include "ui/WindowBase.h"

class AlertWindow : public WindowBase {
public:
    // The alert panel hides itself through its animation.
    void Close() override {}
};

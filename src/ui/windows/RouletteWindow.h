#pragma once
// RouletteWindow: the window of roulette.
#include "ui/WindowBase.h"

class RouletteWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

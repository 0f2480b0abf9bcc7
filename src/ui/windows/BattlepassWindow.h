#pragma once
// BattlepassWindow: the window of the battlepass.
#include "ui/WindowBase.h"

class BattlepassWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

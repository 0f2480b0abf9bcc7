#pragma once
// WeaponSelectionWindow: the window of the skin choice on top of the upgrader.
#include "ui/WindowBase.h"

class WeaponSelectionWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// CasinoMainWindow: the window of the casino menu.
#include "ui/WindowBase.h"

class CasinoMainWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

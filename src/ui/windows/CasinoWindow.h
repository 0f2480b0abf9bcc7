#pragma once
// CasinoWindow: the window of the casino area.
#include "ui/WindowBase.h"

class CasinoWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

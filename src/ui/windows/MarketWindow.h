#pragma once
// MarketWindow: the window of the market.
#include "ui/WindowBase.h"

class MarketWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// RankUpWindow: the window of the rank-up screen.
#include "ui/WindowBase.h"

class RankUpWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

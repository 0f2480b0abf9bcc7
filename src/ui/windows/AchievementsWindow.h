#pragma once
// AchievementsWindow: the window of the achievements list.
#include "ui/WindowBase.h"

class AchievementsWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// ProfileStatsWindow: the window of the profile statistics tab.
#include "ui/WindowBase.h"

class ProfileStatsWindow : public WindowBase {
public:
    void Open() override {
        WindowBase::Open();
        SetTrigger("Open");
    }
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// SettingsWindow: the window of the settings screen.
#include "ui/WindowBase.h"

class SettingsWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

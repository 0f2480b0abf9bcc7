#pragma once
// UpgraderWindow: the window of the upgrader.
#include "ui/WindowBase.h"

class UpgraderWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

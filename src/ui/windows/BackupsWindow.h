#pragma once
// BackupsWindow: the window of the save's backups, opened from the settings.
#include "ui/WindowBase.h"

class BackupsWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// ProfileWindow: the window of the profile area.
#include "ui/WindowBase.h"

class ProfileWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

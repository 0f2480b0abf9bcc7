#pragma once
// CrashWindow: the window of crash.
#include "ui/WindowBase.h"

class CrashWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

#pragma once
// HomeWindow: the window of the home screen with the case list.
#include "ui/WindowBase.h"

class HomeWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

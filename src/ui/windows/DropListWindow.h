#pragma once
// DropListWindow: the window of several drops at once.
#include "ui/WindowBase.h"

class DropListWindow : public WindowBase {
public:
    void Close() override { Hide(); }
};

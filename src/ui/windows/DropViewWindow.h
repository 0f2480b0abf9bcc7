#pragma once
// DropViewWindow: the window of the dropped or received skin.
#include "ui/WindowBase.h"

class DropViewWindow : public WindowBase {
public:
    void Close() override { Hide(); }
};

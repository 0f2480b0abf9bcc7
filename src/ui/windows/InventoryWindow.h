#pragma once
// InventoryWindow: the window of the inventory area.
#include "ui/WindowBase.h"

class InventoryWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

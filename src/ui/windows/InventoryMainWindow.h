#pragma once
// InventoryMainWindow: the window of the inventory list.
#include "ui/WindowBase.h"

class InventoryMainWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
};

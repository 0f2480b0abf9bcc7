#pragma once
// InventoryWindow: the window of the inventory area.
#include "ui/WindowBase.h"
#include "ui/UIManager.h"
#include "ui/windows/InventoryMainWindow.h"

class InventoryWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
    WindowBase* subWindow = nullptr;  // kept for the record; nothing reads it
    void Start() override {
        if (UIManager::Instance) subWindow = UIManager::Instance->GetWindow<InventoryMainWindow>();
    }
};

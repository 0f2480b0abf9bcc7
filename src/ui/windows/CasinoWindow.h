#pragma once
// CasinoWindow: the window of the casino area.
#include "ui/WindowBase.h"
#include "ui/UIManager.h"
#include "ui/windows/CasinoMainWindow.h"

class CasinoWindow : public WindowBase {
public:
    void Close() override { SetTrigger("Close"); }
    WindowBase* subWindow = nullptr;  // kept for the record; nothing reads it
    void Start() override {
        if (UIManager::Instance) subWindow = UIManager::Instance->GetWindow<CasinoMainWindow>();
    }
};

#pragma once
// UIManager: switches the current window, its subwindows and the window shown on top.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

class UIManager : public engine::Component, public engine::SingleInstance<UIManager> {
public:
    static constexpr int MAIN_SUBWINDOW = 0;

    WindowBase* _homeWindow = nullptr;  // set by the scene
    WindowBase* _currentWindow = nullptr;
    std::vector<WindowBase*> _windows;
    // Called whenever the home window becomes current (the scene binds the battlepass's home tile).
    std::function<void()> _onHomeShown;

    // The first window of kind T (or derived from it), shown or hidden; nullptr when none.
    template <typename T>
    T* GetWindow() const {
        for (WindowBase* window : _windows)
            if (auto* found = dynamic_cast<T*>(window)) return found;
        return nullptr;
    }
    WindowBase* GetCurrent() const { return _currentWindow; }

    void ChangeWindow(WindowBase* targetWindow);
    void ChangeSubwindow(WindowBase* targetSubWindow);
    void OpenOnTop(WindowBase* onTopTarget);
    void CloseFromTop();

    // Collects every window of the scene, shown or hidden (Start does it; tests may call it again).
    void CollectWindows();

    void Awake() override;
    void Start() override;
};

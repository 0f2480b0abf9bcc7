#pragma once
// UIManager: switches the current window, its subwindows and the window shown on top.
#include <vector>

#include "engine/Component.h"
#include "ui/WindowBase.h"

class UIManager : public engine::Component {
public:
    static inline UIManager* Instance = nullptr;
    static constexpr int MAIN_SUBWINDOW = 0;

    WindowBase* _homeWindow = nullptr;  // set by the scene
    WindowBase* _currentWindow = nullptr;
    std::vector<WindowBase*> _windows;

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

    // A freed scene leaves no dangling Instance behind (several games may run in one process).
    ~UIManager() override;

    void Awake() override;
    void Start() override;

    static void ResetForTests() { Instance = nullptr; }

private:
    // The home tile of the battlepass, refreshed whenever the home window becomes current.
    void RefreshBattlepassTile();
};

#include "ui/UIManager.h"

#include <algorithm>

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/windows/HomeWindow.h"

namespace {
constexpr int kLastRankLevel = 18;
}

void UIManager::Awake() { RegisterInstance(this); }

void UIManager::Start() {
    CollectWindows();
    // The scene starts on the home window: nothing is opened or closed here.
    _currentWindow = GetWindow<HomeWindow>();
    if (!_homeWindow) _homeWindow = _currentWindow;
}

void UIManager::CollectWindows() { _windows = GetEngine().Root()->GetComponentsInChildren<WindowBase>(true); }

void UIManager::ChangeWindow(WindowBase* targetWindow) {
    if (!targetWindow) return;
    if (_currentWindow && _currentWindow != targetWindow) _currentWindow->Close();
    _currentWindow = targetWindow;

    // Straight show and hide: the subwindows' own Open and Close would play their animations.
    for (std::size_t i = 0; i < targetWindow->Subwindows.size(); ++i)
        if (WindowBase* sub = targetWindow->Subwindows[i])
            sub->gameObject()->SetActive(static_cast<int>(i) == MAIN_SUBWINDOW);
    targetWindow->Open();

    if (targetWindow != _homeWindow) return;
    // The experience bar redraws and fills on the home window, except at the last rank.
    if (PlayerData::Save.Level != kLastRankLevel) PlayerData::ExpInvoke();
    if (_onHomeShown) _onHomeShown();
}

void UIManager::ChangeSubwindow(WindowBase* targetSubWindow) {
    if (!_currentWindow || !targetSubWindow) return;
    std::vector<WindowBase*> subwindows = _currentWindow->Subwindows;
    // A button of another area (or a stale one) must not close the current window's subwindows.
    if (std::find(subwindows.begin(), subwindows.end(), targetSubWindow) == subwindows.end()) return;
    for (auto it = subwindows.begin(); it != subwindows.end();) {
        if (*it != targetSubWindow) {
            if (*it) (*it)->Close();
            it = subwindows.erase(it);
        } else {
            ++it;
        }
    }
    subwindows.front()->Open();
}

void UIManager::OpenOnTop(WindowBase* onTopTarget) {
    if (!_currentWindow || !onTopTarget) return;
    _currentWindow->SetOnTopWindow(onTopTarget);
    // Hidden and shown again at once so its showing animation starts from the beginning.
    onTopTarget->gameObject()->SetActive(false);
    onTopTarget->gameObject()->SetActive(true);
}

void UIManager::CloseFromTop() {
    if (!_currentWindow) return;
    if (WindowBase* onTop = _currentWindow->OnTopWindow()) onTop->Close();
}

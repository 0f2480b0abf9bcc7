#pragma once
// WindowBase: the base of every window: its subwindows, the window shown on top, opening and closing.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

class WindowBase : public engine::Component {
public:
    // Element 0 is the window's main subwindow; empty for windows without subwindows.
    std::vector<WindowBase*> Subwindows;

    WindowBase* OnTopWindow() const { return _onTopWindow; }
    void SetOnTopWindow(WindowBase* window) { _onTopWindow = window; }

    // Shows the window.
    virtual void Open();
    virtual void Close() = 0;

    // Hides the window at once (closing animations end with it).
    void Hide();
    // Starts the routine Delay: 2 seconds, then Close(). Stops if the window is hidden first.
    void CloseObjectWithDelay();

    bool IsShown() const;

protected:
    // Plays the window's animation clip of that name. A window without such a clip still honours
    // "Close" by hiding at once, so no window can get stuck on screen.
    void SetTrigger(const std::string& name);

private:
    engine::Routine Delay();
    WindowBase* _onTopWindow = nullptr;
};

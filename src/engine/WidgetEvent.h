#pragma once
// WidgetEvent<Args...>: a widget's listener list (button click, end of edit, value change).
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;
    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }
    // Calls a snapshot of the listeners in the order they were added, so a listener may replace
    // the list (or destroy the widget's object) while being called.
    void Invoke(Args... args) const {
        auto snapshot = _listeners;
        for (auto& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace engine

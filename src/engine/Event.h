#pragma once
// Event<Args...>: handlers called in subscription order; raising with none does nothing.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    // Returns a token for Unsubscribe.
    Token Subscribe(Handler handler) {
        _handlers.push_back({++_nextToken, std::move(handler)});
        return _nextToken;
    }
    void Unsubscribe(Token token) {
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
            if (it->first == token) {
                _handlers.erase(it);
                return;
            }
    }
    void Clear() { _handlers.clear(); }
    // Iterates over a snapshot so a handler may (un)subscribe while raised.
    void Invoke(Args... args) const {
        auto snapshot = _handlers;
        for (auto& entry : snapshot) entry.second(args...);
    }
    int Count() const { return static_cast<int>(_handlers.size()); }

private:
    std::vector<std::pair<Token, Handler>> _handlers;
    Token _nextToken = 0;
};

}  // namespace engine

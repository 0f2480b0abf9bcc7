#pragma once
// Event<Args...>: handlers called in subscription order; raising with none does nothing. Subscription: a
// handler's place in an event, given up when the subscription is dropped, replaced or destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> drop) : _drop(std::move(drop)) {}
    Subscription(Subscription&& other) noexcept : _drop(std::exchange(other._drop, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Drop();
            _drop = std::exchange(other._drop, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Drop(); }

    void Drop() {
        if (auto drop = std::exchange(_drop, nullptr)) drop();
    }
    bool Active() const { return static_cast<bool>(_drop); }

private:
    std::function<void()> _drop;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handler stays until the returned subscription goes. A subscription may outlive its event: it
    // then lets go of nothing.
    Subscription Subscribe(Handler handler) {
        const Token token = ++_state->nextToken;
        _state->handlers.push_back({token, std::move(handler)});
        return Subscription([weak = std::weak_ptr<State>(_state), token] {
            if (const auto state = weak.lock()) state->Remove(token);
        });
    }
    void Clear() { _state->handlers.clear(); }
    // Iterates over a snapshot so a handler may (un)subscribe while raised.
    void Invoke(Args... args) const {
        auto snapshot = _state->handlers;
        for (auto& entry : snapshot) entry.second(args...);
    }
    int Count() const { return static_cast<int>(_state->handlers.size()); }

private:
    using Token = int;
    struct State {
        std::vector<std::pair<Token, Handler>> handlers;
        Token nextToken = 0;
        void Remove(Token token) {
            for (auto it = handlers.begin(); it != handlers.end(); ++it)
                if (it->first == token) {
                    handlers.erase(it);
                    return;
                }
        }
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine

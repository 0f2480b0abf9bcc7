#pragma once
// SingleInstance: the one rule for a controller that others reach through `T::Instance`.
namespace engine {

// The first instance to register wins while the game runs; the pointer is cleared only when that
// very object is freed (teardown, or between games in one test process), so it never dangles.
template <class T>
class SingleInstance {
public:
    static inline T* Instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() = default;
    ~SingleInstance() {
        if (_self && static_cast<void*>(Instance) == _self) Instance = nullptr;
    }
    // Called from the controller's Awake (its creation), with `this`.
    void RegisterInstance(T* self) {
        if (Instance) return;
        Instance = self;
        _self = self;
    }

private:
    void* _self = nullptr;  // set only on the instance that won
};

}  // namespace engine

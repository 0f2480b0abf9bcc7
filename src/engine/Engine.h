#pragma once
// Engine: one game's scene root, frame loop, clock, and the runners of routines, tweens and physics.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/InputRouter.h"
#include "engine/MainThreadQueue.h"
#include "engine/Physics2D.h"
#include "engine/RoutineRunner.h"
#include "engine/TweenRunner.h"

namespace engine {

class Engine {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;
    static constexpr double kFixedStep = 1.0 / 50.0;
    static constexpr double kHeadlessFrame = 1.0 / 60.0;

    Engine();
    // Frees the whole scene; routines are dropped and no component hears OnDestroy.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The canvas: 1080 x 1920, centred at (540, 960). Everything shown hangs below it.
    GameObject* Root() const { return _root.get(); }
    GameObject* Find(const std::string& path) const { return _root->Find(path); }

    // One frame: time moves by dt; then input, Start of new components, Update, the fixed steps
    // owed (50 Hz, at most 50 in one frame), tweens, routines, the main-thread queue, and the end
    // of frame (destroyed objects freed). Input queued with QueueInput goes first.
    void Frame(double dt, const std::vector<InputEvent>& input = {});
    // Headless pumping: frames of 1/60 s until `seconds` have passed (rounded to whole frames).
    void Advance(double seconds);
    void RunFrames(int count);
    // Held for the next frame.
    void QueueInput(InputEvent event);
    // Pointer down and up at (x, y), both in the next frame.
    void QueueTap(float x, float y);

    // The visible tree as draw commands, reusing the list's storage.
    void BuildDrawList(DrawList& list) const;

    double Time() const { return _time; }                // engine clock, seconds since start
    float DeltaTime() const { return _dt; }              // of the current frame
    std::uint64_t FrameCount() const { return _frame; }  // frames begun
    std::uint64_t FixedStepCount() const { return _fixedSteps; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Raised from the Pause, Resume and Quit input events (the game writes its save on them).
    Event<> OnPause;
    Event<> OnResume;
    Event<> OnQuit;
    // Raised just before OnQuit: an action that took money and still runs (a strip, a spin, a climb)
    // settles here, so the save written on OnQuit holds its result.
    Event<> OnSettle;
    // A key that no focused input field took (Enter, Escape, Space, PageUp, PageDown, Home, End, and a
    // controller's Press and Hurry),
    // after the input routing had its go at it.
    Event<InputEvent::Type> OnKey;
    // Less motion: animation clips keep objects at rest instead of sliding or scaling them (fades stay).
    bool reducedMotion = false;
    // Colours swapped as the draw list is built (texts and solid panels; alpha kept): a stronger
    // palette without touching any widget.
    std::vector<std::pair<Color, Color>> colorSwaps;

    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    MainThreadQueue& MainThread() { return *_queue; }
    // Drains another queue instead of the engine's own (nullptr returns to the own one).
    void SetMainThreadQueue(MainThreadQueue* queue) { _queue = queue ? queue : &_ownQueue; }
    Physics2D& Physics() { return _physics; }
    const Physics2D& Physics() const { return _physics; }
    RoutineRunner& Routines() { return _routines; }
    TweenRunner& Tweens() { return _tweens; }
    InputRouter& Input() { return _input; }
    const InputRouter& Input() const { return _input; }

    // Objects detached and waiting for the end of the frame.
    int PendingDestroyCount() const { return static_cast<int>(_graveyard.size()); }

private:
    void SwapColors(DrawList& list) const;
    friend class GameObject;
    friend class Component;
    int NextObjectId() { return ++_lastObjectId; }
    void Register(Component* component);
    void Bury(std::unique_ptr<GameObject> obj);
    void StartPending();
    void RunUpdates(float dt);
    void RunFixedStep();
    void FreeGraveyard();

    int _lastObjectId = 0;
    std::unique_ptr<GameObject> _root;
    std::vector<Component*> _components;  // live components in the order they were added
    std::vector<Component*> _unstarted;
    std::vector<Component*> _updaters;  // components whose Update may do something
    std::vector<Component*> _fixedUpdaters;
    std::vector<std::unique_ptr<GameObject>> _graveyard;
    bool _componentsDirty = false;
    std::vector<InputEvent> _queuedInput;
    double _time = 0;
    float _dt = 0;
    std::uint64_t _frame = 0;
    std::uint64_t _fixedSteps = 0;
    std::uint64_t _fixedSkipped = 0;  // steps dropped after a long stall
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    MainThreadQueue _ownQueue;
    MainThreadQueue* _queue = &_ownQueue;
    Physics2D _physics;
    RoutineRunner _routines;
    TweenRunner _tweens;
    InputRouter _input;
};

}  // namespace engine

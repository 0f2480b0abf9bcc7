/*
 * Runs a scene of game objects frame by frame and turns the tree into draw commands. Register puts
 * each new component on plain pointer lists that do not own it, and the start, update and
 * fixed-step passes scan those lists. An object that is destroyed goes to Bury, which keeps it in
 * memory until FreeGraveyard, near the end of the frame, has taken its components off the lists.
 * Drawing is a separate const pass over the tree.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/SceneWalker.h"

namespace engine {

// Members are built in declaration order, so while the root is constructed only _lastObjectId is
// ready. The component lists come later, which means Register must not be reached before this body
// runs.
Engine::Engine()
    : _root(new GameObject(*this, "Root")),
      _routines([this] { return _time; }, [this] { return _frame; }),
      _input(_root.get()) {
    _root->SetSize(kCanvasWidth, kCanvasHeight);
}

Engine::~Engine() {
    // Routines first: their frames may point into objects. The game has no teardown of its own,
    // so nothing hears OnDestroy here (test fixtures may already have let go of what it touches).
    _routines.Clear();
    // The objects go while the other members still exist. Left to implicit destruction, the input
    // router, physics and component lists would be gone before the root.
    _tweens.Clear();
    _graveyard.clear();
    _root.reset();
}

void Engine::Register(Component* component) {
    // Stamped with the current frame: a component made during frame 5 is passed over by
    // StartPending until frame 6.
    component->_createdFrame = _frame;
    _components.push_back(component);
    _unstarted.push_back(component);
    _updaters.push_back(component);
    _fixedUpdaters.push_back(component);
}

// Takes ownership, so pointers to the object stay valid for the rest of the frame. FreeGraveyard
// prunes by _destroyed, so that flag must be set on the whole subtree by then.
void Engine::Bury(std::unique_ptr<GameObject> obj) { _graveyard.push_back(std::move(obj)); }

void Engine::QueueInput(InputEvent event) { _queuedInput.push_back(std::move(event)); }

void Engine::QueueTap(float x, float y) {
    InputEvent down;
    down.type = InputEvent::Type::PointerDown;
    down.x = x;
    down.y = y;
    InputEvent up = down;
    up.type = InputEvent::Type::PointerUp;
    _queuedInput.push_back(down);
    _queuedInput.push_back(up);
}

void Engine::Frame(double dt, const std::vector<InputEvent>& input) {
    // The negated test also catches NaN, which fails every ordered comparison; added to _time, it
    // would stay there for good.
    if (!(dt >= 0) || std::isinf(dt)) dt = 0;  // a broken clock must not poison every wait
    ++_frame;
    _dt = static_cast<float>(dt);
    _time += dt;

    // Moved out first, so input queued by a handler in this loop waits for the next frame and
    // cannot disturb the iteration.
    std::vector<InputEvent> events = std::move(_queuedInput);
    _queuedInput.clear();
    events.insert(events.end(), input.begin(), input.end());
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::Pause:
                OnPause.Invoke();
                break;
            case InputEvent::Type::Resume:
                OnResume.Invoke();
                break;
            case InputEvent::Type::Quit:
                // Set before the events, so their handlers already see QuitRequested. The rest of
                // the frame still runs.
                _quitRequested = true;
                OnSettle.Invoke();
                OnQuit.Invoke();
                break;
            case InputEvent::Type::Enter:
            case InputEvent::Type::Escape:
            case InputEvent::Type::Space:
            case InputEvent::Type::PageUp:
            case InputEvent::Type::PageDown:
            case InputEvent::Type::Home:
            case InputEvent::Type::End:
            case InputEvent::Type::Press:
            case InputEvent::Type::Hurry:
                if (!_input.Handle(e)) OnKey.Invoke(e.type);
                break;
            default:
                _input.Handle(e);
                break;
        }
    }

    // Before the updates, so a component gets its first Update in the frame it starts.
    StartPending();
    RunUpdates(_dt);

    // Steps owed by the clock, counted from whole steps so a long run does not drift.
    const auto due = static_cast<std::uint64_t>(std::floor(_time / kFixedStep + 1e-6));
    // Skipped steps count as settled. A 3 s first frame makes 150 due: 50 run, 100 are skipped,
    // and the next frame owes nothing for them. The comparison keeps the unsigned subtraction from
    // wrapping.
    std::uint64_t owed = due > _fixedSteps + _fixedSkipped ? due - _fixedSteps - _fixedSkipped : 0;
    constexpr std::uint64_t kMaxStepsPerFrame = 50;  // after a stall, catch up at most one second
    if (owed > kMaxStepsPerFrame) {
        _fixedSkipped += owed - kMaxStepsPerFrame;
        owed = kMaxStepsPerFrame;
    }
    for (std::uint64_t i = 0; i < owed; ++i) RunFixedStep();

    // Routines resume after the tweens and so see this frame's tweened values. The queue drains
    // before the freeing, so objects its work destroys go in the same frame.
    _tweens.Advance(_dt);
    _routines.ResumeFrameWaits();
    _queue->Drain();
    FreeGraveyard();
    _input.Navigator().Settle();
}

void Engine::Advance(double seconds) {
    // Half a second gives 30 frames, 0.01 s rounds up to one and 0.005 s rounds down to none.
    const auto frames = static_cast<int>(std::llround(seconds / kHeadlessFrame));
    RunFrames(frames);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame(kHeadlessFrame);
}

void Engine::StartPending() {
    // Start() may add components: those wait for the next frame like any made during this one.
    const std::size_t count = _unstarted.size();
    bool anyStarted = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _unstarted[i];
        GameObject* obj = c->_gameObject;
        // A component on an inactive object stays listed and starts in the first frame that finds
        // it active.
        if (c->_started || obj->_destroyed || c->_createdFrame >= _frame || !obj->_activeInHierarchy)
            continue;
        c->_started = true;
        anyStarted = true;
        c->Start();
    }
    if (anyStarted)
        std::erase_if(_unstarted, [](Component* c) { return c->_started || c->_gameObject->_destroyed; });
}

void Engine::RunUpdates(float dt) {
    // The count is fixed and the access is by index because Update may add components and
    // reallocate the list. Removal waits until after the loop, so no entry shifts under it.
    const std::size_t count = _updaters.size();
    bool prune = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _updaters[i];
        GameObject* obj = c->_gameObject;
        if (c->_noUpdate || obj->_destroyed) {
            prune = true;
            continue;
        }
        if (!c->_started || !obj->_activeInHierarchy) continue;
        c->Update(dt);
        // Checked again because the flag may have gone up during the call.
        if (c->_noUpdate) prune = true;
    }
    if (prune)
        std::erase_if(_updaters, [](Component* c) { return c->_noUpdate || c->_gameObject->_destroyed; });
}

void Engine::RunFixedStep() {
    const std::size_t count = _fixedUpdaters.size();
    bool prune = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _fixedUpdaters[i];
        GameObject* obj = c->_gameObject;
        if (c->_noFixedUpdate || obj->_destroyed) {
            prune = true;
            continue;
        }
        if (!c->_started || !obj->_activeInHierarchy) continue;
        c->FixedUpdate();
        if (c->_noFixedUpdate) prune = true;
    }
    if (prune)
        std::erase_if(_fixedUpdaters,
                      [](Component* c) { return c->_noFixedUpdate || c->_gameObject->_destroyed; });
    // Counted before the waits resume, so a routine woken here reads a FixedStepCount that
    // includes this step.
    ++_fixedSteps;
    _routines.ResumeFixedStepWaits();
}

void Engine::FreeGraveyard() {
    if (_graveyard.empty()) return;
    // Parents hear OnDestroy before their children, and components that were not awake are passed
    // over.
    auto callOnDestroy = [](auto& self, GameObject* obj) -> void {
        for (int i = 0; i < obj->ComponentCount(); ++i) {
            Component* c = obj->GetComponentAt(i);
            if (c->_awake) c->OnDestroy();
        }
        for (int i = 0; i < obj->ChildCount(); ++i) self(self, obj->GetChild(i));
    };
    // OnDestroy may destroy further objects; they join the list and are handled in this pass.
    for (std::size_t i = 0; i < _graveyard.size(); ++i) callOnDestroy(callOnDestroy, _graveyard[i].get());
    // Reads through the component to its object, so the lists must be pruned before the graveyard
    // is cleared.
    auto dead = [](Component* c) { return c->_gameObject->_destroyed; };
    std::erase_if(_components, dead);
    std::erase_if(_unstarted, dead);
    std::erase_if(_updaters, dead);
    std::erase_if(_fixedUpdaters, dead);
    for (auto& obj : _graveyard) _input.Forget(obj.get());
    _graveyard.clear();
}

void Engine::BuildDrawList(DrawList& list) const {
    list.commands.clear();
    SceneWalker::Walk(
        *_root,
        [&list](const GameObject& obj, const Placement& where, const RectF&) {
            for (int i = 0; i < obj.ComponentCount(); ++i) obj.GetComponentAt(i)->Draw(list, where);
            return true;
        },
        [&list](const GameObject& obj, const Placement& where) {
            for (int i = 0; i < obj.ComponentCount(); ++i)
                obj.GetComponentAt(i)->DrawAfterChildren(list, where);
        });
    // Swapped before the focus ring is added, so the ring keeps its own colour.
    if (!colorSwaps.empty()) SwapColors(list);
    _input.Navigator().Draw(list);  // the keyboard's focus ring over everything
}

void Engine::SwapColors(DrawList& list) const {
    const auto swap = [this](Color& color) {
        // The first matching pair wins and ends the search, so swaps do not chain: with A to B and
        // B to C listed, an A text turns B, not C.
        for (const auto& [from, to] : colorSwaps)
            if (color.r == from.r && color.g == from.g && color.b == from.b) {
                color = {to.r, to.g, to.b, color.a};
                return;
            }
    };
    for (auto& command : list.commands) {
        if (auto* text = std::get_if<DrawText>(&command))
            swap(text->color);
        else if (auto* image = std::get_if<DrawImage>(&command); image && image->sprite.IsEmpty())
            swap(image->tint);
    }
}

}  // namespace engine

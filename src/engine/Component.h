#pragma once
// Component: behaviour attached to a GameObject, called by the engine at the usual moments.
#include "engine/DrawList.h"
#include "engine/Placement.h"
#include "engine/Routine.h"

namespace engine {

class Engine;
class GameObject;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return _gameObject; }
    Engine& GetEngine() const;
    template <typename T>
    T* GetComponent() const;

    // Called once when the component is added (the object exists; siblings added later do not yet).
    virtual void Awake() {}
    // Called once before the first Update, on the frame after the component was made (or the first
    // frame its object is shown after that).
    virtual void Start() {}
    // Every frame while the object is shown. Do not call this base version from an override.
    virtual void Update(float dt);
    // Every fixed step (50 per second) while the object is shown. Do not call this base version.
    virtual void FixedUpdate();
    // When the object becomes shown in the hierarchy / stops being shown.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // At the end of the frame in which the object was destroyed, just before it is freed.
    virtual void OnDestroy() {}

    // Widgets add their draw commands; called in tree order for shown objects only.
    virtual void Draw(DrawList& /*list*/, const Placement& /*where*/) {}
    virtual void DrawAfterChildren(DrawList& /*list*/, const Placement& /*where*/) {}
    // True for components that take pointer input (buttons, fields, sliders, scroll views).
    virtual bool ReceivesPointer() const { return false; }

    // Starts a timed routine owned by this component: it runs at once up to its first wait and is
    // stopped when the object is hidden or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineRunner;
    GameObject* _gameObject = nullptr;
    unsigned long long _createdFrame = 0;  // the engine frame it was added in
    bool _awake = false;                   // registered with the engine and Awake() called
    bool _started = false;
    bool _noUpdate = false;       // the base Update ran: the engine stops calling it
    bool _noFixedUpdate = false;  // likewise for FixedUpdate
    int _routines = 0;            // running routines owned by this component
};

}  // namespace engine

// GameObject completes Component::GetComponent.
#include "engine/GameObject.h"

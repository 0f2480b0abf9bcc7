#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Engine& Component::GetEngine() const { return _gameObject->GetEngine(); }

void Component::Update(float) { _noUpdate = true; }

void Component::FixedUpdate() { _noFixedUpdate = true; }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Like a hidden object's, a routine of a hidden or destroyed one would never run: refuse it.
    if (!_gameObject || !_gameObject->ActiveInHierarchy()) return {};
    return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_gameObject) GetEngine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (_gameObject) GetEngine().Routines().StopAllOf(this);
}

}  // namespace engine

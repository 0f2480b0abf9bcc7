#include "casino/CrashAnimationEvents.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void CrashAnimationEvents::TextTurnOn() {
    // A new result: the pause of the last one must not clear it.
    StopAllRoutines();
    if (_crashResult) _crashResult->gameObject()->SetActive(true);
}

void CrashAnimationEvents::TextTurnOff() {
    if (!_crashResult) return;
    _crashResult->SetText("");
    _crashResult->gameObject()->SetActive(false);
}

void CrashAnimationEvents::Delay() { StartRoutine(DelayRoutine()); }

engine::Routine CrashAnimationEvents::DelayRoutine() {
    co_await engine::Wait(HOLD);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("Default");
}

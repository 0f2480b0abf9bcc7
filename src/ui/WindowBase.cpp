#include "ui/WindowBase.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

void WindowBase::Open() {
    // Chosen again while its closing clip still plays: show it afresh, or the clip would hide it
    // and leave the player on an empty screen.
    auto* animator = GetComponent<engine::Animator>();
    if (gameObject()->activeSelf() && animator && animator->PlayingClip() == "Close")
        gameObject()->SetActive(false);
    gameObject()->SetActive(true);
}

void WindowBase::Hide() { gameObject()->SetActive(false); }

bool WindowBase::IsShown() const { return gameObject()->activeSelf(); }

void WindowBase::CloseObjectWithDelay() { StartRoutine(Delay()); }

engine::Routine WindowBase::Delay() {
    co_await engine::Wait(2);
    Close();
}

void WindowBase::SetTrigger(const std::string& name) {
    auto* animator = GetComponent<engine::Animator>();
    const bool hasClip = animator && animator->FindClip(name);
    if (hasClip && gameObject()->ActiveInHierarchy()) {
        animator->SetTrigger(name);
        return;
    }
    // Without a clip to play (or hidden already, so nothing would play) a close simply hides.
    if (name == "Close") Hide();
}

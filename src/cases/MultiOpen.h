#pragma once
// MultiOpen: opens several of one case at once: the prices are taken once, the strips stacked stop one
// after another, then one drop view of every drop. Each opening counts as a single opening does.
#include <functional>
#include <vector>

#include "data/Case.h"
#include "data/WeaponSave.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputEvent.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

class StripReel;

class MultiOpen : public engine::Component, public engine::SingleInstance<MultiOpen> {
public:
    static constexpr int MAX_COUNT = 5;
    static constexpr float FIRST_STOP = 3.0f, STOP_STEP = 0.6f;  // seconds to each strip's stop
    static constexpr float DROP_VIEW_DELAY = 0.8f;               // the stopped strips stay a beat
    static constexpr float ACTION_VALUE = 1;                     // each opening, to the advert counter

    // Set by the scene.
    engine::GameObject* panel = nullptr;
    engine::Image* caseImage = nullptr;
    std::vector<StripReel*> reels;  // MAX_COUNT, each on its band
    // Places the first `count` bands and hides the others.
    std::function<void(int count)> arrange;
    WindowBase* back = nullptr;  // where the drop view returns; hidden under the strips, which cover it

    // `count` openings of the case; refused while strips run; false (with the alert) when the balance
    // does not cover them. Every drop is in the inventory from the moment it is paid for.
    bool Open(Case* opened, int count);
    // Every strip jumps to its stop at once, with the same drops.
    void Hurry();
    bool Running() const { return _running; }
    const std::vector<WeaponSavePtr>& Drops() const { return _drops; }

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    void ReelStopped(std::size_t index);

    Case* _case = nullptr;
    std::vector<WeaponSavePtr> _drops;
    int _stopped = 0;
    bool _running = false;
    float _showIn = -1;  // seconds until the drop view; negative: none due
    engine::Subscription _keys;
    engine::Subscription _settle;
};

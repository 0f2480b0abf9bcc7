#pragma once
// StripReel: a strip whose drop is known when it starts: a row (or column) of skins that glides to a stop
// with the drop under the marker, the strip's centre. Only the few cells in view exist; they take the
// skin of the slot they stand on as the strip moves, so a hurried strip ends where the full motion would.
#include <functional>
#include <vector>

#include "data/Case.h"
#include "data/Weapon.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class RouletteWeaponViewer;

class StripReel : public engine::Component {
public:
    static constexpr int FILLER_SLOTS = 30;  // skins the strip passes before the drop
    static constexpr int TAIL_SLOTS = 4;     // skins that stand beyond the drop when it stops

    // Set by the layout.
    engine::GameObject* strip = nullptr;  // the cells' parent; its centre is the marker
    engine::Template cellTemplate;        // one cell with a RouletteWeaponViewer under `strip`
    float spacing = 630;                  // strip units from a cell's centre to the next one's
    int cellsInView = 5;                  // cells kept; enough to fill the band and one beyond each end
    bool vertical = false;                // a column that moves up instead of a row moving left

    // Starts the strip: `drop` stops under the marker after `duration` seconds, a share `lean` (-0.4 to
    // 0.4) of a cell off centre; the skins it passes are drawn from the case's odds. Calls `onStop` once.
    void Run(Case* shown, const WeaponPtr& drop, float duration, float lean, std::function<void()> onStop);
    // Jumps to the stop at once (nothing when stopped).
    void Hurry();
    bool Running() const { return _running; }
    // The skin under the marker: the drop once stopped.
    WeaponPtr UnderMarker() const;
    // The cells in view, in child order.
    std::vector<RouletteWeaponViewer*> Cells() const;

    void Update(float dt) override;

private:
    void Place(float offset);
    void Stop();

    Case* _case = nullptr;
    std::vector<WeaponPtr> _slots;
    std::vector<RouletteWeaponViewer*> _cells;
    float _from = 0, _to = 0, _duration = 1, _elapsed = 0, _offset = 0;
    bool _running = false;
    std::function<void()> _onStop;
};

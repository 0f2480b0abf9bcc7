/*
 * Moves a strip whose result is fixed at the start: Run lays out the skins with the drop at slot
 * 30, and Update eases a single offset towards it. Place turns that offset into cell positions and
 * skins, so the end does not depend on the frames before it. The timed end and Hurry both go
 * through Stop, which lights the winner and calls back.
 */
#include "cases/StripReel.h"

#include <algorithm>
#include <cmath>

#include "cases/OpeningBook.h"
#include "cases/RouletteWeaponViewer.h"
#include "engine/Easing.h"

void StripReel::Run(Case* shown, const WeaponPtr& drop, float duration, float lean,
                    std::function<void()> onStop) {
    if (!strip || !shown) return;
    _case = shown;
    _slots.clear();
    for (int i = 0; i < FILLER_SLOTS; ++i) _slots.push_back(OpeningBook::Draw(*shown));
    _slots.push_back(drop);
    for (int i = 0; i < TAIL_SLOTS; ++i) _slots.push_back(OpeningBook::Draw(*shown));
    // Cells are built on the first run only and reused afterwards.
    if (strip->ChildCount() == 0)
        for (int i = 0; i < cellsInView; ++i) cellTemplate(strip);
    // Starting at slot 2 leaves skins behind the marker: with 5 cells the first one stands on slot
    // 0.
    _from = 2 * spacing;
    // With spacing 630 and lean 0.4 this is 18900 + 252 = 19152, or 30.4 slots, which still rounds
    // to the drop's slot 30.
    _to = FILLER_SLOTS * spacing + std::clamp(lean, -0.4f, 0.4f) * spacing;
    // Update divides by this, so it must not be zero.
    _duration = std::max(duration, 0.01f);
    _elapsed = 0;
    _onStop = std::move(onStop);
    _running = true;
    // Forgets the last run's skins and win lights; a cell given the same skin again would
    // otherwise be skipped by Place and stay lit.
    for (RouletteWeaponViewer* cell : Cells()) cell->InitializeWeapon(nullptr, shown);
    Place(_from);
}

void StripReel::Update(float dt) {
    if (!_running) return;
    _elapsed += dt;
    if (_elapsed >= _duration) return Stop();
    Place(_from + (_to - _from) * engine::Evaluate(engine::Ease::OutCubic, _elapsed / _duration));
}

void StripReel::Hurry() {
    if (_running) Stop();
}

void StripReel::Stop() {
    _running = false;
    Place(_to);
    const long drop = std::lround(_to / spacing);
    for (RouletteWeaponViewer* cell : Cells()) {
        const float along =
            vertical ? cell->gameObject()->LocalPosition().y : cell->gameObject()->LocalPosition().x;
        // Adding the offset back gives the cell's slot: a cell at -252 with offset 19152 gives
        // 18900, slot 30.
        if (std::lround((along + _offset) / spacing) == drop) cell->ShowWin();
    }
    // Moved out and cleared before the call, so a callback that starts a new Run does not lose the
    // new one's callback.
    if (auto call = std::move(_onStop)) {
        _onStop = nullptr;
        call();
    }
}

void StripReel::Place(float offset) {
    _offset = offset;
    // Slot k stands k * spacing - offset from the marker; the cells cover the slots around it.
    const int first = static_cast<int>(std::floor(offset / spacing)) - cellsInView / 2;
    // The cells change only when the layout adds some; their list is kept between frames.
    if (static_cast<int>(_cells.size()) != strip->ChildCount()) _cells = Cells();
    const std::vector<RouletteWeaponViewer*>& cells = _cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // At offset 19152 with spacing 630 and 5 cells, first is 30 - 2 = 28, so the cells take
        // slots 28 to 32.
        const int slot = first + static_cast<int>(i);
        const float along = static_cast<float>(slot) * spacing - offset;
        engine::GameObject* obj = cells[i]->gameObject();
        if (vertical)
            obj->SetLocalPosition(0, along);
        else
            obj->SetLocalPosition(along, 0);
        const bool inStrip = slot >= 0 && slot < static_cast<int>(_slots.size());
        const WeaponPtr skin = inStrip ? _slots[static_cast<std::size_t>(slot)] : nullptr;
        // A cell wholly past an end of the band is not drawn at all.
        const float reach =
            (vertical ? strip->Size().y + obj->Size().y : strip->Size().x + obj->Size().x) / 2;
        obj->SetActive(skin != nullptr && std::abs(along) < reach);
        // Filled only on a change of skin, not on every frame.
        if (skin && cells[i]->RouletteWeapon != skin) cells[i]->InitializeWeapon(skin, _case);
    }
}

WeaponPtr StripReel::UnderMarker() const {
    const long slot = std::lround(_offset / spacing);
    if (slot < 0 || slot >= static_cast<long>(_slots.size())) return nullptr;
    return _slots[static_cast<std::size_t>(slot)];
}

std::vector<RouletteWeaponViewer*> StripReel::Cells() const {
    std::vector<RouletteWeaponViewer*> cells;
    if (!strip) return cells;
    for (int i = 0; i < strip->ChildCount(); ++i)
        if (auto* viewer = strip->GetChild(i)->GetComponent<RouletteWeaponViewer>()) cells.push_back(viewer);
    return cells;
}

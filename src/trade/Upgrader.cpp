/*
 * Runs a wager in which an owned skin is given up for a chance at another. Choosing a base clears
 * the target; choosing a target computes the chance and starts the fill routine, whose end enables
 * the upgrade button. StartGame takes the base out of the owned skins and draws the stop, then the
 * spin leads to OnSpinCompleted and the Ending routine, which hands over a won target, books the
 * result and resets. The phase and the two flags for offered and booked record how far a game has
 * got, so Settle and SettleInto can complete one cut short without repeating a step.
 */
#include "trade/Upgrader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "trade/GameHistoryCellView.h"
#include "trade/InventoryViewer.h"
#include "trade/UpgraderWeaponViewer.h"
#include "ui/Alert.h"
#include "ui/UIManager.h"

namespace {

// The scene may leave widgets unset, so these helpers skip null and their callers need no checks.
void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
void Trigger(engine::GameObject* obj, const std::string& name) {
    if (auto* animator = obj ? obj->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(name);
}
void SetClickable(engine::Button* button, bool clickable) {
    if (button) button->interactable = clickable;
}

}  // namespace

// Both handlers capture this, so the subscriptions must not outlive the object. Settle ends the
// live game, while SettleInto only writes its outcome into the record it is given.
void Upgrader::Awake() {
    _settle = GetEngine().OnSettle.Subscribe([this] { Settle(); });
    _copy = PlayerData::OnSettleCopy.Subscribe([this](Save& record) { SettleInto(record); });
}

// Can run twice, as the engine's call and again from the destructor, so whatever is added here
// must bear repetition.
void Upgrader::OnDestroy() {
    _settle.Drop();
    _copy.Drop();
}

// A scene torn down whole frees its objects without OnDestroy.
Upgrader::~Upgrader() { OnDestroy(); }

void Upgrader::InitGame() {
    PlayerData::InvokeAll();
    // Coming back while a game runs leaves it to finish on its own.
    if (IsPlaying()) return InitHistory();
    if (_chanceText) _chanceText->SetText("0%");
    if (_chanceType) _chanceType->SetText("");
    ResetSelected();
    SetClickable(_upgradeButton, false);
    InitHistory();
}

// Leaves the base in place, so another target can be picked for it.
void Upgrader::ResetTarget() {
    // A fill still running would make the upgrade button clickable without a target.
    StopRoutine(_fill);
    _fill = {};
    if (_target) engine::GameObject::Destroy(_target);
    _targetWeapon = nullptr;
    _target = nullptr;
    _minTargetPrice = _maxTargetPrice = _gameChance = 0;
    if (_chanceText) _chanceText->SetText("0%");
    if (_chanceType) _chanceType->SetText("");
    if (_chanceCircle) _chanceCircle->SetFillAmount(0);
    SetClickable(_upgradeButton, false);
    SetShown(_noneMarkTarget, true);
    SetShown(_clearTarget, false);
}

void Upgrader::ResetSelected() {
    ResetTarget();
    if (_base) engine::GameObject::Destroy(_base);
    _baseWeapon = nullptr;
    _base = nullptr;
    SetShown(_noneMarkBase, true);
    SetShown(_clearBase, false);
    if (_arrow) _arrow->SetRotation(0);
}

void Upgrader::SortAscending(std::vector<WeaponSavePtr>& skins) {
    // The comparison calls equal prices equal whatever the rarities, so it is no strict order across
    // rarities; a merge sort stays within the list whatever the ties.
    std::stable_sort(skins.begin(), skins.end(),
                     [](const WeaponSavePtr& a, const WeaponSavePtr& b) { return a->CompareTo(*b) < 0; });
}

// Sorts a separate list of pointers, so the owned skins keep their own order.
std::vector<WeaponSavePtr> Upgrader::Bases() {
    std::vector<WeaponSavePtr> bases;
    for (const auto& skin : PlayerData::WeaponsList)
        if (UpgraderOdds::IsBase(skin->Price)) bases.push_back(skin);
    SortAscending(bases);
    return bases;
}

// Empties the parent first, so a slot holds one view at a time. Without a parent or template it
// returns null, and the caller's choice still stands because the skin is stored apart from its
// view.
engine::GameObject* Upgrader::MakeSlot(engine::GameObject* parent, const WeaponSavePtr& skin) {
    if (!parent || !slotTemplate) return nullptr;
    parent->DestroyChildren();
    engine::GameObject* slot = slotTemplate(parent);
    if (auto* viewer = slot ? slot->GetComponent<UpgraderWeaponViewer>() : nullptr) viewer->Initialize(skin);
    return slot;
}

// The handler is kept so that template rows and ChoosePicked lead to the same place. The price
// order starts over, but the search and rarity filter carry over from the previous picker.
void Upgrader::ShowPicker(const std::vector<WeaponSavePtr>& skins, void (Upgrader::*choose)(WeaponSavePtr)) {
    _pickerSkins = skins;
    _pickerChoose = choose;
    _pickerPriceOrder = 0;
    if (OnPickerFilled) OnPickerFilled();
    ShowPickerRows();
}

// Rebuilds from the full picker list each time, so loosening the filter brings skins back in their
// original order.
void Upgrader::ShowPickerRows() {
    _pickerShown.clear();
    const bool filtering = _pickerFilter.IsActive();
    for (const auto& skin : _pickerSkins)
        if (!filtering || _pickerFilter.Matches(*skin)) _pickerShown.push_back(skin);
    // Prices 2, NaN, 5 come out as 2, 5, NaN ascending and 5, 2, NaN descending. NaN needs its own
    // rule because comparing it directly would break the strict ordering that stable_sort
    // requires.
    if (_pickerPriceOrder != 0) {
        // A price that is not a number sinks to the end either way.
        const auto key = [](const WeaponSavePtr& skin) {
            return std::isnan(skin->Price) ? std::numeric_limits<float>::infinity() : skin->Price;
        };
        if (_pickerPriceOrder > 0)
            std::stable_sort(_pickerShown.begin(), _pickerShown.end(),
                             [&](const auto& a, const auto& b) { return key(a) < key(b); });
        else
            std::stable_sort(_pickerShown.begin(), _pickerShown.end(), [&](const auto& a, const auto& b) {
                return !std::isnan(a->Price) && (std::isnan(b->Price) || a->Price > b->Price);
            });
    }
    // With ShowRows set, no template rows are built here; that list reads PickerShown and reports
    // a choice through ChoosePicked.
    if (ShowRows) return ShowRows(_pickerShown.size());
    if (!_parent || !pickerRowTemplate || !_pickerChoose) return;
    _parent->DestroyChildren();
    // The handler and the skin are captured by value, so a row keeps the choice it was built for
    // even after the picker's fields change.
    const auto choose = _pickerChoose;
    for (const auto& skin : _pickerShown) {
        engine::GameObject* row = pickerRowTemplate(_parent);
        if (auto* viewer = row ? row->GetComponent<InventoryViewer>() : nullptr)
            viewer->InitializeWeapon(skin, [this, choose, skin] { (this->*choose)(skin); });
    }
}

void Upgrader::ChoosePicked(WeaponSavePtr skin) {
    if (_pickerChoose && skin) (this->*_pickerChoose)(std::move(skin));
}

void Upgrader::PickerSearch(const std::string& typed) {
    _pickerFilter.SetQuery(typed);
    ShowPickerRows();
}

void Upgrader::PickerToggleRarity(WeaponRarity rarity) {
    _pickerFilter.ToggleRarity(rarity);
    ShowPickerRows();
}

void Upgrader::PickerSortByPrice() {
    // Goes from 0 to 1, then alternates between -1 and 1; only filling the picker afresh returns
    // it to 0.
    _pickerPriceOrder = _pickerPriceOrder > 0 ? -1 : 1;
    ShowPickerRows();
}

void Upgrader::ShowAvailableForUpgrade() {
    SetAnyButtons(false);
    if (_parent && !ShowRows) _parent->DestroyChildren();
    const std::vector<WeaponSavePtr> bases = Bases();
    SetShown(_emptyWarning, bases.empty());
    ShowPicker(bases, &Upgrader::OnBaseSelected);
}

void Upgrader::OnBaseSelected(WeaponSavePtr selected) {
    // The old target and its chance were worked out from the previous base's price, so they cannot
    // stay with a new one.
    ResetTarget();
    _baseWeapon = selected;
    SetShown(_noneMarkBase, false);
    _base = MakeSlot(_baseParent, selected);
    SetShown(_clearBase, true);
    if (UIManager::Instance) UIManager::Instance->CloseFromTop();
    SetAnyButtons(true);
}

// Sorts an instance of each catalogue skin into band 1, 2 or 3, stored at index 0 to 2; a band of
// 0 or less leaves it out. Draws are made with replacement, so a band with one candidate and a
// count of 4 lists that same instance four times.
std::vector<WeaponSavePtr> Upgrader::DrawTargets(float basePrice, int lowCount, int mediumCount,
                                                 int highCount) {
    std::vector<WeaponSavePtr> bands[3];
    for (const auto& skin : Data::AllWeapons) {
        WeaponSavePtr instance = SkinInstances::InitWeaponSave(skin, false, false);
        if (const int band = UpgraderOdds::Band(basePrice, instance->Price); band > 0)
            bands[band - 1].push_back(std::move(instance));
    }
    auto& random = engine::Random::Shared();
    std::vector<WeaponSavePtr> targets;
    const int counts[3] = {lowCount, mediumCount, highCount};
    for (int b = 0; b < 3; ++b) {
        const auto& band = bands[b];
        // A band without a candidate lists nothing rather than failing the whole list.
        if (band.empty()) continue;
        for (int i = 0; i < counts[b]; ++i)
            targets.push_back(band[static_cast<std::size_t>(random.Range(0, static_cast<int>(band.size())))]);
    }
    SortAscending(targets);
    // The mark goes, the price it earned stays.
    for (const auto& target : targets) target->IsStatTrack = false;
    return targets;
}

void Upgrader::ShowAvailableTarget() {
    if (!_baseWeapon) return Alert::Show("Please, select weapon");
    SetAnyButtons(false);
    _maxTargetPrice = UpgraderOdds::MaxTargetPrice(_baseWeapon->Price);
    _minTargetPrice = UpgraderOdds::MinTargetPrice(_baseWeapon->Price);
    if (_parent && !ShowRows) _parent->DestroyChildren();
    SetShown(_emptyWarning, false);
    ShowPicker(DrawTargets(_baseWeapon->Price, _lowChanceTargetCount, _mediumChanceTargetCount,
                           _highChanceTargetCount),
               &Upgrader::OnTargetSelected);
    if (UIManager::Instance) UIManager::Instance->OpenOnTop(_selectionWindow);
}

// The chance must be computed before the fill starts, because FillChance reads it once at its
// beginning for the text and the final fill.
void Upgrader::OnTargetSelected(WeaponSavePtr selected) {
    _targetWeapon = selected;
    SetShown(_noneMarkTarget, false);
    _target = MakeSlot(_targetParent, selected);
    CalculateChance();
    // A fill from an earlier target may still be running; two would fight over the circle, and the
    // older could enable the button early.
    StopRoutine(_fill);
    _fill = StartRoutine(FillChance());
    SetShown(_clearTarget, true);
    if (UIManager::Instance) UIManager::Instance->CloseFromTop();
    SetAnyButtons(true);
}

void Upgrader::ClosePicker() {
    if (UIManager::Instance) UIManager::Instance->CloseFromTop();
    SetAnyButtons(true);
}

void Upgrader::CalculateChance() {
    if (_baseWeapon && _targetWeapon)
        _gameChance = UpgraderOdds::Chance(_baseWeapon->Price, _targetWeapon->Price);
}

// Adds 0.02 per frame, so the circle takes about 50 frames to fill. The button is enabled only
// after that, which is what holds back a start while the chance is still being shown.
engine::Routine Upgrader::FillChance() {
    if (_chanceText) _chanceText->SetText(NumberText::Format(NumberText::Round(_gameChance, 1)) + "%");
    if (_chanceType) _chanceType->SetText(UpgraderOdds::ChanceType(_gameChance));
    const float fill = UpgraderOdds::FillOf(_gameChance);
    float t = 0;
    while (t < 1) {
        if (_chanceCircle) _chanceCircle->SetFillAmount(t * fill);
        t += FILL_STEP;
        co_await engine::NextFrame();
    }
    // The loop's last drawn step falls short of the full value, so the exact fill is set here.
    if (_chanceCircle) _chanceCircle->SetFillAmount(fill);
    SetClickable(_upgradeButton, true);
    _fill = {};
}

void Upgrader::StartGame() {
    // Only a filled circle enables the button; a game without both skins cannot start.
    if (!_baseWeapon || !_targetWeapon || IsPlaying()) return;
    // The base leaves the owned skins at the start, so a loss has nothing more to remove. It is
    // found by pointer, so another copy of the same skin stays.
    auto& owned = PlayerData::WeaponsList;
    if (const auto found = std::find(owned.begin(), owned.end(), _baseWeapon); found != owned.end())
        owned.erase(found);
    SetAnyButtons(false);
    SetClickable(_upgradeButton, false);
    // The phase and flags are set before the spin, since both settlements rely on them from this
    // point on.
    _phase = Phase::Spinning;
    _targetOffered = _historyBooked = false;
    // This draw fixes the outcome; the tween only turns the arrow to it. The added 1 makes
    // MAX_SPIN itself reachable, as Range leaves out its upper bound.
    _spin = static_cast<float>(
        engine::Random::Shared().Range(UpgraderOdds::MIN_SPIN, UpgraderOdds::MAX_SPIN + 1));
    _isWin = UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(_spin), _gameChance);
    // Without an arrow there is nothing to wait for, so the result follows at once.
    if (_arrow)
        _spinTween = engine::Tween::Rotate(_arrow, _spin, SPIN_DURATION)
                         .SetEase(engine::Ease::OutCirc)
                         .OnComplete([this] { OnSpinCompleted(); })
                         .Play();
    else
        OnSpinCompleted();
    Trigger(_inArrows, "Arrows");
}

void Upgrader::OnSpinCompleted() {
    _spinTween = {};
    // Read back from where the arrow stands, as the player sees it.
    const float stop = _arrow ? _arrow->Rotation() : _spin;
    _isWin = UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(stop), _gameChance);
    // From here on PendingWin uses the stored result instead of working it out from the drawn
    // spin.
    _phase = Phase::Ending;
    Trigger(_chanceCircle ? _chanceCircle->gameObject() : nullptr, _isWin ? "Win" : "Lose");
    // The ring says how it went, beyond its colour, until it resets for the next game.
    if (_chanceText) _chanceText->SetText(_isWin ? "Won" : "Lost");
    if (_chanceType) _chanceType->SetText(_isWin ? "The target is yours" : "Your skin is gone");
    _ending = StartRoutine(Ending(_isWin));
}

// The flag is raised before the handover, so a settlement reached from there does not add the
// target again. Without a drop view the skin goes straight to the owned skins.
void Upgrader::OfferTarget() {
    _targetOffered = true;
    if (WeaponManager::Instance) {
        WeaponManager::Instance->ShowWeaponOnTop(_targetWeapon);
    } else {
        PlayerData::WeaponsList.push_back(_targetWeapon);
    }
}

// A win waits 0.5 and then 1 second before the target is offered and booked, so with the default
// closing wait of 1.5 it lasts 3 seconds; a loss is booked at once and lasts 1.5. Settle can stop
// the routine at any wait, and the flags then tell it which steps are done.
engine::Routine Upgrader::Ending(bool isWin) {
    if (isWin) {
        co_await engine::Wait(0.5);
        Trigger(_outArrows, "Arrows");
        co_await engine::Wait(1);
        OfferTarget();
        UpdateUpgraderHistory(GameStatus::Win);
    } else {
        UpdateUpgraderHistory(GameStatus::Lose);
    }
    co_await engine::Wait(_endingDuration);
    Trigger(_chanceCircle ? _chanceCircle->gameObject() : nullptr, "Default");
    _phase = Phase::Idle;
    _ending = {};
    ResetSelected();
    SetAnyButtons(true);
}

// Must run before ResetSelected, which clears the two skins the value comes from. With a base of
// 10 and a target of 25, a win books +15 and a loss -10.
void Upgrader::UpdateUpgraderHistory(GameStatus gameStatus) {
    _historyBooked = true;
    if (_baseWeapon && _targetWeapon)
        PlayerData::BookValue(StatSource::Upgrader, gameStatus == GameStatus::Win
                                                        ? _targetWeapon->Price - _baseWeapon->Price
                                                        : -_baseWeapon->Price);
    BookHistory(PlayerData::UpgraderGamesHistory, gameStatus, _historyLength);
    InitHistory();
}

// With a limit of 10 and 12 stored entries, the new one makes 13 and the three oldest go. A limit
// of zero or less leaves the list empty.
void Upgrader::BookHistory(std::vector<GameStatus>& history, GameStatus status, int limit) {
    const std::size_t kept = limit > 0 ? static_cast<std::size_t>(limit) : 0;
    history.push_back(status);
    // A longer list (from an older save) is brought down to the limit, oldest first.
    if (history.size() > kept)
        history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(kept));
}

// While the arrow is still turning its position says nothing about the result, so the drawn spin
// is used.
bool Upgrader::PendingWin() const {
    return _phase == Phase::Spinning ? UpgraderOdds::IsWin(UpgraderOdds::LandingPoint(_spin), _gameChance)
                                     : _isWin;
}

// Sets no flags and leaves the live skins alone, so the running game still pays and books itself
// later. The search by pointer keeps a target already in the record from being added twice.
void Upgrader::SettleInto(Save& record) const {
    if (!IsPlaying()) return;
    const bool win = PendingWin();
    auto& skins = record.Weapons;
    if (win && !_targetOffered && _targetWeapon &&
        std::find(skins.begin(), skins.end(), _targetWeapon) == skins.end())
        skins.push_back(_targetWeapon);
    if (!_historyBooked)
        BookHistory(record.UpgraderHistory, win ? GameStatus::Win : GameStatus::Lose, _historyLength);
}

void Upgrader::InitHistory() {
    if (_historyParent) _historyParent->DestroyChildren();
    const auto& history = PlayerData::UpgraderGamesHistory;
    SetShown(_noOnePlayedWarning, history.empty());
    SetShown(_historyParent, !history.empty());
    if (!_historyParent || !historyCellTemplate) return;
    // Results are appended at the end, so walking backwards puts the newest first.
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        engine::GameObject* cell = historyCellTemplate(_historyParent);
        if (auto* view = cell ? cell->GetComponent<GameHistoryCellView>() : nullptr) view->Initialize(*it);
    }
}

void Upgrader::Settle() {
    if (IsPlaying()) {
        // The stop was drawn when the spin began, so the result is known however far the arrow has come.
        if (_phase == Phase::Spinning) {
            _isWin = PendingWin();
            // Left running, the tween could still complete and start an Ending for a game already
            // settled.
            _spinTween.Kill();
        }
        StopRoutine(_ending);
        _ending = {};
        // The target goes straight into the owned skins, as the ending that would have shown it
        // has just been stopped.
        if (_isWin && !_targetOffered) PlayerData::WeaponsList.push_back(_targetWeapon);
        if (!_historyBooked) UpdateUpgraderHistory(_isWin ? GameStatus::Win : GameStatus::Lose);
        // Comes after the booking, which still needs both skins; once idle, a second Settle finds
        // nothing to do.
        _phase = Phase::Idle;
        ResetSelected();
        SetAnyButtons(true);
    }
    // A won skin still waiting in the drop view is kept by the drop view's own settlement.
}

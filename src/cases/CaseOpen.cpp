#include "cases/CaseOpen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ads/AdManager.h"
#include "cases/CasesPanel.h"
#include "cases/DropOdds.h"
#include "cases/OpeningBook.h"
#include "cases/RouletteWeaponViewer.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"
#include "ui/RarityLook.h"
#include "ui/UIManager.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/SpecialCaseWindow.h"

namespace {
constexpr int kLastRaritySound = static_cast<int>(WeaponRarity::Ancient);
}  // namespace

void CaseOpen::Awake() {
    RegisterInstance(this);
    // Space or Enter (a controller's A, trigger or X) hurries a running strip, as a tap on it does.
    _keys = GetEngine().OnKey.Subscribe([this](engine::InputEvent::Type key) {
        using T = engine::InputEvent::Type;
        if (key == T::Space || key == T::Enter || key == T::Press || key == T::Hurry) SkipToEnd();
    });
    // A quit first runs a paid opening to the end it was moving to, so the save holds its drop.
    _settle = GetEngine().OnSettle.Subscribe([this] { SkipToEnd(); });
    _copy = PlayerData::OnSettleCopy.Subscribe([this](Save& record) { SettleInto(record); });
}

void CaseOpen::OnDestroy() {
    _keys.Drop();
    _settle.Drop();
    _copy.Drop();
}

CaseOpen::StripEnd CaseOpen::FindEnd() {
    if (!IsScrolling || !_scroll.IsPlaying() || !parent || !_opened) return {};
    struct Kept {
        engine::GameObject* cell;
        float x;
        WeaponPtr skin;
    };
    std::vector<Kept> kept;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* cell = parent->GetChild(i);
        auto* viewer = cell->GetComponent<RouletteWeaponViewer>();
        kept.push_back({cell, cell->LocalPosition().x, viewer ? viewer->RouletteWeapon : nullptr});
    }
    const float from = parent->LocalPosition().x;
    parent->SetLocalX(_scrollTarget);
    OnScrollUpdate(_opened, _highChances);
    StripEnd end;
    end.cell = CellUnderLine();
    if (end.cell) {
        end.x = end.cell->gameObject()->LocalPosition().x;
        end.skin = end.cell->RouletteWeapon;
    }
    parent->SetLocalX(from);
    for (const Kept& k : kept) {
        k.cell->SetLocalX(k.x);
        auto* viewer = k.cell->GetComponent<RouletteWeaponViewer>();
        if (viewer && viewer->RouletteWeapon != k.skin) viewer->InitializeWeapon(k.skin, _opened);
    }
    return end;
}

WeaponPtr CaseOpen::PendingDrop() { return FindEnd().skin; }

void CaseOpen::FixDrop(const WeaponSavePtr& drop) {
    const StripEnd end = FindEnd();
    if (!end.cell || !drop) return;
    const long slot = std::lround((end.x - _firstCellX) / CELL_SPACING) - CELL_COUNT;
    if (slot >= 0 && slot < static_cast<long>(_slotSkins.size()))
        _slotSkins[static_cast<std::size_t>(slot)] = drop->Weapon;  // the slot the end cell moves to
    else if (end.cell->gameObject()->LocalPosition().x == end.x)
        end.cell->InitializeWeapon(drop->Weapon, _opened);  // a cell that ends where it stands
    _preparedDrop = drop;
}

PreparedOpening CaseOpen::Prepare(const Case& currentCase, bool highChances) {
    PreparedOpening opening;
    if (const WeaponPtr skin = GetWeaponByRarity(DropOdds::GetRarity(currentCase, highChances), currentCase))
        opening.drop = SkinInstances::InitWeaponSave(skin, false, false);
    opening.exp = OpeningBook::DrawExp();
    return opening;
}

void CaseOpen::SettleInto(Save& record) {
    const WeaponPtr skin = PendingDrop();
    if (!skin) return;
    if (!_preparedDrop || _preparedDrop->Weapon != skin)
        _preparedDrop = SkinInstances::InitWeaponSave(skin, false, false);
    SkinInstances::BookDropInto(record, _preparedDrop);
}

void CaseOpen::SkipToEnd() {
    if (!IsScrolling || !_scroll.IsPlaying()) return;
    _scroll.Kill(true);
}

WeaponPtr CaseOpen::SlotSkin(float cellX, Case* opened, bool highChances) {
    const long slot = std::lround((cellX - _firstCellX) / CELL_SPACING) - CELL_COUNT;
    constexpr long kMaxSlots = 1000;  // far beyond the longest motion; a stray position draws afresh
    if (slot < 0 || slot >= kMaxSlots) return GetWeaponByRarity(GetRarity(*opened, highChances), *opened);
    while (static_cast<long>(_slotSkins.size()) <= slot)
        _slotSkins.push_back(GetWeaponByRarity(GetRarity(*opened, highChances), *opened));
    return _slotSkins[static_cast<std::size_t>(slot)];
}

void CaseOpen::OpenCase(Case* currentCase, bool highChances, const PreparedOpening* prepared) {
    if (!currentCase || IsScrolling) return;
    if (PlayerData::Money() < currentCase->CasePrice && !highChances) {
        Alert::Show("Not enough money!");
        return;
    }
    startPosition = parent->WorldPosition();

    if (bgCaseImage) bgCaseImage->sprite = currentCase->CaseSprite;
    if (_winFlash) _winFlash->gameObject()->SetActive(false);
    if (openPanel) openPanel->SetActive(true);
    if (caseViewPanel) caseViewPanel->SetActive(false);
    if (homePanel) homePanel->SetActive(false);

    parent->DestroyChildren();
    for (int i = 0; i < CELL_COUNT; ++i) {
        engine::GameObject* cell = cellTemplate(parent);
        const WeaponRarity rarity = GetRarity(*currentCase, highChances);
        cell->GetComponent<RouletteWeaponViewer>()->InitializeWeapon(GetWeaponByRarity(rarity, *currentCase),
                                                                     currentCase);
    }
    _firstCellX = parent->ChildCount() > 0 ? parent->GetChild(0)->LocalPosition().x : 0;
    _slotSkins.clear();

    IsScrolling = true;
    _advertPaid = highChances;
    _opened = currentCase;
    _highChances = highChances;
    _preparedDrop = nullptr;
    auto& random = engine::Random::Shared();
    const float target = random.Range(MIN_TARGET, MAX_TARGET);
    _scrollTarget = target;
    const float duration = random.Range(MIN_DURATION, MAX_DURATION);
    _scroll =
        engine::Tween::MoveLocalX(parent, target, duration)
            .OnUpdate([this, currentCase, highChances](float) { OnScrollUpdate(currentCase, highChances); })
            .OnComplete([this, currentCase] { OnScrollComplete(currentCase); })
            .Play();
    if (AudioManager::Instance) StartRoutine(AudioManager::Instance->CaseOpenSFX());
    const bool fixed = prepared && prepared->drop && prepared->drop->Weapon;
    if (fixed) FixDrop(prepared->drop);

    const float paid = highChances ? 0.0f : currentCase->CasePrice;
    PlayerData::Charge(StatSource::CaseOpenings, paid);
    if (fixed)
        OpeningBook::Opened(*currentCase, prepared->exp);
    else
        OpeningBook::Opened(*currentCase);
}

WeaponRarity CaseOpen::GetRarity(const Case& currentCase, bool highChances) {
    return DropOdds::GetRarity(currentCase, highChances);
}

void CaseOpen::ComputeChances(std::vector<int>& chances, int otherChances) {
    DropOdds::ComputeChances(chances, otherChances);
}

std::vector<WeaponPtr> CaseOpen::Candidates(WeaponRarity rarity, const Case& currentCase) {
    std::vector<WeaponPtr> candidates;
    for (const auto& skin : currentCase.Weapons)
        if (skin->Rarity == rarity) candidates.push_back(skin);
    // The authored cases hold every rarity of their span; should one be missing, the nearest rarity
    // present stands in rather than leaving a cell without a skin.
    if (candidates.empty() && !currentCase.Weapons.empty()) {
        int best = -1;
        for (const auto& skin : currentCase.Weapons) {
            const int distance = std::abs(static_cast<int>(skin->Rarity) - static_cast<int>(rarity));
            if (best < 0 || distance < best) best = distance, candidates.clear();
            if (distance == best) candidates.push_back(skin);
        }
    }
    return candidates;
}

WeaponPtr CaseOpen::GetWeaponByRarity(WeaponRarity rarity, const Case& currentCase) {
    std::vector<WeaponPtr> candidates = Candidates(rarity, currentCase);
    if (candidates.empty()) return nullptr;
    const int count = static_cast<int>(candidates.size());
    return candidates[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))];
}

void CaseOpen::OnScrollUpdate(Case* opened, bool highChances) {
    const float limit = leftSide->WorldPosition().x - RECYCLE_MARGIN;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* cell = parent->GetChild(i);
        // One jump per update in any normal frame; a stalled frame may need more to keep the belt whole.
        while (cell->WorldPosition().x < limit) {
            const float x = cell->LocalPosition().x + BELT_LENGTH;
            cell->SetLocalX(x);
            cell->GetComponent<RouletteWeaponViewer>()->InitializeWeapon(SlotSkin(x, opened, highChances),
                                                                         opened);
        }
    }
}

std::vector<RouletteWeaponViewer*> CaseOpen::Cells() const {
    std::vector<RouletteWeaponViewer*> cells;
    if (!parent) return cells;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* viewer = parent->GetChild(i)->GetComponent<RouletteWeaponViewer>()) cells.push_back(viewer);
    return cells;
}

RouletteWeaponViewer* CaseOpen::CellUnderLine() const {
    const engine::RaycastHit2D hit = engine::Physics2D::RaycastDown(line);
    if (auto* viewer = hit.GetComponent<RouletteWeaponViewer>()) return viewer;
    // The colliders leave no gap along the strip; should the ray still miss, the nearest cell is the drop.
    RouletteWeaponViewer* nearest = nullptr;
    float best = 0;
    const float x = line->WorldPosition().x;
    for (RouletteWeaponViewer* cell : Cells()) {
        const float distance = std::abs(cell->gameObject()->WorldPosition().x - x);
        if (!nearest || distance < best) nearest = cell, best = distance;
    }
    return nearest;
}

void CaseOpen::OnScrollComplete(Case* opened) {
    RouletteWeaponViewer* cell = CellUnderLine();
    const WeaponPtr skin = cell ? cell->RouletteWeapon : nullptr;
    if (skin) {
        // The winner stays lit under the marker while the drop view blooms in from it.
        cell->ShowWin();
        if (_winFlash && _look && skin->Rarity >= FLASH_RARITY) {
            _look->Tint(_winFlash->color, skin->Rarity);
            _winFlash->gameObject()->SetActive(true);
        }
        // A pause during the strip already wrote this drop in its copy: the strip gives that instance.
        const WeaponSavePtr instance =
            OpeningBook::Dropped(*opened, skin, std::exchange(_preparedDrop, nullptr));
        WindowBase* from = nullptr;
        if (opened->CaseName == "Tollbrook")
            from = UIManager::Instance->GetWindow<SpecialCaseWindow>();
        else
            from = UIManager::Instance->GetWindow<CaseViewWindow>();
        WeaponManager::Instance->ShowWeapon(instance, from);

        const int sound = std::min(static_cast<int>(skin->Rarity), kLastRaritySound);
        const auto& sounds = Data::Config.RaritySounds;
        if (AudioManager::Instance && sound >= 0 && sound < static_cast<int>(sounds.size()))
            AudioManager::Instance->PlaySound(sounds[static_cast<std::size_t>(sound)]);
    }

    // The strip goes back to where it began, but its cells keep their places on screen: the band
    // still shows the drop under the marker, never an empty belt.
    std::vector<engine::Vec2> stood;
    for (int i = 0; i < parent->ChildCount(); ++i) stood.push_back(parent->GetChild(i)->WorldPosition());
    parent->SetWorldPosition(startPosition);
    for (int i = 0; i < parent->ChildCount(); ++i) {
        engine::GameObject* kept = parent->GetChild(i);
        kept->SetWorldPosition(stood[static_cast<std::size_t>(i)]);
        // Still shown but no longer under way: the tick checker's last ray finds nothing to tick for.
        if (auto* collider = kept->GetComponent<engine::BoxCollider>()) collider->enabled = false;
    }
    LastDetected = -1;
    IsScrolling = false;
    if (CasesPanel::Instance) CasesPanel::Instance->SetCheckmarks();
    CountInterstitial();
}

// An opening paid by a rewarded advert is not counted: no interstitial follows a rewarded advert.
void CaseOpen::CountInterstitial() {
    if (!_advertPaid && AdManager::Instance) AdManager::Instance->CheckForInterstitial(ACTION_VALUE);
}

/*
 * Charges several openings at once, draws and stores every drop before anything moves, then lets
 * the strips act out results that are already fixed. Open starts one reel per drop, each reel
 * reports to ReelStopped, and the last report arms _showIn, which Update counts down to the drop
 * list. _running covers the spin and a non-negative _showIn the pause after it; Open refuses a new
 * call during both.
 */
#include "cases/MultiOpen.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "cases/DropList.h"
#include "cases/OpeningBook.h"
#include "cases/StripReel.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"

void MultiOpen::Awake() {
    RegisterInstance(this);
    _keys = GetEngine().OnKey.Subscribe([this](engine::InputEvent::Type key) {
        if (key == engine::InputEvent::Type::Space || key == engine::InputEvent::Type::Enter) Hurry();
    });
    // The drops are owned already; a quit only brings the strips to their end.
    _settle = GetEngine().OnSettle.Subscribe([this] { Hurry(); });
}

void MultiOpen::OnDestroy() {
    _keys.Drop();
    _settle.Drop();
}

bool MultiOpen::Open(Case* opened, int count) {
    if (!opened || _running || _showIn >= 0) return false;
    // A count out of range is adjusted, not refused: 0 opens one and 9 opens five.
    count = std::clamp(count, 1, MAX_COUNT);
    const float price = opened->CasePrice > 0 ? opened->CasePrice : 0.0f;
    const float total = price * static_cast<float>(count);
    if (PlayerData::Money() < total) {
        Alert::Show("Not enough money!");
        return false;
    }
    _case = opened;
    _drops.clear();
    PlayerData::Charge(StatSource::CaseOpenings, total);
    for (int i = 0; i < count; ++i) {
        OpeningBook::Opened(*opened);
        const WeaponPtr skin = OpeningBook::Draw(*opened);
        // An empty draw adds no drop, so _drops can be shorter than count; what follows goes by
        // its size.
        if (!skin) continue;
        const WeaponSavePtr drop = OpeningBook::Dropped(*opened, skin);
        PlayerData::WeaponsList.push_back(drop);
        _drops.push_back(drop);
    }

    if (panel) panel->SetActive(true);
    // Covered whole by the strips: not drawn under them. Going back to it shows it again.
    if (back) back->gameObject()->SetActive(false);
    if (caseImage) caseImage->sprite = opened->CaseSprite;
    const int shown = static_cast<int>(std::min(_drops.size(), reels.size()));
    if (arrange) arrange(shown);
    _stopped = 0;
    _running = shown > 0;
    auto& random = engine::Random::Shared();
    for (int i = 0; i < shown; ++i) {
        const float lean = random.Range(-0.4f, 0.4f);
        // Five strips stop after 3.0, 3.6, 4.2, 4.8 and 5.4 seconds.
        reels[static_cast<std::size_t>(i)]->Run(opened, _drops[static_cast<std::size_t>(i)]->Weapon,
                                                FIRST_STOP + STOP_STEP * static_cast<float>(i), lean,
                                                [this, i] { ReelStopped(static_cast<std::size_t>(i)); });
    }
    if (AudioManager::Instance) StartRoutine(AudioManager::Instance->CaseOpenSFX());
    // With no strip to wait for, 0 lets the next Update with a positive dt go below zero and show
    // the list.
    if (!_running) _showIn = 0;
    return true;
}

void MultiOpen::Hurry() {
    if (!_running) return;
    for (StripReel* reel : reels) reel->Hurry();
}

void MultiOpen::ReelStopped(std::size_t index) {
    if (index < _drops.size() && AudioManager::Instance) {
        const auto& sounds = Data::Config.RaritySounds;
        // Rarities above Ancient share its sound.
        const auto sound = std::min(static_cast<std::size_t>(_drops[index]->Weapon->Rarity),
                                    static_cast<std::size_t>(WeaponRarity::Ancient));
        if (sound < sounds.size()) AudioManager::Instance->PlaySound(sounds[sound]);
    }
    // Only the last strip shown gets past here: with three drops the first two reports return.
    if (++_stopped < static_cast<int>(std::min(_drops.size(), reels.size()))) return;
    _running = false;
    _showIn = DROP_VIEW_DELAY;
    if (AdManager::Instance)
        for (std::size_t i = 0; i < _drops.size(); ++i)
            AdManager::Instance->CheckForInterstitial(ACTION_VALUE);
}

void MultiOpen::Update(float dt) {
    if (_showIn < 0) return;
    _showIn -= dt;
    if (_showIn >= 0) return;
    // Back to "none due", so the list is shown once and Open accepts a new call.
    _showIn = -1;
    if (DropList::Instance)
        DropList::Instance->Show(_drops, StatSource::CaseSales, back,
                                 "Your " + std::to_string(_drops.size()) + " drops");
}

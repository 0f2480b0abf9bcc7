/*
 * Moves three segments left past a marker and takes the tag of the cell below it as the result.
 * Spin raises OnSpinStarted and gives up if IsFailed is set afterwards; otherwise RouletteSpin
 * calls SpinStep once a frame until the throttle is used up, and FinishSpin raises OnSpinFinished.
 * PendingResult and Settle run the same SpinStep in a loop, so a change to the movement reaches
 * the live spin and both shortcuts together.
 */
#include "casino/Roulette.h"

#include <algorithm>

#include "casino/RouletteManager.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "ui/AudioManager.h"

void Roulette::Awake() {
    RegisterInstance(this);
    if (Instance != this) return;
    // The class-wide state starts afresh with the screen (a test process runs several games).
    BetAmount = 0;
    IsFailed = false;
    IsScrolling = false;
    LastDetected = -1;
    _settle = GetEngine().OnSettle.Subscribe([this] { Settle(); });
    _copy = PlayerData::OnSettleCopy.Subscribe([this](Save& record) { SettleInto(record); });
}

// Spin calls this too, so the flag keeps the positions taken before the first move; recording them
// again later would shift the points where segments wrap.
void Roulette::Start() {
    if (_positionsRecorded) return;
    for (std::size_t i = 0; i < _startPositions.size() && i < _rouletteChildren.size(); ++i)
        _startPositions[i] = _rouletteChildren[i]->LocalPosition();
    _positionsRecorded = true;
}

void Roulette::InitGame() {
    PlayerData::InvokeAll();
    // Drawn here and not in Spin, so spins up to the next InitGame share one speed.
    _startSpeed = engine::Random::Shared().Range(MIN_SPEED, MAX_SPEED + 1);
    SetField("");
}

void Roulette::Spin(const std::string& choice) {
    if (IsScrolling) return;  // the colour buttons are locked while the strip runs
    Start();
    _choice = choice;
    float stake = 0;
    if (OnSpinStarted.Count() > 0) {
        if (!ReadStake(FieldText(), stake)) return;
        OnSpinStarted.Invoke(FieldText(), choice);
    }
    if (!IsFailed && AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.MoneySound);
    SetField("");
    // A refused bet ends here with the controls still unlocked; the flag is used up, so it does
    // not block the next spin.
    if (IsFailed) {
        IsFailed = false;
        return;
    }
    if (stake > 0) RememberStake(stake);
    SetAnyButtons(false);
    IsScrolling = true;
    _spin = StartRoutine(RouletteSpin());
    if (AudioManager::Instance) StartRoutine(AudioManager::Instance->RouletteSFX());
}

engine::Routine Roulette::RouletteSpin() {
    while (SpinStep(GetEngine().DeltaTime())) co_await engine::NextFrame();
    FinishSpin();
}

bool Roulette::SpinStep(float frameTime) {
    // Per frame, not scaled by the frame time: the game runs at a fixed 60 frames per second.
    const float move = static_cast<float>(_startSpeed) * std::clamp(_lerpParam, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _rouletteChildren.size() && i < _startPositions.size(); ++i) {
        engine::GameObject* segment = _rouletteChildren[i];
        segment->SetLocalX(segment->LocalPosition().x - move);
        // Segment i wraps once it is i + 1 widths left of its start: the first after 3975, landing
        // 7950 to the right of its start, the last after 11925, landing back on its start.
        if (_startPositions[i].x - segment->LocalPosition().x >= static_cast<float>(DISTANCE * (i + 1)))
            segment->SetLocalX(segment->LocalPosition().x + static_cast<float>(WRAP));
    }
    // The throttle takes about 0.77 s from 1 to 0.5 and about 5 s more from there to 0.
    _lerpParam -= frameTime * (_lerpParam >= 0.5f ? FAST_RATE : SLOW_RATE);
    TintChecker();
    return _lerpParam > 0;
}

void Roulette::FinishSpin() {
    _lerpParam = 1;
    _spin = {};
    OnSpinFinished.Invoke(_choice, GetResult(), [this] { SetAnyButtons(true); });
}

std::string Roulette::GetResult() const {
    if (!_checker) return "";
    return engine::Physics2D::RaycastDown(_checker).tag;
}

void Roulette::TintChecker() {
    if (!_checkerImage || !_checker) return;
    const std::string tag = engine::Physics2D::RaycastDown(_checker).tag;
    if (tag == "BlackCell")
        _checkerImage->color = blackTint;
    else if (tag == "RedCell")
        _checkerImage->color = redTint;
    else if (tag == "GreenCell")
        _checkerImage->color = greenTint;
}

std::string Roulette::PendingResult() {
    if (!_spin.IsValid() || !GetEngine().Routines().IsRunning(_spin)) return "";
    // The trial run moves the real segments, so their positions, the throttle and the tint are
    // kept and put back afterwards; otherwise the visible spin would jump to its end.
    std::vector<float> kept;
    for (auto* segment : _rouletteChildren) kept.push_back(segment->LocalPosition().x);
    const float lerp = _lerpParam;
    const engine::Color tint = _checkerImage ? _checkerImage->color : engine::Color{};
    const int rate = GetEngine().TargetFrameRate();
    const float frameTime = 1.0f / static_cast<float>(rate > 0 ? rate : 60);
    while (SpinStep(frameTime)) {
    }
    std::string result = GetResult();
    for (std::size_t i = 0; i < _rouletteChildren.size(); ++i) _rouletteChildren[i]->SetLocalX(kept[i]);
    _lerpParam = lerp;
    if (_checkerImage) _checkerImage->color = tint;
    return result;
}

void Roulette::SettleInto(Save& record) {
    const std::string result = PendingResult();
    // A lost spin, or none at all, adds nothing. A win adds the whole payout to Money but only the
    // part above the stake to CasinoProfit: a payout of 100 on a stake of 50 would add 100 and 50.
    if (result.empty() || result != _choice) return;
    const double stake = static_cast<double>(BetAmount);
    const double payout = RouletteManager::Payout(_choice, stake);
    record.Money = static_cast<float>(static_cast<double>(record.Money) + NumberText::Round(payout, 2));
    record.CasinoProfit =
        static_cast<float>(static_cast<double>(record.CasinoProfit) + NumberText::Round(payout - stake, 2));
}

void Roulette::Settle() {
    if (!_spin.IsValid() || !GetEngine().Routines().IsRunning(_spin)) return;
    // Stopped first, so the routine cannot move the strip or call FinishSpin a second time.
    StopRoutine(_spin);
    const int rate = GetEngine().TargetFrameRate();
    const float frameTime = 1.0f / static_cast<float>(rate > 0 ? rate : 60);
    while (SpinStep(frameTime)) {
    }
    FinishSpin();
}

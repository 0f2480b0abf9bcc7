/*
 * Runs one game from bet to reset: StartCrash takes the stake and fixes the crash point,
 * ClimbRoutine raises the multiplier step by step, and EndGame shows the result once that point is
 * reached. A cash-out does not stop the climb; it raises OnCashout, and the handler in
 * CrashManager pays and sets IsCashout and Profit, which EndGame reads later. Skip and Settle
 * shorten the way to the same EndGame. CrashManager clears the shared static fields when
 * OnCrashFinish is raised.
 */
#include "casino/Crash.h"

#include "casino/CrashCurve.h"
#include "casino/CrashPoint.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Animator.h"
#include "engine/Engine.h"

void Crash::Awake() {
    RegisterInstance(this);
    if (Instance != this) return;
    // The class-wide state starts afresh with the screen (a test process runs several games).
    IsSkiped = false;
    IsCashout = false;
    BetAmount = 0;
    Profit = 0;
    _settle = GetEngine().OnSettle.Subscribe([this] { Settle(); });
}

void Crash::InitGame() {
    PlayerData::InvokeAll();
    if (_currentMultiplier && !_running) _currentMultiplier->SetText("Tap!");
    SetField("");
}

std::string Crash::ComputeSha256Hash(const std::string& rawData) const { return CrashPoint::Hash(rawData); }

float Crash::CalculateMultiplier(const std::string& hash) const { return CrashPoint::FromHash(hash); }

std::string Crash::MultiplierText(double value) {
    return NumberText::Format(NumberText::Round(value, 2)) + "x";
}

void Crash::StartCrash() {
    if (_running) return;  // the start control is locked while a climb runs
    float stake = 0;
    if (!PlaceBet(stake, StatSource::Crash)) return;
    _betAmount = stake;
    BetAmount = stake;
    if (_betField) _betField->SetActive(false);

    // The crash point is fixed here, before the climb starts, so neither cashing out nor skipping
    // can alter it.
    _seed = seedText ? seedText() : CrashPoint::SeedText(engine::LocalTime{});
    _hash = ComputeSha256Hash(_seed);
    _coefficient = CalculateMultiplier(_hash);
    // At a crash point of 1 the first step already ends the game, so no cash-out is offered.
    if (_cashoutButton) _cashoutButton->SetActive(_coefficient > 1);
    // Blank until EndGame, since the seed or the hash would give the crash point away.
    if (_seedText) _seedText->SetText("");
    if (_hashText) _hashText->SetText("");
    if (_curve) _curve->Begin();

    _climb = Climb{};
    _running = true;
    _climbRoutine = StartRoutine(ClimbRoutine(_coefficient));
}

engine::Routine Crash::ClimbRoutine(float coefficient) {
    while (!ClimbStep(coefficient)) co_await engine::Wait(static_cast<double>(_climb.wait));
}

// The increment starts at 0.01 and grows by 0.01 at each whole number reached: from 2 on the
// multiplier rises by 0.02 a step, from 3 on by 0.03. The wait starts at 0.3 s and shrinks by
// 0.0025 s a step, down to about 0.15 s after 60 steps.
bool Crash::ClimbStep(float coefficient) {
    if (!_climb.first && _climb.wait > MIN_WAIT) _climb.wait -= WAIT_STEP;
    _climb.first = false;
    if (_climb.current >= static_cast<double>(_climb.nextMark)) {
        _climb.increment += INCREMENT_STEP;
        _climb.nextMark += 1;
    }
    _climb.current += static_cast<double>(_climb.increment);
    if (IsSkiped) {
        _climb.current = static_cast<double>(coefficient);
        if (_currentMultiplier) _currentMultiplier->SetText(MultiplierText(_climb.current));
    }
    // Tested before the cash-out amount is updated, so _possibleCashout stays at the last value
    // shown below the crash point.
    if (_climb.current >= static_cast<double>(coefficient)) {
        EndGame();
        return true;
    }
    const double shown = NumberText::Round(_climb.current, 2);
    if (_currentMultiplier) _currentMultiplier->SetText(MultiplierText(_climb.current));
    // The rounded multiplier is used, so the payout matches the number on screen: 1.37 with a
    // stake of 50 gives 68.5.
    _possibleCashout = static_cast<float>(NumberText::Round(shown * static_cast<double>(_betAmount), 2));
    if (_cashoutAmount) _cashoutAmount->SetText("Cashout: " + NumberText::Money(_possibleCashout));
    if (_curve) _curve->Add(shown);
    return false;
}

void Crash::EndGame() {
    _running = false;
    _climbRoutine = {};
    // IsCashout, Profit and BetAmount must be read before OnCrashFinish is raised, because its
    // handler in CrashManager resets them.
    const bool won = IsCashout;
    if (_resultProfit) {
        _resultProfit->SetText(won ? NumberText::Won(Profit) : NumberText::Lost(BetAmount));
        _resultProfit->color = won ? winTint : lossTint;
    }
    if (_dollar) _dollar->SetTrigger(won ? "Win" : "Lose");
    OnCrashFinish.Invoke();
    if (_betField) _betField->SetActive(true);
    if (_currentMultiplier) _currentMultiplier->SetText(MultiplierText(_climb.current));

    if (_curve) _curve->End(won);
    _lastPoints.push_front(_coefficient);
    while (_lastPoints.size() > HISTORY) _lastPoints.pop_back();
    ShowHistory();
    if (_seedText)
        _seedText->SetText("Crash point " + CrashPoint::Text(_coefficient) + "x  \xC2\xB7  seed " + _seed);
    // Two lines of 32 digits, so the whole hash fits a phone's width.
    if (_hashText) _hashText->SetText("SHA-256 " + _hash.substr(0, 32) + "\n" + _hash.substr(32));
    StartRoutine(ResetGame());
}

engine::Routine Crash::ResetGame() {
    co_await engine::Wait(RESET_DELAY);
    if (_currentMultiplier) _currentMultiplier->SetText("Tap!");
    SetAnyButtons(true);
}

void Crash::ShowHistory() {
    for (std::size_t i = 0; i < _history.size(); ++i) {
        engine::Label* label = _history[i];
        if (!label) continue;
        if (i >= _lastPoints.size()) {
            label->SetText("");
            continue;
        }
        const float point = _lastPoints[i];
        label->SetText(CrashPoint::Text(point) + "x");
        label->color = point >= 2 ? winTint : lossTint;
    }
}

void Crash::Cashout() {
    // Hidden before the event, so one game pays at most once.
    if (!_running || IsCashout) return;
    if (_cashoutButton) _cashoutButton->SetActive(false);
    OnCashout.Invoke(_possibleCashout);
}

// Takes effect at the next ClimbStep, after the current wait.
void Crash::Skip() { IsSkiped = true; }

void Crash::Settle() {
    if (!_running) return;
    // Stopped first, so the routine cannot step again after EndGame has run.
    if (_climbRoutine.IsValid()) StopRoutine(_climbRoutine);
    _climb.current = static_cast<double>(_coefficient);
    EndGame();
}

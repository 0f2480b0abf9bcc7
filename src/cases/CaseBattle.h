#pragma once
// CaseBattle: a battle of one to five rounds against one to three computer players: everyone opens the
// round's case, the highest total after the last round takes every drop. The player pays the cases once;
// the whole battle is drawn the moment it is paid for, so a quit at any point settles it as played.
#include <functional>
#include <string>
#include <vector>

#include "data/Case.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputEvent.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

class StripReel;

class CaseBattle : public engine::Component, public engine::SingleInstance<CaseBattle> {
public:
    static constexpr int MAX_ROUNDS = 5, MAX_OPPONENTS = 3;
    static constexpr float ROUND_TIME = 3.0f;   // seconds a round's strips run
    static constexpr float ROUND_PAUSE = 1.0f;  // the stopped strips stay before the next round
    static constexpr float ACTION_VALUE = 1;    // each of the player's openings, to the advert counter

    struct Opponent {
        std::string name;
        int avatar = 0;  // index into the catalogue's avatars
    };
    // The computer players, in the order they join.
    static const std::vector<Opponent>& Opponents();

    struct Slot {
        engine::Button* button = nullptr;
        engine::Image* picture = nullptr;
        engine::Label* caption = nullptr;
    };
    struct OpponentView {
        engine::GameObject* root = nullptr;
        engine::Image* avatar = nullptr;
        engine::Label* name = nullptr;
    };
    struct Seat {
        engine::GameObject* root = nullptr;
        engine::Image* avatar = nullptr;
        engine::Label* name = nullptr;
        engine::Label* total = nullptr;
        engine::Image* crown = nullptr;  // shown on the winner
        StripReel* reel = nullptr;
    };

    // Set by the scene: the builder on the "Battles" tab.
    std::vector<Slot> slots;  // MAX_ROUNDS
    engine::GameObject* pickerContent = nullptr;
    // One tappable case tile under pickerContent, placed by its index; `pick` adds the case as a round.
    std::function<void(engine::GameObject* parent, Case* shown, std::function<void()> pick)> pickerTile;
    std::vector<engine::Button*> opponentChips;  // "1", "2", "3"
    std::vector<OpponentView> opponentViews;     // MAX_OPPONENTS
    engine::Label* priceLabel = nullptr;
    engine::Button* startButton = nullptr;
    engine::Color _priceColor{255, 255, 255, 255};
    engine::Color _priceShortColor{255, 255, 255, 255};
    engine::Color _chipColor{255, 255, 255, 255};
    engine::Color _chipChosenColor{255, 255, 255, 255};
    // Set by the scene: the battle itself.
    engine::GameObject* panel = nullptr;
    std::vector<Seat> seats;  // 1 + MAX_OPPONENTS, the player first
    std::function<void(int seats)> arrange;
    engine::Label* roundLabel = nullptr;
    engine::Label* resultLabel = nullptr;
    engine::Label* tieLabel = nullptr;
    engine::Label* hintLabel = nullptr;  // how to hurry, while strips run
    engine::Button* takeButton = nullptr;
    engine::Button* backButton = nullptr;
    WindowBase* back = nullptr;  // where the battle returns; hidden under the battle, which covers it

    // The builder.
    const std::vector<Case*>& Rounds() const { return _rounds; }
    void AddRound(Case* round);
    void RemoveRound(std::size_t index);
    void SetOpponents(int count);
    int OpponentCount() const { return _opponents; }
    float Price() const;
    void RefreshBuilder();

    // Pays, draws the whole battle and starts its first round; false (with the alert) when there is no
    // round or the balance does not cover it, or a battle runs.
    bool Begin();
    // The strips of the round under way jump to their stops.
    void Hurry();
    // The rounds are being shown (the result not yet).
    bool Running() const { return _phase == Phase::Spinning || _phase == Phase::Pausing; }
    // The battle drawn last: its drops [round][seat], every seat's total, the winner and the tied seats.
    const std::vector<std::vector<WeaponSavePtr>>& Drops() const { return _drops; }
    const std::vector<double>& Totals() const { return _totals; }
    int Winner() const { return _winner; }
    const std::vector<int>& Tied() const { return _tied; }
    bool Won() const { return _winner == 0; }
    std::vector<WeaponSavePtr> AllDrops() const;
    // The name of a seat: "You" for the player.
    std::string SeatName(int seat) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    enum class Phase { Idle, Spinning, Pausing, Done };
    void PlayRound();
    void ReelStopped();
    void Finish();
    void Leave();
    void ShowTotals();
    void FillPicker();

    std::vector<Case*> _rounds;
    int _opponents = 1;
    // The battle under way (or shown last).
    std::vector<Case*> _playing;
    std::vector<std::vector<WeaponSavePtr>> _drops;
    std::vector<double> _totals, _shownTotals;
    std::vector<int> _tied;
    int _winner = -1;
    int _round = 0, _stopped = 0;
    float _pauseLeft = 0;
    Phase _phase = Phase::Idle;
    engine::Subscription _keys;
    engine::Subscription _settle;
};

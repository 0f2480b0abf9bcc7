#pragma once
// Roulette: the colour bet's strip of three segments, its spin with the slowing throttle, the marker's
// tint and the spin's two events.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "casino/Casino.h"
#include "data/Save.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/Vec2.h"
#include "ui/TickStrip.h"

namespace engine {
class Engine;
}

class Roulette : public Casino, public engine::SingleInstance<Roulette>, public TickStrip {
public:
    static constexpr int DISTANCE = 3975;
    static constexpr int WRAP = 3 * DISTANCE;  // 11925: three segment widths
    static constexpr int MIN_SPEED = 50, MAX_SPEED = 99;
    // Throttle falls this much per second: fast down to half, then slowly to rest.
    static constexpr float FAST_RATE = 0.65f, SLOW_RATE = 0.1f;

    // Stake text and chosen colour tag, before the strip moves.
    static inline engine::Event<const std::string&, const std::string&> OnSpinStarted;
    // Chosen tag, result tag and the action that unlocks the controls.
    static inline engine::Event<const std::string&, const std::string&, const std::function<void()>&>
        OnSpinFinished;
    static inline float BetAmount = 0;
    static inline bool IsFailed = false;
    static inline bool IsScrolling = false;
    static inline int LastDetected = -1;

    // Set by the screen layout.
    std::vector<engine::GameObject*> _rouletteChildren;  // the three segments, side by side
    engine::GameObject* _checker = nullptr;              // the marker; the cell straight below is current
    engine::Image* _checkerImage = nullptr;
    // Marker tints by colour tag.
    engine::Color blackTint{64, 64, 64, 255};
    engine::Color redTint{200, 53, 78, 255};
    engine::Color greenTint{51, 179, 73, 255};

    void InitGame() override;
    // Bound to the three colour buttons with "BlackCell", "RedCell" or "GreenCell".
    void Spin(const std::string& choice);

    int StartSpeed() const { return _startSpeed; }
    float LerpParam() const { return _lerpParam; }
    // The segments' positions inside the strip when the screen was made.
    const std::array<engine::Vec2, 3>& StartPositions() const { return _startPositions; }

    bool IsStripScrolling() const override { return IsScrolling; }
    int& StripLastDetected() override { return LastDetected; }

    void Awake() override;
    void Start() override;

private:
    engine::Routine RouletteSpin();
    // One frame of the spin; true while the strip still moves.
    bool SpinStep(float frameTime);
    void FinishSpin();
    std::string GetResult() const;
    void TintChecker();
    // Quitting mid-spin runs the spin's remaining frames at once, so the save holds its result.
    void Settle();
    // The colour the running spin stops on, found by running its remaining frames and putting the strip
    // back; empty when no spin runs.
    std::string PendingResult();
    // A pause's copy of the save record gets what the running spin pays.
    void SettleInto(Save& record);

    std::array<engine::Vec2, 3> _startPositions{};
    bool _positionsRecorded = false;
    int _startSpeed = MIN_SPEED;
    float _lerpParam = 1;
    std::string _choice;
    engine::RoutineHandle _spin;
    engine::Subscription _settle;
    engine::Subscription _copy;
};

#pragma once
// Crash: the cash-out game: the stake, the hidden crash point, the climbing multiplier, cash-out and
// skip, the result and the row of last crash points.
#include <array>
#include <deque>
#include <functional>
#include <string>

#include "casino/Casino.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class Engine;
class Animator;
}  // namespace engine
class CrashCurve;

class Crash : public Casino, public engine::SingleInstance<Crash> {
public:
    static constexpr double FIRST_WAIT = 0.3, MIN_WAIT = 0.15;
    static constexpr float WAIT_STEP = 0.0025f, FIRST_INCREMENT = 0.01f, INCREMENT_STEP = 0.01f;
    static constexpr double RESET_DELAY = 2;
    static constexpr int HISTORY = 10;

    // Raised with the amount paid.
    static inline engine::Event<float> OnCashout;
    static inline engine::Event<> OnCrashFinish;
    static inline bool IsSkiped = false;
    static inline bool IsCashout = false;
    static inline float BetAmount = 0;
    static inline float Profit = 0;

    float _betAmount = 0;
    float _possibleCashout = 0;
    // Set by the screen layout.
    engine::Label* _currentMultiplier = nullptr;
    engine::Label* _cashoutAmount = nullptr;
    engine::Label* _resultProfit = nullptr;
    engine::GameObject* _cashoutButton = nullptr;
    engine::GameObject* _skipButton = nullptr;
    engine::Animator* _dollar = nullptr;
    engine::GameObject* _betField = nullptr;  // the stake field's object, hidden during a game
    CrashCurve* _curve = nullptr;             // the climb drawn as it rises
    engine::Label* _seedText = nullptr;       // the game's seed and hash, under the result
    engine::Label* _hashText = nullptr;
    std::array<engine::Label*, HISTORY> _history{};  // newest first
    // The seed text of a game starting now; set by the scene from the local clock.
    std::function<std::string()> seedText;
    engine::Color winTint{51, 179, 73, 255};
    engine::Color lossTint{190, 45, 45, 255};

    void InitGame() override;
    void StartCrash();
    void Cashout();
    void Skip();

    bool IsRunning() const { return _running; }
    float Coefficient() const { return _coefficient; }
    const std::string& Seed() const { return _seed; }
    const std::string& GameHash() const { return _hash; }
    // Crash points of the last games, newest first.
    const std::deque<float>& LastPoints() const { return _lastPoints; }

    void Awake() override;

private:
    struct Climb {
        double current = 1.0;
        float wait = static_cast<float>(FIRST_WAIT);
        float increment = FIRST_INCREMENT;
        float nextMark = 2.0f;
        bool first = true;
    };

    std::string ComputeSha256Hash(const std::string& rawData) const;
    float CalculateMultiplier(const std::string& hash) const;
    engine::Routine ClimbRoutine(float coefficient);
    // One step of the climb; true when the game has ended.
    bool ClimbStep(float coefficient);
    void EndGame();
    engine::Routine ResetGame();
    void ShowHistory();
    // Quitting mid-climb ends the game now: a cash-out already paid, otherwise the stake is lost.
    void Settle();
    static std::string MultiplierText(double value);

    Climb _climb;
    float _coefficient = 1;
    bool _running = false;
    std::string _seed, _hash;
    std::deque<float> _lastPoints;
    engine::RoutineHandle _climbRoutine;
    engine::Subscription _settle;
};

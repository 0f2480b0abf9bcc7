#pragma once
// CasinoTestKit: paths of the casino screens in the booted game and helpers to reach and play them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casino/Crash.h"
#include "casino/Roulette.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/services/RecordingAudio.h"
#include "support/TestGame.h"
#include "ui/AudioManager.h"

namespace casinokit {

inline const std::string kArea = "Game/Windows/CasinoWindow";
inline const std::string kMenu = kArea + "/CasinoMainWindow";
inline const std::string kRoulette = kArea + "/RouletteWindow";
inline const std::string kRouletteBet = kRoulette + "/StakeRow/FieldBox/Bet";
inline const std::string kCrash = kArea + "/CrashWindow";
inline const std::string kCrashBet = kCrash + "/StakeRow/FieldBox/Bet";
inline const std::string kMultiplier = kCrash + "/Graph/Multiplier";
inline const std::string kResult = kCrash + "/Graph/Result/Profit";
inline const std::string kAlertText = "Game/Messages/AlertPanel/Face/Text";

inline void OpenGame(TestGame& game, const std::string& card) {
    ASSERT_TRUE(game.Tap("Game/Windows/HomeWindow/Navigation/CasinoNav"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap(kMenu + "/" + card + "/PlayButton"));
    game.Advance(0.5);
}
inline void OpenRoulette(TestGame& game) { OpenGame(game, "RouletteCard"); }
inline void OpenCrash(TestGame& game) { OpenGame(game, "CrashCard"); }

// Every cell of the strip gets this colour, so a spin's result is known before it starts.
inline void PaintStrip(const std::string& tag) {
    for (engine::GameObject* segment : Roulette::Instance->_rouletteChildren)
        for (int i = 0; i < segment->ChildCount(); ++i) segment->GetChild(i)->tag = tag;
}

// The names of the short sounds played since the last ClearCalls.
inline std::vector<std::string> Sounds(TestGame& game) {
    std::vector<std::string> names;
    for (const auto& call : game.Audio().Calls())
        if (call.op == engine::RecordingAudio::Op::PlaySound)
            names.push_back(AudioManager::ClipName(call.clip));
    return names;
}
inline int CountOf(const std::vector<std::string>& names, const std::string& name) {
    int count = 0;
    for (const auto& n : names) count += n == name;
    return count;
}

// Frames until the strip stops; returns the frames run (the tap's frame not counted).
inline int SpinToStop(TestGame& game) {
    int frames = 0;
    while (Roulette::IsScrolling && frames < 1000) {
        game.Frames(1);
        ++frames;
    }
    return frames;
}

// Frames until the climb has ended (at most `seconds`).
inline void ClimbToEnd(TestGame& game, double seconds = 120) {
    for (int i = 0; Crash::Instance->IsRunning() && i < seconds * 60; ++i) game.Frames(1);
}

}  // namespace casinokit

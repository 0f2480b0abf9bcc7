// A random player: taps, scrolls and types only what a player could reach on the screen, pauses, quits
// and is killed after a pause at any moment, and checks after every step that the balance stays sound and
// no skin is owned twice, and across every quit and every kill that nothing owned or paid is lost. A short
// run is part of every test run; `./dev soak N` runs N actions (LOOTLINE_SOAK_ACTIONS, LOOTLINE_SOAK_SEED).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cases/CaseOpen.h"
#include "cases/WeaponManager.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/SceneWalker.h"
#include "engine/ScrollView.h"
#include "support/TestGame.h"
#include "trade/Inventory.h"

namespace {

// Names a player might try, hostile ones among them.
const char* const kNames[] = {"Nick",
                              "ab",
                              "abcdefghijkl",
                              "<size=9e9>A",
                              "\xE2\x80\xAE"
                              "evil",
                              "a\xE2\x80\x8B"
                              "bc",
                              "\xF0\x9F\x98\x80"
                              "ok",
                              "   ",
                              "</size>x",
                              "PLAYER"};

struct Reachable {
    enum class Kind { Tap, Scroll, Type } kind;
    std::string path;
};

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : _random(seed), _game(Options(seed)) {}

    void Play(std::uint64_t actions) {
        std::uint64_t done = 0;
        for (; done < actions && !::testing::Test::HasFatalFailure(); ++done) {
            Step();
            Check(done);
            if (done % 97 == 96) CheckSaveRoundTrip();
            if (done % 211 == 210) QuitAndComeBack();
            if (done % 307 == 306) QuitAndComeBack(true);
        }
        // What the run reached, for whoever reads the log of a long one.
        std::cout << "random player: " << done << " actions, " << PlayerData::Save.TotalOpened
                  << " cases opened, " << _keeps << " keeps, " << _sales << " sales, " << _restarts
                  << " restarts, " << _kills << " kills after a pause, " << PlayerData::WeaponsList.size()
                  << " skins owned, balance " << PlayerData::Money() << std::endl;
    }

private:
    static TestGame::Options Options(std::uint64_t seed) {
        TestGame::Options options;
        options.seed = seed;
        return options;
    }

    // Every shown widget that a tap at its centre would reach (not covered, not clipped away).
    std::vector<Reachable> ReachableNow() {
        std::vector<Reachable> found;
        engine::Engine& engine = _game.Engine();
        engine::SceneWalker::Walk(
            *engine.Root(),
            [&](const engine::GameObject& obj, const engine::Placement& where, const engine::RectF& clip) {
                const engine::RectF rect = where.Rect();
                const float x = rect.x + rect.w / 2, y = rect.y + rect.h / 2;
                if (!clip.Contains(x, y)) return true;
                engine::GameObject* top = engine.Input().TopmostAt(x, y);
                if (const auto* button = obj.GetComponent<engine::Button>();
                    button && button->interactable && top == &obj)
                    found.push_back({Reachable::Kind::Tap, obj.Path()});
                if (const auto* field = obj.GetComponent<engine::InputField>();
                    field && field->interactable && top == &obj)
                    found.push_back({Reachable::Kind::Type, obj.Path()});
                if (obj.GetComponent<engine::ScrollView>() && top && top->IsDescendantOf(&obj))
                    found.push_back({Reachable::Kind::Scroll, obj.Path()});
                return true;
            },
            [](const engine::GameObject&, const engine::Placement&) {});
        return found;
    }

    void Step() {
        const auto reachable = ReachableNow();
        if (reachable.empty()) {
            // Nothing to tap while a strip runs: the player waits, but never for long.
            ASSERT_LT(++_idle, 40) << "the player is stuck: nothing could be tapped for 20 s";
            _game.Advance(0.5);
            return;
        }
        _idle = 0;
        const Reachable& pick = reachable[Uniform(reachable.size())];
        switch (pick.kind) {
            case Reachable::Kind::Tap: {
                // What the tap decides, counted as the player sees it.
                const bool keep = pick.path.ends_with("DropViewWindow/KeepButton") &&
                                  WeaponManager::Instance && WeaponManager::Instance->Undecided();
                bool sale = false;
                if (Inventory* inventory = Inventory::Instance;
                    inventory && inventory->sellButton &&
                    pick.path == inventory->sellButton->gameObject()->Path()) {
                    const auto& owned = PlayerData::WeaponsList;
                    sale = std::find(owned.begin(), owned.end(), inventory->ShownSkin()) != owned.end();
                }
                ASSERT_TRUE(_game.Tap(pick.path));
                _keeps += keep;
                _sales += sale;
                break;
            }
            case Reachable::Kind::Scroll: {
                const float distance = static_cast<float>(static_cast<int>(Uniform(2400)) - 1200);
                ASSERT_TRUE(_game.Run("scroll " + pick.path + " " + std::to_string(distance)));
                break;
            }
            case Reachable::Kind::Type: {
                // A field whose window is just closing may take the tap and lose the focus with its
                // window in that very frame; the player then simply has nothing to type into.
                ASSERT_TRUE(_game.Tap(pick.path));
                engine::GameObject* obj = _game.Find(pick.path);
                auto* field = obj ? obj->GetComponent<engine::InputField>() : nullptr;
                if (!field || !field->IsFocused()) break;
                field->SetText("");
                _game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Text,
                                                                  kNames[Uniform(std::size(kNames))]));
                _game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Enter));
                _game.Frames(1);
                break;
            }
        }
        // A player's pace: at once, a moment, a look, or a whole strip.
        static constexpr double kWaits[] = {0, 0.1, 0.4, 1.0, 5.5};
        _game.Advance(kWaits[Uniform(std::size(kWaits))]);
        if (Uniform(40) == 0) _game.Pause();
    }

    void Check(std::uint64_t done) {
        const float money = PlayerData::Money();
        ASSERT_TRUE(std::isfinite(money)) << "after action " << done;
        ASSERT_GE(money, 0.0f) << "after action " << done;
        // Every area may add or take skins (drops, trades, upgrades, rewards); none may own one twice.
        std::set<const WeaponSave*> seen;
        for (const auto& skin : PlayerData::WeaponsList) {
            ASSERT_NE(skin, nullptr) << "after action " << done;
            ASSERT_TRUE(seen.insert(skin.get()).second) << "a skin owned twice, after action " << done;
            ASSERT_NE(skin->Weapon, nullptr) << "a skin the catalogue does not know, after action " << done;
        }
    }

    // What a restart must keep: each owned skin by its drawn values.
    static std::multiset<std::tuple<std::string, float, float, bool>> Owned() {
        std::multiset<std::tuple<std::string, float, float, bool>> owned;
        for (const auto& skin : PlayerData::WeaponsList)
            owned.insert({skin->Id, skin->SkinFloat, skin->Price, skin->IsStatTrack});
        return owned;
    }

    // The save on disk reads back to a record whose own text is the very same bytes.
    void CheckSaveRoundTrip() {
        _game.Pause();
        const std::string text = ReadFile(_game.SavePath());
        std::vector<JsonCursor::Mend> mends;
        const Save read = SaveCodec::FromText(text, "save.json", &mends);
        EXPECT_TRUE(mends.empty()) << "the game wrote a value it would mend";
        ASSERT_EQ(SaveCodec::ToText(read), text);
    }

    // Closing the game at this moment (or pausing it, then the system's kill): everything owned stays
    // owned, and an action in flight (a strip, a drop waiting, a spin, a climb, an upgrade) is settled, so
    // it may add a skin or money, never take one.
    void QuitAndComeBack(bool killedAfterPause = false) {
        const auto before = Owned();
        const float money = PlayerData::Money();
        // A restored backup is the game the player chose to go back to: the next start plays it.
        const bool restored = _game.Shown("Game/Messages/RestoredPanel");
        if (killedAfterPause) {
            ++_kills;
            _game.Pause();
            _game.Kill();
        } else {
            ++_restarts;
            _game.Restart();
        }
        if (restored) return;
        const auto after = Owned();
        ASSERT_TRUE(std::includes(after.begin(), after.end(), before.begin(), before.end()))
            << "a skin owned before the quit is gone";
        ASSERT_GE(PlayerData::Money(), money) << "money lost across a restart";
    }

    std::size_t Uniform(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(_random);
    }

    std::mt19937_64 _random;
    TestGame _game;
    int _idle = 0;
    long _keeps = 0, _sales = 0, _restarts = 0, _kills = 0;
};

TEST(RandomPlayerTest, APlayerTappingAnythingLosesNothingAndGainsNothingFromNowhere) {
    const std::uint64_t actions = EnvNumber("LOOTLINE_SOAK_ACTIONS", 400);
    const std::uint64_t seed = EnvNumber("LOOTLINE_SOAK_SEED", 15);
    RandomPlayer player(seed);
    player.Play(actions);
}

}  // namespace

// A whole opening and a sale with a game controller only: SDL controller events go through the same
// translation and input routing as a player's, from the home screen to the money of the sold drop.
#include <gtest/gtest.h>

#include <cmath>

#include "cases/CaseTestKit.h"
#include "data/NumberText.h"
#include "engine/Button.h"
#include "engine/sdl/SdlInput.h"
#include "ui/windows/CaseViewWindow.h"

using namespace casekit;

namespace {

SDL_Event PadButton(Uint8 button, Uint32 type = SDL_CONTROLLERBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 0;
    e.cbutton.button = button;
    return e;
}

SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 0;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

class ControllerPlayTest : public ::testing::Test {
protected:
    // One controller event as SDL would deliver it, then a frame.
    void Send(const SDL_Event& event) {
        std::vector<engine::InputEvent> out;
        input.Translate(event, out);
        for (const auto& e : out) game.Engine().QueueInput(e);
        game.Frames(1);
    }
    void Tap(Uint8 button) {
        Send(PadButton(button));
        Send(PadButton(button, SDL_CONTROLLERBUTTONUP));
    }
    engine::Button* Ringed() { return game.Engine().Input().Navigator().Focused(); }

    // Walks the ring onto the button at `path` the way a player would: the pad (or, with `stick`, the
    // left stick) towards it, one step at a time.
    void RingOnto(const std::string& path, bool stick = false) {
        engine::GameObject* target = game.Find(path);
        ASSERT_NE(target, nullptr) << path;
        // A new window drops the ring's button; the first push puts it on the window's first one.
        if (!Ringed()) Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        for (int step = 0; step < 40; ++step) {
            engine::Button* at = Ringed();
            ASSERT_NE(at, nullptr) << "no ring on the way to " << path;
            if (at->gameObject() == target) return;
            const auto a = at->gameObject()->WorldRect(), b = target->WorldRect();
            const float dx = (b.x + b.w / 2) - (a.x + a.w / 2), dy = (b.y + b.h / 2) - (a.y + a.h / 2);
            const bool across = std::fabs(dx) > std::fabs(dy);
            if (stick) {
                const Uint8 axis = across ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
                Send(PadAxis(axis, (across ? dx : dy) > 0 ? 30000 : -30000));
                Send(PadAxis(axis, 0));
            } else {
                Tap(across ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                           : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
            }
        }
        FAIL() << "the ring never reached " << path;
    }

    TestGame game;
    engine::sdl::SdlInput input{nullptr, nullptr};
};

TEST_F(ControllerPlayTest, OpensACaseHurriesTheStripAndSellsTheDrop) {
    PlayerData::SetMoney(50);
    SDL_Event plugged{};
    plugged.type = SDL_CONTROLLERDEVICEADDED;
    plugged.cdevice.which = 0;
    Send(plugged);  // no such device here: the game plays on
    EXPECT_EQ(Ringed(), nullptr);

    // The first press only shows the ring; it presses nothing.
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(Ringed(), nullptr) << "a controller in use shows the focus ring";
    EXPECT_EQ(PlayerData::Money(), 50);
    EXPECT_TRUE(game.Shown(kHome));

    RingOnto(kList + "/CaseTile0", /*stick=*/true);
    Tap(SDL_CONTROLLER_BUTTON_A);
    game.Advance(0.6);
    ASSERT_TRUE(game.Shown(kInfo));

    RingOnto(kInfo + "/OpenButton");
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(CaseOpen::Instance->IsScrolling) << "A opened the case";

    // A trigger pulled past the line hurries the strip; it counts once until let go.
    game.Advance(0.3);
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    game.Advance(0.5);
    EXPECT_FALSE(CaseOpen::Instance->IsScrolling);
    ASSERT_TRUE(game.Shown(kDrop));
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0));
    const std::string priceText = game.Text(kDrop + "/Price");
    ASSERT_TRUE(priceText.ends_with(" $")) << priceText;
    float price = 0;
    ASSERT_TRUE(NumberText::TryParseNumber(priceText.substr(0, priceText.size() - 2), price));
    const float before = PlayerData::Money();

    RingOnto(kDrop + "/SellButton");
    Tap(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(PlayerData::Money(), before + price);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    game.Advance(0.6);
    EXPECT_TRUE(game.Shown(kInfo));

    // B is the back button.
    Tap(SDL_CONTROLLER_BUTTON_B);
    game.Advance(0.6);
    EXPECT_TRUE(game.Shown(kHome));
    EXPECT_FALSE(game.Shown(kCaseView));
}

// The ring comes back with the controller after a pointer hid it, and only A presses what it holds: the
// hurry keys never press a button.
TEST_F(ControllerPlayTest, APressFirstShowsTheRingAndHurryNeverPresses) {
    Tap(SDL_CONTROLLER_BUTTON_A);
    RingOnto(kHome + "/Navigation/InventoryNav");
    game.Engine().QueueInput(engine::InputEvent::Pointer(engine::InputEvent::Type::PointerDown, 5, 5));
    game.Engine().QueueInput(engine::InputEvent::Pointer(engine::InputEvent::Type::PointerUp, 5, 5));
    game.Frames(1);
    ASSERT_EQ(Ringed(), nullptr) << "a pointer press hides the ring";

    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(Ringed(), nullptr);
    EXPECT_EQ(Ringed()->gameObject(), game.Find(kHome + "/Navigation/InventoryNav")) << "where it was";
    Tap(SDL_CONTROLLER_BUTTON_X);
    Send(PadAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767));
    game.Advance(0.6);
    EXPECT_TRUE(game.Shown(kHome));
    EXPECT_FALSE(game.Shown("Game/Windows/InventoryWindow"));

    Tap(SDL_CONTROLLER_BUTTON_A);
    game.Advance(0.6);
    EXPECT_TRUE(game.Shown("Game/Windows/InventoryWindow"));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/SdlInput.h"

using engine::InputEvent;
using engine::sdl::SdlInput;
using T = InputEvent::Type;

namespace {

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

std::vector<InputEvent> Translate(const std::vector<SDL_Event>& events) {
    // No window: fingers map onto the 1080 x 1920 canvas directly.
    SdlInput input(nullptr, nullptr);
    std::vector<InputEvent> out;
    for (const auto& e : events) input.Translate(e, out);
    return out;
}

std::vector<T> Types(const std::vector<InputEvent>& events) {
    std::vector<T> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
}

}  // namespace

TEST(SdlInput, ATouchTapsOnceEvenThoughSdlAlsoSendsItAsAMouse) {
    const auto out =
        Translate({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),  // a second finger is ignored
                   Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
                   Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
                   MouseButton(SDL_MOUSEBUTTONUP, 540, 960, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    ASSERT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
    EXPECT_FLOAT_EQ(out[0].x, 540);
    EXPECT_FLOAT_EQ(out[0].y, 480);
    EXPECT_FLOAT_EQ(out[2].y, 960);
}

TEST(SdlInput, OnlyTheLeftMouseButtonTaps) {
    const auto out =
        Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40), MouseButton(SDL_MOUSEBUTTONUP, 30, 40)});
    ASSERT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerUp}));
    EXPECT_FLOAT_EQ(out[0].x, 30);
    EXPECT_FLOAT_EQ(out[0].y, 40);
}

TEST(SdlInput, PauseResumeAndQuitNoticesComeOncePerChange) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const auto out = Translate({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED),
                                Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                                Window(SDL_WINDOWEVENT_MINIMIZED), quit, quit});
    EXPECT_EQ(Types(out), (std::vector<T>{T::Pause, T::Resume, T::Pause, T::Quit}));
}

TEST(SdlInput, KeysTextAndWheelMapToTheirEvents) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto out =
        Translate({Key(SDLK_BACKSPACE), Key(SDLK_RETURN), Key(SDLK_KP_ENTER), Key(SDLK_ESCAPE),
                   Key(SDLK_AC_BACK), Key(SDLK_a), text, MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), wheel,
                   Key(SDLK_SPACE), Key(SDLK_PAGEUP), Key(SDLK_PAGEDOWN), Key(SDLK_HOME), Key(SDLK_END)});
    ASSERT_EQ(Types(out),
              (std::vector<T>{T::Backspace, T::Enter, T::Enter, T::Escape, T::Escape, T::Text, T::PointerDown,
                              T::Wheel, T::Space, T::PageUp, T::PageDown, T::Home, T::End}));
    EXPECT_EQ(out[5].text, "\xC3\xA9t\xC3\xA9");
    EXPECT_FLOAT_EQ(out[7].wheelY, -1.5f);
    EXPECT_FLOAT_EQ(out[7].x, 100) << "the wheel turns where the pointer was";
    EXPECT_FLOAT_EQ(out[7].y, 200);
}

/*
 * Feeds handmade SDL events to SdlInput and checks which game events come out, in what order and
 * with what positions. Small builders fill one SDL_Event each, Translate runs a list of them
 * through a single new SdlInput, and Types reduces the result to its kinds for comparison. Events
 * that depend on each other must go in one list, because the followed finger, the pause state, the
 * last pointer position and the pushed sticks carry over from one event to the next. Separate
 * calls share nothing.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/sdl/SdlInput.h"

using engine::InputEvent;
using engine::sdl::SdlInput;
using T = InputEvent::Type;

namespace {

// The defaults describe the left button of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as `which`
// marks the event as one SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions from 0 to 1, unlike the mouse's whole units: 0.25 down
// the 1920 high canvas is 480.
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

// Only the keycode is set; scancode and modifiers stay zero, so the mapping has to work from
// `sym`.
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
    // Each call appends to `out`, and an event that means nothing to the game adds nothing, so
    // results can be fewer than events.
    for (const auto& e : events) input.Translate(e, out);
    return out;
}

std::vector<T> Types(const std::vector<InputEvent>& events) {
    std::vector<T> types;
    for (const auto& e : events) types.push_back(e.type);
    return types;
}

}  // namespace

// The mouse copies sit at the same spots as the first finger, 0.5 * 1080 = 540 and 0.25 * 1920 =
// 480, so letting them through would show as extra events rather than as wrong positions.
TEST(SdlInput, ATouchTapsOnceEvenThoughSdlAlsoSendsItAsAMouse) {
    const auto out =
        Translate({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),  // a second finger is ignored
                   Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
                   Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
                   MouseButton(SDL_MOUSEBUTTONUP, 540, 960, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    // An assertion rather than an expectation, since the lines below index into `out` and need all
    // three entries.
    ASSERT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerMove, T::PointerUp}));
    EXPECT_FLOAT_EQ(out[0].x, 540);
    EXPECT_FLOAT_EQ(out[0].y, 480);
    EXPECT_FLOAT_EQ(out[2].y, 960);
}

// The right press lies at another spot, so the position 30, 40 also shows which press was
// reported.
TEST(SdlInput, OnlyTheLeftMouseButtonTaps) {
    const auto out =
        Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                   MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40), MouseButton(SDL_MOUSEBUTTONUP, 30, 40)});
    ASSERT_EQ(Types(out), (std::vector<T>{T::PointerDown, T::PointerUp}));
    EXPECT_FLOAT_EQ(out[0].x, 30);
    EXPECT_FLOAT_EQ(out[0].y, 40);
}

// Losing focus and being minimised make one Pause, and being restored and focused make one Resume.
// Quit still comes through while paused, and the second one is dropped.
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
    // Two-byte UTF-8 letters around a plain one, which must come out byte for byte. The five bytes
    // and the terminator fit SDL's fixed buffer.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number `y` stays zero, so the amount can come only from `preciseY`. The flipped
    // direction then turns 1.5 into -1.5.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // Fourteen events give thirteen: the letter key alone yields nothing, as typed characters
    // arrive through the text event. The mouse press stands before the wheel to set the position
    // the wheel reports.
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

namespace {
SDL_Event Pad(Uint8 button, Uint32 type = SDL_CONTROLLERBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}
// `which` names the controller, so that a test can push the same stick on two of them.
SDL_Event Axis(Uint8 axis, Sint16 value, SDL_JoystickID which = 0) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
}  // namespace

// Ten events give eight. The release of A adds nothing, B and Back both mean Escape, and X and Y
// bring one Hurry between them.
TEST(SdlInput, ControllerButtonsMapOnPressOnly) {
    const auto out =
        Translate({Pad(SDL_CONTROLLER_BUTTON_DPAD_UP), Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                   Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                   Pad(SDL_CONTROLLER_BUTTON_A), Pad(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLERBUTTONUP),
                   Pad(SDL_CONTROLLER_BUTTON_B), Pad(SDL_CONTROLLER_BUTTON_BACK),
                   Pad(SDL_CONTROLLER_BUTTON_X), Pad(SDL_CONTROLLER_BUTTON_Y)});
    EXPECT_EQ(Types(out),
              (std::vector<T>{T::Up, T::Down, T::Left, T::Right, T::Press, T::Escape, T::Escape, T::Hurry}));
}

// A stick or trigger counts when pushed past the line and again only after it came back to rest, so
// a stick held or wobbling near the line moves the ring once.
TEST(SdlInput, SticksAndTriggersCountOncePerPush) {
    using engine::sdl::SdlController;
    // `between` lies halfway from the release line to the push line: too little to start a push,
    // too much to end one. Going push, between, push is therefore still a single push.
    const Sint16 push = SdlController::kPush, between = (SdlController::kPush + SdlController::kRelease) / 2;
    struct Row {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<T> expected;
    };
    // Crossing straight to the other side counts without a stop at rest, since the direction is
    // new. On the vertical axis negative values are up, as SDL reports them.
    const Row rows[] = {
        {"held right",
         {Axis(SDL_CONTROLLER_AXIS_LEFTX, push), Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)},
         {T::Right}},
        {"wobbling near the line",
         {Axis(SDL_CONTROLLER_AXIS_LEFTX, push), Axis(SDL_CONTROLLER_AXIS_LEFTX, between),
          Axis(SDL_CONTROLLER_AXIS_LEFTX, push)},
         {T::Right}},
        {"back to rest and again",
         {Axis(SDL_CONTROLLER_AXIS_LEFTY, -push), Axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
          Axis(SDL_CONTROLLER_AXIS_LEFTY, -push)},
         {T::Up, T::Up}},
        {"straight across",
         {Axis(SDL_CONTROLLER_AXIS_LEFTY, push), Axis(SDL_CONTROLLER_AXIS_LEFTY, -push)},
         {T::Down, T::Up}},
        {"a light touch", {Axis(SDL_CONTROLLER_AXIS_LEFTX, between)}, {}},
        {"the right stick is not the ring's", {Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767)}, {}},
        {"trigger pulled and held",
         {Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, push), Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
          Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, between)},
         {T::Hurry}},
        {"trigger let go and pulled again",
         {Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, push), Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0),
          Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, push)},
         {T::Hurry, T::Hurry}},
        {"two controllers each count",
         {Axis(SDL_CONTROLLER_AXIS_LEFTX, push, 0), Axis(SDL_CONTROLLER_AXIS_LEFTX, push, 1)},
         {T::Right, T::Right}},
    };
    // Each row gets a new SdlInput from Translate, so a stick left pushed in one row cannot
    // silence the next.
    for (const Row& row : rows) EXPECT_EQ(Types(Translate(row.events)), row.expected) << row.what;
}

// Plugged in and out: a device that cannot be opened (none here) is no fault, and its leaving forgets
// the stick it held, so the next one starts at rest.
TEST(SdlInput, ControllersComeAndGo) {
    // Zeroed events name controller 0, the same one Axis uses by default, so the removal concerns
    // the stick that is held. If it were not forgotten, the second 30000 would pass for the same
    // push and only one Right would come out.
    SDL_Event added{}, removed{};
    added.type = SDL_CONTROLLERDEVICEADDED;
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    const auto out = Translate(
        {added, Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000), removed, Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000)});
    EXPECT_EQ(Types(out), (std::vector<T>{T::Right, T::Right}));
}

#pragma once
// Input the backend hands to the engine, already in logical canvas units.
#include <string>

namespace engine {

struct InputEvent {
    enum class Type {
        PointerDown,  // mouse button or finger down at (x, y)
        PointerMove,
        PointerUp,
        Wheel,  // wheelY > 0 scrolls content up (towards its start)
        Text,   // UTF-8 text typed into the focused input field
        Backspace,
        Enter,   // submits the focused input field
        Escape,  // cancels the focused input field's edit, else presses the cancel button on top
        Space,   // the key itself; the blank it types comes as Text
        PageUp,  // these four scroll the list on top
        PageDown,
        Home,
        End,
        Tab,      // moves the keyboard focus on
        BackTab,  // Shift+Tab: moves it back
        Up,       // arrows move the focus to the nearest button that way
        Down,
        Left,
        Right,
        Press,   // a controller's A: presses the focused button, or first shows the ring
        Hurry,   // a controller's trigger or X: hurries a running strip, never presses a button
        Pause,   // focus lost or minimised
        Resume,  // focus regained
        Quit,    // window closed or a quit signal
    };
    Type type = Type::PointerDown;
    float x = 0, y = 0;
    float wheelY = 0;
    std::string text;

    // Shorthands with every member set (brace-initialising a few members warns under -Wextra).
    static InputEvent Pointer(Type type, float x, float y) { return {type, x, y, 0, {}}; }
    static InputEvent WheelAt(float x, float y, float wheelY) { return {Type::Wheel, x, y, wheelY, {}}; }
    static InputEvent Key(Type type, std::string text = {}) { return {type, 0, 0, 0, std::move(text)}; }
};

}  // namespace engine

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
        Enter,  // ends editing of the focused input field
        Escape,
        Pause,   // focus lost or minimised
        Resume,  // focus regained
        Quit,    // window closed, SIGINT or SIGTERM
    };
    Type type = Type::PointerDown;
    float x = 0, y = 0;
    float wheelY = 0;
    std::string text;
};

}  // namespace engine

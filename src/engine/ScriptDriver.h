#pragma once
// ScriptDriver: plays automation scripts (tap, tap-text, type, key, scroll, wait, frames, screenshot, dump,
// pause, quit) against a running engine, through the same input routing as a player.
#include <functional>
#include <string>

namespace engine {

class Engine;
class GameObject;
class Renderer;

class ScriptDriver {
public:
    // renderer may be null: screenshots then fail with a message.
    explicit ScriptDriver(Engine& engine, Renderer* renderer = nullptr);

    // Runs the script's lines in order (one command a line; "#" comments and blank lines
    // ignored). Stops at the first failing step: returns false and sets error to
    // "line N: STEP: reason". A "quit" step ends the run successfully.
    bool Run(const std::string& script, std::string& error);
    bool RunFile(const std::string& path, std::string& error);
    // One command; lineNumber only labels messages.
    bool RunLine(const std::string& line, int lineNumber, std::string& error);

    // Called after every frame the driver runs (the app renders or paces there).
    std::function<void()> onFrame;
    // Frame length the driver advances the engine by.
    double frameSeconds = 1.0 / 60.0;
    bool QuitSeen() const { return _quit; }

    // The topmost shown, interactable button (in reverse draw order, inside its clips) whose own
    // or descendant label reads text (with or without its markup); nullptr if none.
    GameObject* FindButtonByText(const std::string& text) const;

private:
    bool Tap(GameObject* target, const std::string& what, std::string& reason);
    void Step(int frames);
    bool Dump(const std::string& file, std::string& reason) const;
    Engine& _engine;
    Renderer* _renderer;
    bool _quit = false;
};

}  // namespace engine

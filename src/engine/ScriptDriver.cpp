/*
 * Turns text commands into engine input and steps the engine frame by frame so that each takes
 * effect. Run splits a script into lines and RunLine parses and executes one, stopping the run at
 * the first failure. Pointer commands aim at the centre of the object's rectangle and ask the
 * input routing what lies there before sending anything, which is how a covered or clipped target
 * is reported. Events are queued first and handled by the Step that follows, so a command returns
 * with its frames already played. Dump and the screenshot command read the scene as the last frame
 * left it.
 */
#include "engine/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FileRead.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/SceneWalker.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"
#include "engine/platform/PathText.h"

namespace engine {

namespace {
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Matches the whole text exactly, either as stored with markup or as plain text; a partial match
// does not count.
bool LabelReads(const GameObject& obj, const std::string& text) {
    for (Label* label : obj.GetComponentsInChildren<Label>())
        if (label->text() == text || label->PlainText() == text) return true;
    return false;
}

std::string Describe(const GameObject* obj) { return obj ? obj->Path() : std::string("nothing"); }
}  // namespace

ScriptDriver::ScriptDriver(Engine& engine, Renderer* renderer) : _engine(engine), _renderer(renderer) {}

void ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine.Frame(frameSeconds);
        if (onFrame) onFrame();
    }
}

GameObject* ScriptDriver::FindButtonByText(const std::string& text) const {
    GameObject* found = nullptr;
    SceneWalker::Walk(
        *_engine.Root(),
        [&](const GameObject& obj, const Placement& where, const RectF& clip) {
            const RectF rect = where.Rect();
            const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
            // A button whose centre is scrolled out of its viewport is skipped, since a tap there
            // would not reach it. With nested buttons around one label both match and the inner
            // one wins, being visited later.
            if (auto* button = obj.GetComponent<Button>();
                button && button->interactable && clip.Contains(cx, cy) && LabelReads(obj, text))
                found = const_cast<GameObject*>(&obj);  // later in draw order is nearer the top
            return true;
        },
        [](const GameObject&, const Placement&) {});
    return found;
}

// Sends a tap to the centre of target and plays one frame. The tap is delivered even when the
// result is a failure, so the scene may have changed either way.
bool ScriptDriver::Tap(GameObject* target, const std::string& what, std::string& reason) {
    const RectF rect = target->WorldRect();
    const float x = rect.x + rect.w * 0.5f, y = rect.y + rect.h * 0.5f;
    // Decided before the tap lands, as the routing will see it in the next frame's input phase.
    GameObject* reached = _engine.Input().TopmostAt(x, y);
    // Just these three kinds must be the topmost hit. For other objects the tap counts as done
    // wherever it lands, so a script can tap a plain area.
    const bool widget = target->GetComponent<Button>() || target->GetComponent<InputField>() ||
                        target->GetComponent<Slider>();
    _engine.QueueTap(x, y);
    Step(1);
    // Compares with the hit taken before the frame ran: a tap that closes its own panel would
    // otherwise look covered or out of view afterwards.
    if (widget && reached != target) {
        reason = reached ? what + " is covered by " + Describe(reached) : what + " is out of view";
        return false;
    }
    return true;
}

bool ScriptDriver::RunLine(const std::string& rawLine, int lineNumber, std::string& error) {
    const std::string line = Trim(rawLine);
    if (line.empty() || line[0] == '#') return true;
    // Without a blank, space is npos: substr(0, npos) takes the whole line as the command and the
    // argument stays empty.
    const auto space = line.find_first_of(" \t");
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    std::string reason;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + line + ": " + why;
        return false;
    };
    // The object at path, shown and (for widgets) interactable.
    auto reachable = [&](const std::string& path, GameObject*& obj) {
        // Checks run from the most basic cause to the most specific, so the message names the
        // first thing that is wrong. Objects without a widget pass the last check.
        if (path.empty()) return fail("missing path");
        obj = _engine.Find(path);
        if (!obj) return fail("no object at " + path);
        if (!obj->ActiveInHierarchy()) return fail(path + " is hidden");
        const auto* button = obj->GetComponent<Button>();
        const auto* field = obj->GetComponent<InputField>();
        const auto* slider = obj->GetComponent<Slider>();
        if ((button && !button->interactable) || (field && !field->interactable) ||
            (slider && !slider->interactable))
            return fail(path + " is not interactable");
        return true;
    };

    if (command == "tap") {
        GameObject* obj = nullptr;
        // The whole argument is the path here, so it may contain blanks; type and scroll end the
        // path at the first blank.
        if (!reachable(argument, obj)) return false;
        if (!Tap(obj, argument, reason)) return fail(reason);
        return true;
    }
    if (command == "tap-text") {
        if (argument.empty()) return fail("missing text");
        GameObject* obj = FindButtonByText(argument);
        if (!obj) return fail("no shown interactable button reads \"" + argument + "\"");
        if (!Tap(obj, obj->Path(), reason)) return fail(reason);
        return true;
    }
    if (command == "type") {
        const auto gap = argument.find_first_of(" \t");
        const std::string path = argument.substr(0, gap);
        // Blanks inside the text are kept, those around it are trimmed. With no text at all the
        // field is emptied and Enter is still sent.
        const std::string text = gap == std::string::npos ? "" : Trim(argument.substr(gap + 1));
        GameObject* obj = nullptr;
        if (!reachable(path, obj)) return false;
        auto* field = obj->GetComponent<InputField>();
        if (!field) return fail(path + " is not an input field");
        if (!Tap(obj, path, reason)) return fail(reason);
        // Text events carry no target, so without focus on this field the typing could not be
        // meant for it.
        if (!field->IsFocused()) return fail(path + " did not take focus");
        // Clears the old content, so the command replaces the text rather than adding to it.
        field->SetText("");
        InputEvent typed;
        typed.type = InputEvent::Type::Text;
        typed.text = text;
        _engine.QueueInput(typed);
        InputEvent enter;
        enter.type = InputEvent::Type::Enter;
        // Both events are queued before the Step, so the text and the Enter that confirms it are
        // handled in one frame, in this order.
        _engine.QueueInput(enter);
        Step(1);
        return true;
    }
    if (command == "key") {
        static const std::pair<const char*, InputEvent::Type> keys[] = {
            {"enter", InputEvent::Type::Enter},
            {"escape", InputEvent::Type::Escape},
            {"space", InputEvent::Type::Space},
            {"pageup", InputEvent::Type::PageUp},
            {"pagedown", InputEvent::Type::PageDown},
            {"home", InputEvent::Type::Home},
            {"end", InputEvent::Type::End},
            {"backspace", InputEvent::Type::Backspace},
            {"tab", InputEvent::Type::Tab},
            {"shift-tab", InputEvent::Type::BackTab},
            {"up", InputEvent::Type::Up},
            {"down", InputEvent::Type::Down},
            {"left", InputEvent::Type::Left},
            {"right", InputEvent::Type::Right},
            {"press", InputEvent::Type::Press},
            {"hurry", InputEvent::Type::Hurry}};
        // Names are compared exactly, so upper case is refused. Each key is one event followed by
        // one frame.
        for (const auto& [name, type] : keys)
            if (argument == name) {
                _engine.QueueInput(InputEvent::Key(type));
                Step(1);
                return true;
            }
        return fail(
            "expected a key: enter, escape, space, pageup, pagedown, home, end, backspace, tab, shift-tab, "
            "up, down, left or right");
    }
    if (command == "scroll") {
        // A finger drag over the scroll view: DY > 0 brings content further down into view.
        const auto gap = argument.find_first_of(" \t");
        const std::string path = argument.substr(0, gap);
        const std::string amount = gap == std::string::npos ? "" : Trim(argument.substr(gap + 1));
        char* end = nullptr;
        const double dy = std::strtod(amount.c_str(), &end);
        // An empty amount needs its own test, because strtod then stops at the terminator as if
        // all had been read. The end test refuses "12px", and isfinite refuses "inf" and "nan",
        // which strtod accepts.
        if (amount.empty() || *end != '\0' || !std::isfinite(dy))
            return fail("expected a distance to scroll");
        GameObject* obj = nullptr;
        if (!reachable(path, obj)) return false;
        if (!obj->GetComponent<ScrollView>()) return fail(path + " is not a scroll view");
        const RectF rect = obj->WorldRect();
        const float x = rect.x + rect.w * 0.5f, y = rect.y + rect.h * 0.5f;
        GameObject* reached = _engine.Input().TopmostAt(x, y);
        // A hit on the view itself or on something inside it will do, since rows normally lie over
        // the view's centre.
        if (!reached || !(reached == obj || reached->IsDescendantOf(obj)))
            return fail(reached ? path + " is covered by " + Describe(reached) : path + " is out of view");
        const float distance = static_cast<float>(dy);
        _engine.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerDown, x, y));
        Step(1);
        // Moves in four equal parts, one a frame. For a distance of 200 the finger goes to y - 50,
        // y - 100, y - 150 and y - 200, so the view sees a drag and not a single jump.
        for (int k = 1; k <= 4; ++k) {
            _engine.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerMove, x, y - distance * k / 4));
            Step(1);
        }
        // The finger rests before it lifts, so the list stops where it was dragged to, with no glide.
        Step(12);
        _engine.QueueInput(InputEvent::Pointer(InputEvent::Type::PointerUp, x, y - distance));
        Step(1);
        return true;
    }
    if (command == "wait") {
        char* end = nullptr;
        const double seconds = std::strtod(argument.c_str(), &end);
        // Written as !(seconds >= 0) so that NaN is refused along with negative numbers.
        if (argument.empty() || *end != '\0' || !(seconds >= 0) || std::isinf(seconds))
            return fail("expected a number of seconds");
        // Rounds to the nearest frame: at the default 1/60 s, 0.5 gives 30 frames, 0.01 gives 1
        // and 0.005 gives none.
        Step(static_cast<int>(std::llround(seconds / frameSeconds)));
        return true;
    }
    if (command == "frames") {
        int frames = -1;
        auto [end, ec] = std::from_chars(argument.data(), argument.data() + argument.size(), frames);
        // from_chars stops at the first character it cannot use, so "12x" or "1.5" leaves end
        // short of the argument. A number too large for int sets ec.
        if (argument.empty() || ec != std::errc() || end != argument.data() + argument.size() || frames < 0)
            return fail("expected a whole number of frames");
        Step(frames);
        return true;
    }
    if (command == "screenshot") {
        if (argument.empty()) return fail("missing file name");
        if (!_renderer) return fail("no renderer to take a screenshot with");
        DrawList list;
        // Draws the current state anew without advancing the engine, so taking a picture does not
        // shift the timing of later commands.
        _engine.BuildDrawList(list);
        _renderer->Render(list);
        if (!_renderer->SaveScreenshot(argument, reason)) return fail(reason);
        return true;
    }
    if (command == "dump") {
        if (argument.empty()) return fail("missing file name");
        if (!Dump(argument, reason)) return fail(reason);
        return true;
    }
    if (command == "pause") {
        // The focus blip of a player switching away and back.
        InputEvent pause;
        pause.type = InputEvent::Type::Pause;
        _engine.QueueInput(pause);
        // A frame passes between the two events, so the engine spends one Step paused before it is
        // told to resume.
        Step(1);
        InputEvent resume;
        resume.type = InputEvent::Type::Resume;
        _engine.QueueInput(resume);
        Step(1);
        return true;
    }
    if (command == "quit") {
        InputEvent quit;
        quit.type = InputEvent::Type::Quit;
        _engine.QueueInput(quit);
        // The quit event gets its frame before _quit is set, so the engine has handled it by the
        // time Run returns.
        Step(1);
        _quit = true;
        return true;
    }
    return fail("unknown command '" + command + "'");
}

bool ScriptDriver::Run(const std::string& script, std::string& error) {
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank lines and comments are counted too, so the number in a message matches the line in
        // the script.
        ++number;
        if (!RunLine(line, number, error)) return false;
        if (_quit) return true;
    }
    return true;
}

// The script is read completely before its first line runs, so an unreadable file leaves the
// engine untouched.
bool ScriptDriver::RunFile(const std::string& path, std::string& error) {
    std::string text, reason;
    if (ReadFile(platform::PathFromUtf8(path), FileLimit::kScript, text, reason) != FileReadStatus::Read) {
        error = "cannot read script " + path;
        return false;
    }
    return Run(text, error);
}

bool ScriptDriver::Dump(const std::string& file, std::string& reason) const {
    // Every object whose parent is shown: hidden ones appear (shown false) without their children.
    auto rows = nlohmann::ordered_json::array();
    // The lambda receives itself as self, because a lambda held in an auto variable cannot name
    // itself in its own body. The root gets no row; the listing starts with its children.
    auto visit = [&](auto& self, const GameObject& obj) -> void {
        for (int i = 0; i < obj.ChildCount(); ++i) {
            const GameObject& child = *obj.GetChild(i);
            nlohmann::ordered_json row;
            row["path"] = child.Path();
            row["name"] = child.name;
            std::string text;
            // An input field's own text goes before a label on the same object. Labels further
            // down are not gathered here, as they have rows of their own.
            if (auto* field = child.GetComponent<InputField>())
                text = field->text();
            else if (auto* label = child.GetComponent<Label>())
                text = label->text();
            row["text"] = text;
            row["shown"] = child.ActiveInHierarchy();
            bool interactable = false;
            if (auto* button = child.GetComponent<Button>()) interactable = button->interactable;
            if (auto* field = child.GetComponent<InputField>()) interactable = field->interactable;
            if (auto* slider = child.GetComponent<Slider>()) interactable = slider->interactable;
            // The widget's flag alone is not enough: a hidden button is reported as not
            // interactable.
            row["interactable"] = interactable && child.ActiveInHierarchy();
            const RectF rect = child.WorldRect();
            row["rect"] = {rect.x, rect.y, rect.w, rect.h};
            if (interactable && child.ActiveInHierarchy()) {
                GameObject* top = _engine.Input().TopmostAt(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f);
                // Null means that the object itself is hit at its centre, or that nothing is, as
                // when it is scrolled out of view. Rows that are not interactable lack this key.
                row["covered_by"] = top && top != &child ? nlohmann::ordered_json(top->Path()) : nullptr;
            }
            rows.push_back(std::move(row));
            if (child.ActiveInHierarchy()) self(self, child);
        }
    };
    visit(visit, *_engine.Root());
    std::ofstream out(platform::PathFromUtf8(file), std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "cannot write " + file;
        return false;
    }
    // Texts come from the scene and may carry any bytes a file had: never abort on them.
    out << rows.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) {
        reason = "cannot write " + file;
        return false;
    }
    return true;
}

}  // namespace engine

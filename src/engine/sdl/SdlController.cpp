/*
 * Turns SDL's controller events into the engine's key-like input events, appended to the caller's
 * list. Translate is the way in: it keeps the map of open handles in step with plugging and
 * unplugging, maps buttons straight to events, and hands stick and trigger motion to Axis. Axis
 * remembers for each controller where its stick and triggers last counted, so a held push yields
 * one event however many motion reports arrive. Both maps are keyed by SDL's instance id.
 */
#include "engine/sdl/SdlController.h"

namespace engine::sdl {

namespace {

InputEvent Notice(InputEvent::Type type) { return InputEvent::Key(type); }

// A stick axis in three steps with a gap between counting and letting go, so a resting stick never
// shivers across the line.
int Step(int value, int before) {
    // From rest, 12000 keeps 0 and 17000 gives 1; falling back to 12000 still gives 1, and 7000
    // gives 0. A swing from 17000 to -17000 goes straight from 1 to -1.
    if (value >= SdlController::kPush) return 1;
    if (value <= -SdlController::kPush) return -1;
    if (value > -SdlController::kRelease && value < SdlController::kRelease) return 0;
    return before;
}

}  // namespace

// Handles must be closed while SDL still runs, so this object has to go before SDL_Quit.
SdlController::~SdlController() {
    for (auto& [id, controller] : _open)
        if (controller) SDL_GameControllerClose(controller);
}

void SdlController::Axis(const SDL_ControllerAxisEvent& axis, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    // The first motion of a controller creates its record with the stick centred and both triggers
    // released.
    Axes& state = _axes[axis.which];
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
        case SDL_CONTROLLER_AXIS_LEFTY: {
            int& held = axis.axis == SDL_CONTROLLER_AXIS_LEFTX ? state.stickX : state.stickY;
            const int now = Step(axis.value, held);
            // Coming back to the centre is silent; SDL's Y axis grows downwards, so a positive
            // step means Down.
            if (now != held && now != 0) {
                if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    out.push_back(Notice(now > 0 ? T::Right : T::Left));
                else
                    out.push_back(Notice(now > 0 ? T::Down : T::Up));
            }
            // Stored even when 0, or a second push the same way would look like the first and be
            // lost.
            held = now;
            break;
        }
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
            bool& held =
                axis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? state.leftTrigger : state.rightTrigger;
            if (!held && axis.value >= kPush) {
                held = true;
                out.push_back(Notice(T::Hurry));
            } else if (held && axis.value < kRelease) {
                held = false;
            }
            break;
        }
        default:
            break;
    }
}

bool SdlController::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is the device index here; the controller's events name its instance id.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // Opening an open controller gives the same handle with one more reference, which
                // this close drops again.
                if (_open.count(id))
                    SDL_GameControllerClose(controller);  // the same one heard twice
                else
                    _open[id] = controller;
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = _open.find(event.cdevice.which);
            if (it != _open.end()) {
                if (it->second) SDL_GameControllerClose(it->second);
                _open.erase(it);
            }
            _axes.erase(event.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    out.push_back(Notice(T::Up));
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    out.push_back(Notice(T::Down));
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    out.push_back(Notice(T::Left));
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    out.push_back(Notice(T::Right));
                    break;
                case SDL_CONTROLLER_BUTTON_A:
                    out.push_back(Notice(T::Press));
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    out.push_back(Notice(T::Escape));
                    break;
                case SDL_CONTROLLER_BUTTON_X:
                    out.push_back(Notice(T::Hurry));
                    break;
                default:
                    break;
            }
            // Unmapped buttons count as taken too, so SdlInput looks no further at them.
            return true;
        case SDL_CONTROLLERBUTTONUP:
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis, out);
            return true;
        default:
            return false;
    }
}

}  // namespace engine::sdl

/*
 * Drains SDL's event queue and turns it into the engine's input events, with pointer positions in
 * canvas units. Poll feeds each event to Translate, which offers it to the controllers first and
 * then sorts mouse, finger, text, key, window and application events itself. Small pieces of state
 * carry over between events: the last pointer position, the finger being followed, and whether a
 * pause or quit has already been told. Window changes also raise a redraw flag, which SdlDisplay
 * takes after each poll to invalidate its drawer.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/sdl/SdlSignals.h"

namespace engine::sdl {

namespace {
InputEvent Notice(InputEvent::Type type) {
    InputEvent event;
    event.type = type;
    return event;
}
}  // namespace

SdlInput::SdlInput(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Translate(event, out);
    // A quit signal arrives outside SDL's queue, so it is looked for once the queue is empty. The
    // flag is shared with the SDL_QUIT case: a signal and a closed window give one Quit between
    // them.
    if (SdlSignals::QuitRequested() && !_quitSent) {
        _quitSent = true;
        out.push_back(Notice(InputEvent::Type::Quit));
    }
}

InputEvent SdlInput::Pointer(InputEvent::Type type, float x, float y) const {
    InputEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    return event;
}

// A finger at 0.5, 0.5 in a 540 x 960 window becomes window point 270, 480, which the renderer's
// 1080 x 1920 logical size turns into 540, 960. Without a window the fractions are scaled by the
// canvas size directly, giving the same point.
void SdlInput::FingerToLogical(const SDL_TouchFingerEvent& finger, float& x, float& y) const {
    // SDL rescales mouse events to the logical canvas itself, but leaves fingers normalised to the window.
    int w = 1080, h = 1920;
    if (_window) SDL_GetWindowSize(_window, &w, &h);
    const int wx = static_cast<int>(finger.x * static_cast<float>(w));
    const int wy = static_cast<int>(finger.y * static_cast<float>(h));
    if (_window && _renderer) {
        SDL_RenderWindowToLogical(_renderer, wx, wy, &x, &y);
    } else {
        x = static_cast<float>(wx);
        y = static_cast<float>(wy);
    }
}

// Losing focus, being minimised and going to the background can all report one departure; the flag
// lets the first through and drops the rest.
void SdlInput::Pause(std::vector<InputEvent>& out) {
    if (_paused) return;
    _paused = true;
    out.push_back(Notice(InputEvent::Type::Pause));
}

// Answers only an earlier Pause, so the two notices alternate, and the first sign of return
// resumes whatever caused the pause.
void SdlInput::Resume(std::vector<InputEvent>& out) {
    if (!_paused) return;
    _paused = false;
    out.push_back(Notice(InputEvent::Type::Resume));
}

void SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    using T = InputEvent::Type;
    // True means the controller code took the event, even if it appended nothing.
    if (_controllers.Translate(event, out)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches come as finger events too; the mouse copies SDL makes of them would tap twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // Kept because a later wheel event is placed at the last pointer position.
            _lastX = static_cast<float>(event.button.x);
            _lastY = static_cast<float>(event.button.y);
            out.push_back(
                Pointer(event.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp, _lastX, _lastY));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _lastX = static_cast<float>(event.motion.x);
            _lastY = static_cast<float>(event.motion.y);
            out.push_back(Pointer(T::PointerMove, _lastX, _lastY));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            InputEvent wheel = Pointer(T::Wheel, _lastX, _lastY);
            float y = event.wheel.preciseY;
            // A flipped wheel reports its values with the sign turned round; negating them, -1.5
            // to 1.5, gives both kinds of wheel one meaning.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            wheel.wheelY = y;
            out.push_back(wheel);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger drives the pointer; a second one is ignored until the first lifts.
            if (event.type == SDL_FINGERDOWN) {
                // Moves and lifts are matched by finger id below. A second finger still resting
                // when the first lifts stays ignored until it is put down anew, so a PointerMove
                // from a finger follows its own PointerDown.
                if (_fingerDown) break;
                _fingerDown = true;
                _finger = event.tfinger.fingerId;
            } else if (!_fingerDown || event.tfinger.fingerId != _finger) {
                break;
            }
            float x = 0, y = 0;
            FingerToLogical(event.tfinger, x, y);
            _lastX = x;
            _lastY = y;
            const T type = event.type == SDL_FINGERDOWN ? T::PointerDown
                           : event.type == SDL_FINGERUP ? T::PointerUp
                                                        : T::PointerMove;
            // Cleared only after the position was taken, so the lift itself still goes out as a
            // PointerUp.
            if (event.type == SDL_FINGERUP) _fingerDown = false;
            out.push_back(Pointer(type, x, y));
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent text;
            text.type = T::Text;
            // SDL gives typed characters here as UTF-8 with the keyboard layout applied; the key
            // cases below serve editing and moving about instead.
            text.text = event.text.text;
            out.push_back(text);
            break;
        }
        // SDL's repeats of a held key are not filtered, so holding an arrow gives a run of events.
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    out.push_back(Notice(T::Backspace));
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    out.push_back(Notice(T::Enter));
                    break;
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    out.push_back(Notice(T::Escape));
                    break;
                // While text input is on, the space bar also arrives as SDL_TEXTINPUT, so one
                // press can yield both Space and Text.
                case SDLK_SPACE:
                    out.push_back(Notice(T::Space));
                    break;
                case SDLK_PAGEUP:
                    out.push_back(Notice(T::PageUp));
                    break;
                case SDLK_PAGEDOWN:
                    out.push_back(Notice(T::PageDown));
                    break;
                case SDLK_HOME:
                    out.push_back(Notice(T::Home));
                    break;
                case SDLK_END:
                    out.push_back(Notice(T::End));
                    break;
                case SDLK_TAB:
                    out.push_back(Notice((event.key.keysym.mod & KMOD_SHIFT) ? T::BackTab : T::Tab));
                    break;
                case SDLK_UP:
                    out.push_back(Notice(T::Up));
                    break;
                case SDLK_DOWN:
                    out.push_back(Notice(T::Down));
                    break;
                case SDLK_LEFT:
                    out.push_back(Notice(T::Left));
                    break;
                case SDLK_RIGHT:
                    out.push_back(Notice(T::Right));
                    break;
                default:
                    break;
            }
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _redrawNeeded = true;
                    Pause(out);
                    break;
                // Asks for no redraw, as nothing is visible; the restore below does.
                case SDL_WINDOWEVENT_MINIMIZED:
                    Pause(out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    _redrawNeeded = true;
                    Resume(out);
                    break;
                // The shown picture may be gone or stale: the next frame is drawn whatever it holds.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    _redrawNeeded = true;
                    break;
                default:
                    break;
            }
            break;
        // The contents of render targets can be lost here, so the next frame must be drawn even if
        // the game changed nothing.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _redrawNeeded = true;
            break;
        // These two share the paused flag with the window's focus events, so mixing both kinds
        // still gives no doubled notice.
        case SDL_APP_WILLENTERBACKGROUND:
            Pause(out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            Resume(out);
            break;
        case SDL_QUIT:
            if (!_quitSent) {
                _quitSent = true;
                out.push_back(Notice(T::Quit));
            }
            break;
        default:
            break;
    }
}

}  // namespace engine::sdl

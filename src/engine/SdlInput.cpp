/*
 * Turns SDL mouse, touch, key and text events into the engine's InputEvent, or nothing when an
 * event is to be ignored. Mouse and touch share one pointer, so translate keeps state between
 * calls: buttons_ holds the mouse buttons that are down and finger_ the one finger being followed.
 * Events therefore have to be passed in the order they arrive. Pointer positions are converted to
 * logical coordinates by view.
 */
#include "engine/SdlInput.h"

#include <SDL2/SDL.h>

namespace eng {

namespace {

InputEvent pointer(InputEvent::Kind k, Vec2 pos, int button) {
    InputEvent ev;
    ev.kind = k;
    ev.pos = pos;
    ev.button = button;
    // True for a press only; the move cases set it themselves afterwards.
    ev.pressed = k == InputEvent::Kind::PointerDown;
    return ev;
}

}  // namespace

bool SdlInput::is_fullscreen_toggle(const SDL_Event& e) {
    // Key repeats are refused, or holding the key would keep switching back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    SDL_Keycode k = e.key.keysym.sym;
    if (k == SDLK_F11) return true;
    // KMOD_ALT covers both Alt keys, so either one with Enter will do.
    return (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
}

std::optional<InputEvent> SdlInput::translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;  // the finger event already came
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // SDL numbers buttons from 1, so the left button gives bit value 1 and the right one,
            // number 3, gives 4.
            int bit = 1 << (e.button.button - 1);
            buttons_ = down ? buttons_ | bit : buttons_ & ~bit;
            return pointer(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                           view.to_logical({float(e.button.x), float(e.button.y)}), e.button.button);
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            InputEvent ev = pointer(InputEvent::Kind::PointerMove, view.to_logical({float(e.motion.x), float(e.motion.y)}), 1);
            // The button is given as 1 even when hovering, so pressed is what tells a left drag
            // from a plain move.
            ev.pressed = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            return ev;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            InputEvent ev;
            ev.kind = InputEvent::Kind::Wheel;
            // SDL reports reversed values under a flipped (natural) wheel direction; the factor
            // turns them back.
            float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            ev.wheel = Vec2{e.wheel.preciseX, e.wheel.preciseY} * flip;
            ev.pos = view.to_logical({float(e.wheel.mouseX), float(e.wheel.mouseY)});
            return ev;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;  // made from the mouse
            // Finger positions come as fractions of the window: 0.5 across a window 800 wide is
            // 400, which is then made logical like a mouse position.
            Vec2 at = view.to_logical({e.tfinger.x * view.window_size.x, e.tfinger.y * view.window_size.y});
            int64_t id = int64_t(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (finger_) return std::nullopt;  // a second finger does not move the pointer
                finger_ = id;
                return pointer(InputEvent::Kind::PointerDown, at, 1);
            }
            // Moves and releases count only for the followed finger. A second finger still down
            // after the first lifts stays ignored; it has to touch again to become the pointer.
            if (!finger_ || *finger_ != id) return std::nullopt;
            if (e.type == SDL_FINGERUP) {
                // Lets the next finger that goes down take the pointer.
                finger_.reset();
                return pointer(InputEvent::Kind::PointerUp, at, 1);
            }
            InputEvent ev = pointer(InputEvent::Kind::PointerMove, at, 1);
            ev.pressed = true;
            return ev;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            InputEvent ev;
            ev.kind = InputEvent::Kind::Key;
            ev.key = e.key.keysym.sym;
            ev.mods = e.key.keysym.mod;
            ev.pressed = e.type == SDL_KEYDOWN;
            // Marks repeats from a held key, which are passed on here as further presses.
            ev.echo = e.key.repeat != 0;
            return ev;
        }
        case SDL_TEXTINPUT: {
            InputEvent ev;
            ev.kind = InputEvent::Kind::Text;
            ev.text = e.text.text;
            return ev;
        }
        case SDL_TEXTEDITING: {
            InputEvent ev;
            // Text still being composed in an input method, kept apart from Text, which is final.
            ev.kind = InputEvent::Kind::TextEditing;
            ev.text = e.edit.text;
            ev.edit_start = e.edit.start;
            ev.edit_length = e.edit.length;
            return ev;
        }
        case SDL_TEXTEDITING_EXT: {
            // Long compositions (with the extended-text hint) arrive in a heap copy we must free.
            InputEvent ev;
            ev.kind = InputEvent::Kind::TextEditing;
            // A null pointer leaves the text empty, while start and length are still passed on.
            // The text has to be read before the free.
            if (e.editExt.text) {
                ev.text = e.editExt.text;
                SDL_free(e.editExt.text);
            }
            ev.edit_start = e.editExt.start;
            ev.edit_length = e.editExt.length;
            return ev;
        }
        default: return std::nullopt;
    }
}

}  // namespace eng

// SdlInput: turns SDL events into the engine's InputEvents in design
// coordinates. Mouse and touch become the same pointer events, each once:
// SDL also makes mouse events out of touches (and may make touches out of
// the mouse), so those copies are dropped; only the first finger down drives
// the pointer. The app's main loop feeds the result to SceneTree::input.
#pragma once

#include <optional>

#include "engine/Input.h"
#include "engine/Math.h"

union SDL_Event;

namespace eng {

// Window coordinates to design coordinates (the letterbox mapping).
struct ViewMapping {
    float scale = 1;      // window units per design pixel
    Vec2 offset;          // where the design view starts in the window
    Vec2 window_size{360, 640};
    Vec2 to_logical(Vec2 window) const { return (window - offset) / scale; }
};

class SdlInput {
public:
    ViewMapping view;

    // The engine event for an SDL event, or nothing for events that are not
    // input (or are a duplicate from touch emulation).
    std::optional<InputEvent> translate(const SDL_Event& e);
    // True for F11 and Alt+Enter: the app toggles fullscreen and eats the key.
    static bool is_fullscreen_toggle(const SDL_Event& e);

private:
    std::optional<int64_t> finger_;  // the finger that drives the pointer
    int buttons_ = 0;                // held mouse buttons, as a bit mask
};

}  // namespace eng

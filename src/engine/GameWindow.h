// GameWindow: the desktop window. It opens resizable and high-DPI aware at
// the largest size of the 360 x 640 portrait view that fits the screen
// (540 x 960 on a 1080-line display), keeps a minimum size, and toggles
// desktop fullscreen. The app owns one; drawing goes through SdlRenderer.
#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/SdlInput.h"

struct SDL_Window;

namespace eng {

class SdlRenderer;

class GameWindow {
public:
    // The window size for a screen's usable area: the design size times the
    // largest half-step scale (1, 1.5, 2, ...) that fits, or shrunk to fit.
    static Vec2 best_size(Vec2 usable);

    // Opens the window and its renderer; null (and logged) on failure.
    static std::unique_ptr<GameWindow> open(const std::string& title);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    SdlRenderer& renderer() { return *renderer_; }
    void toggle_fullscreen();
    bool fullscreen() const;
    // After a resize or a move to another display: new letterbox and pointer mapping.
    void update_view();
    // Window to design mapping for input and the IME rectangle.
    ViewMapping view() const;

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng

// GameWindow: the desktop window. It opens resizable and high-DPI aware at
// the largest size of the 360 x 640 portrait view that fits nine tenths of the
// screen's usable area (405 x 720 on a 1280 x 800 desktop), keeps a minimum
// size, and toggles fullscreen (on X11 by covering the screen itself, so it
// needs no window manager). The picture is letterboxed into whatever size
// the window has, drawn at the window's own pixels. The app owns one; drawing
// goes through SdlRenderer.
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
    // The share of the screen's usable width and height the window may take.
    static constexpr float kScreenShare = 0.9f;
    // The window size for a screen's usable area: the design size scaled to the
    // largest size that fits kScreenShare of it, the aspect kept.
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
    bool own_fullscreen_ = false;       // covering the screen by itself (X11)
    struct { int x = 0, y = 0, w = 0, h = 0; } windowed_;  // where to go back to
};

}  // namespace eng

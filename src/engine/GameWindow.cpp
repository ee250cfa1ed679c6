#include "engine/GameWindow.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Renderer.h"
#include "engine/SdlRenderer.h"

namespace eng {

Vec2 GameWindow::best_size(Vec2 usable) {
    const Vec2 d = Renderer::kDesignSize;
    // About nine tenths of the usable area, the rest left to the title bar and borders.
    float fit = std::min(usable.x * kScreenShare / d.x, usable.y * kScreenShare / d.y);
    fit = std::max(fit, 0.25f);
    // A hair over the product: 0.9 of 800 lines is 720 even where the float is a little short.
    return {std::floor(d.x * fit + 0.01f), std::floor(d.y * fit + 0.01f)};
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title) {
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) spdlog::warn("window: no display bounds: {}", SDL_GetError());
    Vec2 size = best_size({float(usable.w), float(usable.h)});
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x),
                                     int(size.y), flags);
    if (!w) {
        spdlog::error("window: cannot open: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w, 180, 320);
    std::unique_ptr<GameWindow> out(new GameWindow());
    out->window_ = w;
    out->renderer_ = SdlRenderer::for_window(w);
    if (!out->renderer_) return nullptr;
    spdlog::info("window: {}x{}, {} device pixels per design pixel", int(size.x), int(size.y),
                 out->renderer_->pixel_scale());
    return out;
}

GameWindow::~GameWindow() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
}

bool GameWindow::fullscreen() const {
    if (own_fullscreen_) return true;
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

namespace {
// On X11 SDL's desktop fullscreen is a request to the window manager: without one
// (a bare X server, a kiosk session) SDL takes the screen's size as granted while
// the window keeps its own, so the picture is laid out for the wrong size and
// stays so after the way back. There the game covers the screen itself.
bool covers_screen_itself() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}
}  // namespace

void GameWindow::toggle_fullscreen() {
    const bool on = !fullscreen();
    if (covers_screen_itself()) {
        if (on) {
            SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
            SDL_Rect screen{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
                spdlog::warn("window: no display bounds for fullscreen: {}", SDL_GetError());
                return;
            }
            SDL_SetWindowBordered(window_, SDL_FALSE);
            SDL_SetWindowResizable(window_, SDL_FALSE);
            SDL_SetWindowPosition(window_, screen.x, screen.y);
            SDL_SetWindowSize(window_, screen.w, screen.h);
        } else {
            SDL_SetWindowBordered(window_, SDL_TRUE);
            SDL_SetWindowResizable(window_, SDL_TRUE);
            SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        }
        own_fullscreen_ = on;
    } else if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        spdlog::warn("window: fullscreen toggle failed: {}", SDL_GetError());
    }
    update_view();
}

void GameWindow::update_view() { renderer_->update_viewport(); }

ViewMapping GameWindow::view() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {renderer_->window_scale(), renderer_->window_offset(), {float(w), float(h)}};
}

}  // namespace eng

#include "engine/GameWindow.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/SdlRenderer.h"

namespace eng {

Vec2 GameWindow::best_size(Vec2 usable) {
    const Vec2 d = Renderer::kDesignSize;
    // Leave room for the title bar and borders.
    Vec2 room{usable.x - 16, usable.y - 48};
    float fit = std::min(room.x / d.x, room.y / d.y);
    if (fit >= 1) {
        float s = std::floor(fit * 2) / 2;
        return d * s;
    }
    fit = std::max(fit, 0.25f);
    return {std::floor(d.x * fit), std::floor(d.y * fit)};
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

bool GameWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void GameWindow::toggle_fullscreen() {
    bool on = !fullscreen();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        spdlog::warn("window: fullscreen toggle failed: {}", SDL_GetError());
    update_view();
}

void GameWindow::update_view() { renderer_->update_viewport(); }

ViewMapping GameWindow::view() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {renderer_->window_scale(), renderer_->window_offset(), {float(w), float(h)}};
}

}  // namespace eng

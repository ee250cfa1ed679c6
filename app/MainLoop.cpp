#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "App.h"
#include "engine/CanvasDraw.h"
#include "engine/Gui.h"
#include "engine/SdlRenderer.h"

namespace app {

namespace {

constexpr double kMaxStep = 0.25;  // after a stall the game jumps at most this far

void sync_view(App& app) {
    app.window->update_view();
    app.input.view = app.window->view();
    if (eng::Gui* g = eng::Gui::find(&app.tree)) {
        g->view_scale = app.input.view.scale;
        g->view_offset = app.input.view.offset;
    }
}

void pump_events(App& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            app.quit = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)) {
            sync_view(app);
            continue;
        }
        if (eng::SdlInput::is_fullscreen_toggle(e)) {
            app.window->toggle_fullscreen();
            sync_view(app);
            continue;
        }
        if (auto ev = app.input.translate(e)) app.tree.input(std::move(*ev));
    }
}

// A scripted tap: a press and a release at the middle of the control, as a finger gives them.
void tap(App& app, const std::string& path) {
    eng::Node* scene = app.tree.current_scene();
    auto* c = scene ? dynamic_cast<eng::Control*>(scene->find(path)) : nullptr;
    if (!c) {
        spdlog::warn("--tap: no control {} under the current scene", path);
        return;
    }
    const eng::Rect2 r = c->global_rect();
    eng::InputEvent ev;
    ev.kind = eng::InputEvent::Kind::PointerDown;
    ev.pos = {r.pos.x + r.size.x / 2, r.pos.y + r.size.y / 2};
    ev.pressed = true;
    app.tree.input(ev);
    ev.kind = eng::InputEvent::Kind::PointerUp;
    ev.pressed = false;
    app.tree.input(ev);
}

}  // namespace

void run_main_loop(App& app) {
    sync_view(app);
    const double freq = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    int frames = 0;
    eng::SdlRenderer& r = app.window->renderer();
    while (!app.quit) {
        pump_events(app);
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(kMaxStep, double(now - last) / freq);
        last = now;
        app.tree.step(dt);
        if (const size_t k = static_cast<size_t>(frames - 30) / 20;
            frames >= 30 && (frames - 30) % 20 == 0 && k < app.options.taps.size())
            tap(app, app.options.taps[k]);
        if (eng::Gui* g = eng::Gui::find(&app.tree)) {  // a router made during the step needs the mapping too
            g->view_scale = app.input.view.scale;
            g->view_offset = app.input.view.offset;
        }
        r.begin_frame({0.04f, 0.04f, 0.05f, 1});
        eng::CanvasDraw::draw(app.tree.root(), r);
        ++frames;
        bool last_frame = (app.options.frames > 0 && frames >= app.options.frames) ||
                          (app.options.seconds > 0 && double(now - start) / freq >= app.options.seconds);
        if (last_frame && !app.options.screenshot.empty()) {
            SDL_RenderFlush(r.sdl());
            if (r.save_png(app.options.screenshot)) spdlog::info("screenshot: {}", app.options.screenshot);
        }
        r.end_frame();
        // The start-up benchmark waits for this line.
        if (frames == 1) {
            spdlog::info("first frame presented");
            if (!run_after_first_frame(app)) break;
        }
        if (last_frame) break;
        // Without vsync (software drivers) keep to about 60 frames a second.
        double spent = double(SDL_GetPerformanceCounter() - now) / freq;
        if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
    }
    spdlog::info("main loop ended after {} frames", frames);
}

}  // namespace app

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <optional>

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

// The first visible control of that name anywhere under `n`.
eng::Control* visible_named(eng::Node* n, const std::string& name) {
    for (const auto& c : n->children()) {
        auto* ctl = dynamic_cast<eng::Control*>(c.get());
        if (ctl && !ctl->is_visible_in_tree()) continue;
        if (ctl && c->name() == name) return ctl;
        if (eng::Control* found = visible_named(c.get(), name)) return found;
    }
    return nullptr;
}

void pointer(App& app, eng::Vec2 at, bool down) {
    eng::InputEvent ev;
    ev.kind = down ? eng::InputEvent::Kind::PointerDown : eng::InputEvent::Kind::PointerUp;
    ev.pos = at;
    ev.pressed = down;
    app.tree.input(ev);
}

// A scripted tap: a press and a release at the middle of the control, as a finger gives
// them; a hold leaves the pointer down and answers where the release is due.
std::optional<eng::Vec2> tap(App& app, const Options::Tap& t) {
    eng::Node* scene = app.tree.current_scene();
    eng::Control* c = nullptr;
    if (scene) c = t.hold ? visible_named(scene, t.path) : dynamic_cast<eng::Control*>(scene->find(t.path));
    if (!c) {
        spdlog::warn("--{}: no control {} under the current scene", t.hold ? "hold" : "tap", t.path);
        return std::nullopt;
    }
    const eng::Rect2 r = c->global_rect();
    const eng::Vec2 at{r.pos.x + r.size.x / 2, r.pos.y + r.size.y / 2};
    pointer(app, at, true);
    if (t.hold) return at;
    pointer(app, at, false);
    return std::nullopt;
}

}  // namespace

void run_main_loop(App& app) {
    sync_view(app);
    const double freq = double(SDL_GetPerformanceFrequency());
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    int frames = 0;
    std::optional<eng::Vec2> held;  // where a --hold keeps the pointer down, and since when
    Uint64 held_since = 0;
    size_t next_tap = 0;
    eng::SdlRenderer& r = app.window->renderer();
    while (!app.quit) {
        pump_events(app);
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(kMaxStep, double(now - last) / freq);
        last = now;
        app.tree.step(dt);
        if (frames >= 30 && (frames - 30) % 20 == 0 && !held && next_tap < app.options.taps.size())
            if ((held = tap(app, app.options.taps[next_tap++]))) held_since = now;
        if (held && double(now - held_since) / freq >= 3.0) {
            pointer(app, *held, false);
            held.reset();
        }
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

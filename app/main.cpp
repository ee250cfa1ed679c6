// The game's entry point: runs the start-up steps in order, then the main loop.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

#include "App.h"
#include "GameSetup.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Gui.h"
#include "engine/Log.h"
#include "engine/Os.h"
#include "engine/Random.h"
#include "frontend/Frontend.h"
#include "frontend/StoreBridge.h"
#include "state/SaveFormat.h"

namespace {

bool step_sdl(app::App&) {
    eng::Gui::configure_sdl_hints();
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        spdlog::error("SDL_Init: {}", SDL_GetError());
        return false;
    }
    return true;
}

// Without a desktop session SDL falls back to drawing off-screen, and the game would
// run unseen for ever. A driver asked for by name (SDL_VIDEODRIVER) is taken as meant.
bool step_display(app::App&) {
    if (eng::Os::has_display() || SDL_getenv("SDL_VIDEODRIVER")) return true;
    spdlog::error("no display found (未找到显示器): the game needs a desktop session (X11 or Wayland; DISPLAY and "
                  "WAYLAND_DISPLAY are not set or cannot be opened)");
    return false;
}


bool step_font(app::App&) { return eng::Font::game().ok(); }

bool step_window(app::App& a) {
    a.window = eng::GameWindow::open("废土西行");
    return a.window != nullptr;
}

// Optional: without a sound device the game runs silent (Audio::open logs the one line).
bool step_audio(app::App&) {
    eng::Audio::get().open();
    return true;
}

bool step_quit_hook(app::App& a) {
    eng::Os::quit_requested().connect([&a] { a.quit = true; });
    return true;
}

bool step_actions(app::App& a) {
    app::绑定按键(a.tree.input_map());
    return true;
}

bool step_game(app::App&) { return app::安装游戏(); }

// Each launch rolls differently (the machine's entropy), unless --seed fixes the rolls.
bool step_random(app::App& a) {
    app::播种随机数(a.options.seed, eng::Random::entropy());
    return true;
}

// The store bridge lives for the whole run and routes its answers on this tree.
bool step_store(app::App& a) {
    TapTapBridge->启动(a.tree);
    return true;
}

}  // namespace

namespace app {
void 接管系统提示(App& a);         // AlertPopup.cpp
void 游戏内提示(App& a, const std::string& text, const std::string& title);  // AlertPopup.cpp
bool start_main_screen(App& a);  // MainScreen.cpp
void log_clock();                // MainScreen.cpp: where the game's clock stands
}  // namespace app

namespace {

// Alerts the desktop cannot show appear in the game.
bool step_alerts(app::App& a) {
    app::接管系统提示(a);
    return true;
}

// The crash handler cannot show anything safely, so the reason waits for this start.
// It is shown in the game's own alert layer: the frames, and a quit asked for by
// SIGTERM, go on while it is up.
bool step_last_crash(app::App& a) {
    std::string reason = eng::take_crash_report();
    if (!reason.empty())
        app::游戏内提示(a, "上次运行时游戏出错退出了（" + reason + "）。\n详细记录在日志文件夹：" + eng::Files::user_path("logs"),
                        "游戏出错");
    return true;
}

// A save cut off by the end of the last run: its list entry and the save agree again.
bool step_unfinished_saves(app::App&) {
    存档格式::整理未完成存档();
    return true;
}

// The title, or with --new-game or --open a fresh game straight on the main screen.
bool step_title(app::App& a) {
    if (a.options.new_game || !a.options.open.empty()) return app::start_main_screen(a);
    前端::回到标题(a.tree);
    return true;
}

// In order. A subsystem that must be ready before the first frame adds its step here;
// one that may come a frame later says so and runs once the first frame is shown.
const app::StartupStep kStartup[] = {
    {"SDL", true, step_sdl},
    {"display", true, step_display},
    {"font", false, step_font},
    {"window", true, step_window},
    {"audio", false, step_audio, true},  // after the first frame: a missing device makes it wait
    {"quit requests", true, step_quit_hook},
    {"input actions", true, step_actions},
    {"alerts", true, step_alerts},
    {"last crash", false, step_last_crash},
    {"random", true, step_random},
    {"game", true, step_game},  // the install table of GameSetup.cpp
    {"unfinished saves", false, step_unfinished_saves},
    {"store bridge", true, step_store},
    {"title", true, step_title},
};

}  // namespace

int main(int argc, char** argv) {
    eng::init_logging();
    int code = 0;
    try {
        app::App a;
        a.options = app::parse_options(argc, argv);
        if (!app::run_startup(a, kStartup)) return 1;
        app::run_main_loop(a);
        app::log_clock();
        eng::Audio::get().close();
    } catch (const std::exception& e) {
        eng::report_fatal(std::string("未处理的异常: ") + e.what());
        code = 1;
    } catch (...) {
        eng::report_fatal("未处理的异常");
        code = 1;
    }
    SDL_Quit();
    return code;
}

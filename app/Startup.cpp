/*
 * Runs a table of start-up steps and turns the command line into options. Steps run in table
 * order, and the ones marked for later wait in the App until run_after_first_frame takes them.
 * Both passes share run_step, so a failed step is judged the same way in each.
 */
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include "App.h"
#include "engine/Log.h"

namespace app {

namespace {
// A throw counts as a failure because ok is still false. The result means "carry on", not
// "succeeded": an optional step that fails also gives true.
bool run_step(App& app, const StartupStep& s) {
    bool ok = false;
    try {
        ok = s.run(app);
    } catch (const std::exception& e) {
        spdlog::error("start-up: {} threw: {}", s.name, e.what());
    }
    if (ok) {
        spdlog::debug("start-up: {} done", s.name);
        return true;
    }
    if (s.required) {
        eng::report_fatal(std::string("启动失败 (start-up step failed): ") + s.name);
        return false;
    }
    spdlog::warn("start-up: {} failed; going on without it", s.name);
    return true;
}
}  // namespace

bool run_startup(App& app, std::span<const StartupStep> steps) {
    for (const StartupStep& s : steps) {
        if (s.after_first_frame) {
            // The queue keeps a pointer into the caller's table, so the table must outlive the
            // first frame.
            app.after_first_frame.push_back(&s);
            continue;
        }
        if (!run_step(app, s)) return false;
    }
    return true;
}

bool run_after_first_frame(App& app) {
    // The swap empties the queue before any step runs, so a second call finds nothing to repeat.
    std::vector<const StartupStep*> steps;
    steps.swap(app.after_first_frame);
    for (const StartupStep* s : steps)
        if (!run_step(app, *s)) return false;
    return true;
}

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last without its value falls through to the warning. Numbers are
        // clamped: --frames -5 gives 0 and --speed 9 gives 4.
        if (a == "--frames" && i + 1 < argc) o.frames = std::max(0, std::atoi(argv[++i]));
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--seconds" && i + 1 < argc) o.seconds = std::max(0.0, std::atof(argv[++i]));
        else if (a == "--speed" && i + 1 < argc) o.speed = std::clamp(std::atoi(argv[++i]), 0, 4);
        else if (a == "--new-game") o.new_game = true;
        else if (a == "--tap" && i + 1 < argc) o.taps.push_back({argv[++i], false});
        else if (a == "--hold" && i + 1 < argc) o.taps.push_back({argv[++i], true});
        else if (a == "--open" && i + 1 < argc) {
            o.open = argv[++i];
            if (i + 1 < argc && argv[i + 1][0] == '{') o.open_input = argv[++i];  // its input, as JSON
        }
        else if (a == "--seed" && i + 1 < argc) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else spdlog::warn("unknown option {}", a);
    }
    return o;
}

}  // namespace app

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

#include "App.h"
#include "engine/Log.h"

namespace app {

bool run_startup(App& app, std::span<const StartupStep> steps) {
    for (const StartupStep& s : steps) {
        bool ok = false;
        try {
            ok = s.run(app);
        } catch (const std::exception& e) {
            spdlog::error("start-up: {} threw: {}", s.name, e.what());
        }
        if (ok) {
            spdlog::debug("start-up: {} done", s.name);
            continue;
        }
        if (s.required) {
            eng::report_fatal(std::string("启动失败 (start-up step failed): ") + s.name);
            return false;
        }
        spdlog::warn("start-up: {} failed; going on without it", s.name);
    }
    return true;
}

Options parse_options(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) o.frames = std::max(0, std::atoi(argv[++i]));
        else if (a == "--screenshot" && i + 1 < argc) o.screenshot = argv[++i];
        else if (a == "--seconds" && i + 1 < argc) o.seconds = std::max(0.0, std::atof(argv[++i]));
        else if (a == "--speed" && i + 1 < argc) o.speed = std::clamp(std::atoi(argv[++i]), 0, 4);
        else spdlog::warn("unknown option {}", a);
    }
    return o;
}

}  // namespace app

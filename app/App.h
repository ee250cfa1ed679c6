// App: what the running game is made of: the scene tree, the window and the
// input translation, plus the start-up table and the main loop that drive them.
// Start-up is a short table of named steps (main.cpp); a subsystem that
// needs setting up adds its step there.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/GameWindow.h"
#include "engine/SceneTree.h"
#include "engine/SdlInput.h"

namespace app {

struct Options {
    int frames = 0;              // stop after this many frames (0: run until quit)
    std::string screenshot;      // save the last frame here as a PNG
    double seconds = 0;          // stop after this much time in the main loop (0: no limit)
    int speed = 0;               // start the clock at this speed, 1 to 4 (0: the game's own)
    bool new_game = false;       // skip the title: a fresh game straight on the main screen
    // Developer taps (--tap PATH, repeatable): a press at the middle of the control at
    // PATH under the current scene, one every 20 frames from frame 30 (screenshots). A
    // hold (--hold NAME) presses the first visible control of that name anywhere under
    // the scene and keeps the pointer down for three seconds, for options that fire only
    // once held (the opening story's, for the top-speed benchmark).
    struct Tap {
        std::string path;
        bool hold = false;
    };
    std::vector<Tap> taps;
    std::string open;            // a window to open over the main screen (developers, screenshots)
    std::string open_input;      // its input record as JSON text
    // Draws every seed the game takes from entropy from this number instead, so a run
    // repeats its rolls (0: real entropy). For benchmarks that need a quiet road.
    uint64_t seed = 0;
};

struct StartupStep;

struct App {
    Options options;
    eng::SceneTree tree;
    std::unique_ptr<eng::GameWindow> window;
    eng::SdlInput input;
    bool quit = false;
    std::vector<const StartupStep*> after_first_frame;  // kept by run_startup for the main loop
};

struct StartupStep {
    const char* name;
    bool required;               // a failed required step ends the game with a message
    bool (*run)(App&);
    // A step that need not hold up the first picture (opening the sound device can
    // wait a tenth of a second on a machine without one) runs once it is shown.
    bool after_first_frame = false;
};

// Runs the steps in order, those for after the first frame kept in app; false when
// a required one failed.
bool run_startup(App& app, std::span<const StartupStep> steps);
// Runs the steps kept for after the first frame; false when a required one failed.
bool run_after_first_frame(App& app);

// Events, time (a stall counts as at most 0.25 s), drawing; returns at quit.
void run_main_loop(App& app);

Options parse_options(int argc, char** argv);


}  // namespace app

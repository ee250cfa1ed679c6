// App: what the running game is made of: the scene tree, the window and the
// input translation, plus the start-up table and the main loop that drive them.
// Start-up is a short table of named steps (main.cpp); a subsystem that
// needs setting up adds its step there.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/GameWindow.h"
#include "engine/SceneTree.h"
#include "engine/SdlInput.h"

namespace app {

struct Options {
    int frames = 0;              // stop after this many frames (0: run until quit)
    std::string screenshot;      // save the last frame here as a PNG
    double seconds = 0;          // stop after this much time in the main loop (0: no limit)
    int speed = 0;               // start the clock at this speed, 1 to 4 (0: the game's own)
};

struct App {
    Options options;
    eng::SceneTree tree;
    std::unique_ptr<eng::GameWindow> window;
    eng::SdlInput input;
    bool quit = false;
};

struct StartupStep {
    const char* name;
    bool required;               // a failed required step ends the game with a message
    bool (*run)(App&);
};

// Runs the steps in order; false when a required one failed.
bool run_startup(App& app, std::span<const StartupStep> steps);

// Events, time (a stall counts as at most 0.25 s), drawing; returns at quit.
void run_main_loop(App& app);

// The first scene until the title screen exists: a dark backdrop with the title.
std::unique_ptr<eng::Node> make_backdrop();

Options parse_options(int argc, char** argv);

}  // namespace app

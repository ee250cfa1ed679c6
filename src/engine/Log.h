// Log: the game's log set-up and crash handling. The log goes to stderr and to
// logs/game.log in the per-user folder (the last runs kept beside it). An
// uncaught exception or a fatal signal writes the reason and a backtrace to
// both, leaves the reason in logs/crash.txt and ends the game; a signal handler
// can do nothing safely beyond that, so the next start shows the reason
// (take_crash_report). app/main.cpp calls init_logging() first thing.
#pragma once

#include <string>

namespace eng {

struct LogOptions {
    bool to_stderr = true;
    bool to_file = true;
    bool crash_handlers = true;
};

void init_logging();
void init_logging(const LogOptions& options);
// Where the log file is ("" before init_logging or without a file).
std::string log_file_path();

// std::set_terminate and the fatal-signal handlers; init_logging installs them.
void install_crash_handlers();
// Logs a fatal error, flushes, shows it (when there is a display). Does not end the
// process. For errors caught in the main thread, never from a signal handler.
void report_fatal(const std::string& what);
// The reason the last run crashed, once ("" when it did not); needs init_logging with a file.
std::string take_crash_report();

}  // namespace eng

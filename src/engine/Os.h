// Os: the operating-system services the game uses: alerts, the clipboard, a
// per-install device id, the system name, the local date and time, and the
// request to quit. Headless (no video subsystem: tests, servers) alerts go to
// the log and the clipboard is kept in memory, so nothing blocks or crashes.
// Every alert is also announced on `alerted`, which tests and the log watch.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Signal.h"

namespace eng {

struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12
    int weekday = 4;                      // 0 = Sunday
    int hour = 0, minute = 0, second = 0;
    bool dst = false;
};

class Os {
public:
    // A message box titled `title`, returning once dismissed; where the system has no
    // message box (or no display) it returns at once and announces alert_unshown.
    static void alert(const std::string& text, const std::string& title = "Alert!");
    static Signal<std::string, std::string>& alerted();  // (text, title)
    // An alert the system could not show (no display, or no message box on this
    // desktop): the game shows it itself.
    static Signal<std::string, std::string>& alert_unshown();  // (text, title)

    static void set_clipboard(const std::string& text);
    static std::string clipboard();

    // A random id made once per install and kept in the per-user folder.
    static std::string device_id();

    // "Linux", "Windows", "macOS", "Android", "iOS", ... ; tests may pose as another.
    static std::string system_name();
    static void override_system_name(std::optional<std::string> name);

    static DateTime local_datetime();
    static int64_t unix_time();
    // Tests fix the clock: a function giving seconds since 1970 (null restores the real one).
    static void set_clock(std::function<int64_t()> clock);

    // Asks the main loop to end; app/ connects to it.
    static void request_quit() { quit_requested().emit(); }
    static Signal<>& quit_requested();

    // Whether a real desktop is there to show windows and message boxes.
    static bool has_display();
    // Back to the real clock, clipboard and system name (tests).
    static void reset();
};

}  // namespace eng

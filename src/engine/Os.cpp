#include "engine/Os.h"

#include <array>
#include <ctime>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Files.h"

namespace eng {

namespace {
struct OsState {
    std::string clipboard;
    std::optional<std::string> system_name;
    std::function<int64_t()> clock;
};
OsState& state() {
    static OsState s;
    return s;
}

bool valid_device_id(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

bool Os::has_display() {
    if (!(SDL_WasInit(SDL_INIT_VIDEO) & SDL_INIT_VIDEO)) return false;
    const char* drv = SDL_GetCurrentVideoDriver();
    if (!drv) return false;
    std::string d = drv;
    return d != "dummy" && d != "offscreen" && d != "evdev";
}

Signal<std::string, std::string>& Os::alerted() {
    static Signal<std::string, std::string> s;
    return s;
}

Signal<>& Os::quit_requested() {
    static Signal<> s;
    return s;
}

Signal<std::string, std::string>& Os::alert_unshown() {
    static Signal<std::string, std::string> s;
    return s;
}

void Os::alert(const std::string& text, const std::string& title) {
    spdlog::warn("alert [{}]: {}", title, text);
    alerted().emit(text, title);
    if (has_display()) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), nullptr) == 0) return;
        spdlog::warn("no system message box ({}); the game shows the alert itself", SDL_GetError());
    }
    alert_unshown().emit(text, title);
}

void Os::set_clipboard(const std::string& text) {
    state().clipboard = text;
    if (has_display() && SDL_SetClipboardText(text.c_str()) != 0) spdlog::warn("clipboard: {}", SDL_GetError());
}

std::string Os::clipboard() {
    if (has_display()) {
        char* t = SDL_GetClipboardText();
        std::string s = t ? t : "";
        SDL_free(t);
        return s;
    }
    return state().clipboard;
}

std::string Os::device_id() {
    static std::string cached;
    static std::string cached_dir;
    const std::string dir = Files::user_dir();
    if (!cached.empty() && cached_dir == dir) return cached;
    const std::string path = Files::user_path("device_id");
    std::string id;
    if (auto text = Files::read_text(path)) {
        id = *text;
        while (!id.empty() && (id.back() == '\n' || id.back() == '\r' || id.back() == ' ')) id.pop_back();
    }
    if (!valid_device_id(id)) {
        // 128 random bits; nothing about the machine or the player goes into it.
        std::random_device rd;
        id.clear();
        for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(rd()));
        if (!Files::write_atomic(path, id + "\n")) spdlog::warn("device id not stored; it will change next run");
    }
    cached = id;
    cached_dir = dir;
    return id;
}

std::string Os::system_name() {
    if (state().system_name) return *state().system_name;
    std::string p = SDL_GetPlatform();
    if (p == "Mac OS X") return "macOS";
    return p;
}

void Os::override_system_name(std::optional<std::string> name) { state().system_name = std::move(name); }

int64_t Os::unix_time() {
    if (state().clock) return state().clock();
    return static_cast<int64_t>(std::time(nullptr));
}

DateTime Os::local_datetime() {
    std::time_t t = static_cast<std::time_t>(unix_time());
    std::tm tm{};
    localtime_r(&t, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.weekday = tm.tm_wday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dst = tm.tm_isdst > 0;
    return d;
}

void Os::set_clock(std::function<int64_t()> clock) { state().clock = std::move(clock); }

void Os::reset() { state() = OsState{}; }

}  // namespace eng

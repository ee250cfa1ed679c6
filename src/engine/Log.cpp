#include "engine/Log.h"

#include <csignal>
#include <cstring>
#include <exception>
#include <vector>

#include <SDL.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Os.h"

namespace eng {

namespace {
std::string g_log_path;
int g_crash_fd = -1;  // the log file opened for the signal handler, which may not allocate
// Where a fatal error leaves its reason for the next start; fixed before any crash.
char g_report_path[4096] = "";
volatile sig_atomic_t g_in_fatal = 0;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void write_fd(int fd, const char* s) {
    if (fd < 0) return;
    size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

// open, write and close only: safe in a signal handler.
void write_report(const char* reason) {
    if (!g_report_path[0]) return;
    int fd = ::open(g_report_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    write_fd(fd, reason);
    ::close(fd);
}

void write_backtrace() {
    // backtrace() may allocate on its first call only, which install_crash_handlers
    // makes early; afterwards it walks the stack without locks (glibc's _dl_find_object).
    void* frames[64];
    int n = backtrace(frames, 64);
    write_fd(STDERR_FILENO, "backtrace:\n");
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    if (g_crash_fd >= 0) backtrace_symbols_fd(frames, n, g_crash_fd);
}

void on_terminate() {
    std::string what = "unknown reason";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = std::string("uncaught exception: ") + ex.what();
        } catch (...) {
            what = "uncaught exception of unknown type";
        }
    } else {
        what = "terminate called without an exception";
    }
    g_in_fatal = 1;
    // Any thread may get here, so no window: the next start shows the reason.
    if (auto l = spdlog::default_logger()) {
        l->critical("{}", what);
        l->flush();
    }
    write_backtrace();
    write_report(what.c_str());
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

// The crash may have struck inside malloc or while another lock is held, so the
// handler makes only async-signal-safe calls: no log library, no window, no
// allocation. It writes the reason and the stack, leaves the report for the next
// start, and re-raises so the process ends as the signal would have ended it.
void on_signal(int sig) {
    if (!g_in_fatal) {
        g_in_fatal = 1;
        const char* msg = sig == SIGSEGV ? "fatal signal SIGSEGV, the game must close\n"
                        : sig == SIGBUS  ? "fatal signal SIGBUS, the game must close\n"
                        : sig == SIGFPE  ? "fatal signal SIGFPE, the game must close\n"
                        : sig == SIGILL  ? "fatal signal SIGILL, the game must close\n"
                        : sig == SIGABRT ? "fatal signal SIGABRT, the game must close\n"
                                         : "fatal signal, the game must close\n";
        write_fd(STDERR_FILENO, msg);
        write_fd(g_crash_fd, msg);
        write_report(msg);
        write_backtrace();
    }
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
}  // namespace

void report_fatal(const std::string& what) {
    if (auto l = spdlog::default_logger()) {
        l->critical("{}", what);
        l->flush();
    }
    if (Os::has_display()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "游戏出错", what.c_str(), nullptr);
}

std::string take_crash_report() {
    if (!g_report_path[0]) return {};
    auto text = Files::read_text(g_report_path);
    if (!text) return {};
    Files::remove(g_report_path);
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    return text->empty() ? "unknown reason" : *text;
}

void install_crash_handlers() {
    std::set_terminate(on_terminate);
    // A stack of its own, so a stack overflow can still be reported.
    static std::vector<char> alt(64 * 1024);
    stack_t ss{};
    ss.ss_sp = alt.data();
    ss.ss_size = alt.size();
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sa.sa_flags = SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int s : kFatalSignals) sigaction(s, &sa, nullptr);
    // Load the unwinder now: the first backtrace() call may allocate.
    void* warm[2];
    backtrace(warm, 2);
}

std::string log_file_path() { return g_log_path; }

void init_logging() { init_logging(LogOptions{}); }

void init_logging(const LogOptions& options) {
    std::vector<spdlog::sink_ptr> sinks;
    if (options.to_stderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    g_log_path.clear();
    if (options.to_file) {
        std::string dir = Files::user_path("logs");
        Files::make_dirs(dir);
        std::string path = dir + "/game.log";
        try {
            // Each run starts a fresh file; the last three runs stay beside it.
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, 4 * 1024 * 1024, 3, true));
            g_log_path = path;
        } catch (const spdlog::spdlog_ex& e) {
            std::fprintf(stderr, "log file %s not opened: %s\n", path.c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
    logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    if (g_crash_fd >= 0) ::close(g_crash_fd);
    g_crash_fd = g_log_path.empty() ? -1 : ::open(g_log_path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    std::string report = g_log_path.empty() ? "" : Files::user_path("logs/crash.txt");
    if (report.size() < sizeof g_report_path) std::memcpy(g_report_path, report.c_str(), report.size() + 1);
    if (options.crash_handlers) install_crash_handlers();
    spdlog::info("log started; file {}", g_log_path.empty() ? "none" : g_log_path);
}

}  // namespace eng

/*
 * Finds the game's folders and does its file work: whole-file reads, listings, and writes that
 * replace a file in one step. The data and user folders are worked out on first use and kept,
 * while the downloads folder is looked up on each call until one is set. write_atomic fills and
 * flushes a temporary file, then shares rename_and_flush with move_into_place. Both report their
 * progress to an optional probe, step by step.
 */
#include "engine/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL.h>
#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace eng {

namespace {
std::string& user_dir_ref() {
    static std::string dir;
    return dir;
}
std::string& data_dir_ref() {
    static std::string dir;
    return dir;
}
std::string& built_data_dir_ref() {
    static std::string dir;
    return dir;
}
std::string& downloads_dir_ref() {
    static std::string dir;
    return dir;
}

// XDG_DOWNLOAD_DIR from user-dirs.dirs: a line such as XDG_DOWNLOAD_DIR="$HOME/下载".
std::string xdg_download_dir(const std::string& home) {
    const char* cfg = std::getenv("XDG_CONFIG_HOME");
    std::string base = cfg && *cfg ? cfg : home + "/.config";
    // If the file is missing the stream fails, the loop never runs and the caller gets an empty
    // string.
    std::ifstream in(base + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOWNLOAD_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With home /home/u, "$HOME/下载" becomes /home/u/下载; 5 is the length of "$HOME".
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        // A value that is still not absolute is passed over, and a later line may supply one.
        if (!v.empty() && v.front() == '/') return v;
    }
    return {};
}
}  // namespace

std::string Files::data_dir() {
    std::string& d = data_dir_ref();
    // The environment wins, then a data folder under the working directory, then the built-in
    // path. The answer is kept, so later changes to the environment go unnoticed; setting an empty
    // folder makes the search run again.
    if (d.empty()) {
        const char* env = std::getenv("GAME_DATA_DIR");
        if (env && *env) d = env;
        else if (fs::exists("data/tables")) d = fs::absolute("data").string();
        else d = GAME_DATA_DIR;
    }
    return d;
}

void Files::set_data_dir(std::string dir) { data_dir_ref() = std::move(dir); }

std::string Files::built_data_dir() {
    std::string& d = built_data_dir_ref();
    if (d.empty()) {
        const char* env = std::getenv("GAME_BUILT_DATA_DIR");
        d = env && *env ? env : GAME_BUILT_DATA_DIR;
    }
    return d;
}

void Files::set_built_data_dir(std::string dir) { built_data_dir_ref() = std::move(dir); }

std::string Files::user_dir() {
    std::string& d = user_dir_ref();
    if (d.empty()) {
        // SDL creates the folder and returns a string that must be released with SDL_free, or null
        // on failure. Its trailing slash is trimmed below, so callers add "/" themselves.
        char* p = SDL_GetPrefPath("WastelandStudio", "WastelandWest");
        if (p) {
            d = p;
            SDL_free(p);
            while (!d.empty() && d.back() == '/') d.pop_back();
        } else {
            d = fs::temp_directory_path().string() + "/wasteland_west";
            make_dirs(d);
        }
    }
    return d;
}

void Files::set_user_dir(std::string dir) {
    // Must come before the move, which leaves dir without its value.
    make_dirs(dir);
    user_dir_ref() = std::move(dir);
}

std::optional<std::string> Files::read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One buffer of the file's size: a save of megabytes is not held twice while read.
    std::string out;
    // The file was opened at its end, so tellg gives the size; a failed tellg gives -1 and is
    // skipped. The size only reserves room, and the loop below reads to the real end.
    if (const std::streamoff size = in.tellg(); size > 0) out.reserve(static_cast<size_t>(size));
    in.seekg(0);
    // The last read usually comes up short and fails, yet gcount still holds its bytes: 100000
    // bytes arrive as 65536 and then 34464.
    char chunk[64 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) out.append(chunk, static_cast<size_t>(in.gcount()));
    // Reaching the end sets only the eof and fail bits; the bad bit means a real read error, and
    // the partial text is dropped.
    if (in.bad()) return std::nullopt;
    return out;
}

// Returns a reference to the one shared probe, so callers install it by assignment. While it is
// empty the steps are only counted.
std::function<void(int)>& Files::write_probe() {
    static std::function<void(int)> probe;
    return probe;
}

namespace {
// Renames `from` over `path`, then flushes the folder so the rename itself survives
// a crash; `between` runs between the two (the write probe's step).
template <class Step>
bool rename_and_flush(const std::string& from, const std::string& path, Step&& between) {
    // rename replaces the target in one step, so a reader finds either the old file or the new
    // one. On failure `from` is deleted, for both callers.
    if (::rename(from.c_str(), path.c_str()) != 0) {
        spdlog::error("cannot rename {} over {}: {}", from, path, std::strerror(errno));
        ::unlink(from.c_str());
        return false;
    }
    between();
    fs::path target(path);
    // A bare file name has no parent path, so the current folder is the one to flush.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    // The new file is already in place, so the result is true whether or not the folder could be
    // opened and flushed.
    return true;
}
}  // namespace

// Probe steps count from 0 in each call. For 10000 bytes written in full chunks: 0 before the
// create, 1 to 3 before the writes of 4096, 4096 and 1808, 4 before the flush, 5 before the rename
// and 6 after it.
bool Files::write_atomic(const std::string& path, const std::string& text) {
    int step = 0;
    auto next = [&step] {
        if (auto& p = write_probe()) p(step);
        ++step;
    };
    fs::path target(path);
    std::error_code ec;
    // An error here is not checked, because the open below then fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Placed beside the target, since rename cannot cross file systems.
    const std::string tmp = path + ".tmp";
    next();
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("cannot create {}: {}", tmp, std::strerror(errno));
        return false;
    }
    // Only for use while fd is open. The message is logged first, because close and unlink can
    // overwrite errno.
    auto fail = [&](const char* what) {
        spdlog::error("{} {} failed: {}", what, tmp, std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    };
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        next();
        // write may take fewer bytes than asked, so p and left advance by what it returned. An
        // interrupted call is tried again and counts as another probe step.
        ssize_t n = ::write(fd, p, std::min<size_t>(left, 4096));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("writing");
        p += n;
        left -= static_cast<size_t>(n);
    }
    next();
    int synced;
    // The contents must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    do synced = ::fsync(fd);
    while (synced != 0 && errno == EINTR);
    if (synced != 0) return fail("flushing");
    // Handled apart from fail(), which would close fd a second time.
    if (::close(fd) != 0) {
        spdlog::error("closing {} failed: {}", tmp, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    next();
    return rename_and_flush(tmp, path, next);
}

// `from` must be on the same file system as `path`. The probe sees step 0 before the rename and
// step 1 after it.
bool Files::move_into_place(const std::string& from, const std::string& path) {
    int step = 0;
    auto next = [&step] {
        if (auto& p = write_probe()) p(step);
        ++step;
    };
    next();
    return rename_and_flush(from, path, next);
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::make_dirs(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // A folder that already exists is no error, so this returns true for it.
    return !ec;
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    // False also when there was nothing to remove; a folder goes only if it is empty.
    return fs::remove(path, ec);
}

Files::Listing Files::list_dir(const std::string& path) {
    Listing out;
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    if (ec) {
        out.error = ec.message();
        spdlog::warn("cannot list {}: {}", path, out.error);
        return out;
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code ec2;
        // Links are followed. An entry whose type cannot be read is listed as a file, and the
        // error does not stop the listing.
        out.entries.push_back({name, it->is_directory(ec2)});
    }
    // A failed increment turns the iterator into the end one, so the loop may finish normally and
    // the error is caught here. A partial listing is discarded.
    if (ec) {
        out.error = ec.message();
        spdlog::warn("listing {} stopped: {}", path, out.error);
        out.entries.clear();
        return out;
    }
    // Plain byte order: "B" sorts before "a" and "10" before "9".
    std::sort(out.entries.begin(), out.entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    out.ok = true;
    return out;
}

std::string Files::downloads_dir() {
    std::string& d = downloads_dir_ref();
    if (!d.empty()) return d;
    const char* home = std::getenv("HOME");
    std::string h = home && *home ? home : "";
    if (h.empty()) return user_dir();  // somewhere writable rather than the filesystem root
    std::string x = xdg_download_dir(h);
    // The folder is not checked for existence.
    return x.empty() ? h + "/Downloads" : x;
}

void Files::set_downloads_dir(std::string dir) { downloads_dir_ref() = std::move(dir); }

}  // namespace eng

#include "engine/Files.h"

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
}  // namespace

std::string Files::data_dir() {
    std::string& d = data_dir_ref();
    if (d.empty()) {
        const char* env = std::getenv("GAME_DATA_DIR");
        if (env && *env) d = env;
        else if (fs::exists("data/tables")) d = fs::absolute("data").string();
        else d = GAME_DATA_DIR;
    }
    return d;
}

void Files::set_data_dir(std::string dir) { data_dir_ref() = std::move(dir); }

std::string Files::user_dir() {
    std::string& d = user_dir_ref();
    if (d.empty()) {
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
    make_dirs(dir);
    user_dir_ref() = std::move(dir);
}

std::optional<std::string> Files::read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool Files::write_atomic(const std::string& path, const std::string& text) {
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("cannot write {}", tmp);
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            spdlog::error("write failed for {}", tmp);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        spdlog::error("cannot rename {} over {}", tmp, path);
        return false;
    }
    // Flush the folder so the rename itself survives a crash.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::make_dirs(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return !ec;
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

}  // namespace eng

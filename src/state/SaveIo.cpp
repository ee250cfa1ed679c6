/*
 * Replaces save files through temporary neighbours and makes, checks and numbers the stems they
 * are named by. 写入 fills and flushes a temporary file, then 换名 renames it over the target. 写入存档与条目
 * runs 写入 twice and keeps the save's own rename for last. The hook from 探针 is shared by the whole
 * process, and each numbered run starts at 0.
 */
#include "state/SaveIo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/Files.h"

namespace 存档写入 {
namespace {
// The hook sees n before the step happens, so stopping at n leaves the earlier steps done.
void 步(int& n) {
    if (auto& p = 探针()) p(n);
    ++n;
}

bool 换名(const std::string& from, const std::string& 路径, int& n) {
    if (::rename(from.c_str(), 路径.c_str()) != 0) {
        spdlog::error("save: cannot rename {} over {}: {}", from, 路径, std::strerror(errno));
        ::unlink(from.c_str());
        return false;
    }
    步(n);
    std::string dir = std::filesystem::path(路径).parent_path().string();
    if (dir.empty()) dir = ".";
    // The new file already has its name here, so a folder that cannot be opened does not turn the
    // result into a failure.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}
}  // namespace

std::function<void(int)>& 探针() {
    static std::function<void(int)> f;
    return f;
}

bool 写入(const std::string& 路径, const std::string& 文本) {
    int n = 0;
    const std::string tmp = 路径 + ".tmp";
    步(n);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        spdlog::error("save: cannot create {}: {}", tmp, std::strerror(errno));
        return false;
    }
    const char* p = 文本.data();
    size_t left = 文本.size();
    while (left > 0) {
        步(n);
        // A text of 10000 bytes goes out as 4096, 4096 and 1808 when no write is short: steps 1 to
        // 3, then 4 flush, 5 rename, 6 folder.
        size_t chunk = std::min<size_t>(left, 4096);
        ssize_t w = ::write(fd, p, chunk);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            spdlog::error("save: write to {} failed: {}", tmp, std::strerror(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    步(n);
    // The data must reach the disk before the rename, or a power cut could leave the name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        spdlog::error("save: flushing {} failed: {}", tmp, std::strerror(errno));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    步(n);
    return 换名(tmp, 路径, n);
}

std::string 写入存档与条目(const std::string& 存档, const std::string& 存档文本, const std::string& 条目,
                         const std::string& 条目文本) {
    const std::string staged = 存档 + ".new.tmp";
    if (!写入(staged, 存档文本)) return 存档;
    if (!写入(条目, 条目文本)) {
        ::unlink(staged.c_str());
        return 条目;
    }
    int n = 0;
    步(n);
    return 换名(staged, 存档, n) ? "" : 存档;
}

bool 合法词干(const std::string& s) {
    if (s.empty() || s.size() > 120 || s[0] == '.') return false;
    if (s.find("..") != std::string::npos) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative.
    for (unsigned char c : s)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}

std::string 时间词干() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return std::to_string(tm.tm_year + 1900) + "." + std::to_string(tm.tm_mon + 1) + "." + std::to_string(tm.tm_mday) +
           " " + std::to_string(tm.tm_hour) + "-" + std::to_string(tm.tm_min) + "-" + std::to_string(tm.tm_sec);
}

std::string 独有词干(const std::string& 文件夹, const std::string& 词干) {
    std::string s = 词干;
    // The suffix goes on the original stem: a, a_2, a_3.
    for (int k = 2; eng::Files::exists(文件夹 + "/" + s + ".json"); ++k) s = 词干 + "_" + std::to_string(k);
    return s;
}
}  // namespace 存档写入

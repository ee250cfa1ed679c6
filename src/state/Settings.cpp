#include "state/Settings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Json.h"

namespace 设置规则 {
namespace {

struct 设置项 {
    const char* 键;
    int64_t 缺省;  // what a file without the key reads as
    int64_t 错型;  // what a value that is no number reads as: the setting's default
    int64_t 最小, 最大;
};
// In the order the file is read. The autosave bound is ours: an hour at most.
constexpr 设置项 读入顺序[] = {
    {"音乐大小", 80, 80, 0, 100}, {"音效大小", 80, 80, 0, 100}, {"选择速度", 0, 3, 0, 4}, {"优化模式", 0, 0, 0, 1},
    {"自动保存", 0, 3, 0, 60},    {"移动加速", 0, 3, 0, 3},     {"待机时", 0, 1, 0, 1},
};

// The file holds a few short numbers; anything this big is not ours.
constexpr std::uintmax_t 文件上限 = 64 * 1024;

int64_t 取值(const eng::Dict& 文件, const 设置项& 项) {
    if (!文件.has(项.键)) return 项.缺省;
    // A value of the wrong kind is a damaged file, not a missing key: the default.
    auto v = 文件.get(项.键, eng::Var());
    if (!v.is_number() || !std::isfinite(v.f())) return 项.错型;
    // Clamped as a real: 1e300 is the top of the range, not a whole number out of reach.
    double d = std::clamp(v.f(), static_cast<double>(项.最小), static_cast<double>(项.最大));
    return static_cast<int64_t>(d);
}

// The file's settings record, or why it cannot be used.
std::optional<eng::Dict> 读文件(const std::string& path, std::string& 原因) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        原因 = "cannot be read: " + ec.message();
        return std::nullopt;
    }
    if (size > 文件上限) {
        原因 = fmt::format("is {} bytes, over the limit of {}", size, 文件上限);
        return std::nullopt;
    }
    auto text = eng::Files::read_text(path);
    if (!text) {
        原因 = "cannot be read";
        return std::nullopt;
    }
    auto r = eng::parse_json(*text);
    if (!r.ok) {
        原因 = "is not JSON: " + r.error;
        return std::nullopt;
    }
    if (!r.value.get("设置数据").is_dict()) {
        原因 = "has no settings record";
        return std::nullopt;
    }
    return r.value.get("设置数据").dict();
}

// Keeps a file we cannot use beside the new one, so the player's settings are not lost unseen.
void 留存坏文件(const std::string& path, const std::string& 原因) {
    std::error_code ec;
    std::filesystem::rename(path, path + ".bad", ec);
    if (ec) spdlog::warn("settings: {} {}; using the defaults (not kept: {})", path, 原因, ec.message());
    else spdlog::warn("settings: {} {}; kept as {}.bad, using the defaults", path, 原因, path);
}

}  // namespace

eng::Dict 默认设置() {
    return eng::Dict{{"音乐大小", 80}, {"音效大小", 80}, {"自动保存", 3},
                     {"移动加速", 3},  {"选择速度", 3},  {"待机时", 1}};
}

eng::Dict 新建临时数据() { return eng::Dict{{"英雄页面", 0}, {"游戏速度", 2}}; }

std::string 文件文本(const eng::Dict& 设置) {
    auto body = eng::to_json_text(设置, eng::JsonStyle::pretty()).value_or("{}");
    return "{\n\n\"设置数据\":" + body + "\n}";
}

bool 写入设置(const eng::Dict& 设置) {
    auto path = eng::Files::user_path(设置文件);
    eng::Files::make_dirs(eng::Files::user_path("Other"));
    if (!eng::Files::write_atomic(path, 文件文本(设置))) {
        spdlog::error("settings: could not write {}", path);
        return false;
    }
    return true;
}

std::optional<eng::Dict> 读取文件记录() {
    auto path = eng::Files::user_path(设置文件);
    if (!eng::Files::exists(path)) return std::nullopt;
    auto text = eng::Files::read_text(path);
    if (!text) return std::nullopt;
    auto r = eng::parse_json(*text);
    if (!r.ok || !r.value.get("设置数据").is_dict()) return std::nullopt;
    eng::Dict 记录;
    for (const auto& [k, v] : r.value.get("设置数据").dict()) 记录[k] = v;
    for (const auto& 项 : 读入顺序) {
        if (记录.has(项.键)) 记录[项.键] = 取值(记录, 项);
    }
    return 记录;
}

void 读取设置(eng::Dict& 设置) {
    eng::Files::make_dirs(eng::Files::user_path("Other"));
    auto path = eng::Files::user_path(设置文件);
    std::optional<eng::Dict> 文件记录;
    bool 有文件 = eng::Files::exists(path);
    if (有文件) {
        std::string 原因;
        文件记录 = 读文件(path, 原因);
        if (!文件记录) 留存坏文件(path, 原因);
    }
    if (!文件记录) {
        // A first start, or a file we cannot use: the defaults, written back.
        if (有文件) {
            设置.clear();
            for (auto& [k, v] : 默认设置()) 设置[k] = v;
        }
        写入设置(设置);
    } else {
        设置.clear();
        for (const auto& 项 : 读入顺序) 设置[项.键] = 取值(*文件记录, 项);
    }
    应用音量(设置);
}

void 应用音量(const eng::Dict& 设置) {
    auto& audio = eng::Audio::get();
    audio.set_bus_volume_percent("BE", std::clamp(设置.get("音效大小", 80).f(), 0.0, 100.0));
    audio.set_bus_volume_percent("BGM", std::clamp(设置.get("音乐大小", 80).f(), 0.0, 100.0));
}

}  // namespace 设置规则

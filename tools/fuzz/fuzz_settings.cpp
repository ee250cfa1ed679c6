// The settings reader on any file: it never crashes, every setting it keeps is
// inside its range, and a file it cannot use is kept beside the new one.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Files.h"
#include "fuzz_world.h"
#include "state/Settings.h"

namespace {
struct Range {
    const char* key;
    int64_t low, high;
};
constexpr Range kRanges[] = {{"音乐大小", 0, 100}, {"音效大小", 0, 100}, {"选择速度", 0, 4}, {"优化模式", 0, 1},
                             {"自动保存", 0, 60},  {"移动加速", 0, 3},   {"待机时", 0, 1}};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::use_scratch_user_dir("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    std::string path = eng::Files::user_path(设置规则::设置文件);
    fs::create_directories(fs::path(path).parent_path());
    fs::remove(path + ".bad");
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    eng::Dict settings;
    设置规则::读取设置(settings);
    for (const Range& r : kRanges) {
        eng::Var v = settings.get(r.key, eng::Var());
        if (v.is_null()) continue;  // the defaults leave some keys out
        if (!v.is_int() || v.i() < r.low || v.i() > r.high) __builtin_trap();
    }
    if (settings.size() != 7 && !fs::exists(path + ".bad")) __builtin_trap();  // defaults without a .bad
    return 0;
}

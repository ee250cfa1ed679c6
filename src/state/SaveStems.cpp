#include "state/SaveStems.h"

#include <ctime>
#include <filesystem>

#include "engine/Files.h"

namespace 存档词干 {
bool 合法词干(const std::string& s) {
    if (s.empty() || s.size() > 120 || s[0] == '.') return false;
    if (s.find("..") != std::string::npos) return false;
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
    for (int k = 2; eng::Files::exists(文件夹 + "/" + s + ".json"); ++k) s = 词干 + "_" + std::to_string(k);
    return s;
}
}  // namespace 存档词干

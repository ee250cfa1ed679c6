/*
 * Tests save stems, makes them from the local clock and finds an unused one; nothing here writes a
 * file.
 */
#include "state/SaveStems.h"

#include <filesystem>

#include "engine/Files.h"
#include "engine/Os.h"

namespace 存档词干 {
bool 合法词干(const std::string& s) {
    if (s.empty() || s.size() > 120 || s[0] == '.') return false;
    if (s.find("..") != std::string::npos) return false;
    // Unsigned matters: as signed chars, UTF-8 bytes from 0x80 up would be negative and fail the
    // 0x20 test.
    for (unsigned char c : s)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') return false;
    return true;
}

std::string 时间词干() {
    const eng::DateTime t = eng::Os::local_datetime();
    return std::to_string(t.year) + "." + std::to_string(t.month) + "." + std::to_string(t.day) + " " +
           std::to_string(t.hour) + "-" + std::to_string(t.minute) + "-" + std::to_string(t.second);
}

std::string 独有词干(const std::string& 文件夹, const std::string& 词干) {
    std::string s = 词干;
    // Each try starts from 词干, giving "a_2", "a_3", not "a_2_3".
    for (int k = 2; eng::Files::exists(文件夹 + "/" + s + ".json"); ++k) s = 词干 + "_" + std::to_string(k);
    return s;
}
}  // namespace 存档词干

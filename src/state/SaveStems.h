// The rules for save stems (saves are written by the engine's one durable writer,
// eng::Files::write_atomic).
#pragma once

#include <string>

namespace 存档词干 {
// A stem is a plain file name: not empty, no separators, no "..", no leading dot,
// no control characters, at most 120 bytes.
bool 合法词干(const std::string& 词干);
// "Y.M.D H-M-S" of the local time now, without leading zeros.
std::string 时间词干();
// 词干 itself when no save uses it in 文件夹, else 词干 + "_2", "_3" ...
std::string 独有词干(const std::string& 文件夹, const std::string& 词干);
}  // namespace 存档词干

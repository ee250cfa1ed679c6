// Durable file writes for saves: a temporary file beside the target, written,
// flushed to disk, renamed over the old one, then the folder flushed, so a crash
// at any moment leaves either the old file or the new one. Temporary files end
// in ".tmp" and are never taken for saves. Also the rules for save stems.
#pragma once

#include <functional>
#include <string>

namespace 存档写入 {
// False (logged) when any step failed; the previous file is then untouched.
bool 写入(const std::string& 路径, const std::string& 文本);
// A save and its list entry, or neither, even on a full disk: the save is staged
// beside its place (a .tmp name, never listed), the entry written, and then the
// staged save renamed into place and the folder flushed. "" when all went well,
// else the file that could not be written; a failure before the rename leaves the
// old save and its old entry as they were.
std::string 写入存档与条目(const std::string& 存档, const std::string& 存档文本, const std::string& 条目,
                         const std::string& 条目文本);
// Called before every step of a write with a running step number; tests use it to
// stop a child process at a chosen point. Empty in the game.
std::function<void(int)>& 探针();

// A stem is a plain file name: not empty, no separators, no "..", no leading dot,
// no control characters, at most 120 bytes.
bool 合法词干(const std::string& 词干);
// "Y.M.D H-M-S" of the local time now, without leading zeros.
std::string 时间词干();
// 词干 itself when no save uses it in 文件夹, else 词干 + "_2", "_3" ...
std::string 独有词干(const std::string& 文件夹, const std::string& 词干);
}  // namespace 存档写入

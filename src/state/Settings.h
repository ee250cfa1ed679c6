// The player's settings 设置数据 (kept in Other/Settings.json of the per-user folder,
// outliving every game) and the run-time record 临时数据 (one game, never saved).
// The title screen, the loading screen and the main scene call 读取设置; the
// settings page calls 写入设置 after editing a copy.
#pragma once

#include <optional>
#include <string>

#include "engine/Var.h"

namespace 设置规则 {
inline constexpr const char* 设置文件 = "Other/Settings.json";

eng::Dict 默认设置();
eng::Dict 新建临时数据();

// Reads the file into 设置 (missing keys take their fallbacks, values are clamped to
// their ranges) and applies both volumes. A missing file gives the defaults, written
// back; an unreadable, oversized or broken one is kept as Settings.json.bad (logged)
// and replaced the same way.
void 读取设置(eng::Dict& 设置);
// The file's own 设置数据 record with the keys it holds, each known value clamped to
// its range (a known key that is no number takes the setting's default); nullopt when the file is
// missing, unreadable or holds no such record. The title's own read takes this.
std::optional<eng::Dict> 读取文件记录();
// Writes the settings file atomically; false when the write failed (logged).
bool 写入设置(const eng::Dict& 设置);
// The file's text: "{", an empty line, "设置数据": the record with 4-space indent, "}".
std::string 文件文本(const eng::Dict& 设置);
// Sets the buses "BE" and "BGM" from 音效大小 and 音乐大小: 20 × log10(v / 100) dB, and
// muted rather than a logarithm of 0 for a volume of 0.
void 应用音量(const eng::Dict& 设置);
}  // namespace 设置规则

// Moving a save out of the game and back: an exported save is the one-line
// standard Base64 of the save file's text, put on the clipboard or written to
// "报错存档.json" in the downloads folder; importing hands a picked file to the
// checked load road (请求读档 with the Base64 flag). Used by the saves page and
// the developer test panel.
#pragma once

#include <string>

namespace 存档导出 {
inline constexpr const char* 导出文件名 = "报错存档.json";
inline constexpr const char* 未找到导出 = "没有找到位于Download目录下的“报错存档.json”文件，请确认其是否存在。";

enum class 结果 { 成功, 没有存档, 读取失败, 写入失败 };

// The Base64 text of a save, for the clipboard.
结果 到剪贴板(const std::string& 词干);
// Writes the Base64 text over 报错存档.json in the downloads folder.
结果 到下载目录(const std::string& 词干);
// The path of 报错存档.json in the downloads folder.
std::string 下载目录文件();
// What a failed export says to the player; empty for 成功 and 没有存档 (nothing to say).
std::string 失败提示(结果 r);
}  // namespace 存档导出

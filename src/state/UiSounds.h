// The sounds of the screens by what they mark, as packaged paths under bgm/ (the one
// form the sound player takes; a missing file is silent). The item and hero screens,
// the pickers and the front end share them, so a click sounds the same everywhere.
#pragma once

namespace 界面音效 {
inline constexpr const char* 点击 = "bgm/anniu2.wav";      // a button, a page turned
inline constexpr const char* 打开 = "bgm/anniu15.wav";     // a window opens
inline constexpr const char* 确认 = "bgm/anniu1.wav";      // a choice confirmed
inline constexpr const char* 切换 = "bgm/anniu6.wav";      // a tab or a toggle
inline constexpr const char* 整理 = "bgm/anniu11.wav";     // the bag sorted
inline constexpr const char* 放下 = "bgm/anniu7.wav";      // an item put down or thrown away
inline constexpr const char* 拒绝 = "bgm/anniu3.wav";      // a move the rules refuse
inline constexpr const char* 穿戴 = "bgm/equip.wav";       // an item worn
inline constexpr const char* 进食 = "bgm/eat.wav";         // food eaten
inline constexpr const char* 用药 = "bgm/medicine.wav";    // medicine taken
inline constexpr const char* 完成 = "bgm/jianzao.wav";     // something made
inline constexpr const char* 成功 = "bgm/cj.wav";          // a level or a skill gained
}  // namespace 界面音效

// The sounds of the card battle by what they mark. Paths are packaged assets
// under bgm/; a missing file is silent.
#pragma once

namespace 战斗音效 {
inline constexpr const char* 回合结束 = "bgm/anniu15.wav";
inline constexpr const char* 按钮 = "bgm/anniu6.wav";
inline constexpr const char* 部署 = "bgm/deploy.wav";
inline constexpr const char* 装备 = "bgm/equip.wav";
inline constexpr const char* 脚步[3] = {"bgm/footstep_1.wav", "bgm/footstep_2.wav", "bgm/footstep_3.wav"};
inline constexpr const char* 重击 = "bgm/heavy_hit.wav";
inline constexpr const char* 未命中 = "bgm/punch_short_whoosh_16.wav";
inline constexpr const char* 反击命中 = "bgm/face_hit_Large_29.wav";
inline constexpr const char* 小击中 = "bgm/small_hit.wav";
inline constexpr const char* 刀击中 = "bgm/blade_hit.wav";
inline constexpr const char* 钝击中 = "bgm/blunt_hit.wav";
inline constexpr const char* 拳击中 = "bgm/punch_hit.wav";
inline constexpr const char* 咬击中 = "bgm/bite_hit.wav";
inline constexpr const char* 射击 = "bgm/gun_shot.wav";
inline constexpr const char* 装弹 = "bgm/reload.wav";
inline constexpr const char* 吼叫 = "bgm/growl.wav";
inline constexpr const char* 电击 = "bgm/shock.wav";
}  // namespace 战斗音效

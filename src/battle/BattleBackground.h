// The scrolling background of a battle. Every background id has a scene: its
// packaged picture (gfx/battle/bg_<id>.png) when there is one, else a drawn
// stand-in (sky, far and near hills, the things that stand on its land); the scene lives under a hidden layer, so it
// ticks but is not drawn with the screen, and is drawn off-screen into a
// picture. Each tick of the scene's own timer adds the window's scroll speed
// to its offset; each tick of the window's timer marks the scene's latest frame
// as the one the window's picture shows.
#pragma once

#include <string>
#include <vector>

#include "engine/CanvasItem.h"
#include "engine/Control.h"
#include "engine/Texture.h"

namespace eng {
class CanvasLayer;
class Timer;
}  // namespace eng

namespace 战斗 {
// Every background id that has a scene, as text ("0" ... "32").
const std::vector<std::string>& 背景场景编号();
bool 有背景场景(const std::string& 编号);
}  // namespace 战斗

// The scene of one background id.
class 背景场景 : public eng::CanvasItem {
public:
    背景场景(std::string 编号, const double* 速度);
    static constexpr double 刻间隔 = 1.0 / 60;
    const std::string& 编号() const { return 编号_; }
    double 滚动 = 0;  // the horizontal scroll offset
    eng::Vec2 尺寸{360, 640};
    void draw(eng::Renderer& r) override;
    // The packaged picture of a background id, drawn in place of the stand-in when present.
    static std::string 图片路径(const std::string& 编号);

protected:
    void _ready() override;

private:
    std::string 编号_;
    const double* 速度_;
    int 主题_ = 0;
    uint32_t 种子_ = 0;
    eng::Timer* 计时器_ = nullptr;
    eng::TextureRef 图_;
};

// The picture of the window that shows the background scene's latest frame.
class 战斗背景 : public eng::Control {
public:
    // 速度: the window's scroll speed, read by the scene at each of its ticks.
    explicit 战斗背景(const double* 速度);
    // Puts the scene of 编号 behind the battle (replacing any other).
    void 置场景(const std::string& 编号);
    背景场景* 场景() const { return 场景_; }
    // The window's tick: the frame the scene shows now is the one to copy.
    void 取帧() { 待绘_ = true; }
    int 已绘帧() const { return 已绘帧_; }
    void draw(eng::Renderer& r) override;

private:
    const double* 速度_;
    eng::CanvasLayer* 幕后_ = nullptr;
    背景场景* 场景_ = nullptr;
    eng::TextureRef 目标_;
    const void* 目标主_ = nullptr;
    bool 待绘_ = true;
    int 已绘帧_ = 0;
};

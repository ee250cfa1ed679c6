/*
 * Paints the landscape behind a battle and keeps a finished picture of it for the window. An id
 * picks a row of the look table through 场景表, and a hash of that id varies hill spacing, light and
 * object jitter, so ids sharing a land can still differ. 背景场景 moves its offset on its own timer
 * and paints from that offset alone. 战斗背景 holds it under a hidden layer and repaints the
 * off-screen picture when 待绘_ is set, which the window's tick, a new scene or a new target does.
 * Until 置场景 has run there is nothing to draw.
 */
#include "battle/BattleBackground.h"

#include <cmath>
#include <map>

#include <spdlog/spdlog.h>

#include "engine/Assets.h"
#include "engine/CanvasDraw.h"
#include "engine/CanvasLayer.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Timer.h"

using eng::Color;
using eng::Vec2;

namespace {

// What a scene is made of: the sky, two ranges of far and near hills, the
// ground and the things that stand on it.
enum class 装饰 { 树, 密树, 草, 枯树, 丘, 峰, 仙人掌, 芦苇, 水, 浪, 楼, 桥, 管道, 帐篷 };
struct 主题 {
    Color 天顶, 天底, 远山, 近山, 地面;
    装饰 物;
    float 远高, 近高;  // hill heights as parts of the scene's height
};

// The row order matters, because 场景表 stores plain indices into this list. A row put in the middle
// would shift the land of the ids behind it, so a new one belongs at the end, as index 14.
const std::vector<主题>& 主题表() {
    static const std::vector<主题> t = {
        {{0.42f, 0.62f, 0.80f}, {0.78f, 0.86f, 0.80f}, {0.36f, 0.50f, 0.42f}, {0.24f, 0.40f, 0.24f}, {0.20f, 0.32f, 0.18f}, 装饰::树, 0.10f, 0.06f},    // 树林
        {{0.22f, 0.34f, 0.36f}, {0.44f, 0.56f, 0.50f}, {0.16f, 0.28f, 0.22f}, {0.10f, 0.22f, 0.12f}, {0.09f, 0.18f, 0.10f}, 装饰::密树, 0.12f, 0.08f},  // 密林
        {{0.48f, 0.70f, 0.90f}, {0.86f, 0.90f, 0.78f}, {0.52f, 0.64f, 0.44f}, {0.42f, 0.58f, 0.30f}, {0.40f, 0.52f, 0.26f}, 装饰::草, 0.05f, 0.03f},    // 平原
        {{0.62f, 0.58f, 0.52f}, {0.84f, 0.74f, 0.60f}, {0.52f, 0.44f, 0.38f}, {0.44f, 0.36f, 0.28f}, {0.38f, 0.30f, 0.22f}, 装饰::枯树, 0.06f, 0.04f},  // 荒原
        {{0.50f, 0.68f, 0.84f}, {0.84f, 0.86f, 0.76f}, {0.46f, 0.56f, 0.40f}, {0.36f, 0.50f, 0.30f}, {0.32f, 0.44f, 0.24f}, 装饰::丘, 0.14f, 0.10f},    // 丘陵
        {{0.44f, 0.56f, 0.74f}, {0.80f, 0.82f, 0.84f}, {0.50f, 0.52f, 0.58f}, {0.36f, 0.38f, 0.42f}, {0.30f, 0.30f, 0.30f}, 装饰::峰, 0.26f, 0.12f},    // 山地
        {{0.86f, 0.72f, 0.50f}, {0.98f, 0.90f, 0.70f}, {0.84f, 0.66f, 0.42f}, {0.78f, 0.58f, 0.34f}, {0.84f, 0.68f, 0.42f}, 装饰::仙人掌, 0.06f, 0.04f}, // 沙漠
        {{0.40f, 0.46f, 0.40f}, {0.62f, 0.66f, 0.54f}, {0.30f, 0.36f, 0.28f}, {0.24f, 0.30f, 0.20f}, {0.22f, 0.28f, 0.22f}, 装饰::芦苇, 0.05f, 0.03f},  // 沼泽
        {{0.46f, 0.66f, 0.86f}, {0.80f, 0.88f, 0.92f}, {0.40f, 0.52f, 0.50f}, {0.30f, 0.46f, 0.40f}, {0.24f, 0.44f, 0.62f}, 装饰::水, 0.07f, 0.04f},    // 大湖
        {{0.38f, 0.60f, 0.86f}, {0.78f, 0.88f, 0.96f}, {0.34f, 0.50f, 0.66f}, {0.22f, 0.40f, 0.62f}, {0.16f, 0.34f, 0.56f}, 装饰::浪, 0.02f, 0.01f},    // 海洋
        {{0.44f, 0.46f, 0.52f}, {0.70f, 0.66f, 0.62f}, {0.34f, 0.34f, 0.38f}, {0.26f, 0.26f, 0.30f}, {0.30f, 0.30f, 0.32f}, 装饰::楼, 0.20f, 0.12f},    // 街道
        {{0.46f, 0.62f, 0.78f}, {0.80f, 0.84f, 0.80f}, {0.40f, 0.50f, 0.42f}, {0.34f, 0.44f, 0.32f}, {0.26f, 0.42f, 0.56f}, 装饰::桥, 0.06f, 0.04f},    // 河边
        {{0.16f, 0.16f, 0.18f}, {0.30f, 0.28f, 0.26f}, {0.24f, 0.22f, 0.22f}, {0.20f, 0.18f, 0.18f}, {0.26f, 0.24f, 0.22f}, 装饰::管道, 0.30f, 0.18f},  // 工厂内部
        {{0.56f, 0.46f, 0.40f}, {0.86f, 0.66f, 0.48f}, {0.50f, 0.40f, 0.32f}, {0.40f, 0.32f, 0.26f}, {0.42f, 0.34f, 0.26f}, 装饰::帐篷, 0.06f, 0.04f},  // 营地
    };
    return t;
}

// Background id → theme: the land table's ids by their land, and the ids content names.
const std::map<std::string, int>& 场景表() {
    // Values must stay below the row count of 主题表, since draw indexes it without a check. For
    // example "12" gives 6, the sand-coloured row with cacti.
    static const std::map<std::string, int> t = {
        {"4", 0},  {"14", 0}, {"19", 0}, {"0", 1},  {"32", 1}, {"2", 2},  {"6", 2},  {"18", 2}, {"29", 2},
        {"7", 3},  {"26", 3}, {"3", 4},  {"5", 5},  {"17", 5}, {"20", 5}, {"12", 6}, {"30", 6}, {"27", 7},
        {"21", 8}, {"22", 8}, {"24", 8}, {"25", 8}, {"23", 9}, {"1", 10}, {"15", 11}, {"11", 12}, {"31", 13},
    };
    return t;
}

Color 调(Color c, float k) { return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a}; }

}  // namespace

namespace 战斗 {
const std::vector<std::string>& 背景场景编号() {
    // Built once from the map's keys, so the order is that of text, not of numbers: "11" comes
    // before "2".
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> v;
        for (const auto& [id, theme] : 场景表()) v.push_back(id);
        return v;
    }();
    return ids;
}
bool 有背景场景(const std::string& 编号) { return 场景表().count(编号) > 0; }
}  // namespace 战斗

// ------------------------------------------------------------------ the scene

背景场景::背景场景(std::string 编号, const double* 速度)
    : eng::CanvasItem("背景场景"), 编号_(std::move(编号)), 速度_(速度) {
    // An unknown id falls back to row 0, so a scene can be drawn for it too. The seed comes from
    // the id, not from a random draw.
    auto it = 场景表().find(编号_);
    主题_ = it != 场景表().end() ? it->second : 0;
    种子_ = eng::string_hash("背景" + 编号_);
}

std::string 背景场景::图片路径(const std::string& 编号) { return "gfx/battle/bg_" + 编号 + ".png"; }

void 背景场景::_ready() {
    // Asking for the file first leaves 图_ empty when there is no picture, and that is how draw
    // knows to paint the landscape itself.
    if (eng::Assets->has_file(图片路径(编号_))) 图_ = eng::Assets->texture(图片路径(编号_));
    计时器_ = add<eng::Timer>("计时器", 刻间隔);
    // The speed is read through the pointer at each tick, so changes by the window take effect at
    // once; the number it points to must outlive this scene. At 60 ticks a second, a speed of 8
    // moves the offset by 480 units a second.
    计时器_->timeout.connect([this] { 滚动 += 速度_ ? *速度_ : 0.5; });
    计时器_->start();
}

void 背景场景::draw(eng::Renderer& r) {
    // A packaged picture of the background, when there is one, scrolls as it is.
    if (图_) {
        // The picture is fitted to the scene's height and keeps its proportions: 1000 by 500
        // pixels at height 640 gives a tile 1280 wide. Tiles then start at or left of the edge and
        // repeat until the width is covered.
        float w = 尺寸.y * static_cast<float>(图_->width()) / std::max(1.f, static_cast<float>(图_->height()));
        float off = std::fmod(static_cast<float>(滚动), w);
        for (float x = -off; x < 尺寸.x; x += w) r.draw_texture(图_, {x, 0, w, 尺寸.y});
        return;
    }
    const 主题& t = 主题表()[static_cast<size_t>(主题_)];
    // Ids of one land differ a little in their light.
    float shade = 0.9f + static_cast<float>(种子_ % 21) / 100.f;
    const float W = 尺寸.x, H = 尺寸.y;
    const int bands = 10;
    // The last band has f = 9/9 = 1 and so reaches the lower sky colour exactly. The extra unit of
    // height makes neighbouring bands overlap, which hides seams from rounding.
    for (int i = 0; i < bands; ++i) {
        float f = static_cast<float>(i) / (bands - 1);
        r.fill_rect({0, H * 0.62f * static_cast<float>(i) / bands, W, H * 0.62f / bands + 1}, 调(t.天顶.lerp(t.天底, f), shade));
    }
    float horizon = H * 0.62f;
    // Two ranges of hills, the far one slower.
    auto range = [&](float speed, float height, float period, Color c, float base) {
        // A speed below 1 makes a range lag behind the scroll and look distant. Starting a whole
        // period further left keeps the edge covered: with period 180 and off 50, hills start at
        // -230 and -50.
        float off = std::fmod(static_cast<float>(滚动) * speed, period);
        for (float x = -period - off; x < W + period; x += period) {
            // Both ends lie on the base line, so neighbouring hills join without a gap; the
            // shoulders at 0.7 and 0.5 of the height make the slopes uneven.
            Vec2 hill[5] = {{x, base},
                            {x + period * 0.25f, base - H * height * 0.7f},
                            {x + period * 0.5f, base - H * height},
                            {x + period * 0.8f, base - H * height * 0.5f},
                            {x + period, base}};
            r.fill_polygon(hill, c);
        }
        // This fills everything below the base line, so the layers must be painted from far to
        // near. In another order a far range would cover a nearer one.
        r.fill_rect({0, base, W, H - base}, c);
    };
    range(0.2f, t.远高, 180 + static_cast<float>(种子_ % 60), 调(t.远山, shade), horizon);
    range(0.5f, t.近高, 130 + static_cast<float>(种子_ % 40), 调(t.近山, shade), horizon + H * 0.04f);
    float ground = horizon + H * 0.08f;
    r.fill_rect({0, ground, W, H - ground}, 调(t.地面, shade));
    // What stands on the ground, moving with the scroll.
    float period = 90 + static_cast<float>(种子_ % 50);
    float off = std::fmod(static_cast<float>(滚动), period);
    Color dark = 调(t.近山, 0.7f * shade), light = 调(t.地面, 1.25f * shade);
    int k = 0;
    for (float x = -period - off; x < W + period; x += period, ++k) {
        // Taking k modulo 16 keeps the shift well below the 32 bits of the seed. The result lies
        // in 0..22 and moves an object right by that much and down by half of it.
        float jitter = static_cast<float>((种子_ >> (k % 16)) % 23);
        float bx = x + jitter, by = ground + 6 + jitter * 0.5f;
        switch (t.物) {
            case 装饰::树:
            case 装饰::密树: {
                // Dense wood draws three trees 26 apart with crowns 32 wide, so the crowns
                // overlap. Each crown is painted after its trunk and hides the trunk's top.
                int n = t.物 == 装饰::密树 ? 3 : 1;
                for (int j = 0; j < n; ++j) {
                    float tx = bx + static_cast<float>(j) * 26;
                    r.fill_rect({tx - 3, by - 18, 6, 18}, 调(dark, 0.7f));
                    Vec2 crown[3] = {{tx - 16, by - 14}, {tx + 16, by - 14}, {tx, by - 56}};
                    r.fill_polygon(crown, dark);
                }
                break;
            }
            case 装饰::草:
                for (int j = 0; j < 5; ++j) r.draw_line({bx + j * 5.f, by}, {bx + j * 5.f + 3, by - 10}, light, 2);
                break;
            case 装饰::枯树:
                r.draw_line({bx, by}, {bx, by - 40}, dark, 3);
                r.draw_line({bx, by - 26}, {bx + 14, by - 38}, dark, 2);
                r.draw_line({bx, by - 18}, {bx - 12, by - 28}, dark, 2);
                break;
            case 装饰::丘: {
                Vec2 rock[4] = {{bx - 14, by}, {bx - 6, by - 12}, {bx + 8, by - 10}, {bx + 14, by}};
                r.fill_polygon(rock, dark);
                break;
            }
            case 装饰::峰: {
                Vec2 stone[3] = {{bx - 20, by}, {bx + 20, by}, {bx + 4, by - 30}};
                r.fill_polygon(stone, dark);
                break;
            }
            case 装饰::仙人掌:
                r.fill_rect({bx - 4, by - 36, 8, 36}, 调(dark, 1.1f));
                r.fill_rect({bx - 14, by - 26, 10, 5}, 调(dark, 1.1f));
                r.fill_rect({bx - 14, by - 34, 5, 10}, 调(dark, 1.1f));
                break;
            case 装饰::芦苇:
                for (int j = 0; j < 4; ++j) r.draw_line({bx + j * 6.f, by}, {bx + j * 6.f - 2, by - 24}, dark, 2);
                break;
            case 装饰::水:
            case 装饰::浪:
                r.draw_line({bx - 20, by + 10}, {bx, by + 4}, light, 2);
                r.draw_line({bx, by + 4}, {bx + 20, by + 10}, light, 2);
                break;
            case 装饰::楼: {
                // Height runs from 60 to 104. With jitter 2 it is 64, and window rows begin 56,
                // 42, 28 and 14 units above the foot; the loop stops before the lowest 10.
                float h = 60 + jitter * 2;
                r.fill_rect({bx - 24, by - h, 48, h}, dark);
                for (float wy = by - h + 8; wy < by - 10; wy += 14)
                    for (float wx = bx - 18; wx < bx + 18; wx += 12) r.fill_rect({wx, wy, 6, 7}, 调(light, 0.9f));
                break;
            }
            case 装饰::桥:
                r.fill_rect({bx - 30, by - 14, 60, 5}, dark);
                r.fill_rect({bx - 26, by - 14, 4, 14}, dark);
                r.fill_rect({bx + 22, by - 14, 4, 14}, dark);
                break;
            case 装饰::管道:
                r.fill_rect({bx - 30, by - 70, 60, 10}, 调(dark, 1.3f));
                r.fill_rect({bx - 6, by - 60, 12, 60}, 调(dark, 1.3f));
                break;
            case 装饰::帐篷: {
                Vec2 tent[3] = {{bx - 22, by}, {bx + 22, by}, {bx, by - 30}};
                r.fill_polygon(tent, 调(dark, 1.2f));
                // The entrance has a fixed colour that shade doesn't touch.
                r.fill_rect({bx - 3, by - 10, 6, 10}, {0.95f, 0.55f, 0.2f});
                break;
            }
        }
    }
}

// ------------------------------------------------------------------ the picture

战斗背景::战斗背景(const double* 速度) : eng::Control("背景"), 速度_(速度) {
    mouse_filter = MouseFilter::Ignore;
    幕后_ = add<eng::CanvasLayer>(-1, "幕后");
    幕后_->visible = false;
}

void 战斗背景::置场景(const std::string& 编号) {
    // The old scene goes before the new one is made, and 场景_ is reassigned below, so it doesn't
    // stay pointing at a freed node. An id without a scene is logged but still shown with the
    // fallback land.
    if (场景_) 场景_->free();
    if (!战斗::有背景场景(编号)) spdlog::error("battle background {} has no scene", 编号);
    场景_ = 幕后_->add<背景场景>(编号, 速度_);
    待绘_ = true;
}

void 战斗背景::draw(eng::Renderer& r) {
    if (!场景_) return;
    Vec2 s = size();
    // The picture is made at the screen's own pixels, so a large window shows it sharp.
    const float k = std::max(0.1f, r.pixel_scale());
    int w = std::max(1, static_cast<int>(std::ceil(s.x * k))), h = std::max(1, static_cast<int>(std::ceil(s.y * k)));
    // A fresh target has no picture yet, so it must be painted even if no tick has asked for it.
    // 目标主_ serves for comparing addresses and is never followed.
    if (!目标_ || 目标主_ != &r || 目标_->width() != w || 目标_->height() != h) {
        目标_ = r.create_target(w, h);
        目标主_ = &r;
        待绘_ = true;
    }
    if (待绘_) {
        // The pixel size is divided back by k, so the scene lays itself out in the window's units:
        // 360 by 640 at scale 1.5 is painted on 540 by 960 pixels.
        场景_->尺寸 = {static_cast<float>(w) / k, static_cast<float>(h) / k};
        r.push_target(目标_);
        r.push_transform(eng::Transform2D::scaling({k, k}));
        // The scene draws in its own space, whatever camera the tree has.
        r.push_transform(eng::CanvasDraw::canvas_transform(场景_).inverse());
        eng::CanvasDraw::draw(场景_, r);
        r.pop_transform();
        r.pop_transform();
        r.pop_target();
        // Clearing the flag lets further draws before the next tick reuse the picture, and 已绘帧_
        // counts paintings, not screen frames.
        待绘_ = false;
        ++已绘帧_;
    }
    r.draw_texture(目标_, {{}, s});
}

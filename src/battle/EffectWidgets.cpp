/*
 * Builds the short-lived nodes that show what happens in a battle, plus the reason rows of its end
 * screen. The tossed number and the effect take their settings from inherited fields, which _ready
 * reads once when they enter the tree; _process then counts their time, and an effect with a frame
 * sheet is counted by its finished signal instead. The floating name starts from 刷新, which hands
 * its motion to a tween and two timers, and its fade animation frees the node. Random scatter
 * comes from one shared generator with a fixed seed.
 */
#include "battle/EffectWidgets.h"

#include <cmath>
#include <map>

#include <fmt/format.h>

#include "engine/AnimatedSprite.h"
#include "engine/AnimationPlayer.h"
#include "engine/Assets.h"
#include "engine/Gui.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "engine/TextureRect.h"
#include "engine/Timer.h"
#include "engine/Tween.h"
#include "items/ItemPicture.h"
#include "state/Registry.h"

using eng::Color;
using eng::Var;
using eng::Vec2;

namespace 战斗 {
// The generator is built on the first call and keeps its state from then on, so the same order of
// calls gives the same scatter in each run.
eng::RandomGen& 画面随机() {
    static eng::RandomGen g(20260317);
    return g;
}

// Both nodes get their visibility set on every call, so a reused pair never keeps the picture of
// an earlier record. At most one of them ends up visible, and the item picture wins when a record
// has both keys.
void 显示图标(ItemPos* 物品图标, eng::TextureRect* 图标, const Var& 数据, const std::string& 表, bool 无图标时隐藏) {
    bool item = 数据.has("物品图标");
    物品图标->set_visible(item);
    if (item) 物品图标->置图像(数据.get("物品图标", 0), 数据.get("名称", "").s());
    bool icon = !item && (数据.has("图标") || !无图标时隐藏);
    图标->set_visible(icon);
    if (icon) 图标->set_texture(eng::Assets->frame(表, 数据.get("图标", 0).ii()));
}
}  // namespace 战斗

namespace {

float 随(float lo, float hi) { return static_cast<float>(战斗::画面随机().range_f(lo, hi)); }

// The three styles of a tossed number and the miss marker's fixed text.
struct 字样 {
    Color 颜色;
    int 大小;
};
// Indexed by style minus one, so the order of the entries is part of the meaning: style 3, the
// miss, is the third.
const 字样 kStyles[] = {{{1.0f, 0.36f, 0.3f}, 20}, {{0.45f, 1.0f, 0.55f}, 20}, {{0.75f, 0.8f, 0.9f}, 16}};
constexpr const char* 未命中文字 = "未命中";

}  // namespace

// ------------------------------------------------------------------ tossed number

跳字::跳字() : SSSZ("SSSZ") {
    size = {60, 24};
    gravity_scale = 重力比例;
    暴击标记 = add<eng::Label>("暴击", "暴击!");
    暴击标记->set_font_size(12);
    暴击标记->color = {1.0f, 0.85f, 0.2f};
    暴击标记->align = eng::Label::HAlign::Center;
    // The rectangles are laid around the node's origin: the mark covers y -30 to -14 and the
    // number -12 to 12, both centred on x 0, so they do not overlap.
    暴击标记->set_rect({-30, -30, 60, 16});
    暴击标记->hide();
    数字 = add<eng::Label>("数字");
    数字->set_bold(true);
    数字->align = eng::Label::HAlign::Center;
    数字->valign = eng::Label::VAlign::Center;
    数字->set_rect({-30, -12, 60, 24});
    数字->hide();
    碎片 = add<eng::Sprite>("碎片");
    碎片->set_visible(false);
}

void 跳字::_ready() {
    SSSZ::_ready();
    // A number draws over the debris thrown with it, which would hide it otherwise.
    set_z_index(内容.empty() ? 1 : 2);
    // The fall is measured from here, so the node must be in its final place before it enters the
    // tree; moving it down later would count as falling.
    起点_ = global_transform().apply(Vec2{}).y;
    暴击标记->set_visible(显示暴击);
    // Negative y is up: the throw rises at 20 to 60 and drifts at most 40 to either side before
    // gravity turns it back.
    auto toss = [this] { velocity = {随(-40, 40), 随(-60, -20)}; };
    if (!内容.empty()) {
        // Out-of-range styles are pulled to the nearest valid one, 0 to 1 and 7 to 3, which keeps
        // the table index within bounds.
        int style = std::clamp(字体, 1, 3);
        const 字样& s = kStyles[style - 1];
        // A miss ignores the given text, yet 内容 must still be non-empty or this branch is not
        // entered and nothing is shown.
        数字->set_text(style == 3 ? 未命中文字 : 内容);
        数字->color = s.颜色;
        数字->set_font_size(s.大小);
        数字->show();
        toss();
    }
    if (!图像.is_null()) {
        碎片->set_sheet("战斗碎片", 图像.ii());
        碎片->size = Vec2{16, 16};
        碎片->set_visible(true);
        angular_velocity = 随(-10, 10);
        // With both a number and debris this second toss replaces the first velocity; the two do
        // not add up.
        toss();
    }
}

void 跳字::_process(double dt) {
    SSSZ::_process(dt);
    已过 += dt;
    // Used as the lower edge of the window when no Gui can be found.
    float bottom = 640;
    if (auto* gui = tree() ? eng::Gui::find(tree()) : nullptr) bottom = gui->viewport_size.y;
    const float y = global_transform().apply(Vec2{}).y;
    const float fallen = y - 起点_;
    // While the number is above its start, fallen is negative and the clamp keeps it opaque. Below
    // it the alpha drops evenly: 4 pixels down gives 1 - 4 / 16 = 0.75.
    modulate.a = std::clamp(1.0f - fallen / 落下余量, 0.0f, 1.0f);
    if (已过 >= 寿命 || fallen >= 落下余量 || y - size.y > bottom) queue_free();
}

// ------------------------------------------------------------------ effect sprite

namespace {

// The stand-in look of each effect the battle plays: a colour and a shape.
enum class 形 { 冲击, 准星, 弹幕, 爆炸, 斩击, 星芒, 重斩, 火花, 十字, 撕咬, 电弧, 通用 };
struct 效果样 {
    形 形状;
    Color 颜色;
};
// Maps an effect id to its drawn look. The keys are text, so an id has to be turned into text
// before the lookup.
const std::map<std::string, 效果样>& 效果样表() {
    static const std::map<std::string, 效果样> t = {
        {"2", {形::冲击, {1.0f, 0.6f, 0.2f}}},  {"3", {形::准星, {1.0f, 0.9f, 0.3f}}},
        {"6", {形::弹幕, {1.0f, 0.35f, 0.25f}}}, {"7", {形::爆炸, {1.0f, 0.5f, 0.1f}}},
        {"15", {形::斩击, {0.95f, 0.95f, 1.0f}}}, {"16", {形::星芒, {1.0f, 0.85f, 0.35f}}},
        {"17", {形::重斩, {0.95f, 0.3f, 0.3f}}},  {"19", {形::火花, {0.7f, 0.85f, 1.0f}}},
        {"22", {形::十字, {0.8f, 0.5f, 1.0f}}},   {"25", {形::撕咬, {0.85f, 0.15f, 0.2f}}},
        {"27", {形::电弧, {0.4f, 0.95f, 1.0f}}},
    };
    return t;
}

std::string 效果文件(const std::string& id) { return "gfx/effects/" + id + ".png"; }

}  // namespace

效果动画::效果动画() : Effects("Effects") {}

void 效果动画::_ready() {
    Effects::_ready();
    动画_ = 播放数据.get("动画", "0").str();
    if (动画_.empty()) 动画_.assign(1, '0');  // assigning "0" trips a false g++ 12 overflow warning
    // At least one play, so a count of zero or less still shows the effect once and lets it end.
    次数_ = std::max(1, 播放数据.get("播放次数", 1).ii(1));
    专用_ = 效果样表().count(动画_) > 0;
    // Packaged frames (a row of 96 × 96 pictures) win over the drawn stand-in.
    if (eng::Assets->has_file(效果文件(动画_))) {
        std::string sheet = fmt::format("战斗效果_{}", 动画_);
        eng::Assets->define_sheet(sheet, {效果文件(动画_), 96, 96, 0});
        图_ = add<eng::AnimatedSprite>("图");
        // Eight frames at 8 / 0.4 = 20 per second make one pass last as long as a pass of the
        // drawn look. It does not loop, because the finished handler counts the passes and starts
        // the next.
        图_->add_sheet_animation("播放", sheet, 0, 8, 8 / 一次时长, false);
        图_->finished.connect([this] {
            if (++已播放_ >= 次数_) queue_free();
            else 图_->play("播放");
        });
        图_->play("播放");
    }
}

void 效果动画::_process(double dt) {
    // With a frame sheet the finished signal counts the plays; counting time here as well would
    // end the effect early.
    if (图_) return;
    时间_ += dt;
    // A slow frame may cover several passes: 1.0 s counts two and carries 0.2 s over. The deletion
    // test stops the loop after the last pass, since queue_free only marks the node.
    while (时间_ >= 一次时长 && !is_queued_for_deletion()) {
        时间_ -= 一次时长;
        if (++已播放_ >= 次数_) queue_free();
    }
}

void 效果动画::draw(eng::Renderer& r) {
    if (图_) return;
    auto it = 效果样表().find(动画_);
    效果样 s = it != 效果样表().end() ? it->second : 效果样{形::通用, {0.85f, 0.85f, 0.85f}};
    float t = static_cast<float>(std::clamp(时间_ / 一次时长, 0.0, 1.0));
    Color c = s.颜色;
    // The fade starts slowly and speeds up: halfway through a pass the alpha is still 0.75.
    c.a = 1 - t * t;
    // The shared radius grows from 10 to 36 during a pass.
    float R = 10 + 26 * t;
    auto ring = [&](float rad, float w) {
        Vec2 pts[16];
        for (int i = 0; i < 16; ++i) {
            float a = static_cast<float>(i) * 6.2831853f / 16;
            pts[i] = {std::cos(a) * rad, std::sin(a) * rad};
        }
        r.draw_polyline(pts, c, w, true);
    };
    auto rays = [&](int n, float inner, float outer, float w, float turn = 0) {
        for (int i = 0; i < n; ++i) {
            float a = turn + static_cast<float>(i) * 6.2831853f / static_cast<float>(n);
            r.draw_line({std::cos(a) * inner, std::sin(a) * inner}, {std::cos(a) * outer, std::sin(a) * outer}, c, w);
        }
    };
    switch (s.形状) {
        case 形::冲击: ring(R, 5); ring(R * 0.6f, 3); break;
        case 形::准星: ring(18, 2); r.draw_line({-26, 0}, {26, 0}, c, 2); r.draw_line({0, -26}, {0, 26}, c, 2); break;
        case 形::弹幕:
            for (int i = 0; i < 5; ++i) {
                // Five squares centred at x -26, -13, 0, 13 and 26, alternately 6 above and 6
                // below the middle. Each grows about its centre from 8 to 16 pixels wide.
                Vec2 o{static_cast<float>(i * 13 - 26), static_cast<float>((i % 2) * 12 - 6)};
                r.fill_rect({o - Vec2{4, 4} * (1 + t), Vec2{8, 8} * (1 + t)}, c);
            }
            break;
        case 形::爆炸: ring(R, 6); rays(10, R * 0.4f, R * 1.2f, 3); break;
        case 形::斩击: r.draw_line({-28 + 10 * t, -28}, {28, 28 - 10 * t}, c, 4); break;
        case 形::星芒: rays(8, 4, R, 4, t); break;
        case 形::重斩:
            r.draw_line({-30, -20}, {30, 20}, c, 5);
            r.draw_line({-30, -6}, {30, 34}, c, 3);
            break;
        case 形::火花: rays(6, R * 0.3f, R * 0.8f, 2, 0.5f); break;
        case 形::十字: r.draw_line({-26, -26}, {26, 26}, c, 4); r.draw_line({26, -26}, {-26, 26}, c, 4); break;
        case 形::撕咬:
            for (int i = 0; i < 4; ++i) {
                float x = static_cast<float>(i * 12 - 18);
                // Upper and lower teeth each move 8 pixels inward. Their tips start at -4 and 4,
                // meet at 0 halfway and then pass each other.
                Vec2 top[3] = {{x, -18 + 8 * t}, {x + 10, -18 + 8 * t}, {x + 5, -4 + 8 * t}};
                Vec2 bottom[3] = {{x, 18 - 8 * t}, {x + 10, 18 - 8 * t}, {x + 5, 4 - 8 * t}};
                r.fill_polygon(top, c);
                r.fill_polygon(bottom, c);
            }
            break;
        case 形::电弧: {
            Vec2 zig[6] = {{-28, -10}, {-14, 8}, {-4, -8}, {8, 10}, {18, -6}, {28, 8}};
            // Mirrors the bolt top to bottom in the second half of the pass, which makes it
            // flicker.
            for (Vec2& p : zig) p.y *= (t < 0.5f ? 1.0f : -1.0f);
            r.draw_polyline(zig, c, 3);
            break;
        }
        case 形::通用: ring(R, 3); break;
    }
}

// ------------------------------------------------------------------ floating name

技能飘字::技能飘字() : Skill_xs("Skill_xs") {
    mouse_filter = MouseFilter::Ignore;
    set_size({宽, 高});
    图标 = add<eng::TextureRect>("图标");
    图标->mouse_filter = MouseFilter::Ignore;
    图标->set_rect({0, 1, 24, 24});
    物品图标 = add<ItemPos>("物品图标");
    物品图标->set_custom_minimum_size({24, 24});
    物品图标->set_rect({0, 1, 24, 24});
    物品图标->hide();
    名称 = add<eng::Label>("名称");
    名称->mouse_filter = MouseFilter::Ignore;
    名称->set_font_size(13);
    名称->set_bold(true);
    名称->color = {1.0f, 0.95f, 0.7f};
    名称->valign = eng::Label::VAlign::Center;
    名称->set_rect({26, 0, 宽 - 26, 高});
    动画器 = add<eng::AnimationPlayer>("动画器");
    auto& fade = 动画器->add_animation("隐藏", 0.3);
    // The fade and the removal share the 0.3 s mark, so the node is freed just as it becomes fully
    // transparent.
    fade.value_track<float>([this](float a) { modulate.a = a; }).key(0, 1.f).key(0.3, 0.f);
    fade.call_track().key(0.3, [this] { queue_free(); });
}

void 技能飘字::置锚点(Vec2 p) {
    锚点_ = p;
    摆放();
}

// Keeps anchor, slide and lift apart, so the tween and the timer can each change their own part
// without undoing the other's. Anchor (200, 100), slide (10, -5) and lift 3 put the top left
// corner at (160, 92).
void 技能飘字::摆放() { set_position(锚点_ + 滑移_ + Vec2{-宽 / 2, -上升_}); }

void 技能飘字::刷新(const Var& 数据) {
    战斗::显示图标(物品图标, 图标, 数据, 图标表);
    名称->set_text(数据.get("名称", "").str());
    // Without the 动画 flag, or outside the tree, the label only shows its content: it neither moves
    // nor removes itself.
    if (!数据.get("动画", false).truthy() || !tree()) return;
    add_to_group("技能动画");
    Vec2 to{随(-40, 40), 随(-40, 40)};
    auto tw = eng::Tween::create(this);
    tw->tween_property<Vec2>([this](Vec2 v) { 滑移_ = v, 摆放(); }, [this] { return 滑移_; }, to, 滑动时长)
        .set_trans(eng::Trans::Back)
        .set_ease(eng::Ease::InOut);
    // Runs beside the slide, not after it, so the fade begins 0.4 s from the start, just after the
    // 0.35 s slide has ended.
    tw->parallel().tween_callback([this] { 隐藏(); }).set_delay(隐藏延时);
    auto* lift = add<eng::Timer>("上升", 上升间隔);
    lift->timeout.connect([this] {
        上升_ += 1;
        摆放();
    });
    lift->start();
    // A second way to the fade, in case the tween's callback has not come by 1.5 s.
    auto* late = add<eng::Timer>("兜底", 兜底隐藏);
    late->one_shot = true;
    late->timeout.connect([this] { 隐藏(); });
    late->start();
}

void 技能飘字::隐藏() {
    // The tween and the fallback timer both lead here; the flag lets the fade start only once.
    if (隐藏中_) return;
    隐藏中_ = true;
    动画器->play("隐藏");
}

// ------------------------------------------------------------------ settlement row

ZDJSMB::ZDJSMB() : eng::Control("ZDJSMB") {
    set_custom_minimum_size({280, 24});
    编号 = add<eng::Label>("编号");
    编号->set_rect({0, 0, 28, 24});
    编号->color = {0.7f, 0.7f, 0.7f};
    文本 = add<eng::Label>("文本");
    文本->set_rect({30, 0, 180, 24});
    文本->set_font_size(14);
    内容 = add<eng::Label>("内容");
    内容->set_rect({210, 0, 70, 24});
    内容->align = eng::Label::HAlign::Right;
    for (eng::Label* l : {编号, 文本, 内容}) l->mouse_filter = MouseFilter::Ignore;
}

void ZDJSMB::填写(const Var& 行) {
    编号->set_text(行.get("编号", 0).str() + ".");
    文本->set_text(行.get("文本", "").str());
    内容->set_text(行.get("内容", "").str());
    // A row counts as a penalty only when 类型 is present and false; a row without it gets the green
    // of a gain.
    bool penalty = 行.has("类型") && !行.get("类型", true).truthy();
    内容->color = penalty ? Color{1.0f, 0.45f, 0.4f} : Color{0.38f, 0.65f, 0.58f};
}

// ------------------------------------------------------------------ install

void 注册战斗部件() {
    // Each factory call returns a new widget owned by the caller.
    CL->SSSZ.注册([] { return std::make_unique<跳字>(); });
    CL->Effects.注册([] { return std::make_unique<效果动画>(); });
    CL->Skill_xs.注册([] { return std::make_unique<技能飘字>(); });
}

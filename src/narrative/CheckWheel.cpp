/*
 * Builds the wheel window, deals its cells once and spins a pointer over them. 设置输入 has to run
 * before the window enters the tree, because 开局 reads 数据 on the first entry and not again. A spin
 * drives 转值_ through 转到, which derives the pointer from it, and 落定 ends the spin. 转动中_ bars a
 * second spin and the confirmation until then. The answer is read from the pointer's place, not
 * stored.
 */
#include "narrative/CheckWheel.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "main/HubMusic.h"
#include "narrative/Party.h"
#include "narrative/Portrait.h"
#include "narrative/TintedBox.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Text other than 成功 and 中立, including an empty one, counts as failure.
int 结果编号(const std::string& 内容) {
    if (内容 == "成功") return 0;
    if (内容 == "中立") return 1;
    return 2;
}
}  // namespace

const char* NJNJD::结果名(int 编号) {
    static const char* names[] = {"成功", "中立", "失败"};
    return names[std::clamp(编号, 0, 2)];
}

eng::Color NJNJD::颜色(int 编号) {
    static const eng::Color colours[] = {eng::Color(97 / 255.f, 166 / 255.f, 147 / 255.f, 1),
                                         eng::Color(238 / 255.f, 153 / 255.f, 53 / 255.f, 1),
                                         eng::Color(213 / 255.f, 79 / 255.f, 79 / 255.f, 1)};
    return colours[std::clamp(编号, 0, 2)];
}

// ------------------------------------------------------------------ the ring

转盘::转盘(std::string name) : eng::Control(std::move(name)) {
    set_custom_minimum_size({250, 250});
    mouse_filter = MouseFilter::Ignore;
}

void 转盘::draw(eng::Renderer& r) {
    const eng::Vec2 c = size() * 0.5f;
    const float outer = std::min(size().x, size().y) * 0.5f - 4, inner = outer * 0.55f;
    constexpr double pi = 3.14159265358979323846;
    auto at = [&](double unit, float radius) {
        // Example: unit 72 is a quarter of 288, so the angle is pi/2 - pi/2 = 0 and the point lies
        // to the right of the centre.
        double a = unit / NJNJD::一圈 * 2 * pi - pi / 2;  // cell 0 starts at the top, clockwise
        return c + eng::Vec2(static_cast<float>(std::cos(a)) * radius, static_cast<float>(std::sin(a)) * radius);
    };
    for (int i = 0; i < NJNJD::格数; ++i) {
        std::vector<eng::Vec2> wedge;
        // The outer arc runs forward and the inner arc back, so the outline does not cross itself.
        // Four steps of 3 units must add up to 格宽 (12), or the wedges would gap or overlap.
        for (int k = 0; k <= 4; ++k) wedge.push_back(at(i * NJNJD::格宽 + k * 3.0, outer));
        for (int k = 4; k >= 0; --k) wedge.push_back(at(i * NJNJD::格宽 + k * 3.0, inner));
        eng::Color col = NJNJD::颜色(格子[static_cast<size_t>(i)]);
        if (i == 高亮) col = col.lerp(eng::Color(1, 1, 1, 1), 0.45f);
        r.fill_polygon(wedge, col);
        r.draw_polyline(wedge, eng::Color(0.1f, 0.1f, 0.1f, 1), i == 高亮 ? 3.f : 1.f, true);
    }
    eng::Vec2 tip = at(指针, outer + 2), base_l = at(指针 - 9, inner - 16), base_r = at(指针 + 9, inner - 16);
    std::vector<eng::Vec2> arrow = {tip, base_l, base_r};
    r.fill_polygon(arrow, eng::Color(1, 1, 1, 1));
}

// ------------------------------------------------------------------ the window

NJNJD::NJNJD() : 窗口("NJNJD") {
    set_anchors_preset(Preset::FullRect);
    auto* col = 铺开弹窗(this, 50);
    auto* title = col->add<eng::Label>("标题", "技能检定");
    title->set_font_size(18);
    title->align = eng::Label::HAlign::Center;
    auto* top = col->add<eng::HBox>("信息");
    头像_ = top->add<NPC>("头像");
    修正_ = top->add<eng::VBox>("修正");
    修正_->size_flags_h = ExpandFill;
    auto* centre = col->add<eng::Center>("转盘框");
    centre->size_flags_v = ExpandFill;
    盘_ = centre->add<转盘>();
    结果_ = col->add<eng::Label>("结果");
    结果_->set_font_size(18);
    结果_->align = eng::Label::HAlign::Center;
    auto* row = col->add<eng::HBox>("按钮");
    重摇_ = row->add<eng::Button>("重摇", "重摇(1)");
    重摇_->size_flags_h = ExpandFill;
    重摇_->set_custom_minimum_size({0, 40});
    重摇_->pressed.connect([this] { 重摇(); });
    确认_ = row->add<eng::Button>("确认", "确认");
    确认_->size_flags_h = ExpandFill;
    确认_->pressed.connect([this] { 确认(); });
}

void NJNJD::_enter_tree() {
    eng::Control::_enter_tree();
    // Entering the tree again keeps the dealt cells and the spins left.
    if (!已开局_) 开局();
}

void NJNJD::开局() {
    已开局_ = true;
    音乐服务::播放音效(tree(), 打开音效);
    剩余_ = 数据.get("剩余次数", 1).ii(1);
    const Array rows = 数据.get("概率", Array{}).arr();
    std::vector<int> drawn;
    drawn.reserve(格数);
    if (rows.empty()) spdlog::error("check wheel: no outcome rows; every cell fails");
    // Each cell is a separate draw, so a weight of one half makes twelve such cells likely, not
    // certain.
    for (int i = 0; i < 格数; ++i)
        drawn.push_back(rows.empty() ? 2 : 结果编号(Lord->权重随机(rows).get("内容", "").str()));
    eng::Random::game().shuffle(drawn);
    for (int i = 0; i < 格数; ++i) 盘_->格子[static_cast<size_t>(i)] = drawn[static_cast<size_t>(i)];
    for (const Var& l : 数据.get("修正", Array{}).arr()) {
        auto* label = 修正_->add<eng::Label>("修正", l.str());
        label->set_font_size(13);
        label->set_autowrap(true);
    }
    if (auto h = 取队员(0)) 头像_->更换头像(h->取数据({}).get("头像", 0));
    else 头像_->更换头像({});
    // 转动中_ is still false here, so placing the pointer makes no tick.
    转到(起点);
    刷新按钮();
}

void NJNJD::刷新按钮() {
    重摇_->set_text("重摇(" + std::to_string(剩余_) + ")");
    重摇_->set_disabled(转动中_ || 剩余_ < 1);
    确认_->set_disabled(转动中_);
}

void NJNJD::转到(double v) {
    转值_ = v;
    // A tick only on a frame that stands on a cell's edge (its value, in whole units, a
    // multiple of the cell) past the cells already ticked: the slowing wheel clicks at each
    // cell, a fast one now and then, never on every frame it passes one.
    const int passed = static_cast<int>(std::floor(v / 格宽));
    // At v = 24.6 the whole part 24 is a multiple of 12 and passed is 2, so it ticks once; at 24.9
    // 跳格_ is already 2, and 25.3 is off the edge.
    if (转动中_ && static_cast<int>(v) % 格宽 == 0 && passed > 跳格_) {
        跳格_ = passed;
        音乐服务::播放音效(tree(), 跳格音效);
    }
    // v runs over several rounds in a spin; the pointer keeps just the part within one, so 300.5
    // becomes 12.5.
    盘_->指针 = std::fmod(v, 一圈);
}

void NJNJD::重摇() {
    if (转动中_ || 剩余_ < 1) return;
    // Counting restarts from the resting cell. A count left from the last spin, up to 95, would
    // silence the ticks of this one until it was passed.
    跳格_ = static_cast<int>(std::floor(转值_ / 格宽));
    盘_->高亮 = -1;
    结果_->set_text("");
    --剩余_;
    转动中_ = true;
    刷新按钮();
    const int n = static_cast<int>(eng::Random::game().range(48, 95));
    // The target is absolute, not relative to the resting cell, and the 5 stops the pointer inside
    // a cell, off its edge. With n = 50 it is 605, which wraps to 29, cell 2. The lowest target,
    // 581, is still more than a round beyond the highest resting value, 281.
    const double target = n * 格宽 + 5;
    转动_ = eng::Tween::create(this);
    if (!转动_) {
        转到(target);
        落定();
        return;
    }
    // In parallel, the callback's delay counts from the start of the spin: the pointer stops at
    // 2.0 s and the result shows at 2.3 s.
    转动_->set_parallel(true);
    转动_->tween_method<double>([this](double v) { 转到(v); }, 转值_, target, 转动时长)
        .set_trans(eng::Trans::Quad)
        .set_ease(eng::Ease::InOut);
    转动_->tween_callback([this] { 落定(); }).set_delay(落定时刻);
}

void NJNJD::落定() {
    盘_->高亮 = static_cast<int>(盘_->指针 / 格宽);
    // Left unwrapped, a value such as 605 could lie beyond the next target and turn the wheel
    // backwards.
    转值_ = 盘_->指针;  // the next spin starts inside the ring
    转动中_ = false;
    const int outcome = 格(盘_->高亮);
    结果_->set_text(结果名(outcome));
    结果_->color = 颜色(outcome);
    刷新按钮();
}

Var NJNJD::返回检定数据() const {
    // Works without a spin too: the pointer then rests at 5, so cell 0 gives the answer.
    int cell = std::clamp(static_cast<int>(盘_->指针 / 格宽), 0, 格数 - 1);
    int outcome = 盘_->格子[static_cast<size_t>(cell)];
    return Dict{{"结果编号", outcome}, {"结果", 结果名(outcome)}};
}

void NJNJD::确认() {
    if (转动中_) return;
    音乐服务::播放音效(tree(), 确认音效);
    if (!is_queued_for_deletion()) queue_free();
}

std::vector<std::string> NJNJD::修正文字() const {
    std::vector<std::string> out;
    for (const auto& c : 修正_->children())
        if (auto* l = dynamic_cast<eng::Label*>(c.get())) out.push_back(l->text());
    return out;
}

void NJNJD::设置输入(const Var& 输入) {
    // Input without a 数据 record leaves 数据 as it was; if that is empty, 开局 makes each cell a
    // failure.
    const Array a{输入};
        Var d = a.get(0, {}).get("数据", {});
        if (d.is_dict()) 数据 = d.dict();
}

Var NJNJD::取结果() const { return 返回检定数据(); }

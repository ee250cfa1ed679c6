/*
 * Lets the player pour syrups into a glass and grades how close the mix comes to a target colour.
 * Each pour or reset changes 当前颜色 and calls 刷新, which recomputes the match, the stars and the
 * state of the finish button. The similarity is worked out afresh from the colour each time, so no
 * stored grade can go stale.
 */
#include "trade/ColourMixing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "state/WindowFrame.h"
#include "trade/CasinoCommon.h"

using eng::Array;
using eng::Var;

// Channels run from 0 to 1 and are scaled to 255. The distance is measured against the one from
// black to white, about 441.7, so colours 44.17 apart are 90 percent alike.
double color_similarity_rgb(const 颜色3& a, const 颜色3& b) {
    const double dr = (a.r - b.r) * 255, dg = (a.g - b.g) * 255, db = (a.b - b.b) * 255;
    const double d = std::sqrt(dr * dr + dg * dg + db * db);
    return std::clamp((1 - d / std::sqrt(3 * 255.0 * 255.0)) * 100, 0.0, 100.0);
}

GZJD::GZJD() : 窗口("GZJD") {
    auto* back = add<eng::ModalBackdrop>("遮挡");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* panel = add<eng::Panel>("面板");
    赌场::居中(panel, 300, 380);
    auto* col = panel->add<eng::VBox>("内容");
    col->set_position({12, 12});
    col->set_size({276, 356});
    col->separation = 6;
    窗口框架::文字(col, "标题", 16)->set_text("调配曙光汽水");
    数量_ = 窗口框架::文字(col, "数量", 13);
    杯_ = col->add<eng::Control>("杯子");
    杯_->set_custom_minimum_size({120, 120});
    杯_->size_flags_h = ShrinkCenter;
    // Reads 当前颜色 at each draw, so the glass needs no colour pushed into it.
    杯_->draw_fn = [this](eng::Renderer& r) {
        const eng::Color c{static_cast<float>(当前颜色.r), static_cast<float>(当前颜色.g), static_cast<float>(当前颜色.b), 1};
        r.fill_rect({{10, 6}, {100, 110}}, c);
        r.draw_rect({{10, 6}, {100, 110}}, {0.85f, 0.85f, 0.9f, 1}, 2);
    };
    匹配_ = 窗口框架::文字(col, "匹配度", 13);
    auto* pours = col->add<eng::HBox>("原料");
    pours->separation = 4;
    pours->alignment = eng::BoxContainer::Align::Center;
    const char* captions[] = {"红色糖浆", "琥珀糖浆", "淡蓝糖浆"};
    for (int i = 0; i < 3; ++i) {
        auto* b = pours->add<eng::Button>("原料" + std::to_string(i), captions[i]);
        b->set_font_size(12);
        b->padding = 5;
        const 颜色3 c = 选择颜色[static_cast<size_t>(i)];
        // The button shows its syrup at 60 percent brightness.
        b->normal = {static_cast<float>(c.r) * 0.6f, static_cast<float>(c.g) * 0.6f, static_cast<float>(c.b) * 0.6f, 1};
        b->pressed.connect([this, i] { 加入(i); });
    }
    auto* row = col->add<eng::HBox>("操作");
    row->separation = 6;
    row->alignment = eng::BoxContainer::Align::Center;
    auto* reset = row->add<eng::Button>("重置", "倒掉重来");
    reset->set_font_size(13);
    reset->pressed.connect([this] { 重置(); });
    完成_ = row->add<eng::Button>("完成", "完成");
    完成_->set_font_size(13);
    完成_->pressed.connect([this] { 完成(); });
    // Lets a holder ask for the grade by method name, without knowing this type.
    bind_method("取成绩", [this](const Array&) { return Var(取成绩()); });
}

void GZJD::_enter_tree() {
    窗口::_enter_tree();
    刷新();
}

void GZJD::加入(int i) {
    // A full glass or an index outside 0..2 changes nothing and plays no sound.
    if (已加入数量 >= 最多 || i < 0 || i > 2) return;
    const 颜色3& c = 选择颜色[static_cast<size_t>(i)];
    // Each pour replaces a quarter of the mix, so order matters: the last pour weighs 25 percent,
    // the one before it 18.75. With channels in 0..1 the result stays in that range.
    当前颜色 = {0.75 * 当前颜色.r + 0.25 * c.r, 0.75 * 当前颜色.g + 0.25 * c.g, 0.75 * 当前颜色.b + 0.25 * c.b};
    ++已加入数量;
    刷新();
    赌场::播放(this, "bgm/anniu6");
}

void GZJD::重置() {
    当前颜色 = {};
    已加入数量 = 0;
    刷新();
    赌场::播放(this, "bgm/anniu6");
}

void GZJD::完成() {
    // Tested here as well as on the button, so a direct call cannot close the window with a grade
    // of 0 either.
    if (取成绩() > 0) 关闭();
}

double GZJD::相似度() const { return color_similarity_rgb(当前颜色, 胜利颜色); }

int GZJD::取成绩() const {
    const double s = 相似度();
    // The thresholds are tested from the top down: 96.5 fails 99, passes 95 and gives 2.
    return s >= 99 ? 3 : s >= 95 ? 2 : s >= 93 ? 1 : 0;
}

void GZJD::刷新() {
    数量_->set_text("已加入:" + std::to_string(已加入数量) + "/8");
    // The cast cuts the fraction off, so 98.7 shows as 98 and the figure does not reach a
    // threshold before the grade does.
    匹配_->set_text("匹配度:" + std::to_string(static_cast<int>(相似度())) + "%");
    static const char* stars[] = {"", "★☆☆", "★★☆", "★★★"};
    // Also the index into stars, so a new grade needs an entry there.
    const int n = 取成绩();
    完成_->set_disabled(n == 0);
    完成_->set_text(n > 0 ? fmt::format("完成({})", stars[n]) : std::string("匹配度过低"));
}

std::string GZJD::文字(const char* 标签) const {
    auto* l = dynamic_cast<eng::Label*>(find_child_recursive(标签));
    return l ? l->text() : "";
}

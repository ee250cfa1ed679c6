/*
 * Lays out numbered cells in a winding path and puts a row of buttons under them. The constructor
 * gives each cell its colour and number through 数据, which the cell turns into its look when it
 * enters the tree. 检测禁用 governs the spin button alone, while 锁定 disables the whole row and sets
 * 彻底禁用 for later checks.
 */
#include "trade/RouletteBoard.h"

#include "engine/Renderer.h"
#include "trade/CasinoCommon.h"

using eng::Array;
using eng::Dict;
using eng::Var;

LPD_FK::LPD_FK() : eng::Control("LPD_FK") {
    set_custom_minimum_size({LPD::格宽, LPD::格宽});
    set_size({LPD::格宽, LPD::格宽});
    数字_ = add<eng::Label>("数字");
    数字_->set_anchors_preset(Preset::FullRect);
    数字_->align = eng::Label::HAlign::Center;
    数字_->valign = eng::Label::VAlign::Center;
    数字_->set_font_size(12);
    draw_fn = [this](eng::Renderer& r) {
        r.fill_rect({{1, 1}, size() - eng::Vec2{2, 2}}, 红_ ? eng::Color{0.72f, 0.16f, 0.16f, 1} : eng::Color{0.1f, 0.1f, 0.12f, 1});
    };
}

void LPD_FK::_enter_tree() {
    eng::Control::_enter_tree();
    // Anything other than 黑色 counts as red, a missing colour included.
    红_ = 数据.get("颜色", "红色").s() != "黑色";
    数字_->set_text(数据.get("数字", "1").s("1"));
}

const std::string& LPD_FK::数字文字() const { return 数字_->text(); }

eng::Vec2 LPD::格位(int a) {
    const int n = a + 1;
    if (n <= 10) return {static_cast<float>(n - 1), 0};
    // Single cells join the long rows: 10 lies at (9, 0), 11 at (9, 1), 12 at (9, 2). The middle
    // row runs backwards to 21 at (0, 2), then 22 at (0, 3) leads to 23 at (0, 4).
    if (n == 11) return {9, 1};
    if (n <= 21) return {static_cast<float>(9 - (n - 12)), 2};
    if (n == 22) return {0, 3};
    return {static_cast<float>(n - 23), 4};
}

LPD::LPD() : 赌场部件("LPD") {
    eng::VBox* col = 列();
    col->add<eng::Label>("标题", "轮盘")->set_font_size(15);
    auto* board = col->add<eng::Control>("盘面");
    board->set_custom_minimum_size({10 * 格宽, 5 * 格宽});
    board->size_flags_h = ShrinkCenter;
    for (int a = 0; a < 格数; ++a) {
        auto* c = board->add<LPD_FK>();
        c->set_name("格" + std::to_string(a + 1));
        // a counts from 0, so odd numbers are red and even ones black.
        c->数据 = Dict{{"颜色", a % 2 == 0 ? "红色" : "黑色"}, {"数字", std::to_string(a + 1)}};
        c->set_position(格位(a) * 格宽);
        格_.push_back(c);
    }
    auto* row = col->add<eng::HBox>("按钮");
    row->separation = 4;
    row->alignment = eng::BoxContainer::Align::Center;
    for (const char* n : {"投注", "复原", "转动"}) {
        auto* b = row->add<eng::Button>(n, n);
        b->set_font_size(13);
        b->padding = 6;
    }
    bind_method("锁定", [this](const Array&) {
        锁定();
        return Var();
    });
}

void LPD::_enter_tree() {
    赌场部件::_enter_tree();
    检测禁用();
}

// The path relies on the node names given in the constructor.
eng::Button* LPD::按钮(const char* 名称) const { return find_as<eng::Button>(std::string("列/按钮/") + 名称); }

bool LPD::检测禁用() { return 赌场::检测禁用(按钮("转动"), 彻底禁用, 转动花费); }

void LPD::锁定() {
    彻底禁用 = true;
    for (const char* n : {"投注", "复原", "转动"}) 按钮(n)->set_disabled(true);
}

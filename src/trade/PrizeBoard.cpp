/*
 * Runs a prize draw on a ring of boxes and moves a captioned sprite through a list of waypoints.
 * On the board, 物品奖池 is the shared state: 刷新界面 shows it box by box, and a draw advances 当前位置 along
 * it, then awards the entry at that index. The sprite starts its own coroutine on first entering
 * the tree, works through 目标数组 and frees itself at the end, so its public fields have to be filled
 * in before it is added.
 */
#include "state/Lord.h"
#include "trade/PrizeBoard.h"

#include "engine/Panel.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Tween.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "main/Main.h"
#include "trade/CasinoCommon.h"
#include "trade/Trade.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float 格宽 = 50;
}

eng::Vec2 BJJD::格位(int i) {
    // Six along the top, four down the right, six back along the bottom, four up the left.
    if (i < 6) return {格宽 * static_cast<float>(i), 0};
    // The corners belong to the horizontal runs: box 5 lies at (250, 0) and box 10 at (250, 250),
    // so this side holds only 6 to 9, at y 50 to 200.
    if (i < 10) return {格宽 * 5, 格宽 * static_cast<float>(i - 5)};
    if (i < 16) return {格宽 * static_cast<float>(15 - i), 格宽 * 5};
    // Box 16 lies at y 200 and box 19 at y 50, one square below box 0, so the cursor's wrap from
    // 19 to 0 is an ordinary step.
    return {0, 格宽 * static_cast<float>(20 - i)};
}

BJJD::BJJD() : 窗口("BJJD") {
    auto* back = add<eng::ModalBackdrop>("遮挡");
    back->set_anchors_and_offsets_preset(Preset::FullRect);
    auto* panel = add<eng::Panel>("面板");
    赌场::居中(panel, 324, 400);
    panel->add<eng::Label>("标题", "幸运抽奖")->set_position({12, 8});
    盘_ = panel->add<eng::Control>("奖盘");
    盘_->set_position({12, 40});
    盘_->set_size({6 * 格宽, 6 * 格宽});
    for (int i = 0; i < 格数; ++i) {
        auto* jp = 盘_->add<JP>("奖品" + std::to_string(i));
        jp->set_custom_minimum_size({格宽 - 4, 格宽 - 4});
        jp->set_size({格宽 - 4, 格宽 - 4});
        // A box is 46 pixels wide in a square of 50, so the offset of 2 centres it and leaves room
        // for the selection frame.
        jp->set_position(格位(i) + eng::Vec2{2, 2});
        格_.push_back(jp);
    }
    框_ = 盘_->add<eng::Control>("选择框");
    框_->set_size({格宽, 格宽});
    框_->mouse_filter = MouseFilter::Ignore;
    框_->draw_fn = [this](eng::Renderer& r) { r.draw_rect({{}, 框_->size()}, {1, 0.85f, 0.25f, 1}, 3); };
    框_->hide();
    auto* row = panel->add<eng::HBox>("按钮");
    row->set_position({12, 352});
    row->separation = 6;
    auto button = [&](const char* name, const char* text) {
        auto* b = row->add<eng::Button>(name, text);
        b->set_font_size(13);
        b->padding = 6;
        return b;
    };
    button("重新生成", "重新生成奖池")->pressed.connect([this] { 重新生成(); });
    button("抽取", "免费抽奖")->pressed.connect([this] { start(抽取选择()); });
    auto* leave = button("关闭", "离开");
    leave->pressed.connect([this] { 关闭(); });
    leave->add_to_group(eng::kCloseControlGroup);
}

Array BJJD::生成新奖池() {
    // A new generator on each call, so the pool changes only if the prize table does. Rows are
    // drawn with replacement, and one item may fill several boxes.
    eng::RandomGen g(1);
    Array rows;
    for (const 奖品行& r : Trade->表().抽奖奖品) rows.push_back(Dict{{"类型", "道具"}, {"编号", r.编号}, {"概率", r.概率}});
    Array pool;
    if (rows.empty()) return pool;
    for (int i = 0; i < 格数; ++i) {
        Var r = Lord->权重随机(rows, &g);
        pool.push_back(Dict{{"类型", r.get("类型", "道具")}, {"编号", r.get("编号", -1)}, {"概率", r.get("概率", 0)}});
    }
    return pool;
}

void BJJD::_enter_tree() {
    窗口::_enter_tree();
    if (已开_) return;
    已开_ = true;
    物品奖池 = 生成新奖池();
    刷新界面();
}

void BJJD::刷新界面() {
    for (size_t i = 0; i < 格_.size(); ++i) {
        JP* jp = 格_[i];
        Var e = 物品奖池.get(static_cast<int64_t>(i), {});
        jp->数据 = e;
        // Cleared first, so a box without an entry, or whose item cannot be created, shows no item
        // left from an earlier pool.
        jp->道具类 = Var();
        if (e.get("类型", "").s() == "道具")
            if (auto it = Item->创建物品(e.get("编号", -1).ii(-1), 100)) jp->道具类 = Var(it);
        jp->刷新();
    }
}

void BJJD::停止闪烁() {
    for (JP* jp : 格_) jp->结束闪烁();
}

void BJJD::重新生成() {
    停止闪烁();
    物品奖池 = 生成新奖池();
    刷新界面();
}

eng::Task<> BJJD::抽取选择() {
    停止闪烁();
    // The draw's own generator, seeded from the clock.
    eng::RandomGen g(eng::Random::entropy());
    // Truncation turns the range 2 to 10 into whole steps from 2 to 9.
    co_await 新光标步进(static_cast<int>(g.range_f(2, 10)));
    co_await tree()->wait(0.2);
    // Read only after the steps, because 新光标步进 moves 当前位置. An empty pool gives an entry without
    // 类型, and the draw ends there without a prize.
    Var e = 物品奖池.get(当前位置, {});
    if (e.get("类型", "").s() != "道具") co_return;
    auto it = Item->创建物品(e.get("编号", -1).ii(-1), 100);
    if (!it) co_return;
    赌场::提示("恭喜你抽到了【" + it->取属性().get("名称", "").s() + "】！");
    if (Main) Main->新增物品(Var(it));
}

eng::Task<> BJJD::新光标步进(int 步数) {
    for (int s = 1; s <= 步数; ++s) {
        // The position is kept between draws, so each starts where the last one stopped: from 18,
        // five steps end on (18 + 5) % 20 = 3. The steps before the last are only pauses; flash
        // and frame belong to the landing.
        当前位置 = (当前位置 + 1) % 格数;
        if (s == 步数) {
            格_[static_cast<size_t>(当前位置)]->播放动画("重复闪烁");
            框_->show();
            if (auto tw = eng::Tween::create(框_))
                tw->tween_property<eng::Vec2>([this](eng::Vec2 p) { 框_->set_position(p); }, [this] { return 框_->position(); },
                                              格位(当前位置), 0.5)
                    .set_trans(eng::Trans::Quint)
                    .set_ease(eng::Ease::InOut);
        }
        co_await tree()->wait(0.1);
    }
}

// ------------------------------------------------------------------ FWJD

FWJD::FWJD() : eng::Control("FWJD") {
    mouse_filter = MouseFilter::Ignore;
    set_position({180, 320});  // until its creator places it
    精灵_ = add<eng::AnimatedSprite>("精灵");
    精灵_->add_sheet_animation("def", "路标", 0, 4, 8, true);
    精灵_->add_sheet_animation("消失", "路标", 4, 4, 12, false);
    标题_ = add<eng::Label>("文字");
    标题_->set_position({-40, 20});
    标题_->set_font_size(12);
}

void FWJD::_enter_tree() {
    eng::Control::_enter_tree();
    if (已开_) return;
    已开_ = true;
    // Caption and animation are read once, here; later changes to 文字 or 图片 have no effect.
    标题_->set_text(文字);
    if (精灵_->has_animation(图片)) 精灵_->play(图片);
    start(推进目标());
}

eng::Task<> FWJD::推进目标() {
    // The size is read again on every pass, so waypoints appended while the sprite is under way
    // are still visited.
    while (进程 < static_cast<int>(目标数组.size())) {
        Var w = 目标数组.get(进程, {});
        const double t = w.get("时间", 0.5).f();
        eng::Vec2 target{static_cast<float>(w.get("位置", {}).get(0, 0).f()), static_cast<float>(w.get("位置", {}).get(1, 0).f())};
        // Waypoints are given on screen, but set_position works in the parent's space.
        if (auto* p = dynamic_cast<eng::CanvasItem*>(parent())) target = p->to_local(target);
        if (auto tw = eng::Tween::create(this))
            tw->tween_property<eng::Vec2>([this](eng::Vec2 v) { set_position(v); }, [this] { return position(); }, target, t)
                .set_trans(eng::Trans::Back)
                .set_ease(eng::Ease::Out);
        co_await tree()->wait(t);
        co_await tree()->wait(w.get("等待时间", 0.5).f());
        ++进程;
    }
    // Set before the closing animation, so 已消失 is already true during the 0.4 s in which the node
    // still exists.
    消失_ = true;
    精灵_->play("消失");
    co_await tree()->wait(0.4);
    queue_free();
}

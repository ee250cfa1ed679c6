/*
 * Ties one unit's picture, buttons and life bar to its state in the battle. Selecting an own token
 * loads its actions into the window, and a drop on a token is handed to the window as an action on
 * that unit. Hits arrive through 受击 and turn-start changes through 回合开始更新; both can end in 单位被击败,
 * which empties the unit's slot in its side's list and may start a blast that hits further tokens.
 * 能否释放 gates nearly all of this, and 位置 is the cell from which the resting pixel position is
 * derived.
 */
#include "grid_battle/UnitToken.h"

#include <utf8.h>

#include <cmath>

#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/GridWindow.h"
#include "heroes/KillCounts.h"
#include "state/BattleWidgets.h"
#include "state/Lord.h"
#include "state/Registry.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 网格;

namespace {

// The token picture: frame 兵牌 of the sheet "兵牌"; a unit without one (no template
// names a token frame) shows its portrait; else a tile with the first character of its name.
eng::TextureRef 兵牌图(int frame, int portrait, const std::string& name) {
    // The portrait is tried only when there is no token frame, and a placeholder portrait is
    // refused so that the name tile below can take over.
    if (frame <= 0 && portrait > 0) {
        eng::TextureRef face = eng::Assets->frame("头像", portrait);
        if (!eng::AssetLibrary::is_placeholder(face)) return face;
    }
    eng::TextureRef t = eng::Assets->frame("兵牌", frame);
    if (!eng::AssetLibrary::is_placeholder(t) || name.empty()) return t;
    auto it = name.begin();
    try {
        utf8::next(it, name.end());
    } catch (...) {
        // A name that is not valid UTF-8 falls back to its first byte; the name is known to be
        // non-empty here, so begin() + 1 is in range.
        it = name.begin() + 1;
    }
    const std::string first(name.begin(), it);
    return eng::Texture::from_image(eng::AssetLibrary::placeholder_image("兵牌" + name, first, 40, 40),
                                    "placeholder:兵牌:" + name);
}

// The side is optional: the first test asks whether there is one (grey for neutral), the second
// reads its value (red for enemy, blue for own).
eng::Color 底色(const 阵营& side) {
    if (!side) return {0.4f, 0.4f, 0.4f, 0.85f};
    return *side ? eng::Color{0.55f, 0.16f, 0.14f, 0.85f} : eng::Color{0.16f, 0.3f, 0.55f, 0.85f};
}

}  // namespace

ZD_YX::ZD_YX(NewZDJD& 窗口, 英雄指针 单位_, 阵营 敌我_, 格 位置_, int 编号_)
    : eng::Control("ZD_YX"), 单位(std::move(单位_)), 编号(编号_), 敌我(敌我_), 位置(位置_), 窗口_(窗口) {
    add_to_group("单位");
    set_size({格宽, 格宽});
    set_position(静止位置());
    底色_ = add<eng::Panel>("底色");
    底色_->set_rect({1, 1, 格宽 - 2, 格宽 - 2});
    底色_->mouse_filter = MouseFilter::Ignore;
    底色_->border_width = 3;  // the side's colour, around the picture
    兵牌 = add<eng::TextureRect>("兵牌");
    // 晃动 puts the picture back at this same {7, 5}, so the two must change together.
    兵牌->set_rect({7, 5, 34, 34});
    兵牌->mouse_filter = MouseFilter::Ignore;
    血条 = add<eng::ProgressBar>("血条");
    血条->set_rect({5, 40, 38, 5});
    血条->fill = {0.85f, 0.2f, 0.2f, 1};
    血条->mouse_filter = MouseFilter::Ignore;
    箭头 = add<eng::Panel>("箭头");
    箭头->set_rect({18, -8, 12, 6});
    static_cast<eng::Panel*>(箭头)->color = {1.0f, 0.85f, 0.3f, 1};
    箭头->mouse_filter = MouseFilter::Ignore;
    箭头->hide();
    标签锚点 = add<eng::Control>("标签");
    标签锚点->set_rect({4, -6, 40, 1});
    标签锚点->mouse_filter = MouseFilter::Ignore;
    // Both buttons cover the token and let drops through to it.
    选择 = add<eng::Button>("选择");
    选择->set_rect({0, 0, 格宽, 格宽});
    选择->flat = true;
    选择->toggle_mode = true;
    选择->mouse_filter = MouseFilter::Pass;
    选择->toggled.connect([this](bool on) { 选择切换(on); });
    长按 = add<eng::Button>("长按");
    长按->set_rect({0, 0, 格宽, 格宽});
    长按->flat = true;
    长按->mouse_filter = MouseFilter::Pass;
    // Each press takes a new number and gives it to its timer; release raises the number again. A
    // press numbered 1 and released early leaves the counter at 2, so its timer finds a mismatch
    // and opens nothing.
    长按->button_down.connect([this] { start(长按计时(++长按代_)); });
    长按->button_up.connect([this] { ++长按代_; });
}

Var ZD_YX::视图() const { return 单位 ? 单位->取数据(Dict{{"战斗", true}}) : Var(Dict{}); }

void ZD_YX::_ready() {
    eng::Control::_ready();
    if (是我方()) 选择->set_button_group(窗口_.选择组);
    if (单位) {
        const Var v = 视图();
        // The range must be set before 刷新 below, which sets only the value.
        血条->max_value = std::max(1.0, 数(v, "生命上限", 1));
        兵牌->set_texture(兵牌图(v.get("兵牌", 0).ii(), v.get("头像", 0).ii(), v.get("名称", "").str()));
    }
    刷新();
}

void ZD_YX::刷新() {
    if (!单位) {
        血条->hide();
        return;
    }
    底色_->color = 底色(敌我);
    底色_->border_color = !敌我 ? eng::Color{0.75f, 0.75f, 0.75f, 1}
                          : 是敌方() ? eng::Color{0.95f, 0.28f, 0.22f, 1} : eng::Color{0.3f, 0.62f, 1, 1};
    // At most one of the two covering buttons is visible: selection for a living own unit, the
    // hold button for a living enemy. Neutral and fallen units show neither.
    选择->set_visible(是我方() && 能否释放);
    长按->set_visible(是敌方() && 能否释放);
    if (能否释放) 动画 = "待机动画";
    血条->show();
    血条->set_value(单位->战斗数据.get("生命", 0).f());
}

void ZD_YX::减少技能冷却(int 编号_, int 层数) {
    // The remaining entries go into a new Dict, so nothing is erased while iterating. With the
    // defaults, 3 turns left become 2, and an entry at 1 reaches 0 and is dropped.
    Dict kept;
    for (const auto& [k, v] : 技能冷却) {
        double left = v.f();
        if (编号_ < 0 || k.ii() == 编号_) left -= 层数;
        if (left > 0) kept.set(k, left);
    }
    技能冷却 = kept;
}

void ZD_YX::选中英雄() {
    if (!是我方() || !能否释放) return;
    // Setting an already pressed toggle changes nothing, so the handler is called directly to
    // reload the actions; otherwise the button's signal calls it.
    if (选择->is_pressed()) 选择切换(true);
    else 选择->set_pressed(true);
}

bool ZD_YX::取是否选中() const { return 选择->is_pressed(); }

void ZD_YX::选择切换(bool 按下) {
    箭头->set_visible(按下);
    if (!按下) return;
    动画 = "循环";
    // Unlike 视图, this record is computed with the bag from Lord as 资源, and the action list is
    // built from it.
    const Var v = 单位->取数据(Dict{{"战斗", true}, {"资源", Lord->背包}});
    窗口_.载入技能(窗口_.行动列表(单位, v), 编号, 技能冷却);
    窗口_.刷新体力界面();
}

void ZD_YX::使用技能动画(const Var& 技能) {
    std::unique_ptr<Skill_xs> label = CL->Skill_xs();
    if (!label) return;
    Skill_xs* raw = 标签锚点->add_child(std::move(label));
    raw->刷新(Dict{{"名称", 技能.get("名称", "")}, {"图标", 技能.get("图标", 0)}, {"动画", true}});
}

void ZD_YX::抛出(const std::string& 文本, int 字体, Vec2 at, Var 图像) {
    std::unique_ptr<SSSZ> n = CL->SSSZ();
    if (!n) return;
    n->内容 = 文本;
    n->字体 = 字体;
    n->图像 = std::move(图像);
    n->set_position(at);
    add_child(std::move(n));
}

// Shows a hit but does not subtract life: the caller has already applied the damage and passes in
// whether it was fatal.
void ZD_YX::受击(int 伤害, bool 死亡) {
    动画 = "受伤";
    eng::RandomGen& g = 画面随机();
    抛出("-" + std::to_string(伤害), 1, {static_cast<float>(g.range_f(0, 40)), static_cast<float>(g.range_f(0, 80))});
    释放震动效果();
    if (敌我.has_value()) {
        // The number of pieces grows with the damage but stops at 50: damage 8 gives at most 8,
        // damage 300 at most 50. Neutral units throw none.
        const int pieces = static_cast<int>(std::ceil(g.range_f(0, std::min(伤害, 50))));
        for (int i = 0; i < pieces; ++i) 释放受伤效果();
    }
    // The defeat comes before 刷新, which then finds 能否释放 false, keeps the buttons hidden and leaves
    // the death animation name in place.
    if (死亡) 单位被击败();
    刷新();
}

void ZD_YX::释放受伤效果() {
    eng::RandomGen& g = 画面随机();
    抛出("", 1, {static_cast<float>(g.range_f(0, 40)), static_cast<float>(g.range_f(0, 80))}, static_cast<int>(g.range(0, 4)));
}

void ZD_YX::释放未命中效果() {
    eng::RandomGen& g = 画面随机();
    抛出("", 3, {static_cast<float>(g.range_f(0, 40)), static_cast<float>(g.range_f(0, 80))});
}

void ZD_YX::释放动画效果(const Var& 动画数据) {
    std::unique_ptr<Effects> fx = CL->Effects();
    if (!fx) return;
    fx->播放数据 = 动画数据;
    fx->set_position({格宽 / 2, 格宽 / 2});
    add_child(std::move(fx));
}

void ZD_YX::释放震动效果() { start(晃动()); }

eng::Task<> ZD_YX::晃动() {
    eng::RandomGen& g = 画面随机();
    // A fixed home, not the current position, lets overlapping shakes end at the right spot.
    const Vec2 home{7, 5};
    兵牌->set_position(home + Vec2{static_cast<float>(g.range_f(-5, 5)), static_cast<float>(g.range_f(-5, 5))});
    co_await tree()->wait(0.1);
    兵牌->set_position(home);
}

void ZD_YX::震动(Vec2 范围) { start(摇晃(范围)); }

eng::Task<> ZD_YX::摇晃(Vec2 范围) {
    eng::RandomGen& g = 画面随机();
    for (int i = 0; i <= 5; ++i) {
        // The radius shrinks over six steps: 10, 8, 6, 4, 2, 0. 静止位置 is read afresh at each step,
        // so a cell change during the shake is followed.
        const double r = 2.0 * (5 - i);
        set_position(静止位置() + Vec2{static_cast<float>(g.range_f(-r, r)), static_cast<float>(g.range_f(-r, r))} +
                     范围 * (1.0f / 20.0f));
        co_await tree()->wait(0.05);
    }
    set_position(静止位置());
}

void ZD_YX::移动位置(格 目标位置, bool 瞬移_) {
    if (瞬移_) {
        窗口_.另起(瞬移(目标位置));
        return;
    }
    // The start must be taken before 位置 changes, since 静止位置 is derived from it. The unit belongs
    // to the new cell at once, while the picture takes 0.35 seconds to get there.
    const Vec2 from = 静止位置();
    位置 = 目标位置;
    auto tw = eng::Tween::create(this);
    if (!tw) {
        set_position(静止位置());
        return;
    }
    tw->tween_property<Vec2>(
          [this](Vec2 p) {
              set_position(p);
              窗口_.移动视角_单位(this);
          },
          [from] { return from; }, 静止位置(), 0.35)
        .set_trans(eng::Trans::Back)
        .set_ease(eng::Ease::InOut);
}

eng::Task<> ZD_YX::瞬移(格 目标位置) {
    窗口_.创建动画(33, 位置);
    co_await 窗口_.等待(0.3);
    // Unlike the glide, a blink changes the cell only after the wait; until then the unit still
    // stands on the old one.
    位置 = 目标位置;
    窗口_.创建动画(33, 位置);
    set_position(静止位置());
    窗口_.移动视角_单位(this);
}

void ZD_YX::隐藏() { hide(); }

void ZD_YX::回合开始更新() {
    if (!单位) return;
    减少技能冷却();
    // Read before 更新状态 runs, so this turn's life and stamina changes use the state from before
    // that update.
    const Var v = 单位->取数据();
    Var& b = 单位->战斗数据;
    eng::RandomGen& g = 画面随机();
    const Vec2 at{static_cast<float>(g.range_f(0, 40)), static_cast<float>(g.range_f(0, 80))};
    if (const double d = 数(v, "每回合生命变更"); d != 0) {
        // Only the upper end is capped: 95 + 10 with a maximum of 100 gives 100, while 5 - 10
        // gives -5 and is caught by the defeat check at the end.
        b["生命"] = std::min(b.get("生命", 0).f() + d, 数(v, "生命上限"));
        动画 = "受伤";
        if (d > 0) {
            抛出("+" + std::to_string(整(d)), 2, at);
        } else {
            抛出(std::to_string(整(d)), 1, at);
            释放震动效果();
        }
    }
    if (const double d = 数(v, "每回合体力变更"); d != 0) {
        b["体力"] = std::min(b.get("体力", 0).f() + d, 数(v, "体力上限"));
        动画 = "受伤";
        抛出(d > 0 ? "+" + std::to_string(整(d)) : std::to_string(整(d)), 1, at);
        释放震动效果();
    }
    单位->更新状态(true);
    // Any life below 1 counts as defeat, so 0.5 falls too. This can empty the unit's slot, which
    // is why 重置队伍状态 looks at the slot again after the call.
    if (b.get("生命", 0).f() < 1) 单位被击败();
    刷新();
}

void ZD_YX::单位被击败() {
    // Makes a second call do nothing, so a fall is booked and counted once.
    if (!能否释放) return;
    能否释放 = false;
    if (敌我.has_value()) {
        auto& fallen = *敌我 ? 窗口_.敌方_被击败 : 窗口_.我方_被击败;
        fallen.push_back({编号, 单位});
        auto& list = 窗口_.队伍指针(*敌我);
        // The slot is nulled, not erased, so the other tokens' 编号 still index their own slots.
        if (static_cast<size_t>(编号) < list.size()) list[static_cast<size_t>(编号)] = nullptr;
        动画 = "死亡";
    } else {
        if (static_cast<size_t>(编号) < 窗口_.中立.size()) 窗口_.中立[static_cast<size_t>(编号)] = nullptr;
        动画 = "简易死亡";
    }
    窗口_.记录("倒下 " + std::string(是敌方() ? "敌" : 是我方() ? "我" : "中") + std::to_string(编号));
    // The fallen token lets the cell be a plain cell again and fades away.
    if (选择->is_pressed()) 选择->set_pressed_no_signal(false);
    选择->hide();
    长按->hide();
    箭头->hide();
    mouse_filter = MouseFilter::Ignore;
    if (auto tw = eng::Tween::create(this))
        tw->tween_property<float>([this](float a) { modulate.a = a; }, [this] { return modulate.a; }, 0.0f, 0.5);
    const Var v = 视图();
    // The token has already left its list, so its own blast does not find it.
    if (const int L = 技能级(v, 技能号::自爆); L >= 1) 窗口_.另起(自爆(L));
    记录击杀(单位 ? 单位->数据.get("编号", -1).ii(-1) : -1);
}

eng::Task<> ZD_YX::自爆(int 等级) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) 窗口_.创建动画(10, 位置 + 格{dx, dy});
    窗口_.播放音效("bgm/explosion_large_01");
    // Targets are collected first because 受击 can empty slots in these lists, and other tasks may
    // run during the waits.
    std::vector<ZD_YX*> hit;
    for (const auto* side : {&窗口_.敌方, &窗口_.我方, &窗口_.中立})
        for (ZD_YX* t : *side)
            if (t && 直线距离(t->位置, 位置) < 2) hit.push_back(t);
    // Damage is 7 per level, so level 3 deals 21, to all three sides alike.
    const Dict blast{{"温度伤害", 等级 * 7}};
    for (ZD_YX* t : hit) {
        // A collected token may have fallen during an earlier wait, for instance to another blast
        // that this one set off.
        if (!t->能否释放) continue;
        Dict r = t->单位->承受伤害_战斗(blast);
        t->受击(r.get("造成伤害", 0).ii(), r.get("被击败", false).truthy());
        co_await 窗口_.等待(0.1);
    }
    窗口_.战斗检测类();
}

eng::Task<> ZD_YX::长按计时(int 代) {
    co_await tree()->wait(长按时间);
    if (代 != 长按代_ || !能否释放) co_return;
    ++长按代_;
    窗口_.展示信息(单位);
}

// ------------------------------------------------------------------ drop target

bool ZD_YX::can_drop_data(Vec2, const Var& data) {
    if (!data.get("数据").is_dict()) return false;
    // The cell comes from the pixel position, so x = 144 gives column 3; drop_data sends 位置
    // instead.
    窗口_.显示指针({整(position().x / 格宽), 整(position().y / 格宽)});
    窗口_.隐显指针(true);
    return true;
}

void ZD_YX::drop_data(Vec2, const Var& data) {
    if (!能否释放) return;
    窗口_.玩家放下(data.get("数据", Dict{}), 目标类型::单位, 位置, this);
}

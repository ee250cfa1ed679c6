/*
 * Draws a unit's card and turns the battle's hooks into visible changes. The constructor builds
 * the fixed widgets once, with the visuals under a single content node; later calls show, hide,
 * fill or animate them. 刷新 copies the base class's numbers into labels and icons, while the
 * animation hooks use three separate players, so a shake, a veil fade and a boost can overlap. A
 * dragged card comes in through YXHZ, which lights the highlight and hands the drop to the battle
 * screen. Distance dimming and refusal reasons share one veil and one flag.
 */
#include "battle/UnitCardView.h"

#include "battle/BattleScreen.h"
#include "battle/BattleWindow.h"
#include "battle/CardDrag.h"
#include "battle/EffectWidgets.h"
#include "engine/AnimationPlayer.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/Renderer.h"
#include "engine/TextureRect.h"
#include "engine/Timer.h"
#include "items/DetailWidgets.h"
#include "state/Registry.h"
#include "state/Statuses.h"
#include "state/WindowTable.h"

using eng::Color;
using eng::Var;
using eng::Vec2;
using namespace 战斗;

namespace {

// The name starts at x 6, so it ends at 100, inside the card's 104.
constexpr float 名字宽 = 94;  // the name's line across the card

// A side marker: a small shape with one character, distinct in colour and form.
class 标记 : public eng::Control {
public:
    enum class 形 { 三角, 菱形, 圆 };
    标记(const char* name, 形 f, Color c, const char* 字) : eng::Control(name), 形_(f), 色_(c) {
        mouse_filter = MouseFilter::Ignore;
        set_rect({4, 4, 18, 18});
        auto* l = add<eng::Label>("字", 字);
        l->set_font_size(11);
        l->set_bold(true);
        l->align = eng::Label::HAlign::Center;
        l->valign = eng::Label::VAlign::Center;
        l->set_anchors_preset(Preset::FullRect);
        l->mouse_filter = MouseFilter::Ignore;
    }
    void draw(eng::Renderer& r) override {
        // The shapes are worked out from the current size: at 18 by 18 the triangle's tip lies at
        // (9, 18) and the diamond's left corner at (0, 9).
        Vec2 s = size();
        switch (形_) {
            case 形::三角: {
                Vec2 p[3] = {{0, 0}, {s.x, 0}, {s.x / 2, s.y}};
                r.fill_polygon(p, 色_);
                break;
            }
            case 形::菱形: {
                Vec2 p[4] = {{s.x / 2, 0}, {s.x, s.y / 2}, {s.x / 2, s.y}, {0, s.y / 2}};
                r.fill_polygon(p, 色_);
                break;
            }
            case 形::圆: {
                Vec2 p[12];
                // Twelve corners, 30 degrees apart, on an ellipse that fills the rectangle: at 18
                // by 18, i = 0 gives (18, 9) and i = 3 gives (9, 18).
                for (int i = 0; i < 12; ++i) {
                    float a = static_cast<float>(i) * 6.2831853f / 12;
                    p[i] = {s.x / 2 + std::cos(a) * s.x / 2, s.y / 2 + std::sin(a) * s.y / 2};
                }
                r.fill_polygon(p, 色_);
                break;
            }
        }
    }

private:
    形 形_;
    Color 色_;
};

// A frame drawn as a border only.
eng::Panel* 边框(eng::Control* parent, const char* name, Color c, float w) {
    // The fill is fully transparent so that the card stays visible inside the frame, and the mouse
    // is ignored because the frame covers the whole card.
    auto* p = parent->add<eng::Panel>(name);
    p->color = {0, 0, 0, 0};
    p->border_color = c;
    p->border_width = w;
    p->mouse_filter = eng::Control::MouseFilter::Ignore;
    p->set_rect({0, 0, 单位卡画面::宽, 单位卡画面::高});
    p->hide();
    return p;
}

// Gives null both for a null battle and for one that isn't this screen, so callers test the result
// before use.
战斗界面* 界面(NNZD* w) { return dynamic_cast<战斗界面*>(w); }

}  // namespace

// ------------------------------------------------------------------ drop panel

YXHZ::YXHZ() : 放置区("YXHZ") {
    // The panel covers the whole card and stops the mouse, so it stays hidden until 面板隐显 shows it.
    mouse_filter = MouseFilter::Stop;
    set_rect({0, 0, 单位卡画面::宽, 单位卡画面::高});
    hide();
}

// Accepts whatever is dragged; a target isn't refused here. Being asked is itself the sign that a
// card hovers, so the highlight is lit as a side effect, and hover_changed or the drop puts it
// out.
bool YXHZ::can_drop_data(Vec2, const Var&) {
    if (auto* u = dynamic_cast<单位卡画面*>(单位)) u->显示选中();
    return true;
}

void YXHZ::放下物品(const Var& 附加数据) {
    if (单位 && 界面(单位->战斗)) 界面(单位->战斗)->放下(出牌目标::对(单位), 附加数据, 1);
    if (单位) 单位->隐藏选中动画();
}

void YXHZ::hover_changed(bool inside) {
    if (!inside && 单位) 单位->隐藏选中动画();
}

// ------------------------------------------------------------------ the card

单位卡画面::单位卡画面() {
    mouse_filter = MouseFilter::Pass;
    set_size({宽, 高});
    // Animations move, tint and fade this node and not the card itself, so the card keeps the
    // position its parent gave it, which 抛出 reads to place its texts.
    内容 = add<eng::Control>("内容");
    内容->mouse_filter = MouseFilter::Ignore;
    内容->set_rect({0, 0, 宽, 高});

    auto* back = 内容->add<eng::Panel>("背板");
    back->color = {0.1f, 0.11f, 0.13f, 0.88f};
    back->border_color = {0.35f, 0.36f, 0.4f, 1};
    back->border_width = 1;
    back->clip_contents = true;
    back->mouse_filter = MouseFilter::Ignore;
    back->set_rect({2, 2, 宽 - 4, 高 - 4});
    auto* stripes = back->add<eng::Control>("纹理");
    stripes->mouse_filter = MouseFilter::Ignore;
    stripes->set_rect({0, 0, 宽 - 4, 高 - 4});
    stripes->draw_fn = [this](eng::Renderer& r) {
        // The stripes repeat every 16 pixels, so the offset is taken modulo 16: at 16 the picture
        // equals the one at 0 and the creep shows no jump. The lines overrun the panel, and
        // clip_contents cuts them off.
        float off = std::fmod(背板偏移, 16.f);
        for (float x = -16 + off; x < 宽 + 高; x += 16) r.draw_line({x, 高}, {x + 高, 0}, {1, 1, 1, 0.04f}, 5);
    };

    std::unique_ptr<eng::Node> face = 窗口表::创建("NPC");
    // The node is released only once the cast has succeeded, and the same pointer is then wrapped
    // for add_child, so it has one owner throughout. After a failed cast face still owns the node
    // and frees it, and a plain texture stands in.
    if (auto* c = dynamic_cast<eng::Control*>(face.get())) {
        face.release();
        头像框 = 内容->add_child(std::unique_ptr<eng::Control>(c));
    } else {
        头像框 = 内容->add<eng::TextureRect>("头像");
    }
    头像框->mouse_filter = MouseFilter::Ignore;
    // Top to bottom: the portrait beside life and armour, the name across the card, the
    // status icons along its foot; none lies over another (the deploy toggle only
    // shows before the battle, above the life line).
    头像框->set_custom_minimum_size({40, 40});
    头像框->set_rect({8, 7, 40, 40});

    敌方标记 = 内容->add<标记>("敌方标记", 标记::形::三角, Color{0.85f, 0.2f, 0.2f}, "敌");
    友军标记 = 内容->add<标记>("友军标记", 标记::形::菱形, Color{0.25f, 0.5f, 0.95f}, "友");
    队伍标记 = 内容->add<标记>("队伍标记", 标记::形::圆, Color{0.25f, 0.7f, 0.35f}, "我");

    名字 = 内容->add<eng::Label>("名字");
    名字->set_font_size(11);
    名字->set_rect({6, 48, 名字宽, 14});
    生命 = 内容->add<eng::Label>("生命");
    生命->set_font_size(11);
    生命->color = {1.0f, 0.55f, 0.5f};
    生命->set_rect({52, 21, 50, 14});
    auto* badge = 内容->add<eng::Panel>("护甲徽标");
    badge->color = {0.25f, 0.42f, 0.7f, 0.95f};
    badge->mouse_filter = MouseFilter::Ignore;
    badge->set_rect({54, 35, 44, 13});
    护甲徽标 = badge;
    护甲 = badge->add<eng::Label>("护甲");
    护甲->set_font_size(11);
    护甲->set_anchors_preset(Preset::FullRect);
    护甲->align = eng::Label::HAlign::Center;
    护甲->mouse_filter = MouseFilter::Ignore;
    badge->hide();
    for (size_t i = 0; i < 状态格.size(); ++i) {
        auto* cell = 内容->add<eng::Control>("状态" + std::to_string(i));
        cell->mouse_filter = MouseFilter::Ignore;
        // Cells start at x 6, 25, 44 and 63, so the last one ends at 80.
        cell->set_rect({6 + static_cast<float>(i) * 19, 63, 17, 14});
        状态图[i] = cell->add<eng::TextureRect>("图");
        状态图[i]->mouse_filter = MouseFilter::Ignore;
        状态图[i]->set_anchors_preset(Preset::FullRect);
        std::unique_ptr<eng::Node> w = CL->英雄_状态类();
        // Same change of owner as for the portrait. If the cast fails, 状态件[i] stays null and 刷新
        // fills just the icon.
        if (auto* s = dynamic_cast<英雄_状态类*>(w.get())) {
            w.release();
            状态件[i] = cell->add_child(std::unique_ptr<英雄_状态类>(s));
            状态件[i]->set_anchors_preset(Preset::FullRect);
        }
        cell->hide();
        状态格[i] = cell;
    }
    部署按键 = 内容->add<eng::Button>("部署按键", "换位");
    部署按键->toggle_mode = true;
    部署按键->padding = 2;  // before the font size, which measures the button anew
    部署按键->set_font_size(11);
    部署按键->set_rect({60, 4, 40, 16});
    部署按键->toggled.connect([this](bool on) { 切换部署(on); });
    部署按键->hide();
    for (size_t i = 0; i < 强化图.size(); ++i) {
        强化图[i] = 内容->add<eng::TextureRect>("强化" + std::to_string(i));
        强化图[i]->mouse_filter = MouseFilter::Ignore;
        // Resting places at x 14, 40 and 66. The boost animation computes the same x again and
        // drives y itself, so change both together.
        强化图[i]->set_rect({14 + static_cast<float>(i) * 26, 30, 20, 20});
        强化图[i]->hide();
    }

    回合标记框 = 边框(内容, "回合标记", {1.0f, 0.85f, 0.25f, 1}, 3);
    选中框 = 边框(内容, "选中", {1, 1, 1, 0.9f}, 2);

    auto* veil = 内容->add<eng::Panel>("遮罩");
    veil->color = {0, 0, 0, 0.62f};
    veil->mouse_filter = MouseFilter::Ignore;
    veil->set_rect({2, 2, 宽 - 4, 高 - 4});
    veil->hide();
    遮罩 = veil;
    for (size_t i = 0; i < 理由标签.size(); ++i) {
        // Each reason on a band of its own: the unit's numbers under the veil never show through it.
        auto* band = veil->add<eng::Panel>("理由底" + std::to_string(i));
        band->color = {0.08f, 0.06f, 0.06f, 1};
        // Bands at y 10, 28 and 46, the last ending at 64 in a veil 72 to 76 pixels across its
        // shorter side.
        band->set_rect({0, 10 + static_cast<float>(i) * 18, 宽 - 4, 18});
        band->mouse_filter = MouseFilter::Ignore;
        band->hide();
        理由底[i] = band;
        理由标签[i] = band->add<eng::Label>("理由" + std::to_string(i));
        理由标签[i]->set_font_size(12);
        理由标签[i]->color = {1.0f, 0.5f, 0.45f};
        理由标签[i]->align = eng::Label::HAlign::Center;
        理由标签[i]->set_anchors_preset(Preset::FullRect);
        理由标签[i]->mouse_filter = MouseFilter::Ignore;
        理由标签[i]->hide();
    }

    // A child of the card and not of 内容, so a shake or an escape doesn't shift the drop area.
    放置面板 = add<YXHZ>();
    放置面板->单位 = this;

    auto* tick = add<eng::Timer>("背板计时", 背板间隔);
    tick->timeout.connect([this] { 背板偏移 += 1; });
    tick->autostart = true;

    // Has to follow the widgets: the boost tracks copy the pointers in 强化图 as they are now, and
    // would hold null if built earlier.
    建动画();

    // The drag of a card and the panel reach every unit card by name.
    bind_method("面板隐显", [this](const eng::Array& a) { 面板隐显(a.get(0, false).truthy()); return Var(); });
    bind_method("隐藏选中动画", [this](const eng::Array&) { 隐藏选中动画(); return Var(); });
    bind_method("隐显距离", [this](const eng::Array& a) { 隐显距离(a.get(0, false).truthy()); return Var(); });
    bind_method("隐藏不可用理由", [this](const eng::Array&) { 隐藏不可用理由(); return Var(); });
}

void 单位卡画面::建动画() {
    动画器 = add<eng::AnimationPlayer>("动画器");
    auto offset = [this](Vec2 v) { 内容->set_position(v); };
    auto alpha = [this](float a) { 内容->modulate.a = a; };
    auto& in = 动画器->add_animation("入场2", 0.3);
    in.value_track<Vec2>(offset).key(0, {0, 14}).key(0.3, {0, 0});
    in.value_track<float>(alpha).key(0, 0.f).key(0.3, 1.f);
    auto& hurt = 动画器->add_animation("受伤", 0.3);
    // The last key is the origin, so the shake doesn't leave the card off its place. The tint goes
    // to self_modulate, apart from the modulate that entry, escape and defeat write.
    hurt.value_track<Vec2>(offset).key(0, {0, 0}).key(0.05, {-4, 0}).key(0.1, {4, 0}).key(0.15, {-3, 0}).key(0.2, {3, 0}).key(0.3, {0, 0});
    hurt.color_track([this](Color c) { 内容->self_modulate = c; }).key(0, {1, 0.4f, 0.4f}).key(0.3, {1, 1, 1});
    // 阵营 is read while the track runs, not when it is built, so the side the unit has by then
    // counts: a nonzero side moves to y -40, side 0 to 40.
    auto& flee = 动画器->add_animation("逃跑", 0.4);
    // Each side runs off its own edge of the field.
    flee.value_track<float>([this](float f) { 内容->set_position({0, (阵营 ? -40.f : 40.f) * f}); }).key(0, 0.f).key(0.4, 1.f);
    flee.value_track<float>(alpha).key(0, 1.f).key(0.4, 0.f);
    auto& fall = 动画器->add_animation("被击败", 0.5);
    fall.color_track([this](Color c) { 内容->modulate = c; }).key(0, {1, 1, 1, 1}).key(0.5, {0.4f, 0.4f, 0.4f, 0});
    // A defeated card leaves the field's look but stays readable for the settlement.
    fall.call_track().key(0.5, [this] { hide(); });

    遮罩动画器 = add<eng::AnimationPlayer>("遮罩动画器");
    auto veil = [this](float a) { 遮罩->modulate.a = a; };
    auto& fin = 遮罩动画器->add_animation("淡入", 0.15);
    fin.value_track<float>(veil).key(0, 0.f).key(0.15, 1.f);
    auto& fout = 遮罩动画器->add_animation("淡出", 0.15);
    fout.value_track<float>(veil).key(0, 1.f).key(0.15, 0.f);
    fout.call_track().key(0.15, [this] {
        // The veil may be called back during its fade-out. 遮罩淡入 has then set the flag again, and
        // hiding here would drop a veil that is wanted.
        if (!遮罩显示_) 遮罩->hide();
    });

    强化动画器 = add<eng::AnimationPlayer>("强化动画器");
    auto& boost = 强化动画器->add_animation("强化", 0.6);
    for (size_t i = 0; i < 强化图.size(); ++i) {
        // p and x are captured by value because the tracks outlive the loop.
        eng::TextureRect* p = 强化图[i];
        float x = 14 + static_cast<float>(i) * 26;
        boost.visibility_track([p](bool v) { p->set_visible(v); }).key(0, true).key(0.6, false);
        // The icons set off one after another, at 0, 0.05 and 0.1 seconds, and all reach y 14 at
        // 0.6, when the visibility track hides them.
        boost.value_track<Vec2>([p](Vec2 v) { p->set_position(v); }).key(0.05 * static_cast<double>(i), {x, 40}).key(0.6, {x, 14});
        boost.value_track<float>([p](float a) { p->modulate.a = a; }).key(0, 1.f).key(0.6, 0.f);
    }
}

// Falls back to 1 without a battle or with a speed of 0 or less, since callers divide by it: a
// speed of 2 hands 0.5 to play, a speed of 0 hands it 1.
double 单位卡画面::倍速() const { return 战斗 && 战斗->播放倍速 > 0 ? 战斗->播放倍速 : 1; }

void 单位卡画面::_ready() {
    NEWZDYX::_ready();
    // The portrait may be a window from the table or the plain texture made in its absence. The
    // two tests are independent, so a texture widget that also has the method gets both calls.
    if (头像框->has_method("更换头像")) 头像框->call("更换头像", eng::Array{头像});
    if (auto* pic = dynamic_cast<eng::TextureRect*>(头像框)) pic->set_texture(eng::Assets->frame("头像", 头像));
    名字->set_text(名称());
    名字->fit_width(名字宽, 8);  // a leader's typed name can outrun every template's
}

void 单位卡画面::刷新() {
    NEWZDYX::刷新();
    // The conditions exclude each other, so at most one marker shows; 非队伍 only matters for 我方,
    // where it picks ally over party.
    敌方标记->set_visible(阵营 == 敌方);
    友军标记->set_visible(阵营 == 我方 && 非队伍);
    队伍标记->set_visible(阵营 == 我方 && !非队伍);
    生命->set_text("生命" + std::to_string(显示生命));
    护甲->set_text("护甲" + std::to_string(显示护甲));
    护甲徽标->set_visible(显示护甲 > 0);
    const 状态表& table = 状态表::取();
    for (size_t i = 0; i < 状态格.size(); ++i) {
        // There are four cells: further statuses aren't drawn, and cells beyond the end of the
        // list are hidden.
        bool used = i < 状态图标们.size();
        状态格[i]->set_visible(used);
        if (!used) continue;
        const 状态图标& s = 状态图标们[i];
        状态图[i]->set_texture(eng::Assets->frame("状态图标", s.图像));
        if (!状态件[i]) continue;
        // Built afresh for each cell, so nothing of the status shown there before lingers. An id
        // absent from the table leaves the name and description out.
        eng::Dict row;
        if (const 状态行* r = table.行(s.编号)) {
            row = eng::Dict{{"编号", r->编号}, {"名称", r->名称}, {"介绍", r->介绍}, {"图像", r->图像}, {"类型", r->类型}};
        }
        // Counts of 0 or below stay out of the row: 3 layers with no time left add 层数 alone.
        if (s.层数 > 0) row.set("层数", s.层数);
        if (s.时间 > 0) row.set("时间", s.时间);
        状态件[i]->状态数据 = row;
        状态件[i]->刷新显示();
    }
}

// The text goes to the card's parent, so it doesn't shake, fade or hide with the card. Its
// position is therefore in the parent's space: a card at (200, 100), 104 by 80 in size, throws
// from (252, 140). Without a parent the text is freed unseen.
void 单位卡画面::抛出(const std::string& text, int style, bool crit) {
    auto n = std::make_unique<跳字>();
    n->内容 = text;
    n->字体 = style;
    n->显示暴击 = crit;
    n->set_position(position() + size() * 0.5f);
    if (auto* p = parent()) p->add_child(std::move(n));
}

void 单位卡画面::显示伤害(int 伤害, bool 暴击) {
    // The sign is turned round for display: 7 shows as "-7", while a negative amount such as -5
    // shows as "+5" in another style.
    if (伤害 == 0) 抛出("0", 1, 暴击);
    else if (伤害 > 0) 抛出("-" + std::to_string(伤害), 1, 暴击);
    else 抛出("+" + std::to_string(-伤害), 2, 暴击);
    NEWZDYX::显示伤害(伤害, 暴击);
}

void 单位卡画面::显示未命中效果() {
    NEWZDYX::显示未命中效果();
    抛出("未命中", 3, false);
}

void 单位卡画面::状态动画(bool 强化) {
    NEWZDYX::状态动画(强化);
    强化帧 = 强化 ? 4 : 5;
    // The three icons get their frame before the animation starts, because its first key makes
    // them visible.
    for (eng::TextureRect* p : 强化图) p->set_texture(eng::Assets->frame("强化图标", 强化帧));
    强化动画器->play("强化", 1 / 倍速());
}

void 单位卡画面::入场动画() {
    NEWZDYX::入场动画();
    动画器->play("入场2", 1 / 倍速());
}

void 单位卡画面::受伤动画() {
    NEWZDYX::受伤动画();
    // The base hook runs regardless; only the shake depends on 能否释放.
    if (能否释放) 动画器->play("受伤");
}

void 单位卡画面::逃跑动画() {
    NEWZDYX::逃跑动画();
    动画器->play("逃跑");
}

void 单位卡画面::被击败动画() {
    NEWZDYX::被击败动画();
    // Put out before the fall starts, so a unit beaten during its own turn doesn't fade with the
    // turn frame still lit.
    回合标记框->hide();
    动画器->play("被击败");
}

void 单位卡画面::回合动画(bool 隐显) {
    NEWZDYX::回合动画(隐显);
    回合标记框->set_visible(隐显);
}

void 单位卡画面::遮罩淡入() {
    // A repeated call ends here; otherwise the fade would start again from alpha 0 and the veil
    // would blink.
    if (遮罩显示_) return;
    遮罩显示_ = true;
    遮罩->show();
    遮罩动画器->play("淡入");
}

void 单位卡画面::遮罩淡出() {
    if (!遮罩显示_) return;
    // Cleared before the fade starts, because the closing key of 淡出 hides the veil only while this
    // is false.
    遮罩显示_ = false;
    遮罩动画器->play("淡出");
}

void 单位卡画面::隐显距离(bool 隐显) {
    NEWZDYX::隐显距离(隐显);
    // Distance never dims a unit of 我方, though refusal reasons still can.
    if (阵营 == 我方) return;
    if (隐显) 遮罩淡入();
    else 遮罩淡出();
}

void 单位卡画面::显示不可选理由(const std::vector<std::string>& 理由) {
    NEWZDYX::显示不可选理由(理由);
    遮罩淡入();
    // Goes over all the slots each time, so a shorter list clears what a longer one left. A fourth
    // reason isn't shown, and an empty list brings the veil up without text.
    for (size_t i = 0; i < 理由标签.size(); ++i) {
        理由标签[i]->set_visible(i < 理由.size());
        理由底[i]->set_visible(i < 理由.size());
        if (i < 理由.size()) 理由标签[i]->set_text(理由[i]);
    }
}

void 单位卡画面::隐藏不可用理由() {
    NEWZDYX::隐藏不可用理由();
    for (eng::Label* l : 理由标签) l->hide();
    for (eng::Control* b : 理由底) b->hide();
    // The bands vanish at once while the veil fades. With one flag for both uses, this also ends a
    // dimming that 隐显距离 began.
    遮罩淡出();
}

void 单位卡画面::面板隐显(bool 可见) {
    NEWZDYX::面板隐显(可见);
    放置面板->set_visible(可见 && 能否释放);
}

void 单位卡画面::显示选中() { 选中框->show(); }

void 单位卡画面::隐藏选中动画() {
    NEWZDYX::隐藏选中动画();
    选中框->hide();
}

void 单位卡画面::hover_changed(bool inside) {
    // Leaving the card clears the highlight, but entering doesn't light it; that is left to the
    // drop panel.
    if (!inside) 隐藏选中动画();
}

void 单位卡画面::隐显部署按键(bool 隐显) {
    NEWZDYX::隐显部署按键(隐显);
    部署按键->set_visible(隐显);
}

void 单位卡画面::复位部署按键(bool 按下) {
    NEWZDYX::复位部署按键(按下);
    // Sets the look without emitting toggled, so a reset doesn't run 切换部署.
    部署按键->set_pressed_no_signal(按下);
}

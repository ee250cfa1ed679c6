/*
 * Draws an action button, decides whether it can be dragged, and turns a drop on the board into a
 * request to the battle window. 刷新 stores its verdict in 使用, which get_drag_data reads later, so a
 * button has to be redrawn after its points, cooldown or record change. Starting a drag opens the
 * window's aiming, MB moves the pointer while the drag hovers, and drag_end closes the aiming.
 * Both widgets reach the window through 所在战斗 and cope with finding none.
 */
#include "grid_battle/ActionButton.h"

#include "engine/Assets.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/TextureRect.h"
#include "engine/Tween.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "state/BattleWidgets.h"
#include "state/Registry.h"

using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 网格;

// The search starts at the node itself, so the window passed in is its own answer; a null node
// gives null.
NewZDJD* 所在战斗(const eng::Node* n) {
    for (const eng::Node* p = n; p; p = p->parent())
        if (auto* w = dynamic_cast<const NewZDJD*>(p)) return const_cast<NewZDJD*>(w);
    return nullptr;
}

namespace {
// The colour bars of the three action types: stratagem, attack, item.
const eng::Color kTypeColours[3] = {{0.25f, 0.55f, 0.95f, 1}, {0.9f, 0.3f, 0.22f, 1}, {0.3f, 0.75f, 0.35f, 1}};

eng::Label* 小标签(eng::Node* parent, const char* name, eng::Rect2 r, int size) {
    auto* l = parent->add<eng::Label>(name);
    l->set_font_size(size);
    l->set_rect(r);
    l->mouse_filter = eng::Control::MouseFilter::Ignore;
    return l;
}
}  // namespace

// Every child ignores the mouse, so that presses and drags land on the button and not on its
// parts.
ZDJN::ZDJN() : eng::Control("ZDJN") {
    set_custom_minimum_size({宽, 高});
    set_size({宽, 高});
    clip_contents = true;
    auto* face = add<eng::Panel>("底");
    face->set_rect({0, 0, 宽, 高});
    face->color = {0.18f, 0.17f, 0.16f, 0.97f};
    face->border_color = {0.05f, 0.05f, 0.05f, 1};
    face->border_width = 1;
    face->mouse_filter = MouseFilter::Ignore;
    for (int i = 0; i < 3; ++i) {
        色条[i] = add<eng::Panel>("色条" + std::to_string(i));
        色条[i]->set_rect({0, 0, 宽, 5});
        色条[i]->color = kTypeColours[i];
        色条[i]->mouse_filter = MouseFilter::Ignore;
        色条[i]->hide();
    }
    图片 = add<eng::TextureRect>("图片");
    图片->set_rect({宽 - 26, 8, 22, 22});
    图片->mouse_filter = MouseFilter::Ignore;
    图片->hide();
    名称 = 小标签(this, "名称", {4, 8, 宽 - 8, 18}, 13);
    名称->set_bold(true);
    // The cost shares the name's rectangle and sits at its right end.
    消耗 = 小标签(this, "消耗", {4, 8, 宽 - 8, 18}, 13);
    消耗->align = eng::Label::HAlign::Right;
    消耗->color = {1.0f, 0.9f, 0.5f, 1};
    介绍 = 小标签(this, "介绍", {4, 28, 宽 - 8, 高 - 30}, 10);
    介绍->set_autowrap(true);
    介绍->color = {0.85f, 0.85f, 0.82f, 1};
}

// 数据 and 禁用 must be set before this call, since both feed the result.
void ZDJN::刷新(int 行动力) {
    for (auto* bar : 色条) bar->hide();
    使用 = 行动力 >= 行动力消耗() && !禁用;
    // The clamp keeps the index inside 色条: a type of 5 shows the third bar, a missing type the
    // first.
    const int type = std::clamp(数据.get("类型", 0).ii(), 0, 2);
    if (使用) 色条[type]->show();
    // A display-only button stays bright even when the points would not cover it.
    modulate = 使用 || 仅展示 ? eng::Color{1, 1, 1, 1} : eng::Color{0.55f, 0.55f, 0.55f, 1};
    if (数据.has("图像")) {
        图片->set_texture(eng::Assets->frame("skill_icons", 数据.get("图像", 0).ii()));
        图片->show();
    } else {
        图片->hide();
    }
    名称->set_text(数据.has("名称") ? 数据.get("名称", "").str() : "!错误!");
    介绍->set_text(数据.has("介绍") ? 数据.get("介绍", "").str() : "!错误!");
    消耗->set_text(std::to_string(行动力消耗()));
    // The pop-in "弹出".
    set_scale({0.85f, 0.85f});
    // The pivot at the centre makes the button grow evenly from 0.85 to full size.
    set_pivot({宽 / 2, 高 / 2});
    auto tw = eng::Tween::create(this);
    // Without a tween nothing would bring the scale back from 0.85, so it is set at once.
    if (!tw) {
        set_scale({1, 1});
        return;
    }
    tw->tween_property<Vec2>([this](Vec2 s) { set_scale(s); }, [this] { return scale(); }, Vec2{1, 1}, 0.12)
        .set_trans(eng::Trans::Back)
        .set_ease(eng::Ease::Out);
}

// An empty result refuses the drag. In the record, 路径 is the text of the name label, not a node
// path.
Var ZDJN::get_drag_data(Vec2) {
    if (!使用 || 仅展示) return {};
    NewZDJD* w = 所在战斗(this);
    if (w && !w->可操作()) return {};  // the bar is inert during the turn cycle and after the end
    Var record = Dict{{"数据", 数据}, {"路径", 名称->text()}};
    if (std::unique_ptr<KSJ> preview = CL->KSJ()) {
        preview->附加数据 = record;
        // The card battle's preview shows a card face; the action's picture and name go on it,
        // where a card has its own: its 图像, or the icon frame 图标 of the table's actions
        // (the one the popup over the acting token shows).
        if (数据.has("图像") || 数据.has("图标")) {
            auto* picture = preview->add<eng::TextureRect>("行动图片");
            const Var frame = 数据.has("图像") ? 数据.get("图像", 0) : 数据.get("图标", 0);
            picture->set_texture(eng::Assets->frame("skill_icons", frame.ii()));
            picture->set_rect({9, 22, 48, 48});
            picture->mouse_filter = MouseFilter::Ignore;
        }
        auto* label = preview->add<eng::Label>("行动名称", 数据.get("名称", "").str());
        label->set_font_size(12);
        label->set_rect({2, 74, preview->size().x - 4, 20});
        label->align = eng::Label::HAlign::Center;
        label->mouse_filter = MouseFilter::Ignore;
        // Above the finger, so the cell aimed at and the aiming line stay in sight.
        preview->set_position({-preview->size().x / 2, -preview->size().y - 14});
        set_drag_preview(std::move(preview));
    }
    // Aiming starts only after every refusal has passed, and gets the bare action record, not the
    // wrapped one.
    if (w) w->开始瞄准(数据);
    return record;
}

bool ZDJN::can_drop_data(Vec2, const Var&) { return true; }

// Success is ignored: aiming ends however the drag finishes. 玩家放下 ends it as well, so one drag can
// end it twice.
void ZDJN::drag_end(bool) {
    if (NewZDJD* w = 所在战斗(this)) w->结束瞄准();
}

// ------------------------------------------------------------------ ground target

MB::MB() : eng::Control("MB") {
    set_size({地图大小 * 格宽, 地图大小 * 格宽});
    mouse_filter = MouseFilter::Pass;
}

// With cells 48 wide, the point (100, 50) is cell (2, 1). The result is not clamped to the board.
格 MB::格子(Vec2 at) { return {整(at.x / 格宽), 整(at.y / 格宽)}; }

// Also serves as the hover handler that moves the pointer. It accepts any cell, because reach is
// judged after the drop.
bool MB::can_drop_data(Vec2 at, const Var& data) {
    if (NewZDJD* w = 所在战斗(this)) {
        w->显示指针(格子(at));
        w->隐显指针(true);
    }
    (void)data;
    return true;
}

// The pointer is hidden first, so a refused drop leaves none behind. A drag without 数据 becomes an
// empty record, which 玩家放下 refuses for lack of a user.
void MB::drop_data(Vec2 at, const Var& data) {
    NewZDJD* w = 所在战斗(this);
    if (!w) return;
    w->隐显指针(false);
    w->玩家放下(data.get("数据", Dict{}), 目标类型::地面, 格子(at), nullptr);
}

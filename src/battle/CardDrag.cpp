/*
 * Carries a hand card from the start of its drag to its drop. 拖拽记录 wraps the card as data plus a
 * weak handle, the preview draws its face from that data, and a zone passes the record on to the
 * 战斗界面 found among its ancestors. 拖拽卡牌 turns the record back into a view. Entering and leaving the
 * tree switches the unit cards' drag display on and off.
 */
#include "battle/CardDrag.h"

#include "battle/BattleScreen.h"
#include "battle/CardFace.h"
#include "battle/CardView.h"
#include "battle/EffectWidgets.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/SceneTree.h"
#include "engine/TextureRect.h"
#include "items/ItemPicture.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using eng::Vec2;
using namespace 战斗;

Var 拖拽记录(Card* c) {
    if (!c) return {};
    return Dict{{"数据", c->数据}, {"路径", Var(std::make_shared<卡牌句柄>(c))}};
}

// Null has two causes: 路径 holds no 卡牌句柄, or the view died during the drag. Callers must test for
// it.
Card* 拖拽卡牌(const Var& 附加数据) {
    auto h = 附加数据.get("路径", {}).as<卡牌句柄>();
    return h && h->引用.存在() ? h->引用.视图 : nullptr;
}

namespace {
// Climbs from the node itself to the root. Outside a battle screen it yields null and the zones
// ignore the drop.
战斗界面* 屏幕(const eng::Node* n) {
    for (const eng::Node* p = n; p; p = p->parent())
        if (auto* s = dynamic_cast<const 战斗界面*>(p)) return const_cast<战斗界面*>(s);
    return nullptr;
}
}  // namespace

// ------------------------------------------------------------------ preview

卡牌拖拽预览::卡牌拖拽预览() : KSJ("KSJ") {
    // The preview lies under the pointer, so it must let the mouse through to the zones below.
    mouse_filter = MouseFilter::Ignore;
    set_size({宽, 高});
    modulate.a = 0.75f;
    auto* face = add<eng::Panel>("面");
    face->set_rect({0, 0, 宽, 高});
    face->color = {0.14f, 0.13f, 0.12f, 0.96f};
    face->border_width = 3;
    face->mouse_filter = MouseFilter::Ignore;
    // The card's picture where its face has it: the card's icon, or the granting item's picture.
    auto* icon = face->add<eng::TextureRect>("图标");
    icon->set_rect({9, 22, 48, 48});
    icon->mouse_filter = MouseFilter::Ignore;
    auto* item = face->add<ItemPos>("物品图标");
    item->set_rect({9, 22, 48, 48});
    item->hide();
    auto* name = face->add<eng::Label>("名称");
    name->set_font_size(12);
    name->align = eng::Label::HAlign::Center;
    name->set_rect({2, 74, 宽 - 4, 20});
    auto* cost = face->add<eng::Label>("费用");
    cost->set_font_size(15);
    cost->set_bold(true);
    cost->color = {1.0f, 0.92f, 0.55f};
    cost->set_rect({6, 2, 20, 20});
}

// 附加数据 must be set first; without it the face shows an empty name and cost 0.
void 卡牌拖拽预览::填写() {
    Var r = 附加数据.get("数据", Dict{});
    auto* face = find_as<eng::Panel>("面");
    face->border_color = 卡牌边框色(r.get("主类型", 0).ii());
    find_as<eng::Label>("面/名称")->set_text(r.get("名称", "").str());
    战斗::显示图标(find_as<ItemPos>("面/物品图标"), find_as<eng::TextureRect>("面/图标"), r, "卡牌图标", true);
    // A cost of 2 with a change of -3 sums to -1 and shows 0.
    int cost = r.get("费用", 0).ii() + r.get("费用修正", 0).ii();
    find_as<eng::Label>("面/费用")->set_text(std::to_string(std::max(0, cost)));
}

void 卡牌拖拽预览::_enter_tree() {
    KSJ::_enter_tree();
    if (tree()) tree()->call_group("英雄节点", "面板隐显", Array{true});
}

// The cleanup hangs on leaving the tree, not on a drop, so a cancelled drag clears the display
// too.
void 卡牌拖拽预览::_exit_tree() {
    KSJ::_exit_tree();
    eng::SceneTree* t = tree();
    if (!t) return;
    t->call_group("战斗节点", "隐显指针", Array{false});
    t->call_group("英雄节点", "隐藏选中动画");
    t->call_group("英雄节点", "面板隐显", Array{false});
    t->call_group("英雄节点", "隐显距离", Array{false});
    t->call_group("英雄节点", "隐藏不可用理由");
}

// ------------------------------------------------------------------ zones

CD::CD() : 放置区("CD") { mouse_filter = MouseFilter::Stop; }

void CD::放下物品(const Var& 附加数据) {
    if (战斗界面* s = 屏幕(this)) s->放下(出牌目标::直接(), 附加数据, 0);
}

ZDJSQ::ZDJSQ(战斗::阵营 side) : 放置区(side ? "敌方地块" : "我方地块"), 阵营(side) { mouse_filter = MouseFilter::Stop; }

// Takes any data; the decision falls later, in the screen's 放下.
bool ZDJSQ::can_drop_data(Vec2, const Var&) { return true; }

void ZDJSQ::drop_data(Vec2 at, const Var& data) {
    // The cell is stored before the drop is handed on. A drop at (250, 80) gives column 2, row 1.
    列 = static_cast<int>(at.x / 104);
    行 = static_cast<int>(at.y / 76);
    放下物品(data);
}

void ZDJSQ::放下物品(const Var& 附加数据) {
    if (战斗界面* s = 屏幕(this)) s->放下(出牌目标::场地(阵营), 附加数据, 2);
}

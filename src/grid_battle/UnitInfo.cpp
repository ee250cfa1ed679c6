/*
 * Builds the unit window in two stages: the constructor lays out the empty widgets, and _ready
 * fills them once from 角色数据. Most of what it shows comes from one battle-mode record. The action
 * list and its numbers are worked out by the surrounding battle window when there is one, else
 * taken from that record. Nothing here refreshes the content later, so the window shows the unit
 * as it was on opening.
 */
#include "grid_battle/UnitInfo.h"

#include "engine/BaseButton.h"
#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Panel.h"
#include "engine/ProgressBar.h"
#include "engine/Scroll.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/GridWindow.h"
#include "items/DetailWidgets.h"
#include "items/ItemObject.h"
#include "items/ItemPicture.h"
#include "items/StatusPopup.h"
#include "state/Registry.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
constexpr float W = 320, H = 430;
}

std::unique_ptr<eng::Node> 状态图标件(const Var& 状态, float 边长) {
    std::unique_ptr<eng::Node> made = CL->英雄_状态类();
    // The cast only looks at the node while made keeps ownership, so both early null returns free
    // the icon.
    auto* icon = dynamic_cast<英雄_状态类*>(made.get());
    if (!icon) return nullptr;
    icon->状态数据 = 状态记录(状态.get("编号", 0).ii(), 状态.get("时间", {}), 状态.get("层数", {}));
    if (icon->状态数据.is_null()) return nullptr;
    icon->set_custom_minimum_size({边长, 边长});
    icon->刷新显示();
    return made;
}

JSXX::JSXX() : eng::Control("JSXX") {
    set_anchors_preset(Preset::FullRect);
    auto* back = add<eng::Panel>("遮罩");
    back->set_anchors_preset(Preset::FullRect);
    back->color = {0, 0, 0, 0.55f};
    auto* box = add<eng::Panel>("框");
    // All four anchors sit at the centre, so offsets of ±160 and ±215 give the box its size and
    // keep it centred.
    for (auto side : {Left, Top, Right, Bottom}) box->set_anchor(side, 0.5f);
    box->set_offset(Left, -W / 2);
    box->set_offset(Right, W / 2);
    box->set_offset(Top, -H / 2);
    box->set_offset(Bottom, H / 2);
    box->color = {0.13f, 0.12f, 0.12f, 0.98f};
    box->border_color = {0.6f, 0.5f, 0.3f, 1};
    box->border_width = 2;
    名称 = box->add<eng::Label>("名称");
    名称->set_font_size(17);
    名称->set_bold(true);
    名称->set_rect({12, 8, W - 80, 24});
    关闭 = box->add<eng::Button>("关闭", "关闭");
    关闭->set_font_size(13);
    关闭->set_rect({W - 64, 6, 56, 28});
    关闭->add_to_group(eng::kCloseControlGroup);
    关闭->pressed.connect([this] { queue_free(); });
    生命条 = box->add<eng::ProgressBar>("生命");
    生命条->set_rect({12, 38, W - 24, 12});
    生命条->fill = {0.85f, 0.25f, 0.2f, 1};
    auto* gear = box->add<eng::Grid>("装备");
    // Six columns of 46 with five gaps of 4 fill exactly W - 24 = 296; the twelve slots make two
    // rows, 96 high.
    gear->set_columns(6);
    gear->h_separation = 4;
    gear->v_separation = 4;
    gear->set_rect({12, 58, W - 24, 100});
    for (int i = 0; i < 装备位数; ++i) {
        JP* slot = gear->add<JP>("装备" + std::to_string(i));
        slot->set_custom_minimum_size({46, 46});
        装备格.push_back(slot);
    }
    auto* st = box->add<eng::Label>("状态标题", "状态");
    st->set_font_size(13);
    st->set_rect({12, 166, 100, 18});
    状态栏 = box->add<eng::HBox>("状态");
    状态栏->set_rect({12, 186, W - 24, 28});
    状态栏->separation = 3;
    auto* at = box->add<eng::Label>("行动标题", "行动");
    at->set_font_size(13);
    at->set_rect({12, 222, 100, 18});
    auto* strip = box->add<eng::Scroll>("行动栏");
    strip->set_rect({12, 242, W - 24, ZDJN::高 + 4});
    strip->horizontal_enabled = true;
    strip->vertical_enabled = false;
    strip->clip_contents = true;
    行动栏 = strip->add<eng::HBox>("行动");
    行动栏->separation = 3;
}

void JSXX::_ready() {
    eng::Control::_ready();
    // Without a unit the window stays laid out but empty, and its close button still works.
    if (!角色数据) return;
    const Var v = 角色数据->取数据(Dict{{"战斗", true}});
    名称->set_text(v.get("名称", "").str());
    const Array gear = v.get("装备", Array{}).arr();
    for (int i = 0; i < 装备位数; ++i) {
        JP* slot = 装备格[static_cast<size_t>(i)];
        // The null default covers a list shorter than the twelve positions; such a slot is cleared
        // and hidden.
        const Var item = gear.get(i, {});
        slot->set_visible(物品对象(item) != nullptr);
        slot->道具类 = 物品对象(item) ? item : Var();
        slot->刷新();
    }
    for (const Var& s : v.get("状态", Array{}).arr())
        if (std::unique_ptr<eng::Node> icon = 状态图标件(s, 26)) 状态栏->add_child(std::move(icon));
    NewZDJD* w = 所在战斗(this);
    const Array acts = w ? w->行动列表(角色数据, v) : v.get("行动", Array{}).arr();
    for (const Var& e : acts) {
        auto b = std::make_unique<ZDJN>();
        // Without a battle the entry is deep-copied, so writing 编号 below leaves the unit's own
        // record alone.
        Var rec = w ? w->计算技能数据(e) : e.duplicate(true);
        rec["编号"] = e.get("编号", 0);
        b->数据 = rec;
        b->仅展示 = true;
        ZDJN* raw = 行动栏->add_child(std::move(b));
        raw->刷新();
        行动按钮.push_back(raw);
    }
    // The floor of 1 keeps the bar's range above zero. Current life comes from 战斗数据, not from the
    // derived record.
    生命条->max_value = std::max(1.0, v.get("生命上限", 1).f(1));
    生命条->set_value(角色数据->战斗数据.get("生命", 0).f());
}

// The computer player of the grid battle: one unit's loop of target choice, path
// search, approach and action choice, and the two knock-back helpers the push
// rules share.
#include <cmath>

#include "grid_battle/ActionResolve.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 网格;

namespace {

constexpr int kMaxPasses = 50;  // a unit's turn ends after this many passes at most

bool 允许(const Var& rec, const char* k) { return rec.get("使用范围", Dict{}).get(k, false).truthy(); }

}  // namespace

// Each pass picks a target afresh and then either acts through 思考技能 or takes one step towards it,
// so a target that fell or moved is noticed on the next pass. The loop ends when the unit cannot
// act, the battle is over, the points are spent, or neither a target nor a step is left.
eng::Task<> NewZDJD::思考行动(ZD_YX* 单位) {
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (!单位->能否释放 || 战斗结束挂起) break;
        // A reference, so the comparison at the end of the pass sees what the awaited action
        // spent.
        Var& b = 单位->单位->战斗数据;
        const double points = b.get("行动力", 0).f();
        if (points <= 0) break;
        ZD_YX* target = 获取敌对目标(单位);
        if (!target) break;
        const std::vector<格> path = 寻路(单位->位置, target->位置);
        const Var view = 单位->视图();
        const Array actions = 行动列表(单位->单位, view);
        // The reach is the largest 自动距离 written in the listed entries, and at least 1. A weapon's
        // range from 行动半径 is not counted here.
        int reach = 1;
        bool reloads = false, blinks = false;
        for (const Var& e : actions) {
            if (e.get("自动距离").is_number()) reach = std::max(reach, e.get("自动距离", 1).ii());
            const int id = e.get("编号", 0).ii();
            reloads |= id == 行动号::装填弹药;
            blinks |= id == 行动号::闪烁;
        }
        const 格 before = 单位->位置;
        const bool barred = view.get("无法移动", false).truthy() || 技能级(view, 技能号::无法移动) >= 1;
        // The distance is cut to a whole number, so a diagonal neighbour at 1.41 counts as 1. A
        // unit that lists a reload takes this branch at any distance and therefore never walks.
        if (整(直线距离(单位->位置, target->位置)) <= reach || reloads) {
            co_await 思考技能(单位);
            co_await 等待(0.5);
        } else {
            // The steps below need at least one cell between the unit and its target; path.front()
            // on an empty path would be undefined.
            if (path.empty()) break;
            // Not a coroutine itself: it hands back the task of 新处理行动, so its captures need not
            // outlive the call.
            auto 走 = [this, 单位](int id, 格 c) {
                行动请求 q;
                q.卡牌 = 计算技能数据(Dict{{"编号", id}});
                q.来源 = 单位;
                q.类型 = 目标类型::地面;
                q.位置 = c;
                q.无视范围 = true;
                return 新处理行动(std::move(q));
            };
            if (blinks) {
                // The farthest free cell among the first three of the path wins. With the third
                // one occupied the unit lands on the second.
                std::optional<格> land;
                for (size_t i = 0; i < std::min<size_t>(3, path.size()); ++i)
                    if (!取位置状态(path[i])) land = path[i];
                if (!land || points < 2 || barred) break;
                co_await 走(行动号::闪烁, *land);
            } else if (!取位置状态(path.front())) {
                // A step costs the unit at least 2 points in hand, or 1 with 疾驰狂奔. Other units
                // only make a cell dear to 寻路, not closed, so the first cell can be occupied and
                // is tested above.
                const double need = 技能级(view, 技能号::疾驰狂奔) >= 1 ? 1 : 2;
                if (points < need || barred) break;
                co_await 走(行动号::移动, path.front());
            } else {
                break;
            }
        }
        // A pass that changed neither the points nor the cell would repeat for ever.
        if (b.get("行动力", 0).f() == points && 单位->位置 == before) break;
    }
    co_await 等待(0.05);
    刷新体力界面();
    // The index comes from a search that skips empty slots, so the entry is not null.
    if (const auto selected = 取当前选中英雄()) 我方[static_cast<size_t>(*selected)]->选中英雄();
}

// Nearer targets weigh more: with a 嘲讽度 of 10 and three cells between, the weight is 60 / 3 = 20.
// A neighbour has no cell between and keeps the full 60. The call to 寻路 also clears any lit reach.
double NewZDJD::目标权重(ZD_YX* 单位, const ZD_YX* 目标) {
    double weight = 50.0 + 数(目标->视图(), "嘲讽度");
    const std::vector<格> path = 寻路(单位->位置, 目标->位置);
    if (!path.empty()) weight /= static_cast<double>(path.size());
    return weight;
}

// Searches only the opposite side, so neutral units are never chosen and a neutral unit gets no
// target. The strict comparison leaves a tie with the earlier unit in the list.
ZD_YX* NewZDJD::获取敌对目标(ZD_YX* 单位) {
    if (!单位->敌我.has_value()) return nullptr;
    ZD_YX* best = nullptr;
    double best_weight = 0;
    for (ZD_YX* t : 队伍指针(!*单位->敌我)) {
        if (!t || !t->能否释放) continue;
        const double weight = 目标权重(单位, t);
        if (!best || weight > best_weight) {
            best = t;
            best_weight = weight;
        }
    }
    return best;
}

// Returns the cells strictly between start and end, in walking order, and an empty list when there
// are none. Obstacles are copied into the path graph on each call, so the graph need not follow
// changes of the battlefield by itself.
std::vector<格> NewZDJD::寻路(格 开始位置, 格 结束位置) {
    隐藏距离动画();
    for (int x = 0; x < 地图大小; ++x)
        for (int y = 0; y < 地图大小; ++y) 场.A星.set_point_disabled(格{x, y}.点(), 场.at({x, y}).障碍);
    std::vector<std::pair<int, double>> kept;
    for (const auto* side : {&敌方, &我方})
        for (ZD_YX* t : *side) {
            // Both ends keep their weight; the other units of the two sides get 999, so a route
            // goes through them only when the way round is dearer.
            if (!t || t->位置 == 开始位置 || t->位置 == 结束位置) continue;
            const int id = t->位置.点();
            kept.emplace_back(id, 场.A星.point_weight(id));
            场.A星.set_point_weight(id, 999);
        }
    const std::vector<eng::AStarGrid::Id> ids = 场.A星.id_path(开始位置.点(), 结束位置.点());
    // Restored in reverse because two units on one cell save the same point twice: the second save
    // holds 999, and the first, written last, brings back the true weight.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) 场.A星.set_point_weight(it->first, it->second);
    std::vector<格> out;
    if (ids.size() < 2) return out;
    // Undoes 格::点: id 19 is column 3, row 2. Starting at 1 and stopping before the last id leaves
    // out both ends.
    for (size_t i = 1; i + 1 < ids.size(); ++i) out.push_back({static_cast<int>(ids[i] % 地图大小), static_cast<int>(ids[i] / 地图大小)});
    return out;
}

// Gathers the actions that have at least one target, draws one by weight, then draws one of its
// targets with equal chances and awaits its effect.
eng::Task<> NewZDJD::思考技能(ZD_YX* 单位) {
    struct 选项 {
        Var 卡牌;
        std::vector<ZD_YX*> 目标;
    };
    std::vector<选项> options;
    Array weights;
    const Var view = 单位->视图();
    for (const Var& entry : 行动列表(单位->单位, view)) {
        // The record is first built from the number alone, so the weight is read before the
        // entry's own fields are laid over it and an entry cannot change its chance that way.
        Var rec = 计算技能数据(Dict{{"编号", entry.get("编号", 0)}});
        const double weight = rec.get("使用概率", 100).f(100);
        for (const auto& [k, v] : entry.dict()) rec[k] = v;
        rec["编号"] = entry.get("编号", 0);
        const int id = rec.get("编号", 0).ii();
        // What cannot take effect is never chosen: an empty gun's shot, a reload of a
        // full magazine or with no rounds in store.
        const int slot = rec.get("装备编号", -1).ii(-1);
        auto weapon = slot < 0 ? nullptr : 物品对象(单位->单位->数据.get("装备", Array{}).get(slot, {}));
        if (行动号::是射击(id) && 装填数(weapon) <= 0) continue;
        if (id == 行动号::装填弹药) {
            if (!weapon) continue;
            const Var load = weapon->取属性(Dict{{"战斗", true}}).get("装填", Dict{});
            if (weapon->取物品弹药数() >= load.get("弹药上限", 0).ii()) continue;
            const Var need = load.get("需求", Dict{});
            if (need.get("编号").is_number()) {
                int have = 0;
                for (const Var& it : 物资指针(单位->是敌方()))
                    if (auto o = 物品对象(it); o && o->编号() == need.get("编号", -1).ii(-1)) ++have;
                // The shared store of the unit's side must hold the required number of matching
                // items, and at least one even where 数量 is 0.
                if (have < std::max(1, need.get("数量", 1).ii(1))) continue;
            }
        }
        std::vector<格> cells;
        if (rec.get("范围").is_array()) {
            for (const Var& c : rec.get("范围", Array{}).arr())
                if (auto g = 格::读(c)) cells.push_back(*g);
        } else if (auto r = 行动半径(单位, rec)) {
            // A radius of 1 yields nine cells, the unit's own among them.
            for (int dx = -*r; dx <= *r; ++dx)
                for (int dy = -*r; dy <= *r; ++dy) cells.push_back(单位->位置 + 格{dx, dy});
        }
        选项 o{rec, {}};
        for (格 c : cells) {
            // Cells off the board need no test of their own, since a cell where nobody stands
            // drops out here.
            ZD_YX* t = 取位置状态(c);
            if (!t) continue;
            // Two neutral units compare equal and count as one side; a neutral unit and one with a
            // side differ, so 敌方 applies. 队友 leaves out the acting unit, 友方 does not.
            if (t->敌我 == 单位->敌我) {
                if ((允许(rec, "队友") && t != 单位) || (允许(rec, "友方") && t->能否释放)) o.目标.push_back(t);
            } else if (允许(rec, "敌方") && t->能否释放) {
                o.目标.push_back(t);
            }
        }
        if (允许(rec, "自身") && 单位->能否释放) o.目标.push_back(单位);
        if (o.目标.empty()) continue;
        // The index is taken before the push, so it stays right although skipped actions leave no
        // entry.
        weights.push_back(Dict{{"概率", weight}, {"选项", static_cast<int64_t>(options.size())}});
        options.push_back(std::move(o));
    }
    if (options.empty()) {
        // Spending all points is what stops 思考行动: its next pass finds none left and breaks off.
        单位->单位->战斗数据["行动力"] = 0;
        co_return;
    }
    移动视角_单位(单位);
    const 选项& chosen = options[static_cast<size_t>(Lord->权重随机(weights).get("选项", 0).ii())];
    Array even;
    for (size_t i = 0; i < chosen.目标.size(); ++i) even.push_back(Dict{{"概率", 100}, {"目标", static_cast<int64_t>(i)}});
    ZD_YX* target = chosen.目标[static_cast<size_t>(Lord->权重随机(even).get("目标", 0).ii())];
    行动请求 q;
    q.卡牌 = chosen.卡牌;
    q.来源 = 单位;
    q.类型 = 目标类型::单位;
    q.位置 = target->位置;
    q.单位 = target;
    // The targets were already gathered from the cells in reach.
    q.无视范围 = true;
    co_await 新处理行动(std::move(q));
}

// Carries the step from 点1 to 点2 onward 距离 times: from (2,3) to (3,3) with 2 gives (5,3), and 0
// gives 点2 itself.
格 NewZDJD::计算位置(格 点1, 格 点2, int 距离) {
    return {点2.x + (点2.x - 点1.x) * 距离, 点2.y + (点2.y - 点1.y) * 距离};
}

// Walks outward from 点2 and stops at the first unit or obstacle, while 位置 holds the last free cell
// passed. If the first cell is blocked, 位置 keeps its default.
击退结果 NewZDJD::计算最远击退距离(格 点1, 格 点2, int 距离) const {
    击退结果 r;
    // A 距离 of 1 or 2 tests one cell, 3 tests two; 0 tests none.
    const int last = 距离 == 1 ? 1 : 距离 - 1;
    for (int i = 1; i <= last; ++i) {
        const 格 c = 计算位置(点1, 点2, i);
        // A cell off the board is skipped without a collision, so 位置 remains the last one on it.
        if (!c.在棋盘内()) continue;
        ZD_YX* t = nullptr;
        for (const auto* side : {&敌方, &我方})
            for (ZD_YX* s : *side)
                if (s && s->位置 == c) t = s;
        if (t) {
            r.撞击单位 = t;
            return r;
        }
        if (场.at(c).障碍) {
            r.撞击障碍 = true;
            return r;
        }
        r.位置 = c;
    }
    return r;
}

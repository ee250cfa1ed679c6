/*
 * Holds the crafting rules as free functions over the catalogue's and the save's records; nothing
 * is kept here between calls. 建立清单 yields recipe references, 配方 turns one into its record, 自动选取
 * proposes items for its rows, 可以制造 judges those picks, and 制作 spends them and creates the
 * products. 制作 tests neither counts nor knowledge, nor whether a pick still lies in its slot
 * before taking it, so its caller runs 可以制造 and 工作选取::仍在 first. Global, Lord and Item are the
 * shared state, and their lists are changed in place.
 */
#include "items/Crafting.h"

#include <algorithm>
#include <cmath>

#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemFrame.h"
#include "items/SlotView.h"
#include "items/WorkPicks.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 制造 {

namespace {

using 技 = skills::技能编号;

// A record keyed by small whole numbers, read back from a save or a table as text.
Var 按键(const Var& d, int k) {
    // The numeric key is tried first and its text form second; with neither present the result is
    // null, which 建立清单 reads as "not unlocked".
    if (const Var* v = d.find(Var(k))) return *v;
    return d.get(std::to_string(k), {});
}

std::string 知识名称(int id) { return ClassHero->知识.get(id, {}).get("名称", "").str(); }

// An item without a 质量 entry counts as 0 and so pulls the mean in 制作 down.
double 质量(const Var& item) { return 槽位视图::记录(item).get("质量", 0).f(); }

}  // namespace

// ------------------------------------------------------------------ lists

std::string 收藏键(const 配方引用& r) { return std::to_string(r.物品编号) + "_" + std::to_string(r.配方编号); }

bool 是收藏(const 配方引用& r) { return Global->主数据.get("收藏配方", Array{}).arr().has(Var(收藏键(r))); }

void 置收藏(const 配方引用& r, bool on) {
    Var& list = Global->主数据["收藏配方"];
    // A save without favourites, or with something other than a list there, starts from an empty
    // list.
    if (!list.is_array()) list = Array{};
    // Nothing is written back to 主数据 afterwards: the change relies on a copied Array sharing its
    // storage with the stored one.
    Array a = list.arr();
    const Var key = 收藏键(r);
    // The test for the key keeps the list free of duplicates, so setting a favourite twice changes
    // nothing.
    if (on && !a.has(key)) a.push_back(key);
    if (!on) a.erase_value(key);
}

Var 配方(const 配方引用& r) { return 按键(Item->定义(r.物品编号).get("制造配方", Dict{}), r.配方编号); }

std::map<int, std::vector<配方引用>> 建立清单() {
    std::map<int, std::vector<配方引用>> lists;
    // Seeds an empty list for each catalogue type, so a type without recipes still has its entry
    // and the count test below can tell known types from unknown ones.
    for (const auto& [k, row] : Item->类型) lists[物品窗口::键码(k)];
    lists[类型代码::收藏];
    for (const auto& [code, flags] : Global->主数据.get("已解锁配方", Dict{}).dict()) {
        const int item = 物品窗口::键码(code);
        const Var def = Item->定义(item);
        const int type = def.get("类型", -1).ii(-1);
        for (const auto& [rk, recipe] : def.get("制造配方", Dict{}).dict()) {
            const 配方引用 ref{item, 物品窗口::键码(rk)};
            if (!按键(flags, ref.配方编号).truthy()) continue;
            // The first test keeps an item whose own type is list 0 from entering that list twice.
            // An item of an unknown type appears in list 0 alone, besides the favourites.
            if (type != 类型代码::全部 && lists.count(type)) lists[type].push_back(ref);
            lists[类型代码::全部].push_back(ref);
            if (是收藏(ref)) lists[类型代码::收藏].push_back(ref);
        }
    }
    return lists;
}

// ------------------------------------------------------------------ the crafter

int 制作者::技能(int id) const { return 英雄数据.get("技能", Dict{}).get(id, 0).ii(); }

// Goes from id to knowledge name to the record's key of that name; a knowledge the hero lacks
// reads as level 0.
int 制作者::知识等级(int 知识编号) const { return 英雄数据.get(知识名称(知识编号), 0).ii(); }

制作者 制作者::当前领袖() {
    // Without a leader in slot 0 the record is an empty dictionary: all skills read 0 and recipes
    // that ask for knowledge fail their check.
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    return 制作者{leader ? leader->取数据() : Var(Dict{})};
}

std::vector<std::pair<int, int>> 知识要求(const Var& 配方) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [k, lv] : 配方.get("知识", Dict{}).dict()) out.emplace_back(物品窗口::键码(k), lv.ii());
    return out;
}

// ------------------------------------------------------------------ checks and picks

bool 检测制造(const Var& 配方, const 制作者& 人, const Array& 工具间) {
    // One key list runs through all rows, so an item claimed by a material row is not counted
    // again for a later material or tool row.
    std::vector<std::string> keys;
    for (const Var& row : 配方.get("材料", Array{}).arr()) {
        const int n = row.get("数量", 1).ii(1);
        if (static_cast<int>(工作选取::自动选取(row.get("要求", Dict{}), n, keys, 工具间, false, true, true).size()) < n)
            return false;
    }
    for (const Var& row : 配方.get("工具", Array{}).arr()) {
        const auto found = 工作选取::自动选取(工作选取::工具要求(row), 1, keys, 工具间, true, true);
        if (row.get("数量", 1).i(1) > static_cast<int64_t>(found.size())) return false;
    }
    for (const auto& [k, lv] : 知识要求(配方))
        if (人.知识等级(k) < lv) return false;
    return true;
}

// Lists are compared by identity, not by content, so the caller must pass the very array the item
// lies in. Containers are searched one level deep; for example, the contents of the item in bag
// slot 3 give "背包内容物3". A list found nowhere gives an empty name.
std::string 来源名(const Array& a, const Array& 工具间) {
    if (a.same(Lord->背包)) return "背包";
    if (a.same(工具间)) return "工具间";
    const Array pile = Global->取地面堆(Global->主数据.get("位置", {})).get("物品", Array{}).arr();
    if (a.same(pile)) return "地面";
    for (size_t h = 0; h < Global->英雄数组.size(); ++h)
        if (auto hero = Global->英雄数组[h].as<英雄_数据基类>())
            if (a.same(hero->数据.get("装备", Array{}).arr())) return "装备" + std::to_string(h) + "_";
    auto 内 = [&](const Array& list, const char* 名) -> std::string {
        for (size_t i = 0; i < list.size(); ++i)
            if (a.same(槽位视图::记录(list[i]).get("储存内容", Array{}).arr())) return 名 + std::to_string(i);
        return "";
    };
    if (std::string s = 内(Lord->背包, "背包内容物"); !s.empty()) return s;
    return 内(pile, "地面内容物");
}

// Materials claim their keys before any tool row is looked at. The result has one entry per recipe
// row, in recipe order and possibly empty; callers index it by row number.
选取 自动选取(const Var& 配方, const Array& 工具间, const std::optional<优先工具>& 优先) {
    选取 out;
    std::vector<std::string> keys;
    for (const Var& row : 配方.get("材料", Array{}).arr())
        out.材料.push_back(工作选取::自动选取(row.get("要求", Dict{}), row.get("数量", 1).ii(1), keys, 工具间, true, true));
    for (const Var& row : 配方.get("工具", Array{}).arr()) {
        const Var req = 工作选取::工具要求(row);
        if (优先 && 优先->编号 >= 0 && static_cast<size_t>(优先->编号) < 优先->数组.size()) {
            const Var item = 优先->数组[static_cast<size_t>(优先->编号)];
            ItemSlotRef ref{来源名(优先->数组, 工具间), 优先->编号, item, 优先->数组, std::nullopt};
            // The preferred tool is free when its slot is filled and none of its keys is claimed
            // yet. Otherwise the row falls through to the ordinary search.
            bool free = !item.is_null();
            for (const auto& k : 工作选取::键({ref})) free = free && std::find(keys.begin(), keys.end(), k) == keys.end();
            if (free && Global->物品鉴定(Dict{{"要求", req}, {"物品", item}})) {
                // Claiming the keys stops a second tool row from taking the same preferred tool.
                for (const auto& k : 工作选取::键({ref})) keys.push_back(k);
                out.工具.push_back({ref});
                continue;
            }
        }
        out.工具.push_back(工作选取::自动选取(req, 1, keys, 工具间, true, true));
    }
    return out;
}

// An estimate that may be negative. With 3 empty slots, materials of 2 and products of [1, 3] and
// 2, the result is 3 + 2 − 1 − 2 = 2.
int 背包剩余空间(const Var& 配方) {
    int free = 0;
    for (const Var& s : Lord->背包) free += s.is_null() ? 1 : 0;
    for (const Var& row : 配方.get("材料", Array{}).arr()) free += row.get("数量", 1).ii(1);
    for (const Var& row : 配方.get("产出", Array{}).arr()) {
        const Var n = row.get("数量", 1);
        free -= n.is_array() ? n.get(0, 1).ii(1) : n.ii(1);
    }
    return free;
}

bool 可以制造(const Var& 配方, const 选取& 选, const 制作者& 人) {
    const Array mats = 配方.get("材料", Array{}).arr(), tools = 配方.get("工具", Array{}).arr();
    for (size_t i = 0; i < mats.size(); ++i) {
        const int n = mats[i].get("数量", 1).ii(1);
        // A material row needs at least one pick even if its count were 0, and a missing row fails
        // like an empty one.
        if (i >= 选.材料.size() || 选.材料[i].empty() || static_cast<int>(选.材料[i].size()) < n) return false;
    }
    for (size_t i = 0; i < tools.size(); ++i)
        if (i >= 选.工具.size() || 选.工具[i].empty()) return false;
    for (const auto& [k, lv] : 知识要求(配方))
        if (人.知识等级(k) < lv) return false;
    return true;
}

// ------------------------------------------------------------------ the craft

结果 制作(const Var& 配方, const 选取& 选, const 制作者& 人, eng::RandomGen& rnd) {
    结果 out;
    const int 省 = 人.技能(static_cast<int>(技::省)), 好 = 人.技能(static_cast<int>(技::好));
    const int 多 = 人.技能(static_cast<int>(技::多)), 快 = 人.技能(static_cast<int>(技::快));
    const int 保底 = 人.技能(static_cast<int>(技::质量保底));

    // 1. Materials: a row keeps its picks only when every one of them was saved.
    std::vector<double> mq, tq;
    for (const auto& row : 选.材料) {
        bool kept = !row.empty();
        for (const ItemSlotRef& p : row) {
            mq.push_back(质量(p.物品));
            // The roll stands before "&& kept" so that it is drawn for each pick, even after one
            // has failed. At 省 0 the limit is 0, below the lowest draw of 0.1, so nothing is
            // saved; at 省 3 each pick has about a 6 percent chance, and a row of two needs both.
            kept = rnd.range_f(0.1, 100) < 2.0 * 省 && kept;
        }
        if (!kept)
            for (const ItemSlotRef& p : row) 工作选取::取走(p);
        out.材料保留.push_back(kept);
    }
    // 2. Tools wear where their source wears them.
    const Array tools = 配方.get("工具", Array{}).arr();
    for (size_t i = 0; i < 选.工具.size(); ++i)
        for (const ItemSlotRef& p : 选.工具[i]) {
            // Quality is read before the wear, because wear can break the tool.
            tq.push_back(质量(p.物品));
            工作选取::磨损工具(p, tools.get(static_cast<int64_t>(i), {}).get("耐久度损耗", 1).ii(1));
        }
    // 3. Quality.
    const double mf = 好 == 2 ? 1.25 : 1.0, tf = 好 == 1 ? 1.25 : 1.0;
    auto mean = [](const std::vector<double>& v, double f) {
        // An empty list gives 0 instead of a division by zero.
        if (v.empty()) return 0.0;
        double s = 0;
        for (double x : v) s += x * f;
        return s / static_cast<double>(v.size());
    };
    const double m = mean(mq, mf), t = mean(tq, tf);
    // With tools, materials weigh 70 percent and tools 30; the result is cut to a whole number.
    // Means of 60 and 80 give 42 + 24 = 66. With 好 at 1 the tools count as 100, giving 72; with 好
    // at 2 the materials count as 75, giving 76.5, cut to 76.
    int q = tq.empty() ? static_cast<int>(m) : static_cast<int>(m * 0.7 + t * 0.3);
    // Level 1 guarantees 25 and level 2 guarantees 40. std::clamp needs this floor to be no higher
    // than 100, which holds up to level 6.
    const int floor = 保底 > 0 ? 10 + 15 * 保底 : 0;
    out.质量 = std::clamp(q, floor, 100);

    // 4. Products, and 5. where they go.
    const int 时间 = 配方.get("花费时间", 60).ii(60);
    Var container;
    if (配方.has("自动储存")) {
        // 自动储存 is the index of a tool row; that row's first pick becomes the container.
        const int k = 配方.get("自动储存", -1).ii(-1);
        if (k >= 0 && static_cast<size_t>(k) < 选.工具.size() && !选.工具[static_cast<size_t>(k)].empty()) {
            const ItemSlotRef& c = 选.工具[static_cast<size_t>(k)].front();
            // A container that broke in this craft receives nothing.
            if (工作选取::仍在(c)) container = c.物品;
        }
    }
    for (const Var& row : 配方.get("产出", Array{}).arr()) {
        const Var n = row.get("数量", 1);
        int count = n.is_array() ? static_cast<int>(rnd.range(n.get(0, 1).i(1), n.get(1, 1).i(1))) : n.ii(1);
        // The extra piece is rolled only for counts above 1, so a single product stays single. At
        // 多 2 the limit is 12, about a 12 percent chance of, say, 3 becoming 4.
        if (count > 1 && rnd.range_f(0.1, 100) < 6.0 * 多) ++count;
        const int code = row.get("编号", -1).ii(-1);
        const Var def = Item->定义(code);
        const Array words = def.get("词条", Array{}).arr();
        const bool weapon = words.has(Var(词条代码::近战武器)) || words.has(Var(词条代码::远程武器));
        for (int i = 0; i < count; ++i) {
            // A deep copy, since the entries added below must not reach the catalogue's recipe.
            Var opts = row.get("额外数据", Dict{}).duplicate(true);
            if (!opts.is_dict()) opts = Dict{};
            opts["新鲜度比例"] = 1;
            // A recipe longer than an hour yields an unfinished product: at 180 minutes it starts
            // with 60 of 180 done, matching the hour at most that this craft takes.
            if (时间 > 60) {
                opts["完成度"] = 60;
                opts["完成度上限"] = 时间;
            }
            if (weapon) opts["增加词条"] = Array{词条代码::自制装备};
            auto made = Item->创建物品(code, out.质量, opts, &rnd);
            // A product that cannot be created is skipped; the rest of the batch still follows.
            if (!made) continue;
            const Var item(made);
            out.产品.push_back(item);
            bool stored = false;
            if (!container.is_null()) {
                // The slots are written through this handle and land in the container itself. Each
                // product takes the first empty slot.
                Array slots = 槽位视图::记录(container).get("储存内容", Array{}).arr();
                for (size_t s = 0; s < slots.size() && !stored; ++s)
                    if (slots[s].is_null()) {
                        slots[s] = item;
                        stored = true;
                    }
            }
            // No room in the container: the usual way, the bag and then the pile.
            if (!stored) Global->新增物品(item, true);
        }
    }

    // 7. Time, less the fast-hands cut.
    int mins = std::min(时间, 60);
    // From a full hour, level 1 takes off up to 15 minutes and level 2 or higher about 6 to 24.
    if (快 == 1) mins -= static_cast<int>(mins * rnd.range_f(0, 0.25));
    else if (快 >= 2) mins -= static_cast<int>(mins * rnd.range_f(0.1, 0.4));
    out.分钟 = mins;

    // 8. Experience to the leader.
    if (配方.has("经验")) {
        // The recipe's own 经验 replaces the knowledge rule below, where each required level is
        // worth 100: level 3 gives 300.
        for (const auto& [k, v] : 配方.get("经验").dict())
            out.经验.emplace_back(知识名称(物品窗口::键码(k)), static_cast<int>(v.f()));
    } else if (!配方.get("无经验", false).truthy()) {
        for (const auto& [k, lv] : 知识要求(配方)) out.经验.emplace_back(知识名称(k), lv * 100);
    }
    if (auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>())
        for (const auto& [name, amount] : out.经验) leader->获得技能经验(name, amount);
    return out;
}

// Counts crafts, not products. Each threshold is tested with >=, so later crafts ask for the same
// achievements again.
void 计入制造() {
    const int64_t n = Lord->全局开关.get("制造物品数", 0).i() + 1;
    Lord->全局开关["制造物品数"] = n;
    if (n >= 1) Global->解锁成就(25);
    if (n >= 10) Global->解锁成就(26);
    if (n >= 100) Global->解锁成就(27);
}

}  // namespace 制造

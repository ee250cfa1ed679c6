// Wild scavenging: the result of a finished timed scavenge on the party's cell, and
// the older design's resource pools (取本地资源, 搜刮), which nothing in the game calls.
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Scavenge.h"
#include "world/WorldMap.h"
#include "world/WorldTables.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Land types 7 and 8 count as water throughout the scavenging rules.
bool 是水(int t) { return t == 7 || t == 8; }

bool 带词(int code, int 词条) {
    for (const Var& w : Item->定义(code).get("词条", Array{}).arr())
        if (w.ii(-1) == 词条) return true;
    return false;
}

// Gives null when the catalogue creates no item. Callers push the result unchecked and drop the
// nulls once all draws are done.
Var 造(int code, double quality) {
    auto it = Item->创建物品(code, quality, Dict{});
    return it ? Var(it) : Var();
}

int 码(const char* name) { return Item->物品编号(name); }

// One more finished scavenge, and the achievements of 3, 30 and 300.
void 记一次搜刮() {
    Dict& flags = Lord->全局开关;
    const int64_t runs = flags.get("搜刮次数", 0).i() + 1;
    flags["搜刮次数"] = runs;
    // The thresholds are tested with "at least", so a count already past one still unlocks it: run
    // 35 asks for the first two achievements.
    if (runs >= 3) Global->解锁成就(成就编号::捡垃圾);
    if (runs >= 30) Global->解锁成就(成就编号::末日拾荒者);
    if (runs >= 300) Global->解锁成就(成就编号::野外应有尽有);
}

// Leaves the uncollected items on the cell. A new pile starts with 时间 at 0; adding to an old one
// takes 20 off, not below 0, so 50 becomes 30 and 12 becomes 0.
void 落地(格 c, const Array& rest) {
    if (rest.empty()) return;
    const std::string key = 地面键(c.x, c.y);
    Var pile = Global->地图资源.get(key, {});
    if (!pile.is_dict()) {
        Global->地图资源.set(key, Dict{{"时间", 0}, {"物品", rest}});
        return;
    }
    Array items = pile.get("物品", Array{}).arr();
    for (const Var& it : rest) items.push_back(it);
    pile["物品"] = items;
    pile["时间"] = std::max<int64_t>(pile.get("时间", 0).i() - 20, 0);
}
}  // namespace

// Takes the best level in the party for each skill, not the sum: heroes at levels 1 and 3 give 3.
搜刮技能 搜刮技能::队伍() {
    搜刮技能 s;
    const int axe = 词条代码::斧头;
    for (const Var& h : Global->英雄数组) {
        auto hero = h.as<英雄_数据基类>();
        if (!hero) continue;
        const Var skills = hero->取数据().get("技能", Dict{});
        auto lv = [&](skills::技能编号 id) { return skills.get(static_cast<int>(id), 0).ii(); };
        s.蔬菜 = std::max(s.蔬菜, lv(skills::技能编号::蔬菜鉴别));
        s.草药 = std::max(s.草药, lv(skills::技能编号::草药鉴别));
        s.水果 = std::max(s.水果, lv(skills::技能编号::水果鉴别));
        s.子母丼 = std::max(s.子母丼, lv(skills::技能编号::子母丼));
        s.掘湖 = std::max(s.掘湖, lv(skills::技能编号::掘湖三尺));
        // The same hero must have both the woodcutting skill and an equipped axe; an axe on
        // someone else does not count. 永不空军 below needs just the equipment, on any hero.
        if (lv(skills::技能编号::伐伐伐伐伐木工) > 0 && !hero->取词条装备({axe}).empty())
            s.伐木 = std::max(s.伐木, lv(skills::技能编号::伐伐伐伐伐木工));
        if (!hero->取词条装备({词条代码::永不空军}).empty()) s.永不空军 = true;
    }
    return s;
}

Array 搜刮抽取表(int x, int y, const 搜刮技能& s) {
    Array rows;
    const int t = 世界地图->格子.土地类型(x, y);
    const Dict products = 地图格::地图记录(x, y).get("资源", {}).get("产物", Dict{}).dict();
    const auto& lake = 世界表::取().湖中生物;
    bool has_lake = false;
    double sum = 0;
    for (const auto& [key, amount] : products) {
        const int code = std::atoi(key.str().c_str());
        // The amount is cut to a whole number before the bonuses: 10.7 of a fruit at skill level 2
        // weighs 10 * 1.6 = 16. An item carrying several of the tags gets each bonus in turn.
        double w = std::trunc(amount.f());
        if (带词(code, 词条代码::水果)) w *= 1 + 0.3 * s.水果;
        if (带词(code, 词条代码::草药)) w *= 1 + 0.3 * s.草药;
        if (带词(code, 词条代码::蔬菜)) w *= 1 + 0.3 * s.蔬菜;
        rows.push_back(Dict{{"内容", code}, {"概率", w}});
        sum += w;
        has_lake = has_lake || std::find(lake.begin(), lake.end(), code) != lake.end();
    }
    // Lake creatures for the skill, where none lives yet; nothing to average leaves it out.
    if (是水(t) && s.掘湖 > 0 && !has_lake && !rows.empty() && !lake.empty()) {
        const int pick = lake[eng::Random::game().pick_index(lake.size())];
        // The added creature gets the average weight of the products: 30 and 10 give it 20. The
        // row test above keeps this from dividing by zero.
        rows.push_back(Dict{{"内容", pick}, {"概率", sum / static_cast<double>(rows.size())}});
    }
    const double cooldown = 地图格::探索记录(x, y).get("冷却", 0).f();
    // The null row stands for finding nothing, and it keeps the table from ever being empty. With
    // products weighing 50 in all, it holds 50 of 100 at cooldown 0 and 150 of 200 at cooldown
    // 100.
    rows.push_back(Dict{{"内容", Var()}, {"概率", 50 + cooldown}});
    return rows;
}

eng::Task<> 世界地图服务::新搜刮() {
    auto& rnd = eng::Random::game();
    if (Lord->设置数据.get("移动加速", 3).i() != 0 && Main) Main->选择速度(1);
    // The cell is fixed before the collecting window is awaited, so leftovers fall where the
    // search took place even if the party's position changes meanwhile.
    const 格 c = 队伍格();
    const 搜刮技能 skills = 搜刮技能::队伍();
    // Built once before the rolls, so the cooldown gathered during this run affects the odds of
    // the next one.
    const Array table = 搜刮抽取表(c.x, c.y, skills);
    Var cell = 地图格::探索记录(c.x, c.y);
    double cooldown = cell.get("冷却", 0).f();
    const int 净水 = 码("净水"), 污水 = 码("污水"), 蛋 = 码("蛋"), 树墩 = 码("树墩");
    const int 小块生肉 = 码("小块生肉"), 大块生肉 = 码("大块生肉"), 木板 = 码("木板");
    Array found;
    // Rounding up a draw between 4 and 8 gives 5 to 8 rolls, or 4 on an exact 4.
    const int rolls = static_cast<int>(std::ceil(rnd.range_f(4, 8)));
    for (int i = 0; i < rolls; ++i) {
        const Var row = Lord->权重随机(table);
        // A miss uses up a roll but adds no cooldown.
        if (row.get("内容", {}).is_null()) continue;
        const int code = row.get("内容", -1).ii(-1);
        auto q = [&] { return std::trunc(rnd.range_f(20, 100)); };
        if (code == 蛋) {
            found.push_back(造(code, q()));
            if (skills.子母丼 == 1 && rnd.range_f(0, 100) < 20) found.push_back(造(小块生肉, q()));
            // The egg is kept and meat comes on top. From level 2 there is a 30% chance of a small
            // piece, and a large one is rolled only when that fails: 10% of the remaining 70%, so
            // 7%.
            if (skills.子母丼 >= 2) {
                if (rnd.range_f(0, 100) < 30) found.push_back(造(小块生肉, q()));
                else if (rnd.range_f(0, 100) < 10) found.push_back(造(大块生肉, q()));
            }
        } else if (code == 树墩 && skills.伐木 >= 1 && rnd.range_f(0, 100) < 70) {
            // Planks replace the stump: rounding up 1 to 3.9 gives 2 to 4 of them, or 1 on an
            // exact 1. When the 70% roll fails, the last branch yields the stump itself.
            const int planks = static_cast<int>(std::ceil(rnd.range_f(1, 3.9)));
            for (int k = 0; k < planks; ++k) found.push_back(造(木板, q()));
        } else {
            found.push_back(造(code, q()));
        }
        // Water costs the cell little, 1 to 4 or so, against 15 for anything else.
        cooldown += (code == 净水 || code == 污水) ? std::trunc(rnd.range_f(1, 5)) : 15;
    }
    // The factor covers the old cooldown too: 10 plus two finds of 15 makes 40, stored as 48. A
    // run without finds still turns 10 into 12.
    cooldown *= 1.2;
    if (cell.is_dict()) cell["冷却"] = cooldown;
    记一次搜刮();  // every finished run counts towards the achievements
    Array kept;
    for (const Var& it : found)
        if (!it.is_null()) kept.push_back(it);
    刷新界面();
    if (kept.empty()) {
        if (是水(格子.土地类型(c.x, c.y)) && skills.永不空军) {
            const Array junk = 世界表::取().垃圾表;
            if (junk.empty()) co_return;
            const Var row = Lord->权重随机(junk);
            const Var qr = row.get("质量", Array{0, 0});
            Var item = 造(row.get("内容", -1).ii(-1), std::trunc(rnd.range_f(qr.get(0, 0).f(), qr.get(1, 0).f())));
            if (Main) {
                Array none;
                auto t = Main->呼出物资收集界面(none, Array{item}, false);
                // Detached and not awaited, so the message follows without waiting for the
                // collecting window to finish.
                t.detach();
                Main->新增提示("【永不空军】的效果触发了！");
            }
        } else if (Main) {
            Main->新增提示("没有找到任何物资，也许应该去其他地方试试...");
        }
        co_return;
    }
    if (!Main) co_return;
    Array none;
    Array rest = co_await Main->呼出物资收集界面(none, kept, false);
    落地(c, rest);
    刷新界面();
}

// --- the older design

Dict 取本地资源(int y, int x) {
    // Takes the row before the column, unlike the map helpers called below with x first.
    auto& rnd = eng::Random::game();
    const int t = 世界地图->格子.土地类型(x, y);
    const Dict& old = 世界表::取().旧资源表;
    // Weights drawn once from their ranges, as the map page did when it was made.
    Dict& drawn = 世界地图->旧资源权重;
    // The drawn weights stay in 旧资源权重 until 世界地图服务::重置 empties it, so later calls share one set of
    // draws.
    if (drawn.empty()) {
        for (const auto& [k, rows] : old) {
            Array out;
            for (const Var& r : rows.arr()) {
                // A deep copy, so that writing the drawn weight leaves the range in the shared
                // table intact.
                Var row = r.duplicate(true);
                const Var w = r.get("概率", 0);
                if (w.is_array()) row["概率"] = static_cast<int64_t>(std::trunc(rnd.range_f(w.get(0, 0).f(), w.get(1, 0).f())));
                out.push_back(row);
            }
            drawn[k] = out;
        }
    }
    Dict pools{{"植物", Array{}}, {"矿物", Array{}}, {"动物", Array{}}};
    auto add = [&](const char* pool, const char* cat) {
        Array list = pools.get(pool, Array{}).arr();
        for (const Var& r : drawn.get(cat, Array{}).arr()) list.push_back(r);
        pools[pool] = list;
    };
    add("矿物", "矿物");
    // Land outside 0 to 5 skips this block: type 6 is left with the minerals alone, and types 7
    // and 8 get their plants and animals from the water rules further down.
    if (t >= 0 && t <= 5) {
        for (const char* c : {"常见植物", "蔬菜", "水", "水果", "草药"}) add("植物", c);
        add("动物", "水");
        add("动物", "常见动物");
    }
    if (t == 3) add("植物", "沙砾");
    if (t == 0 || t == 1 || t == 7) add("植物", "黏土");
    if (t == 7) {
        add("植物", "更多沙砾");
        add("植物", "蘑菇");
    }
    if (t == 4 || t == 5) {
        add("植物", "山地植物");
        // Types 4 and 5 already received the herbs above, so each herb row is now in the pool
        // twice and carries double weight.
        add("植物", "草药");
    }
    if (t == 0 || t == 1) add("植物", "木材");
    if (是水(t)) {
        add("动物", "淡水生物");
        add("动物", "水_更多");
        add("植物", "淡水植物");
        add("植物", "水_更多");
        add("矿物", "水_更多");
    }
    const Var res = 地图格::地图记录(x, y).get("资源", Dict{});
    Dict out;
    for (const auto& [pool, kind] : {std::pair{"植物", "植物种类"}, {"矿物", "矿物种类"}, {"动物", "动物种类"}}) {
        const Array rows = pools.get(pool, Array{}).arr();
        Array picks;
        if (!rows.empty()) {
            // One pick for each full 20 of the cell's figure: 70 gives 3, and anything under 20
            // gives none. Picks are drawn with replacement, so the same row can come up again.
            const int n = static_cast<int>(res.get(kind, 0).f() / 20);
            for (int i = 0; i < n; ++i) {
                const Var r = Lord->权重随机(rows);
                picks.push_back(Dict{{"内容", r.get("内容", {})}, {"概率", r.get("概率", 0)}, {"质量", r.get("质量", Array{40, 80})}});
            }
        }
        out[pool] = picks;
    }
    eng::Random::randomize();
    return out;
}

eng::Task<> 搜刮() {
    auto& rnd = eng::Random::game();
    const 格 c = 世界地图->队伍格();
    const Dict pools = 取本地资源(c.y, c.x);
    const Var res = 地图格::地图记录(c.x, c.y).get("资源", Dict{});
    Var cell = 地图格::探索记录(c.x, c.y);
    const double cooldown = cell.get("冷却", 0).f();
    const 搜刮技能 s = 搜刮技能::队伍();
    const bool easy = Global->主数据.get("难度", 1).i() == 0;
    const int t = 世界地图->格子.土地类型(c.x, c.y);
    Array finds;
    auto make = [&](const Var& pick) {
        const Var q = pick.get("质量", Array{40, 80});
        return 造(pick.get("内容", -1).ii(-1), std::trunc(rnd.range_f(q.get(0, 0).f(), q.get(1, 0).f())));
    };
    const int 蛋 = 码("蛋"), 树墩 = 码("树墩");
    for (const auto& [pool, amount] : {std::pair{"植物", "植物数量"}, {"矿物", "矿物数量"}, {"动物", "动物数量"}}) {
        const Array picks = pools.get(pool, Array{}).arr();
        if (picks.empty()) continue;
        const double base = res.get(amount, 0).f() * (easy ? 1.5 : 1.0);
        // A base of 50, a divisor of 10 and a cooldown of 40 give 50 / 10 * 0.6 = 3 draws. At a
        // cooldown of 100 or more the result is zero or below and the loop does not run.
        const int draws = static_cast<int>(std::ceil(base / rnd.range_f(7, 14) * (1 - cooldown / 100)));
        for (int i = 0; i < draws; ++i) {
            const Var pick = picks.get(static_cast<int64_t>(rnd.pick_index(picks.size())), {});
            const int code = pick.get("内容", -1).ii(-1);
            if (code == 蛋 && s.子母丼 > 0) {
                const bool meat = s.子母丼 == 1 ? rnd.range_f(0, 100) < 20 : rnd.range_f(0, 100) < 30;
                // Here meat takes the egg's place instead of joining it. Level 1 has a 20% chance;
                // from level 2 the second roll catches 10% of the 70% that failed, 37% in all.
                finds.push_back(造(meat || (s.子母丼 >= 2 && rnd.range_f(0, 100) < 10) ? 码("小块生肉") : code, 50));
                continue;
            }
            if (code == 树墩 && s.伐木 >= 1 && rnd.range_f(0, 100) < 70) {
                const int planks = static_cast<int>(std::ceil(rnd.range_f(1, 3.9)));
                for (int k = 0; k < planks; ++k) finds.push_back(造(码("木板"), 50));
                continue;
            }
            // Each call to make rolls a new quality, so the extra copies below differ from the
            // first. Only one skill applies, tested as vegetable, herb, then fruit; level 2 gives
            // a 30% chance of another copy, repeated until a roll fails.
            finds.push_back(make(pick));
            // The identification skills find more of what they know, one after another.
            int level = 带词(code, 词条代码::蔬菜) ? s.蔬菜 : 带词(code, 词条代码::草药) ? s.草药 : 带词(code, 词条代码::水果) ? s.水果 : 0;
            while (level > 0 && rnd.range_f(0, 100) < level * 15.0) finds.push_back(make(pick));
        }
    }
    // Each skill level adds 25% to the chance of a lake creature, and the roll repeats until it
    // fails.
    if (是水(t) && s.掘湖 > 0) {
        const auto& lake = 世界表::取().湖中生物;
        while (!lake.empty() && rnd.range_f(0, 100) < s.掘湖 * 25.0) finds.push_back(造(lake[rnd.pick_index(lake.size())], 50));
    }
    Array kept;
    for (const Var& f : finds)
        if (!f.is_null()) kept.push_back(f);
    rnd.shuffle(kept.items());
    // An empty search ends here, before experience, the run count and the cooldown, whereas 新搜刮
    // counts empty runs too.
    if (kept.empty()) {
        if (Main) Main->新增提示("什么都没找到，也许应该去别处试试。");
        co_return;
    }
    // The experience is not shared out: seven items give every hero 7.
    for (const Var& h : Global->英雄数组)
        if (auto hero = h.as<英雄_数据基类>()) hero->获得经验(static_cast<int>(kept.size()));
    记一次搜刮();
    if (!Main) co_return;
    Array none;
    Array rest = co_await Main->呼出物资收集界面(none, kept, false);
    落地(c, rest);
    if (cell.is_dict()) {
        // Closes half the distance to 100, so a cooldown of 40 becomes 70 and the next search
        // makes it 85. It is written after the collecting window returns.
        cell["冷却"] = cooldown + (100 - cooldown) / 2;
        cell["勘探进度"] = std::min(100.0, cell.get("勘探进度", 0).f() + static_cast<double>(rnd.range(5, 24)));
    }
    世界地图->刷新界面();
}

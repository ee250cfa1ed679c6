// Eating, the daily effects of worn equipment, broken equipment and the deck lookup.
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroInternal.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"
#include "skills/BattleSkillTables.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

namespace {

// Entries that are not numbers never match, and a negative code matches nothing, so an unresolved
// code cannot hit by chance.
bool has_word(const Var& words, int code) {
    if (code < 0) return false;
    for (const Var& w : words.arr())
        if (w.is_number() && w.f() == code) return true;
    return false;
}

}  // namespace

// Works out the change per attribute code in `result` and, only when 使用 is true, writes it to the
// record. With 使用 false it serves as a preview of the same numbers. A caller must look for 不可用
// before using the rest: the early exit returns that key alone, while a later refusal adds it
// beside numbers already worked out.
Dict 英雄_数据基类::使用食物(const Dict& 本地数据, bool 使用, const Dict& 其他数据) {
    namespace 物 = 物品代码;
    namespace 词 = 词条代码;
    constexpr int c_sat = 属性代码::饱腹, c_water = 属性代码::饮水, c_nutri = 属性代码::营养;
    constexpr int c_health = 属性代码::健康, c_mood = 属性代码::心情;
    Var words = 其他数据.get("词条", Array{});
    bool has_code = 其他数据.has("编号");
    int code = has_code ? static_cast<int>(其他数据.get("编号", nullptr).f(-1)) : -1;
    // Raw items pass the first gate without the food word, because whether this hero can eat them
    // is decided further down by the level of 肝王.
    bool is_raw = has_code && code >= 0 && (code == 物::蛋 || code == 物::小块生肉 || code == 物::大块生肉);
    bool is_food = has_word(words, 词::食物);
    if (!is_food && !is_raw && !其他数据.get("可用", false).truthy()) return Dict{{"不可用", true}};

    Var r = 取数据();
    Var skills = r.get("技能");
    auto L = [&](int id) { return skills.get(id, 0).ii(); };
    // Satiety is read once, before any change, so every attribute of the meal gets the same hunger
    // bonus whatever the order of the entries.
    double sat_now = 读(r, "饱腹");
    double sat_in = 本地数据.get(c_sat, 0).f(), water_in = 本地数据.get(c_water, 0).f();

    Dict result;
    // Adds to what is already there, so flat bonuses and the scaled base value of one attribute
    // pile up in a single entry.
    auto bump = [&](int c, double v) { result.set(c, 数值(result.get(c, 0).f() + v)); };
    for (const auto& [k, val] : 本地数据) {
        int c = static_cast<int>(k.f(-1));
        double v = val.f();
        double eff = 1.0;
        // Set only when absent: an earlier entry may already have bumped this code, as the mood
        // bonuses below do, and a plain reset would lose that.
        if (!result.has(c)) result.set(c, 0);
        if (c == c_mood) eff += 0.15 * L(技能号::乐天派);
        if (sat_in > 0 && water_in != 0) eff += 0.05 * L(技能号::汤饭虫);
        // This bonus is flat: it is added to each attribute the meal lists and is not multiplied
        // by `eff`.
        if (sat_in > 0) bump(c, L(技能号::饱腹感));
        if (has_code) {
            if (其他数据.get("价值", 0).f() <= 10 && !has_word(words, 词::液体)) eff += 0.2 * L(技能号::拼好饭);
            if (L(技能号::猴哥) > 0 && has_word(words, 词::水果)) {
                // Runs once per listed attribute, so a fruit with three entries gives 3 mood here,
                // even if mood is not among them.
                bump(c_mood, 1);
                eff += 0.15 * L(技能号::猴哥);
            }
        }
        // The bonus grows with the distance below 25. At satiety 15 and skill level 2, `eff` rises
        // by 0.01 * 10 * 2 = 0.2, so a base of 20 counts as 24 when no other bonus applies.
        if (sat_now < 25) eff += 0.01 * (25 - sat_now) * L(技能号::饿了吃饭嘛嘛香);
        // The mood gain mirrors the unscaled loss: health -4 gives mood +4. The loss itself is
        // still booked by the next line.
        if (c == c_health && v < 0 && L(技能号::垃圾食品爱好者) > 0) bump(c_mood, -v);
        bump(c, 取整(v * eff));
    }

    bool refused = false;
    if (has_code) {
        bool liver = L(技能号::肝王) > 0;
        if (code == 物::蛋) {
            // The raw cases replace the whole result with fixed numbers, so none of the bonuses
            // gathered in the loop count for them.
            if (liver) result = Dict{{c_sat, 8}, {c_nutri, 5}};
            else refused = true;
        } else if (code == 物::小块生肉) {
            if (liver) result = Dict{{c_sat, 12}, {c_nutri, 7}, {c_mood, 2}};
            else refused = true;
        } else if (code == 物::大块生肉) {
            if (liver) result = Dict{{c_sat, 15}, {c_nutri, 11}, {c_mood, 5}};
            else refused = true;
        } else {
            if (code == 物::净水 && L(技能号::多喝温水) > 0) bump(c_health, 5);
            // An item with a code but without the food word is refused here even if 可用 let it
            // through the first gate. One without a code skips this block and is not refused.
            if (!is_food) refused = true;
        }
    }

    if (refused) {
        result.set("不可用", true);
    } else {
        if (使用 && has_code && (code == 物::葡萄酒液 || code == 物::朗姆酒液 || code == 物::啤酒液)) {
            // The draw starts at 0.1, so level 0 never succeeds; level 1 succeeds about half the
            // time and level 2 or more always does.
            if (eng::Random::game().range_f(0.1, 100) <= 50.0 * L(技能号::醉拳)) 新增状态(状态号::醉拳, 1);
        }
        if (使用) {
            static const std::unordered_map<std::string, const char*> conditions = {
                {"营养", "缺乏营养"}, {"健康", "饮食不健康"}, {"心情", "心情低落"}};
            auto entries = result.entries();
            for (const auto& [k, change_v] : entries) {
                // Only numeric keys name attributes; others are passed over, as are codes that
                // have no record key.
                if (!k.is_number()) continue;
                const std::string need(属性名称(static_cast<int>(k.i())));
                if (need.empty()) continue;
                double change = change_v.f();
                // The ceiling comes from the derived record fetched before the meal, while the
                // value being raised is the saved one. With 90 saved, a change of 24 and a ceiling
                // of 100, the hero ends at 100. The steps below still use the full 24, not the 10
                // that fitted.
                double top = r.get(need + "_最大上限", 1000).f(1000);
                置(数据, need, 夹(读(数据, need) + change, 0, top));
                if (need == "饱腹" && change > 0) {
                    int heal = L(技能号::食疗);
                    // At skill level 2, a satiety gain of 20 takes 0.05 * 2 * 20 = 2 points off
                    // 损伤值, which stops at 0.
                    if (heal > 0) 置(数据, "损伤值", 夹(读(数据, "损伤值") - 0.05 * heal * change, 0, 100));
                    int gourmet = L(技能号::饕客);
                    // A gain of 20 at level 1 passes 6 on to 获得经验, which applies the hero's own
                    // experience rate and may raise the level in the middle of the meal.
                    if (gourmet > 0) 获得经验(static_cast<int>(取整(0.3 * change * gourmet)));
                }
                auto cond = conditions.find(need);
                // Only a gain eases the matching condition; a loss does not worsen it here. A gain
                // of 10 lowers its 数值 by 2, never below 0.
                if (cond != conditions.end() && change > 0) {
                    double lv = 读(r.get("损伤").get(cond->second), "数值");
                    Var& e = 数据["损伤"][cond->second];
                    置(e, "数值", std::max(0.0, lv - 取整(change / 5)));
                }
                if (其他数据.get("显示信息", false).truthy() && change != 0)
                    Hub->新增提示("【" + r.get("名称", "").s() + "】的" + need + (change > 0 ? "上升了。" : "下降了。"));
            }
        }
    }
    // Reached on previews and late refusals as well, so even a call with 使用 false runs the limits
    // on the hero.
    数值限制();
    return result;
}

namespace {

using Op = std::function<bool(英雄_数据基类&, const Array&)>;

// Accepts only whole numbers within lo and hi, both included. The range is tested as a double
// before the cast, so huge values never reach it, and NaN fails the truncation test. `out` is
// written only on success, so an optional argument's default stays intact until a valid value
// replaces it.
bool whole_arg(const Array& a, size_t i, int64_t lo, int64_t hi, int64_t& out) {
    if (i >= a.size() || !a[i].is_number()) return false;
    double d = a[i].f();
    if (d != std::trunc(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return false;
    out = static_cast<int64_t>(d);
    return true;
}

bool known_status(int64_t id) { return Lord->取状态(static_cast<int>(id)) != nullptr; }

bool known_knowledge(const std::string& n) {
    for (const auto& k : ClassHero->知识名称)
        if (k == n) return true;
    return false;
}

// The operations an item's daily reading effect may call, each checking its
// arguments, so a catalogue typo or a doctored item cannot call anything else.
const std::unordered_map<std::string, Op>& reading_ops() {
    // The key is the exact text of the effect's 方法. An operation returns false before it touches
    // the hero when an argument fails, and true once the call is made, so the caller can log a
    // refusal without undoing anything.
    static const std::unordered_map<std::string, Op> ops = {
        {"获得经验",
         [](英雄_数据基类& h, const Array& a) {
             int64_t n;
             if (a.size() != 1 || !whole_arg(a, 0, -100000, 100000, n)) return false;
             h.获得经验(static_cast<int>(n));
             return true;
         }},
        {"获得技能经验",
         [](英雄_数据基类& h, const Array& a) {
             int64_t n;
             if (a.size() < 2 || a.size() > 3 || !known_knowledge(a[0].s()) || !whole_arg(a, 1, -100000, 100000, n))
                 return false;
             if (a.size() == 3 && !a[2].is_bool()) return false;
             // Without a third argument the gain is scaled by the hero's 热诚, the same as passing
             // true.
             h.获得技能经验(a[0].s(), static_cast<int>(n), a.size() == 3 ? a[2].b() : true);
             return true;
         }},
        {"新增状态",
         [](英雄_数据基类& h, const Array& a) {
             int64_t id, t = 90;
             if (a.empty() || a.size() > 3 || !whole_arg(a, 0, 0, 100000, id) || !known_status(id)) return false;
             // The time may be as low as -1 here, unlike in 减少状态时间, where it starts at 0.
             if (a.size() >= 2 && !whole_arg(a, 1, -1, 100000, t)) return false;
             Dict extra;
             if (a.size() == 3) {
                 int64_t layers;
                 if (!a[2].is_dict()) return false;
                 // Only 层数 is carried over into `extra`; other keys of the given dictionary are
                 // dropped.
                 Var l = a[2].get("层数");
                 if (!l.is_null()) {
                     // Wrapped in a one-element list so that the layer count goes through the same
                     // whole-number and range check as the plain arguments.
                     Array one{l};
                     if (!whole_arg(one, 0, 0, 1000, layers)) return false;
                     extra.set("层数", layers);
                 }
             }
             h.新增状态(static_cast<int>(id), static_cast<int>(t), extra);
             return true;
         }},
        {"移除状态",
         [](英雄_数据基类& h, const Array& a) {
             int64_t id, n = 0;
             if (a.empty() || a.size() > 2 || !whole_arg(a, 0, 0, 100000, id)) return false;
             if (a.size() == 2 && !whole_arg(a, 1, 0, 1000, n)) return false;
             h.移除状态(static_cast<int>(id), static_cast<int>(n));
             return true;
         }},
        {"减少状态时间",
         [](英雄_数据基类& h, const Array& a) {
             int64_t id, t = 90;
             if (a.empty() || a.size() > 2 || !whole_arg(a, 0, 0, 100000, id)) return false;
             if (a.size() == 2 && !whole_arg(a, 1, 0, 100000, t)) return false;
             h.减少状态时间(static_cast<int>(id), static_cast<int>(t));
             return true;
         }},
        {"技能升级",
         [](英雄_数据基类& h, const Array& a) {
             int64_t id;
             // The upper bound follows the loaded skill table: with 50 skills the ids 0 to 49 are
             // accepted.
             const auto count = static_cast<int64_t>(ClassBattleSkill->技能列表().size());
             if (a.size() != 1 || !whole_arg(a, 0, 0, count - 1, id)) return false;
             h.技能升级(static_cast<int>(id));
             return true;
         }},
        {"属性提升",
         [](英雄_数据基类& h, const Array& a) {
             static const std::vector<std::string> allowed = {"力量", "智慧", "敏捷", "体质", "幸运"};
             int64_t n;
             if (a.size() != 2 || std::find(allowed.begin(), allowed.end(), a[0].s()) == allowed.end() ||
                 !whole_arg(a, 1, -100, 100, n))
                 return false;
             h.属性提升(a[0].s(), static_cast<int>(n));
             return true;
         }},
        {"花费体力",
         [](英雄_数据基类& h, const Array& a) {
             int64_t n;
             if (a.size() != 1 || !whole_arg(a, 0, 0, 100000, n)) return false;
             h.花费体力(static_cast<int>(n));
             return true;
         }},
        {"损伤变更",
         [](英雄_数据基类& h, const Array& a) {
             if (a.empty() || a.size() > 2 || !a[0].is_dict() || (a.size() == 2 && !a[1].is_dict())) return false;
             // Every entry is checked before the single call below, so one bad key or value
             // rejects the whole change. A key that is not a number is looked up as -1.
             for (const auto& [k, v] : a[0].dict())
                 if (!ClassHero->损伤种类_按编号(static_cast<int>(k.f(-1))) || !v.is_number()) return false;
             h.损伤变更(a[0].dict(), a.size() == 2 ? a[1].dict() : Dict{});
             return true;
         }},
    };
    return ops;
}

}  // namespace

// Goes through the twelve slots in order, running each item's reading effects first and then its
// wear. An effect that is unknown or badly formed is logged and skipped; the item's other effects
// and its wear still follow.
void 英雄_数据基类::装备效果() {
    取数据();
    Array list = 装备列表();
    for (int slot = 0; slot < 12; ++slot) {
        auto item = 物品对象(list[static_cast<size_t>(slot)]);
        if (!item) continue;
        Var view = item->取属性(Dict{{"位置", slot}});
        Var effects = view.get("阅读效果");
        // Effects belong to the catalogue; a saved item that carries its own list
        // (an old or doctored save) gets the catalogue's instead.
        Var saved = item->数据;
        if (saved.has("阅读效果")) {
            spdlog::warn("item {}: its saved record carries reading effects; the catalogue's are used", saved.get("编号").str());
            // The definition is looked up by the code in the saved record, and its list replaces
            // the one in the view, so the two are never run together.
            effects = Item->定义(static_cast<int>(saved.get("编号").f(-1))).get("阅读效果");
        }
        for (const Var& e : effects.arr()) {
            std::string method = e.get("方法").s();
            Array args = e.get("数值").arr();
            auto it = reading_ops().find(method);
            if (it == reading_ops().end()) {
                spdlog::warn("reading effect: operation {} is not allowed", method);
                continue;
            }
            if (!it->second(*this, args)) spdlog::warn("reading effect: the arguments of {} are not allowed", method);
        }
        int level = static_cast<int>(item->取物品能力级别(能力代码::时时翻阅));
        if (level > 0) {
            // Each level of 惜书如金 takes 25 points off the chance of wear, for books and magazines
            // only. Level 2 leaves 50; at level 4 the chance is 0 and no draw falls below it.
            // Other items keep 100, which is above the highest draw, so they always wear.
            double chance = 100;
            if (英雄内部::视图有词条(view, 词条代码::书籍杂志))
                chance -= 25.0 * 取数据().get("技能").get(技能号::惜书如金, 0).ii();
            // The ability level is also the amount of wear: level 3 costs 3 durability.
            if (eng::Random::game().range_f(0, 99.9) < chance) item->置物品耐久度(-level, false, false);
        }
    }
    // Runs once after all slots, so an item worn down in the loop above is cleared in the same
    // call.
    清理损坏装备();
}

void 英雄_数据基类::清理损坏装备() {
    Array list = 装备列表();
    std::string name;
    bool named = false;
    for (size_t slot = 0; slot < list.size(); ++slot) {
        Var view = 英雄内部::取属性(list[slot]);
        if (view.is_null()) continue;
        // Items without 耐久度上限 cannot break. For the rest anything below 1 counts as broken, so a
        // remainder of 0.5 does too.
        if (!view.has("耐久度上限") || view.get("耐久度", 0).f() >= 1) continue;
        // The name needs the derived record, so it is fetched only at the first broken item and
        // reused for the others.
        if (!named) {
            name = 取数据().get("名称", "").s();
            named = true;
        }
        Hub->新增提示(name + "背包中的【" + view.get("名称", "").s() + "】因耐久度不足而损坏了。");
        // The entry is emptied rather than erased: the index is the slot number, and erasing would
        // shift every later item.
        list[slot] = nullptr;
    }
}

Array 英雄_数据基类::检索卡牌(const Dict& 请求) {
    Var r = 取数据(Dict{{"战斗", 请求.get("战斗", true).truthy()}});
    Array out;
    Var id = 请求.get("编号", nullptr);
    Var slot = 请求.get("装备编号", nullptr);
    for (const Var& e : r.get("卡牌").arr()) {
        if (e.get("编号") != id) continue;
        // A card that carries no 装备编号 passes even when the request names a slot; only cards from a
        // different slot are dropped.
        if (!slot.is_null() && e.has("装备编号") && e.get("装备编号") != slot) continue;
        out.push_back(e.duplicate(true));  // the record is shared; a found card is the finder's to play
    }
    return out;
}

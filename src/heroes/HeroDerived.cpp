// The derived hero record `取数据` and the effective skill levels. A record is
// built by stages in a fixed order, because the ratios scale only what was added
// before them; it is kept until what it was built from changes (see Hero.h), and
// the needs, injuries and experience that change every hour are brought up to
// date on the kept record, exactly as a rebuild would set them.
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/Random.h"
#include "engine/Service.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroInternal.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;
using 英雄内部::级;

namespace 英雄内部 {

double 属性数值(const Var& v) {
    if (v.is_array()) return v.arr().get(0, 0).f();
    return v.f(0);
}

double 范围(const Var& view) { return 属性数值(view.get("属性").get(属性代码::范围, 0)); }

bool 视图有词条(const Var& view, int code) {
    if (code < 0) return false;
    for (const Var& w : view.get("词条").arr())
        if (w.is_number() && w.f() == code) return true;
    return false;
}

视图集 取视图集(英雄_数据基类& hero) {
    视图集 v;
    v.装备 = hero.装备列表();
    v.装备视图.resize(12);
    for (size_t slot = 0; slot < 12; ++slot)
        v.装备视图[slot] = 取属性(v.装备[slot], Dict{{"装备位", static_cast<int64_t>(slot)}});
    v.插件 = hero.数据.get("生化插件").arr();
    v.插件视图.resize(v.插件.size());
    // A hero may carry hundreds of plug-ins; the first of a code speaks for all.
    std::unordered_map<std::string, size_t> first_of_code;
    for (size_t i = 0; i < v.插件.size(); ++i) {
        auto item = 物品对象(v.插件[i]);
        if (!item) continue;
        std::string code = item->数据.get("编号").key_form();
        auto it = first_of_code.find(code);
        if (it != first_of_code.end()) {
            v.插件视图[i] = v.插件视图[it->second];
        } else {
            v.插件视图[i] = item->取属性(Dict{{"装备位", static_cast<int64_t>(i)}});
            first_of_code.emplace(code, i);
        }
    }
    return v;
}

Dict 计算技能等级(const Var& 数据, const 视图集& views, std::vector<int>* out_levels) {
    const auto& table = ClassBattleSkill->技能列表();
    const int count = static_cast<int>(table.size());
    std::vector<double> levels(static_cast<size_t>(count), 0.0);
    for (const auto& [k, lv] : 数据.get("技能").dict()) {
        int64_t id = k.is_number() ? k.i() : -1;
        if (id >= 0 && id < count) levels[static_cast<size_t>(id)] = lv.f();
    }
    auto grant = [&](const Var& view) {
        if (view.is_null()) return;
        double stack = view.get("堆叠数量", 1).f(1);
        for (const Var& e : view.get("技能").arr()) {
            int64_t id = static_cast<int64_t>(e.get("编号", -1).f(-1));
            if (id >= 0 && id < count) levels[static_cast<size_t>(id)] += e.get("等级", 0).f() * stack;
        }
    };
    for (const Var& view : views.装备视图) grant(view);
    for (const Var& view : views.插件视图) grant(view);
    for (const Var& e : 数据.get("状态").arr()) {
        const 状态行* row = Lord->取状态(e.get("编号"));
        if (!row) continue;
        for (const auto& [id, lv] : row->技能)
            if (id >= 0 && id < count) levels[static_cast<size_t>(id)] += lv;
    }
    Dict out;
    if (out_levels) out_levels->assign(static_cast<size_t>(count), 0);
    for (int id = 0; id < count; ++id) {
        const double cap = static_cast<double>(table[static_cast<size_t>(id)].内容.size());
        auto lv = static_cast<int64_t>(夹(取整(levels[static_cast<size_t>(id)]), 0, cap));
        out.set(id, lv);
        if (out_levels) (*out_levels)[static_cast<size_t>(id)] = static_cast<int>(lv);
    }
    return out;
}

}  // namespace 英雄内部

Dict 英雄_数据基类::取技能等级() {
    auto views = 英雄内部::取视图集(*this);
    return 英雄内部::计算技能等级(数据, views);
}

namespace {

// The template's biography for a hero that has none of its own. A hero that took
// another name (the leader a new game names) reads its own name where the story
// names the template.
std::string 借来的介绍(const Var& tpl, const std::string& 名称) {
    std::string text = tpl.get("介绍", "").str();
    const std::string 原名 = tpl.get("名称", "").str();
    if (原名.empty() || 名称.empty() || 名称 == 原名) return text;
    for (size_t at = text.find(原名); at != std::string::npos; at = text.find(原名, at + 名称.size()))
        text.replace(at, 原名.size(), 名称);
    return text;
}

// An attribute key of an item view as a whole attribute code; -1 for anything else.
int attribute_code(const Var& k) {
    if (k.is_int()) return static_cast<int>(k.i());
    if (k.is_text()) {
        const std::string& s = k.text_ref();
        int out = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        if (ec == std::errc() && p == s.data() + s.size()) return out;
    }
    return -1;
}

// The record keys of the 16 resistances [part][kind] and the four whole-part ones,
// built once so the per-attribute rules compare and write without new strings.
struct 抗性表 {
    Var kind_key[4][4];
    Var whole_key[4];
    std::string whole_name[4];
    抗性表() {
        for (int p = 0; p < 4; ++p) {
            whole_name[p] = 全抗性键(部位[static_cast<size_t>(p)]);
            whole_key[p] = whole_name[p];
            for (int k = 0; k < 4; ++k) kind_key[p][k] = 抗性键(部位[static_cast<size_t>(p)], 伤害种类[static_cast<size_t>(k)]);
        }
    }
};
const 抗性表& 抗性() {
    static const 抗性表 t;
    return t;
}

bool is_resistance(const std::string& name) {
    return name.size() > 6 && name.compare(name.size() - 6, 6, "抗性") == 0 &&
           (name.rfind("头部", 0) == 0 || name.rfind("躯干", 0) == 0 || name.rfind("手臂", 0) == 0 ||
            name.rfind("腿脚", 0) == 0);
}

// The body part index of a whole-part resistance key, or -1.
int whole_part_of(const std::string& name) {
    const auto& t = 抗性();
    for (int p = 0; p < 4; ++p)
        if (name == t.whole_name[p]) return p;
    return -1;
}

// Keys of the saved record that change every hour or so (needs, injuries,
// experience) or every day (life and stamina, by recovery and the caps). The stages
// only copy them, except for the reads the cache replays: 心情 into 经验值获取,
// 损伤值 into 生命恢复, whether 饱腹 ≥ 60, life and stamina raised to 1, and the
// flee card's weight from the life.
enum 易变 { 饱腹, 饮水, 营养, 健康, 心情, 损伤, 损伤值, 经验, 生命, 体力 };
const char* const 易变键[] = {"饱腹", "饮水", "营养", "健康", "心情", "损伤", "损伤值", "经验", "生命", "体力"};
constexpr uint32_t 位(int k) { return 1u << k; }

// The place of a key in 易变键, or -1.
int 易变序号(const Var& k) {
    if (!k.is_text()) return -1;
    for (int i = 0; i < static_cast<int>(std::size(易变键)); ++i)
        if (k.text_ref() == 易变键[i]) return i;
    return -1;
}

// A copy of the saved value `now` for the kept record and its copy of the saved
// record: what is identical to the copy's `then` is shared with it (frozen, never
// written), the rest copied, so an hour that moved two injuries copies two.
Var 共享拷贝(const Var& now, const Var& then) {
    if (now.is_dict() && then.is_dict() && now.dict().size() == then.dict().size()) {
        const auto& a = now.dict().entries();
        const auto& b = then.dict().entries();
        Dict out;
        for (size_t i = 0; i < a.size(); ++i) {
            if (!a[i].first.identical(b[i].first)) return now.duplicate(true);
            out.set(a[i].first, a[i].second.identical(b[i].second) ? b[i].second : 共享拷贝(a[i].second, b[i].second));
        }
        return out;
    }
    if (now.is_array() && then.is_array() && now.arr().size() == then.arr().size()) {
        const auto& a = now.arr().items();
        const auto& b = then.arr().items();
        Array out;
        for (size_t i = 0; i < a.size(); ++i) out.push_back(a[i].identical(b[i]) ? b[i] : 共享拷贝(a[i], b[i]));
        return out;
    }
    return now.duplicate(true);
}

// What the rules need to know of one attribute code, looked up once per computation.
struct 属性信息 {
    bool looked = false;
    bool has = false;      // the name is a key of the record
    int fast = -1;         // its place in 易变键
    bool exp = false;      // 经验值获取
    bool resist = false;   // one of the 16 or a whole-part resistance
    int whole = -1;        // body part of a whole-part resistance
    int arm_kind = -1;     // kind index of an arm resistance
    Var key;
    std::string name;
};

struct 计算 {
    英雄_数据基类& hero;
    const Dict& 参数;
    Var rec;
    Var skills;
    英雄内部::视图集 views;
    Dict overrides;
    bool battle = false;
    std::vector<int> lv;
    std::unordered_map<int, 属性信息> attr_info;
    bool shield_raised = false, shield_braced = false;

    // What the cache needs to bring a kept record up to date (see 易变键).
    uint32_t touched = 0;          // the 易变键 a stage wrote, by 位
    int flee_at = -1;              // the flee card's place in the deck
    bool exp_from_mood = true;     // 经验值获取 still carries the 心情 term
    std::vector<double> exp_ops;   // what was added to 经验值获取 after that term
    double regen_before = 0, regen_ratio = 0;  // the reads of the last 生命恢复 rule

    void add_attr(const 属性信息& ai, double x) {
        if (ai.exp) exp_ops.push_back(x);
        加(rec, ai.key, x);
    }
    void add_exp(double x) {
        exp_ops.push_back(x);
        加(rec, "经验值获取", x);
    }

    int L(int id) const { return id >= 0 && static_cast<size_t>(id) < lv.size() ? lv[static_cast<size_t>(id)] : 0; }

    const 属性信息& info(int code) {
        属性信息& i = attr_info[code];
        if (i.looked) return i;
        i.looked = true;
        i.name = std::string(属性名称(code));
        if (i.name.empty()) return i;
        i.key = i.name;
        i.has = rec.has(i.key);
        i.fast = 易变序号(i.key);
        i.exp = i.name == "经验值获取";
        i.resist = is_resistance(i.name);
        i.whole = whole_part_of(i.name);
        if (i.resist && i.whole < 0 && i.name.rfind("手臂", 0) == 0)
            for (int k = 0; k < 4; ++k)
                if (抗性().kind_key[2][k].text_ref() == i.name) i.arm_kind = k;
        return i;
    }

    void stage1() {
        views = 英雄内部::取视图集(hero);
        rec = hero.数据.duplicate(true);
        rec["装备"] = views.装备.duplicate(false);
        skills = 英雄内部::计算技能等级(hero.数据, views, &lv);
        shield_raised = hero.是否有状态(状态号::举盾);
        shield_braced = hero.是否有状态(状态号::架盾);
        Var tpl = ClassHero->模板(static_cast<int>(hero.数据.get("编号", 0).f()));
        rec["性格"] = tpl.get("性格", "");
        Dict own;
        Var saved = hero.数据.get("技能");
        const int count = static_cast<int>(ClassBattleSkill->技能列表().size());
        for (int id = 0; id < count; ++id) own.set(id, saved.get(id, 0));
        rec["原生技能"] = own;
        rec["技能"] = skills;
        rec["自带卡牌"] = tpl.get("自带卡牌", Array{}).duplicate(true);
        if (!rec.has("头像")) rec["头像"] = tpl.get("头像", 0);
        if (!rec.has("名称")) rec["名称"] = tpl.get("名称", "");
        if (!rec.has("介绍")) rec["介绍"] = 借来的介绍(tpl, rec.get("名称", "").str());
        if (!rec.has("性别")) rec["性别"] = tpl.get("性别", 3);
        if (!rec.has("词条")) rec["词条"] = tpl.get("词条", Array{}).duplicate(true);
        for (const auto& k : ClassHero->损伤数值) rec[k.名称 + "恢复"] = k.恢复速度;
    }

    void stage2() {
        static const std::pair<const char*, double> starts[] = {
            {"正面状态持续时间", 1}, {"负面状态持续时间", 1}, {"副手效率", 30}, {"暴击率", 0}, {"暴击伤害", 100},
            {"嘲讽度", 0}, {"反击率", 0}, {"头部全属性抗性", 0}, {"躯干全属性抗性", 0}, {"手臂全属性抗性", 0},
            {"腿脚全属性抗性", 0}, {"经验值获取", 1}, {"技能经验值获取", 1}, {"大地图移动速度", 1},
            {"生化插件上限", 2}, {"命中修正", 0}, {"闪避修正", 0}, {"钝击伤害加深", 0}, {"锋锐伤害加深", 0},
            {"毒素伤害加深", 0}, {"温度伤害加深", 0}, {"真实伤害加深", 0}, {"全伤害加深", 0}, {"护甲上限", 0},
            {"营养_下限", 25}, {"健康_下限", 25}, {"心情_下限", 25}, {"营养_上限", 75}, {"健康_上限", 75},
            {"心情_上限", 75}, {"营养_最大上限", 100}, {"健康_最大上限", 100}, {"心情_最大上限", 100},
            {"饱腹_最大上限", 120}, {"饮水_最大上限", 120}, {"行动力", 0}, {"行动力上限", 0}, {"生命上限比例", 100},
            {"体力上限比例", 100}, {"力量比例", 100}, {"智慧比例", 100}, {"敏捷比例", 100}, {"幸运比例", 100},
            {"体质比例", 100}, {"生命恢复比例", 0}, {"体力恢复比例", 0}};
        for (const auto& [k, v] : starts) 置(rec, k, v);
        rec["全词条"] = Dict{};
        int l = L(技能号::身强体壮);
        加(rec, "生命上限比例", 3 * l);
        加(rec, "体力上限比例", 3 * l);
        double con = 读(hero.数据, "体质");
        加(rec, "生命上限比例", con);
        加(rec, "体力上限比例", 2 * con);
        加(rec, "正面状态持续时间", con);
        加(rec, "负面状态持续时间", -con);
        加(rec, "经验值获取", (读(rec, "心情") - 50) * 0.01);
        static const Dict slots{{"帽子", Array{0}},       {"面部", Array{1}},    {"鞋袜", Array{2}},
                                {"衣服", Array{3}},       {"武器", Array{4, 5}}, {"道具", Array{6, 7, 8}},
                                {"配饰", Array{9, 11}},   {"裤子", Array{10}}};
        rec["装备槽位"] = slots.duplicate(true);
    }

    void count_tags(const std::vector<Var>& list_views) {
        Var& tags = rec["全词条"];
        for (const Var& view : list_views) {
            if (view.is_null()) continue;
            for (const Var& w : view.get("词条").arr()) 加(tags, 数值(w.f()), 1);
        }
    }

    int burden_code = -1;
    int heavy = -1;
    bool heavy_infantry() {
        if (heavy < 0) heavy = hero.计算重步兵战术() ? 1 : 0;
        return heavy == 1;
    }

    void apply_attribute(int code, double v, int slot, bool plugin, const Var& view, bool is_shield,
                         bool is_bag, bool is_melee) {
        const 属性信息& ai = info(code);
        if (!ai.has) return;
        if (ai.fast >= 0) touched |= 位(ai.fast);
        const std::string& name = ai.name;
        const Var& key = ai.key;
        bool negative = code == burden_code && v > 0;
        bool resist = ai.resist;
        double m = 1;
        double orig = v;
        if (!plugin) {
            static const std::pair<int, int> armour_skills[] = {{0, 技能号::强化帽子}, {1, 技能号::强化面部},
                                                                 {2, 技能号::强化鞋袜}, {3, 技能号::强化衣服},
                                                                 {9, 技能号::强化配饰}, {11, 技能号::强化配饰}};
            if (resist && !negative)
                for (const auto& [s, id] : armour_skills)
                    if (s == slot) m += 0.1 * L(id);
            if (resist && !negative && is_shield && shield_braced) 加(rec, key, v);
            if (L(技能号::配装的精髓) > 0 && (slot <= 3 || slot == 10) && code != 0 && !negative) m += 0.15;
            if (is_bag && code != 0 && !negative) {
                m += 0.2 * L(技能号::扩容背包);
                v += 2 * L(技能号::背包客);
            }
            if (is_bag && (code == 0 || negative) && L(技能号::适应) > 0)
                m -= 0.05 * L(技能号::适应) + 0.003 * orig;
            if (L(技能号::珠光宝气) > 0 && (slot == 9 || slot == 11) && !negative && name != "物品携带量")
                add_attr(ai, v);
            if (name == "幸运" && L(技能号::幸运Double) > 0) v += 1;
            bool burden = name == "累赘度";
            if (burden && L(技能号::步履不停) > 0) m -= (is_melee ? 0.15 : 0.05) * L(技能号::步履不停);
            int tank = L(技能号::活坦克);
            if (burden && tank == 1 && v >= 6) 加(rec, "力量比例", 3);
            if (burden && tank >= 2 && v >= 5) 加(rec, "力量比例", 5);
            if ((slot == 4 || slot == 5) && L(技能号::重步兵战术) > 0 && code != 0 && !negative && heavy_infantry())
                m += 0.25;
            if ((slot == 4 || slot == 5) && L(技能号::盾牌的精髓) > 0) m += 0.15;
            if ((slot == 4 || slot == 5) && shield_raised && ai.arm_kind >= 0) {
                double b = 取整(v * m * 0.4 + 0.2 * L(技能号::举盾));
                for (int p : {0, 1, 3}) 加(rec, 抗性().kind_key[p][ai.arm_kind], b);
            }
            if ((slot == 4 || slot == 5) && name == "暴击率") v = 0;
        } else if (slot == 0) {
            m += 0.2 * L(技能号::引擎心脏);
        }
        double n = view.get("堆叠数量", 1).f(1);
        if (ai.whole >= 0) {
            double add = 取整(v * m * n);
            for (int k = 0; k < 4; ++k) 加(rec, 抗性().kind_key[ai.whole][k], add);
        } else if (name == "经验值获取") {
            add_attr(ai, std::max(0.0, v * m * n));
        } else {
            add_attr(ai, std::max(0.0, 取整(v * m * n)));
        }
    }

    void apply_list(const Array& items, const std::vector<Var>& list_views, bool plugin) {
        namespace 词 = 词条代码;
        for (size_t pos = 0; pos < items.size(); ++pos) {
            int slot = static_cast<int>(pos);
            if (!物品对象(items[pos])) {
                if (L(技能号::肉体铠甲) > 0) {
                    const char* part = pos == 0 ? "头部" : pos == 3 ? "躯干" : pos == 2 ? "腿脚" : nullptr;
                    if (part)
                        for (const char* k : 伤害种类) 加(rec, 抗性键(part, k), 3);
                }
                if (L(技能号::再多装一些) > 0) 加(rec, "物品携带量", 1);
                continue;
            }
            Var view = plugin ? list_views[pos]
                              : 英雄内部::取属性(items[pos], Dict{{"装备位", static_cast<int64_t>(pos)},
                                                                  {"全词条", rec.get("全词条")}});
            bool is_shield = 英雄内部::视图有词条(view, 词::盾牌);
            bool is_bag = 英雄内部::视图有词条(view, 词::背包_袋子);
            bool is_melee = 英雄内部::视图有词条(view, 词::近战武器);
            for (const auto& [k, val] : view.get("属性").dict()) {
                int code = attribute_code(k);
                if (code < 0) continue;
                apply_attribute(code, 英雄内部::属性数值(val), slot, plugin, view, is_shield, is_bag,
                                is_melee);
            }
            if (英雄内部::视图有词条(view, 词::无血无泪)) rec["无血无泪"] = true;
            if (英雄内部::视图有词条(view, 词::血腥的胜利)) 加(rec, "血腥的胜利", 1);
            if (英雄内部::视图有词条(view, 词::神器)) 加(rec, "生命上限", 5 * L(技能号::奇迹于你));
            if (英雄内部::视图有词条(view, 词::深邃黑暗幻想)) {
                double lv = 读(rec, "等级", 1);
                加(rec, "力量比例", 取整(0.01 * lv + 2 * std::sqrt(std::max(0.0, lv))));
            }
            Var attrs = view.get("属性");
            for (const auto& [k, unused] : view.get("覆盖属性").dict()) overrides.set(k, attrs.get(k, nullptr));
            double value = view.get("价值", 0).f();
            int gold = L(技能号::金甲银枪);
            if (gold > 0 && value >= 2000) {
                加(rec, "力量", 1);
                if (gold >= 2) 加(rec, "敏捷", 1);
            }
            int cheap = L(技能号::廉价把戏);
            if (cheap > 0 && value <= 300) {
                加(rec, "生命上限", 1);
                if (cheap >= 2) {
                    加(rec, "生命上限", 1);
                    加(rec, "生命恢复", 2);
                }
            }
        }
    }

    void stage3() {
        burden_code = 属性代码::累赘度;
        count_tags(views.装备视图);
        apply_list(views.装备, views.装备视图, false);
        count_tags(views.插件视图);
        apply_list(views.插件, views.插件视图, true);
    }

    void add_status_attrs(const std::vector<状态行::属性量>& attrs, double c) {
        for (const auto& [code, value] : attrs) {
            const 属性信息& ai = info(code);
            if (!ai.has) continue;
            if (ai.fast >= 0) touched |= 位(ai.fast);
            // Whole-part values act on the four kinds that damage intake reads,
            // as they do when equipment carries them.
            if (ai.whole >= 0) {
                for (int kind = 0; kind < 4; ++kind) 加(rec, 抗性().kind_key[ai.whole][kind], value * c);
            } else {
                add_attr(ai, value * c);
            }
        }
    }

    void stage4() {
        for (const Var& e : rec.get("状态").arr()) {
            const 状态行* row = Lord->取状态(e.get("编号"));
            if (!row) continue;
            double c = 1;
            if (row->属性叠加) c = 1 + std::max(0.0, e.get("层数", 0).f() - 1);
            add_status_attrs(row->属性, c);
            if (battle) add_status_attrs(row->战斗属性, c);
        }
    }

    void stage5() {
        for (const auto& [k, v] : overrides) {
            if (const int f = 易变序号(k); f >= 0) touched |= 位(f);
            if (k.is_text() && k.text_ref() == "经验值获取") {
                exp_from_mood = false;
                exp_ops.clear();
            }
            rec[k] = v;
        }
    }

    void stage6() {
        置(rec, "生命上限", 取整(读(rec, "生命上限") * 读(rec, "生命上限比例") / 100));
        置(rec, "体力上限", 取整(读(rec, "体力上限") * 读(rec, "体力上限比例") / 100));
        int l = L(技能号::知识就是力量);
        if (l >= 2) 加(rec, "力量", std::max(1.0, 取整(读(rec, "智慧") / 8)));
        else if (l == 1) 加(rec, "力量", std::max(1.0, 取整(读(rec, "智慧") / 10)));
        if (L(技能号::更大更耐打) > 0) 加(rec, "生命恢复", std::max(1.0, 取整(读(rec, "生命上限") / 10)));
        if (读(rec, "饱腹") >= 60) {
            加(rec, "力量", 2 * L(技能号::吃饱打架力气大));
            加(rec, "敏捷", 2 * L(技能号::吃饱跑步速度快));
            加(rec, "敏捷", 2 * L(技能号::吃饱思考头脑好));
        }
        auto all = [&](double d) {
            for (const char* k : 五属性) 加(rec, k, d);
        };
        if (L(技能号::囤货仓鼠) > 0) {
            const Array& bag = Lord->背包;
            size_t empty = 0;
            for (const Var& s : bag)
                if (s.is_null()) ++empty;
            if (bag.size() >= 1 && static_cast<double>(empty) < 0.2 * static_cast<double>(bag.size())) all(1);
        }
        if (L(技能号::新手上路) > 0 && 读(rec, "等级", 1) < 6) all(1);
        int saving = L(技能号::储蓄金);
        if (saving > 0) {
            double money = Global->主数据.get("资金", 0).f();
            if (money >= 10000) all(1);
            if (saving >= 2 && money >= 20000) all(1);
        }
        const auto party = static_cast<double>(Global->英雄数组.size());
        if (L(技能号::家人侠) > 0) 加(rec, "体质", party);
        if (L(技能号::砍价大军) > 0) 加(rec, "贸易", party);
        加(rec, "生化插件上限", L(技能号::改造狂热));
        if (L(技能号::机械飞升) > 0) {
            double n = static_cast<double>(views.插件.size());
            加(rec, "生命上限", 2 * n);
            加(rec, "体力上限", 2 * n);
        }
        if (battle && L(技能号::肾上腺素爆发) > 0) {
            double hp = hero.战斗数据.get("生命", 1).f(1);
            double cap = hero.数据.get("生命上限", 1).f(1);
            if (cap <= 0) cap = 1;
            if (hp / cap < 0.3) 加(rec, "力量比例", 10 * L(技能号::肾上腺素爆发));
        }
        if (L(技能号::商业精英) > 0) {
            double b = 取整(读(rec, "贸易") * 0.5);
            for (const char* k : 五属性) 加(rec, std::string(k) + "比例", b);
        }
        int vig = L(技能号::无限活力);
        加(rec, "生命恢复", 2 * vig);
        加(rec, "体力恢复", 2 * vig);
        if (L(技能号::生生不息) > 0) 加(rec, "生命上限", 读(rec, "生命恢复"));
    }

    void stage7() {
        for (const char* k : 五属性) 置(rec, k, 取整(读(rec, k) * 读(rec, std::string(k) + "比例") / 100));
    }

    void stage8() {
        double r = 5.0 * L(技能号::抗性);
        if (r != 0)
            for (const char* p : 部位)
                for (const char* k : 伤害种类) 加(rec, 抗性键(p, k), r);
        int l = L(技能号::速度就是力量);
        if (l >= 2) 加(rec, "力量", std::max(1.0, 取整(读(rec, "敏捷") / 8)));
        else if (l == 1) 加(rec, "力量", std::max(1.0, 取整(读(rec, "敏捷") / 10)));
        if (L(技能号::有志商人) > 0) 加(rec, "贸易", 1);
    }

    void stage9() {
        double e = std::max(0.1, 1 - 读(rec, "累赘度") / 100);
        double a = std::max(取整(读(rec, "敏捷") / 1.5 * e), 3.0);
        置(rec, "行动力", 夹(a, 1, 10));
        置(rec, "行动力上限", 夹(读(rec, "行动力上限") + a, 1, 10));
        for (const char* k : {"生命上限", "体力上限", "生命", "体力"})
            if (读(rec, k) < 1) 置(rec, k, 1);
        int belly = L(技能号::大胃袋);
        if (belly > 0) {
            double add = 取整(读(rec, "体质") * 0.3 * belly) + 5 * belly;
            加(rec, "饱腹_最大上限", add);
            加(rec, "饮水_最大上限", add);
        }
        if (L(技能号::能力低保) > 0)
            for (const char* k : 五属性)
                if (读(rec, k) < 10) 加(rec, k, 1);
        add_exp(0.01 * 读(rec, "智慧") + 0.03 * L(技能号::好学者));
        if (L(技能号::习惯学习) > 0) {
            int held = 0;
            for (const auto& [k, v] : skills.dict())
                if (v.i() > 0) ++held;
            add_exp(std::min(1.0, 0.01 * held));
        }
        加(rec, "护甲上限", 取整(读(rec, "生命上限") * 0.3 + L(技能号::壁垒)));
        // Statuses can push luck below zero; such a hero gets nothing from the curve.
        double luck = 读(rec, "幸运");
        double crit = luck > 0 ? 取整(0.3 * luck + 2.5 * std::sqrt(luck)) : 0;
        加(rec, "暴击率", crit);
        double rate = 读(rec, "暴击率");
        if (rate > 100) 加(rec, "暴击伤害", rate - 100);
        置(rec, "暴击率", 夹(rate, 0, 100));
        for (const char* k : {"正面状态持续时间", "负面状态持续时间"})
            if (读(rec, k) < 0.01) 置(rec, k, 0.01);
        double con = 读(rec, "体质");
        加(rec, "物品携带量", 5 + 取整(con / 5) + 2);
        加(rec, "生化插件上限", 取整(con / 10));
        if (读(rec, "生化插件上限") < 0) 置(rec, "生化插件上限", 0);
        regen_before = 读(rec, "生命恢复");
        regen_ratio = 读(rec, "生命恢复比例");
        置(rec, "生命恢复", 生命恢复(regen_before, regen_ratio, 读(rec, "损伤值")));
    }
    static double 生命恢复(double before, double ratio, double damage) {
        return 取整(before * (1 + 0.01 * ratio) * (1 - damage / 100));
    }
    static double 经验值获取(double mood, const std::vector<double>& ops) {
        double x = 1;  // the stage-2 start
        x += (mood - 50) * 0.01;
        for (double a : ops) x += a;
        return x;
    }
};

}  // namespace

// ------------------------------------------------------------------ the kept records

namespace {

// What a record read outside the saved record and the item views; compared
// whole to know whether a kept record still holds.
struct 外部输入 {
    size_t party = 0;
    bool fed = false;        // 饱腹 ≥ 60 (stage 6)
    bool armour = false;     // battle armour > 0 (the deck)
    bool rush = false;       // below 30 % life in battle with 肾上腺素爆发
    bool hoard = false;      // a full bag with 囤货仓鼠
    int savings = 0;         // money bands with 储蓄金
    uint64_t services = 0, frozen = 0;
    bool operator==(const 外部输入&) const = default;
};

外部输入 读外部(const 英雄_数据基类& h, const std::vector<int>& lv, bool battle) {
    auto L = [&](int id) { return id >= 0 && static_cast<size_t>(id) < lv.size() ? lv[static_cast<size_t>(id)] : 0; };
    外部输入 x;
    x.party = Global->英雄数组.size();
    x.fed = 读(h.数据, "饱腹") >= 60;
    x.armour = h.战斗数据.get("护甲", 0).f() > 0;
    if (battle && L(技能号::肾上腺素爆发) > 0) {
        double cap = h.数据.get("生命上限", 1).f(1);
        if (cap <= 0) cap = 1;
        x.rush = h.战斗数据.get("生命", 1).f(1) / cap < 0.3;
    }
    if (L(技能号::囤货仓鼠) > 0) {
        const Array& bag = Lord->背包;
        size_t empty = 0;
        for (const Var& s : bag)
            if (s.is_null()) ++empty;
        x.hoard = bag.size() >= 1 && static_cast<double>(empty) < 0.2 * static_cast<double>(bag.size());
    }
    if (L(技能号::储蓄金) > 0) {
        double money = Global->主数据.get("资金", 0).f();
        x.savings = (money >= 10000 ? 1 : 0) + (money >= 20000 ? 2 : 0);
    }
    x.services = eng::Services::generation();
    x.frozen = eng::frozen_writes();
    return x;
}

// The items a record read the views of, in order, with their input versions.
void 记物品(const Var& list, std::vector<std::pair<const void*, uint64_t>>& out) {
    if (!list.is_array()) return;
    for (const Var& v : list.arr().items())
        if (auto* it = dynamic_cast<背包_道具基类*>(v.obj_ptr())) out.emplace_back(it, it->输入版本());
}

bool 物品未变(const Var& list, const std::vector<std::pair<const void*, uint64_t>>& then, size_t& at) {
    if (!list.is_array()) return true;
    for (const Var& v : list.arr().items()) {
        auto* it = dynamic_cast<背包_道具基类*>(v.obj_ptr());
        if (!it) continue;
        if (at >= then.size() || then[at].first != it || then[at].second != it->输入版本()) return false;
        ++at;
    }
    return true;
}

enum class 记录变化 { 无, 易变, 其他 };

// How the saved record differs from its copy: not at all, only in 易变键 (their
// places in `changed`), or otherwise.
记录变化 比较(const Var& now, const Var& then, std::vector<size_t>& changed) {
    if (!now.differing_entries(then, changed)) return 记录变化::其他;
    const auto& a = now.dict().entries();
    for (size_t i : changed)
        if (易变序号(a[i].first) < 0) return 记录变化::其他;
    return changed.empty() ? 记录变化::无 : 记录变化::易变;
}

}  // namespace

struct 英雄_数据基类::派生缓存 {
    struct 条目 {
        bool battle = false, fight = true, community = true;
        Var 记录;   // frozen; what 取数据 hands out
        Var 校验;   // a private copy under the shared-value checks
        Var 快照;   // 数据 when it was made or brought up to date
        std::vector<std::pair<const void*, uint64_t>> 物品;
        外部输入 外部;
        std::vector<int> 等级;
        uint32_t 已改键 = 0;  // the 易变键 the stages wrote (by 位): those need a rebuild
        int 逃跑位置 = -1;
        bool exp_from_mood = true;
        std::vector<double> exp_ops;
        double regen_before = 0, regen_ratio = 0;
    };
    std::vector<条目> 条目们;
    std::vector<size_t> 变化位置;  // scratch of the comparison, kept to spare allocations
};

英雄_数据基类::~英雄_数据基类() = default;

namespace {

// Builds a record from nothing; the computation keeps what the cache needs.
std::unique_ptr<计算> 构建记录(英雄_数据基类& h, const Dict& 参数) {
    auto c = std::make_unique<计算>(计算{h, 参数, Var(), Var(), {}, {}, 参数.get("战斗", false).truthy()});
    c->stage1();
    c->stage2();
    c->stage3();
    c->stage4();
    c->stage5();
    c->stage6();
    c->stage7();
    c->stage8();
    c->stage9();
    c->rec["卡牌"] = 英雄内部::构建卡牌(h, c->rec, 参数, c->views, &c->flee_at);
    return c;
}

}  // namespace

Var 英雄_数据基类::取数据(const Dict& 参数) {
    using 条目 = 派生缓存::条目;
    const bool battle = 参数.get("战斗", false).truthy();
    const bool fight = 参数.get("战斗", true).truthy();
    const bool community = 参数.get("社区", true).truthy();
    // With the battle's pack the deck depends on what the pack holds: never kept.
    const bool keepable = 参数.get("资源", nullptr).is_null() && 数据.is_dict();
    if (!派生_) 派生_ = std::make_shared<派生缓存>();
    条目* e = nullptr;
    if (keepable)
        for (auto& x : 派生_->条目们)
            if (x.battle == battle && x.fight == fight && x.community == community) e = &x;

    if (e && !e->记录.is_null()) {
        if (eng::shared_checks() && !e->记录.identical(e->校验)) eng::shared_value_changed("英雄派生记录 (取数据)");
        size_t at = 0;
        const bool same = 读外部(*this, e->等级, battle) == e->外部 && 物品未变(数据.get("装备"), e->物品, at) &&
                          物品未变(数据.get("生化插件"), e->物品, at) && at == e->物品.size();
        std::vector<size_t>& changed = 派生_->变化位置;
        const 记录变化 c = same ? 比较(数据, e->快照, changed) : 记录变化::其他;
        if (c == 记录变化::无) {
            // Under the checks a kept record must be what building it now gives.
            if (eng::shared_checks() && !构建记录(*this, 参数)->rec.identical(e->记录))
                eng::shared_value_changed("英雄派生记录: 保留的记录已过时");
            临时数据 = e->记录;
            return e->记录;
        }
        uint32_t moved = 0;
        if (c == 记录变化::易变)
            for (size_t i : changed) moved |= 位(易变序号(数据.dict().entries()[i].first));
        if (c == 记录变化::易变 && (moved & e->已改键) == 0) {
            // Only the needs, injuries, experience, life or stamina moved: the kept
            // record with their new values and the rules that read them, as a
            // rebuild sets them. When nobody but this cache holds the kept record
            // (the entry and 临时数据), it is brought up to date in place; else a
            // new one is made beside it for the readers that hold the old.
            const bool in_place = e->记录.take_back(临时数据.same(e->记录) ? 2 : 1);
            Var r = in_place ? e->记录 : e->记录.duplicate(false);
            Dict rd = r.dict();
            auto put = [&rd](const Var& k, Var v) {
                v.freeze();
                rd.set(k, std::move(v));
            };
            Dict snap = e->快照.dict();
            auto& now = 数据.dict().entries();
            auto& then = snap.entries();
            for (size_t i : changed) {
                Var copy = 共享拷贝(now[i].second, then[i].second);
                put(now[i].first, copy);
                then[i].second = copy;
            }
            if ((moved & 位(心情)) && e->exp_from_mood)
                rd.set("经验值获取", 数值(计算::经验值获取(读(数据, "心情"), e->exp_ops)));
            if (moved & 位(损伤值))
                rd.set("生命恢复", 数值(计算::生命恢复(e->regen_before, e->regen_ratio, 读(数据, "损伤值"))));
            for (const int k : {生命, 体力})
                if ((moved & 位(k)) && 读(r, 易变键[k]) < 1) 置(r, 易变键[k], 1);
            if ((moved & 位(生命)) && e->逃跑位置 >= 0) {
                const Var deck = r.get("卡牌");
                const auto at = static_cast<size_t>(e->逃跑位置);
                const Var card = deck.arr()[at];
                const int64_t w = 英雄内部::逃跑权重(r.get("生命上限"), r.get("生命"));
                if (!card.get("概率").identical(Var(w))) {
                    Var fresh = card.duplicate(false);
                    fresh["概率"] = w;
                    Array d = deck.arr().duplicate(false);
                    d[at] = fresh;
                    put(Var("卡牌"), d);
                }
            }
            // What it holds is frozen already or was frozen as it was put in.
            r.freeze(false);
            if (eng::shared_checks()) {
                if (!构建记录(*this, 参数)->rec.identical(r)) eng::shared_value_changed("英雄派生记录: 更新与重建不同");
                e->校验 = r.duplicate(true);
            }
            e->记录 = r;
            临时数据 = r;
            return r;
        }
    }

    const uint64_t drawn = eng::Random::game().position();
    std::unique_ptr<计算> c = 构建记录(*this, 参数);
    Var rec = c->rec;
    rec.freeze();
    临时数据 = rec;
    // A record that drew from the game generator must draw again next time.
    if (!keepable || eng::Random::game().position() != drawn) {
        if (e) e->记录 = Var();
        return rec;
    }
    if (!e) {
        派生_->条目们.push_back({});
        e = &派生_->条目们.back();
        e->battle = battle;
        e->fight = fight;
        e->community = community;
    }
    e->记录 = rec;
    if (eng::shared_checks()) e->校验 = rec.duplicate(true);
    e->快照 = 数据.duplicate(true);
    e->物品.clear();
    记物品(数据.get("装备"), e->物品);
    记物品(数据.get("生化插件"), e->物品);
    e->等级 = c->lv;
    e->外部 = 读外部(*this, e->等级, battle);
    e->已改键 = c->touched;
    e->逃跑位置 = c->flee_at;
    e->exp_from_mood = c->exp_from_mood;
    e->exp_ops = c->exp_ops;
    e->regen_before = c->regen_before;
    e->regen_ratio = c->regen_ratio;
    return rec;
}

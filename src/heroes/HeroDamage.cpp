// Damage intake `承受伤害_战斗` and battle armour `变更护甲`. One hit goes through
// its stages in order, each a step of `受击` below: the body part hit, the
// defender's equipment reacting and wearing, the defender's skills, resistances and
// penetration, the notice, rage and armour, the injury roll and the hit points; the
// counters the battle plays back are collected on the way.
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroInternal.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "items/ItemCatalogue.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

namespace {

double roll(double a, double b) { return eng::Random::game().range_f(a, b); }

Dict counter(const char* name, int icon, bool sure) {
    Dict extra{{"禁止反击", true}};
    if (sure) extra.set("必定命中", true);
    return Dict{{"伤害", Dict{{"钝击伤害", 0}, {"锋锐伤害", 0}, {"毒素伤害", 0}, {"温度伤害", 0}, {"真实伤害", 0}}},
                {"额外数据", extra},
                {"卡牌", Dict{}},
                {"名称", name},
                {"图标", icon}};
}

void add_damage(Dict& c, const std::string& kind, double v) {
    Var d = c.get("伤害", nullptr);
    加(d, kind, v);
}

const char* kind_of(const std::string& key) {
    for (const char* k : 伤害种类)
        if (key == std::string(k) + "伤害") return k;
    return nullptr;
}

}  // namespace

void 英雄_数据基类::变更护甲(int 数值_, const Dict&) {
    Var r = 取数据(Dict{{"战斗", true}});
    if (!战斗数据.is_dict()) 战斗数据 = Dict{};
    置(战斗数据, "护甲", 夹(读(战斗数据, "护甲") + 数值_, 0, std::max(0.0, 读(r, "护甲上限"))));
}

namespace {

namespace 词 = 词条代码;
namespace 能 = 能力代码;

// One hit on one hero, stage by stage. The random draws come in the order of the
// stages, so a seeded battle plays back the same.
struct 受击 {
    英雄_数据基类& 英雄;
    const Dict& 伤害;
    const Dict& 额外数据;
    Var R;  // the battle view of the hero
    Var skills;
    Var& B;  // the battle record
    bool in_battle;
    double titan;

    std::string part;
    double total = 0;
    std::unordered_map<std::string, double> ratio = {{"钝击", 1}, {"锋锐", 1}, {"温度", 1}, {"毒素", 1}};
    Dict reflect = counter("装备反击", 138, false);
    bool reflect_fired = false;
    Array counters, dropped, anim;
    double D = 0, A = 0;
    bool defeated = false;

    受击(英雄_数据基类& h, const Dict& 伤害_, const Dict& 额外数据_, Var view)
        : 英雄(h), 伤害(伤害_), 额外数据(额外数据_), R(std::move(view)), skills(R.get("技能")), B(h.战斗数据),
          in_battle(B.has("生命")), titan(读(R.get("全词条"), 词条代码::泰坦)) {}

    int L(int id) const { return skills.get(id, 0).ii(); }
    void all_ratios(double d) {
        for (auto& [k, v] : ratio) v -= d;
    }
    // Every damage kind of the hit (and true damage) into the reflected counter, scaled.
    void reflect_all(double scale, double plus) {
        for (const auto& [k, v] : 伤害) {
            std::string key = k.s();
            if (!kind_of(key) && key != "真实伤害") continue;
            double d = 取整(v.f() * scale + plus);
            if (plus != 0 || d > 0) add_damage(reflect, key, d);
        }
        reflect_fired = true;
    }

    // 1. The body part: given, or drawn by weight (打蛇打七寸 aims at the weakest part).
    void 部位() {
        part = 额外数据.get("命中部位", "").s();
        if (!part.empty()) return;
        Array rows;
        const std::pair<const char*, double> base[] = {{"头部", 100}, {"躯干", 500}, {"手臂", 300}, {"腿脚", 200}};
        for (const auto& [p, w] : base) {
            double weight = w + 额外数据.get(std::string("额外") + p + "概率", 0).f();
            if (额外数据.get("打蛇打七寸", false).truthy()) {
                for (const auto& [k, v] : 伤害) {
                    const char* kind = kind_of(k.s());
                    if (!kind) continue;
                    weight *= 1 - 读(R, 抗性键(p, kind)) / 100;
                    weight = std::max(1.0, weight);
                }
            }
            rows.push_back(Dict{{"部位", p}, {"概率", weight}});
        }
        part = Lord->权重随机(rows).get("部位", "躯干").s();
    }

    // 2–3. The total of the hit; the ratios start at 1.
    void 总量() {
        for (const auto& [k, v] : 伤害) total += v.f();
    }

    // Whether the item's attributes cover the part hit.
    bool 覆盖(const Var& attrs) const {
        for (const auto& [k, v] : attrs.dict()) {
            const std::string_view name = 属性名称(static_cast<int>(k.f(-1)));
            if (name == 全抗性键(part.c_str())) return true;
            for (const char* kind : 伤害种类)
                if (name == 抗性键(part.c_str(), kind)) return true;
        }
        return false;
    }
    // 4a. The abilities of a piece covering the part; the wear it takes.
    void 装备能力(const Var& view, Var& saved, double& wear) {
        for (const Var& ab : view.get("能力").arr()) {
            int code = static_cast<int>(ab.get("编号", -1).f(-1));
            double n = ab.get("等级", 0).f();
            if (code < 0) continue;
            if (code == 能::荆棘) {
                if (roll(0.1, 100) <= 10 * n) {
                    add_damage(reflect, "真实伤害", 2);
                    reflect_fired = true;
                }
            } else if (code == 能::反射) {
                reflect_all(0.05 * n, 0);
            } else if (code == 能::结实) {
                if (roll(0, 100) < 10 * n) wear = 0;
            } else if (code == 能::抵抗) {
                double charge = 读(saved, "充能") + 5 * n * (1 + 0.2 * L(技能号::快速充能));
                if (charge >= 100) {
                    charge = 0;
                    all_ratios(0.5);
                }
                置(saved, "充能", charge);
            } else if (code == 能::光滑) {
                all_ratios(0.05 * n + 0.1);
            } else if (code == 能::巧运) {
                if (roll(0, 100) < 2 * n) all_ratios(0.8);
            }
        }
    }
    // 4b. The words of a piece covering the part: 山巍, 烈日灼魂, 盾牌.
    void 装备词条(const Var& view, Var& saved, double& wear) {
        if (英雄内部::视图有词条(view, 词::山巍)) {
            double count = 读(saved, "山巍") + 1;
            // Only an attack tells who struck; status ticks and events have no attacker to answer.
            Var source = 额外数据.get("来源数据", nullptr);
            bool has_source = source.is_dict() && source.has("生命上限");
            if (count > 3) {
                count = 0;
                if (has_source) {
                    double base = std::max(1.0, 取整(读(source, "生命上限") / 100));
                    Dict c = counter("山巍", 843, true);
                    add_damage(c, "真实伤害", base * (0.5 + 0.5 * titan));
                    counters.push_back(c);
                }
            }
            置(saved, "山巍", count);
            if (has_source) 加(saved, "山巍发动", std::max(1.0, 取整(读(source, "生命上限") / 100)));
        }
        if (英雄内部::视图有词条(view, 词::烈日灼魂)) {
            double heat = 0;
            for (const auto& [k, v] : 伤害) {
                double x = roll(0, 100);
                if (x >= 99) heat += 2 * v.f();
                else if (x >= 90) heat += v.f();
                else if (x >= 50) heat += v.f() / 2;
            }
            heat = 取整(heat);
            if (heat > 0) {
                Dict c = counter("烈日灼魂", 729, true);
                add_damage(c, "温度伤害", heat);
                counters.push_back(c);
            }
        }
        if (英雄内部::视图有词条(view, 词::盾牌)) {
            if (roll(0.1, 100) < 20.0 * L(技能号::经久耐用)) wear = 0;
            int recoil = L(技能号::反震);
            if (recoil > 0 && 15 + 5 * recoil + 读(R, "体质") > roll(0, 100)) reflect_all(0.1 * recoil, 0.2);
        }
    }
    // 4c. 战意 (in battle only: outside there is no one to strike back at and no battle
    // hit points to raise).
    void 战意(const Var& view, Var& saved) {
        if (!in_battle || !英雄内部::视图有词条(view, 词::战意)) return;
        double count = 读(saved, "战意") + 1;
        if (count > 3) {
            count = 0;
            double base = 2 + 取整(读(R, "生命上限") / 100);
            Dict c = counter("战意", 597, true);
            add_damage(c, "真实伤害", base);
            counters.push_back(c);
            加(B, "生命", base * 2 * (0.5 + 0.5 * titan));
        }
        置(saved, "战意", count);
    }
    // 4. The defender's equipment, slot by slot; 脆性瓦解 may knock a piece off.
    void 装备() {
        const double knock = 额外数据.get("脆性瓦解", 0).f();
        Array list = 英雄.装备列表();
        for (size_t slot = 0; slot < 12; ++slot) {
            Var item = list[slot];
            auto obj = 物品对象(item);
            if (!obj) continue;
            Var view = obj->取属性(Dict{{"战斗", true}});
            Var saved = obj->数据;
            if (覆盖(view.get("属性"))) {
                double wear = std::max(1.0, 取整(total / 2));
                装备能力(view, saved, wear);
                装备词条(view, saved, wear);
                obj->置物品耐久度(-wear, false, false);
            }
            战意(view, saved);
            if (knock > 0 && roll(0, 100) < knock && !英雄内部::视图有词条(view, 词::神器)) {
                list[slot] = nullptr;
                dropped.push_back(item);
            }
        }
    }

    // 5–6. The defender's skills (the melee answers: 毒素皮肤, 钢铁护甲).
    void 技能() {
        ratio["锋锐"] -= 0.2 * L(技能号::光滑皮肤);
        if (额外数据.get("远程攻击", false).truthy()) return;
        if (L(技能号::毒素皮肤) > 0 && roll(0, 100) < 80) {
            Dict c = counter("毒素皮肤", 37, false);
            add_damage(c, "毒素伤害", 取整(roll(2, 5.99)));
            counters.push_back(c);
        }
        int steel = L(技能号::钢铁护甲);
        if (steel > 0 && roll(0, 100) < 15 + 15 * steel + 读(R, "幸运")) {
            Dict c = counter("钢铁护甲", 914, false);
            add_damage(c, "钝击伤害", 取整(0.3 * 伤害.get("钝击伤害", 0).f()));
            add_damage(c, "锋锐伤害", 取整(0.3 * 伤害.get("锋锐伤害", 0).f()));
            counters.push_back(c);
            ratio["钝击"] -= 0.3;
            ratio["锋锐"] -= 0.3;
        }
    }

    // 7. The damage: each kind by its ratio, the part's resistance and the penetration;
    // the attacker's weapon abilities; true damage as it is.
    void 伤害量() {
        auto weapon_obj = 物品对象(额外数据.get("装备", nullptr));
        bool special = false;
        for (const auto& [k, v] : 伤害) {
            std::string key = k.s();
            if (key == "真实伤害") {
                D += 取整(v.f());
                continue;
            }
            const char* kind = kind_of(key);
            if (!kind) continue;
            double e = v.f() * std::max(ratio[kind], 0.0);
            double r = 读(R, 抗性键(part.c_str(), kind));
            if (part == "头部" && std::string(kind) == "钝击") e += 额外数据.get("爆头", 0).f();
            if (weapon_obj) {
                if (std::string(kind) == "钝击" && r == 0) e += weapon_obj->取物品能力级别(能::肢体粉碎);
                if (std::string(kind) == "锋锐" && r == 0) e += weapon_obj->取物品能力级别(能::削肉剔骨);
                int odd = static_cast<int>(weapon_obj->取物品能力级别(能::形制特别));
                if (odd > 0 && !special && roll(0, 100) < 7.0 * odd) special = true;
                if (special) r = 0;
            }
            double p = std::min(100 - r + 伤害.get(std::string(kind) + "穿透", 0).f(), 100.0) / 100;
            e = 取整(e * p);
            D += std::max(e, 0.0);
        }
    }

    // 8–10. The notice, rage, and armour taking what it can.
    void 护甲() {
        if (额外数据.get("提示", false).truthy())
            Hub->新增提示("【" + R.get("名称", "").s() + "】受到了" + 数值(D).str() + "点伤害。");
        if (L(技能号::积攒愤怒) > 0) 加(B, "积攒愤怒", D);
        if (B.has("护甲") && D > 0) {
            A = std::min(D, 读(B, "护甲"));
            加(B, "护甲", -A);
            D -= A;
        }
    }

    // 11. The injury: a kind drawn by weights that grow with the damage, its amount around D.
    void 损伤() {
        const double in_sharp = 伤害.get("锋锐伤害", 0).f(), in_poison = 伤害.get("毒素伤害", 0).f();
        double graze = 夹(120 - 20 * D, 0, 9999);
        double small = 10 * D;
        if (D > 5) small -= 取整((D - 5) * D / 2);
        small = 夹(small, 0, 9999);
        double large = 夹(D > 5 ? (D - 5) * D : 0, 0, 9999);
        double bleed = (D > 3 && in_sharp > 2) ? 5 * D * in_sharp : 0;
        double poison = in_poison > 2 ? 5 * D * in_poison : 0;
        Array rows{Dict{{"种类", "擦伤"}, {"概率", 数值(graze)}}, Dict{{"种类", "小伤口"}, {"概率", 数值(small)}},
                   Dict{{"种类", "大伤口"}, {"概率", 数值(large)}}, Dict{{"种类", "流血"}, {"概率", 数值(bleed)}},
                   Dict{{"种类", "中毒"}, {"概率", 数值(poison)}}};
        std::string kind = Lord->权重随机(rows).get("种类", "擦伤").s();
        double b = D * roll(0.75, 1.25);
        double amount = D > 0 ? roll(b / 15, b / 7) : 0;
        if (const 损伤种类* k = ClassHero->损伤种类_按名称(kind)) 英雄.损伤变更(Dict{{k->编号, amount}});
    }

    // 12. Hit points: the battle's (不屈 holds once at 1) or, outside battle, the record's.
    void 生命() {
        if (!in_battle) {
            置(英雄.数据, "生命", 夹(读(英雄.数据, "生命") - D, 1, std::max(1.0, 读(R, "生命上限"))));
            return;
        }
        double hp = 读(B, "生命") - D;
        置(B, "生命", hp);
        if (hp >= 1) return;
        int stubborn = L(技能号::不屈);
        if (stubborn > 0 && 读(B, "不屈") == 0) {
            B["不屈"] = 1;
            B["生命"] = 1;
            if (stubborn >= 2) 加(B, "护甲", 4);
            anim.push_back(技能号::不屈);
        } else {
            defeated = true;
            B["被击败"] = true;
        }
    }

    Dict 结果() {
        if (reflect_fired) counters.insert(0, reflect);
        Dict result{{"反击", counters},
                    {"额外数据", Dict{{"技能动画", anim}}},
                    {"造成伤害", 数值(D + A)},
                    {"被击败", defeated}};
        if (!dropped.empty()) result.set("掉落装备", dropped);
        return result;
    }
};

}  // namespace

Dict 英雄_数据基类::承受伤害_战斗(const Dict& 伤害, const Dict& 额外数据) {
    Var R = 取数据(Dict{{"战斗", true}});
    if (!战斗数据.is_dict()) 战斗数据 = Dict{};
    受击 hit(*this, 伤害, 额外数据, std::move(R));
    hit.部位();
    hit.总量();
    hit.装备();
    hit.技能();
    hit.伤害量();
    hit.护甲();
    hit.损伤();
    hit.生命();
    return hit.结果();
}

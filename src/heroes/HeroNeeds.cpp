// Hourly needs, injury changes and daily recovery. Warnings judge the values of
// the hour before its changes, so a hero who runs dry this hour hears of it next hour.
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "heroes/HeroUtil.h"
#include "state/Global.h"
#include "state/HubInterface.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 英雄工具;

namespace {
std::string 名(const Var& rec) { return rec.get("名称", "").s(); }
void 提示(const std::string& t) { Hub->新增提示(t); }
}  // namespace

// The derived record r is taken once, before anything changes, and supplies caps, skill levels,
// warnings and the inputs of the injury step, while new values are written to 数据. Taking r again
// halfway would make the later parts judge the changed hour.
void 英雄_数据基类::生理需求变化(bool 队友) {
    Var r = 取数据();
    Var skills = r.get("技能");
    auto L = [&](int id) { return skills.get(id, 0).ii(); };
    double water = -1.7, food = -1.0, nutri = -0.35;
    // On difficulty 0 a hero who is not a teammate loses 1.2 water, 0.7 food and 0.2 nutrition an
    // hour.
    if (!队友 && Global->主数据.get("难度", 1).i(1) == 0) {
        water += 0.5;
        food += 0.3;
        nutri += 0.15;
    }
    if (队友) {
        static const double scale[] = {1, 0.75, 0.5, 0.25, 0};
        // Choices 1 to 4 index the scale table, so 2 halves water to -0.85 and 4 stops the loss. 0
        // or a value outside the table leaves the full rates.
        int64_t choice = Lord->全局开关.get("队友食物消耗", 0).i(0);
        if (choice >= 1 && choice <= 4) {
            water *= scale[choice];
            food *= scale[choice];
            nutri *= scale[choice];
        }
    }
    // Added after the scaling, so a level is worth the same 0.12 at each food setting; nutrition
    // gets none. The caps at zero below keep a high level from feeding the hero: at level 9 food
    // would come to +0.08 and is held at 0.
    water += 0.12 * L(技能号::缓慢消化);
    food += 0.12 * L(技能号::缓慢消化);
    water = std::min(0.0, water);
    food = std::min(0.0, food);
    nutri = std::min(0.0, nutri);

    // The current value comes from the hero's own record but the cap from the derived one, 100
    // when it has none.
    auto apply = [&](const char* need, const char* cap, double change) {
        置(数据, need, 夹(读(数据, need) + change, 0, 读(r, cap, 100)));
    };
    apply("饮水", "饮水_最大上限", water);
    apply("饱腹", "饱腹_最大上限", food);
    apply("营养", "营养_最大上限", nutri);
    // Mood and health drift toward this midpoint. With 自然主义, an empty hat, shoes, clothes or
    // trousers slot raises it by 3.5 each, to 64 with all four bare.
    double mid = 50;
    if (L(技能号::自然主义) > 0) {
        Array shown = r.get("装备").arr();
        for (int slot : {0, 2, 3, 10})
            if (shown.get(slot, nullptr).is_null()) mid += 3.5;
    }
    for (const char* need : {"心情", "健康"}) {
        double v = 读(数据, need);
        // A twentieth of the distance, rounded to one decimal: 80 against 50 moves 1.5, to 78.5.
        // Closer than 1 point the step rounds to 0 and the value rests.
        double step = 一位小数(std::fabs(v - mid) / 20);
        if (v > mid) 置(数据, need, v - step);
        else if (v < mid) 置(数据, need, v + step);
    }

    std::string who = "【" + 名(r);
    if (读(r, "饮水") <= 0) 提示(who + "】渴了。");
    if (读(r, "饱腹") <= 0) 提示(who + "】饿了。");
    if (读(r, "营养") <= 读(r, "营养_下限")) 提示(who + "】需要补充营养了。");
    if (读(r, "心情") <= 读(r, "心情_下限")) 提示(who + "】心情烦躁。");
    if (读(r, "健康") <= 读(r, "健康_下限")) 提示(who + "】的健康状况很差。");

    // The injuries change in place: the record is the hero's own (the derived record
    // and its cache hold copies).
    if (!数据.get("损伤").is_dict()) 数据["损伤"] = Dict{};
    Var injuries = 数据.get("损伤");
    const auto& kinds = ClassHero->损伤数值;
    // Missing kinds are seeded here so that the loop below finds a record for each of them.
    for (const auto& k : kinds)
        if (!injuries.has(k.键)) injuries[k.键] = Dict{{"数值", 0}, {"已治疗", 0}};
    double health = 读(r, "健康"), mood = 读(r, "心情"), sat = 读(r, "饱腹"), wat = 读(r, "饮水"),
           nut = 读(r, "营养");
    double change = 0;
    for (const auto& k : kinds) {
        Var& e = injuries[k.键];
        double v = 读(e, "数值");
        auto clamp_set = [&](double nv) { 置(e, "数值", 夹(nv, 0, k.上限)); };
        const std::string& n = k.名称;
        // The kinds with a rule of their own are picked by name, so renaming one in the table
        // drops it into the plain decay at the end.
        if (n == "自然恢复") {
            // Recomputed from health each hour, not accumulated: health 80 without skills gives 80
            // / 10 * 0.7 + 0.15 = 5.75 before rounding. Each 不死鸟 level lowers the divisor by one,
            // and mood 100 doubles the result when the mood skill is held.
            double lv = health / (10 - L(技能号::不死鸟)) * 0.7 + 0.15;
            if (L(技能号::论心情的重要性) > 0) lv *= 1 + mood / 100;
            置(e, "数值", lv);
        } else if (n == "饥饿") {
            // Builds slowly and clears eight times faster: ten hours at 1 or below add 1.0, and
            // two fed hours take it away again.
            clamp_set(v + (sat <= 1 ? 0.1 : -0.8));
        } else if (n == "缺水") {
            clamp_set(v + (wat <= 1 ? 0.1 : -0.8));
            e["已治疗"] = 0;
        } else if (n == "饮食不健康") {
            clamp_set(v + (health <= 读(r, "健康_下限") ? 0.1 : -1));
        } else if (n == "饮食健康") {
            clamp_set(v + (health >= 读(r, "健康_上限") ? 0.1 : -0.1));
            e["已治疗"] = 0;
        } else if (n == "缺乏营养") {
            e["已治疗"] = 0;
            clamp_set(v + (nut <= 读(r, "营养_下限") ? 0.1 : -0.8));
        } else if (n == "营养充足") {
            clamp_set(v + (nut >= 读(r, "营养_上限") ? 0.1 : -0.1));
            e["已治疗"] = 0;
        } else if (n == "心情低落") {
            clamp_set(v + (mood <= 读(r, "心情_下限") ? 0.1 : -0.1));
            e["已治疗"] = 0;
        } else if (n == "心情高昂") {
            clamp_set(v + (mood >= 读(r, "心情_上限") ? 0.1 : -0.1));
            e["已治疗"] = 0;
        } else {
            // The hero's own recovery value for the kind wins over the table's speed. The treated
            // part fades at twice the rate: with a decay of 0.5, a value of 4 goes to 3.5 and a
            // treated 2 to 1.
            double decay = 读(r, k.恢复键, k.恢复速度);
            置(e, "数值", std::max(0.0, v - decay));
            置(e, "已治疗", std::max(0.0, 读(e, "已治疗") - 2 * decay));
        }
        // Rounded to one decimal, then counted into the injury load.
        const double shown = 一位小数(读(e, "数值")), healed = 一位小数(读(e, "已治疗"));
        置(e, "数值", shown);
        置(e, "已治疗", healed);
        // Only whole layers score, and none above the kind's cap: 3.9 counts as 3 layers. The
        // treated part is scored by its own factor.
        change += 取整(std::min(shown, k.上限)) * k.每层分数 + 取整(healed) * k.已治疗分数;
    }
    // The hour's scores are added to the stored load, and the warnings judge the sum before it is
    // clamped to 0..100. One message at most is shown, the gravest that fits.
    double load = 读(数据, "损伤值") + change;
    if (load > 80) 提示(who + "】的性命危在旦夕。");
    else if (load > 50) 提示(who + "】受伤很重。");
    else if (load > 20) 提示(who + "】身体不适。");
    置(数据, "损伤值", 夹(load, 0, 100));
}

// Changes are keyed by attribute code, and codes that match no injury kind are skipped. Positive
// amounts worsen an injury, negative ones treat it.
void 英雄_数据基类::损伤变更(const Dict& 损伤, const Dict& 额外数据) {
    Var r = 取数据();
    Var skills = r.get("技能");
    auto L = [&](int id) { return skills.get(id, 0).ii(); };
    Var& injuries = 数据["损伤"];
    if (!injuries.is_dict()) injuries = Dict{};
    bool show = 额外数据.get("显示信息", false).truthy();
    for (const auto& [code_v, change_v] : 损伤) {
        const 损伤种类* k = ClassHero->损伤种类_按编号(static_cast<int>(code_v.f(-1)));
        if (!k) continue;
        Var& e = injuries[k->名称];
        if (!e.is_dict()) e = Dict{{"数值", 0}, {"已治疗", 0}};
        double before = 读(e, "数值");
        // 效率 is an offset from 1: 0.5 gives one and a half times the change, and -1 or less gives
        // none.
        double eff = std::max(0.0, 1 + 额外数据.get("效率", 0).f());
        double change = change_v.f();
        // The treated part grows by the unscaled amount, but by no more than the injury held:
        // treating 5 on an injury of 3 credits 3.
        if (change < 0) 加(e, "已治疗", std::min(-change, before));
        if (change > 0) {
            // Resistances lower the factor only when an injury worsens, so they do not weaken
            // treatment. Two levels of 毒素抗性 turn 10 poison into 7.
            if (k->名称 == "中毒") eff -= 0.15 * L(技能号::毒素抗性);
            if (k->名称 == "辐射过量") eff -= 0.15 * L(技能号::辐射抗性);
            if ((k->名称 == "擦伤" || k->名称 == "小伤口") && L(技能号::骗过死神) > 0) eff -= 0.3;
            if (k->名称 == "流血" && r.get("无血无泪", false).truthy()) change = 0;
        }
        double after = 夹(一位小数(before + change * eff), 0, k->上限);
        置(e, "数值", after);
        if (show && after != before)
            提示("【" + 名(r) + "】的" + k->名称 + (change > 0 ? "加深了。" : "减轻了。"));
    }
}

void 英雄_数据基类::每日恢复() {
    Var r = 取数据();
    int sudden = r.get("技能").get(技能号::突然痊愈, 0).ii();
    double hp = 读(r, "生命恢复"), st = 读(r, "体力恢复");
    // Each 突然痊愈 level adds 15 points of chance, so level 2 gives 30 percent. A success adds a
    // double share on top of the ordinary one, three times the daily recovery in all.
    if (eng::Random::game().range_f(0, 100) < 15.0 * sudden) {
        加(数据, "生命", 2 * hp);
        加(数据, "体力", 2 * st);
    }
    加(数据, "生命", hp);
    加(数据, "体力", st);
    // Clamped last, because the additions above may pass the caps.
    数值限制();
}

// The caps come from the derived record while the values are the hero's own. A cap missing there
// reads as 0 and empties the value.
void 英雄_数据基类::数值限制() {
    Var r = 取数据();
    置(数据, "生命", 夹(读(数据, "生命"), 0, 读(r, "生命上限")));
    置(数据, "体力", 夹(读(数据, "体力"), 0, 读(r, "体力上限")));
}

// A cost above what is left is not refused: 8 taken from 5 leaves 0.
void 英雄_数据基类::花费体力(int 体力) { 置(数据, "体力", std::max(0.0, 读(数据, "体力") - 体力)); }

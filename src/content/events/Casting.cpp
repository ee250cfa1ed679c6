// The event set 铸造: forging one melee weapon, the 锻造剑, at the Salt Lake City
// smithy. One run is one chain of windows over one payload: charcoal, iron ingots,
// blade or dagger, then one of three enhancements per strengthening chance left
// (投入材料), with incidents between; the hub code 铸剑_随机事件 decides each step.
// At the end the weapon is built from 铸造数据 and handed over in the supply window.
// Nothing of a run is saved: it lives in its payload.
#include "content/events/Casting.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "content/events/EventSets.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "items/AttributeCodes.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;

// Edits the list in place and returns it. The first record with this 编号 gains 等级 levels, capped at
// the catalogue's level count; if there is none, a new record is appended under the same cap. With
// a cap of 3, level 2 raised by 2 becomes 3.
Array 提升等级(Array 数组, int 能力, int 等级) {
    const int top = Item->能力等级数(能力);
    for (Var& e : 数组)
        if (e.get("编号", -1).ii(-1) == 能力) {
            e["等级"] = std::min<int64_t>(e.get("等级", 0).i(0) + 等级, top);
            return 数组;
        }
    数组.push_back(Dict{{"编号", 能力}, {"等级", std::min(等级, top)}});
    return 数组;
}

namespace {
namespace 属 = 属性代码;
namespace 能 = 能力代码;

const char* const 集 = "铸造";
const char* const 中枢 = "铸剑_随机事件";

const char* const 开始文本 =
    "铁匠铺的熔炉已经冷了下来，炉膛里只剩一层灰白的余烬。[^队伍:0:名称^]挽起袖子，站到了铁砧前。\n"
    "想要打造一把属于自己的兵器，得先往炉子里添上木炭，把炉火重新烧旺。";
const char* const 融化文本 =
    "木炭在炉膛里噼啪作响，火苗很快窜了起来，炉口透出橘红色的光，热浪一阵阵扑到脸上。\n"
    "炉温已经够了。接下来要把铁锭放进坩埚里熔化——投进去的铁锭越多，能在这件兵器上下的功夫也就越多。";
const char* const 方向文本 =
    "铁锭在坩埚里慢慢化成了通红的铁水。[^队伍:0:名称^]把铁水浇进模具，等它稍稍凝固，便夹出来放到了铁砧上。\n"
    "在落下第一锤之前，得先想好要打出一件什么样的兵器。";
const char* const 强化文本 =
    "铁坯在锤下一点点成形，火星随着每一次敲击四处飞溅。\n接下来，该在哪里多下些功夫呢？";
const char* const 完成文本 =
    "最后一锤落下，[^队伍:0:名称^]把兵器浸进冷水里，“嗤”的一声腾起一大团白雾。\n"
    "[^队伍:0:代词^]擦了擦额头上的汗，举起这件亲手打造的兵器，在火光下细细端详。";
const char* const 重剑文本 =
    "反复加重之后，手里的剑坯已经沉得有些压手了。[^队伍:0:名称^]掂了掂分量，心里冒出一个念头：干脆把它打成一把双手重剑，"
    "凭分量去碾碎敌人。\n不过这样一来，这件兵器也会变得更加笨重。";
const char* const 加大投入文本 =
    "看着渐渐成形的剑坯，[^队伍:0:名称^]总觉得还差了点什么。要是再加些铁锭进去，就能有更多余地来打磨这件兵器。";
const char* const 合成金属文本 =
    "铁匠凑过来看了看剑坯，建议往铁水里掺些铜。合金的韧性更好，打出来的兵器也会更经久耐用。";
const char* const 炉火文本 =
    "一阵风从门缝灌了进来，炉火猛地蹿起老高，火舌舔上了旁边的木架，火星溅得满地都是。\n"
    "再不赶紧处理，炉温就要乱套了。可现在凑过去，免不了要被火燎到。";
const char* const 炉火后续文本 =
    "[^队伍:0:名称^]顾不上许多，抄起铁钳压住炉火，又铲了几锹沙土扑灭溅出来的火星。等一切平息下来，"
    "[^队伍:0:代词^]才发觉手臂上被燎出了几道口子。";
const char* const 美食文本 =
    "叮叮当当忙了大半天，[^队伍:0:名称^]早已饥肠辘辘。铁匠拍了拍[^队伍:0:代词^]的肩膀，说干活之前总得先填饱肚子——"
    "要是能请他吃点东西、喝上两口，他乐意搭把手。";
const char* const 冷却文本 =
    "不知不觉间，炉火暗了下去，炉膛里的木炭快要烧尽了。铁坯的颜色也从通红变成了暗红，再这样下去，就没法继续锻打了。";

// --- the payload

Dict 铸造数据(const Dict& p) { return p.get("铸造数据", Dict{}).dict(); }
// The weapon's attribute record (made when missing, so a change always lands in it).
Dict 属性(Dict& d) {
    if (!d.get("属性", {}).is_dict()) d["属性"] = Dict{};
    // The returned Dict shares its storage with the record in d, so callers such as 加 write
    // through a local and do not store it back.
    return d.get("属性", {}).dict();
}
// Read-only counterpart: when the record is missing this yields a detached empty Dict, so a write
// to the result would be lost.
Dict 属性(const Dict& d) { return d.get("属性", Dict{}).dict(); }
Array 词条(Dict& d) {
    if (!d.get("词条", {}).is_array()) d["词条"] = Array{};
    return d.get("词条", {}).arr();
}
int64_t 取整(const Dict& d, int code) { return 属性(d).get(code, 0).i(0); }
void 加(Dict& d, int code, int64_t n) {
    Dict a = 属性(d);
    a[code] = a.get(code, 0).i(0) + n;
}
// The list is assigned back because 能力 may be missing, in which case 提升等级 worked on a fresh Array
// that d does not hold yet.
void 加能力(Dict& d, int code, int n) { d["能力"] = 提升等级(d.get("能力", Array{}).arr(), code, n); }
// Chances left. The result can be below zero, since the fire and cooling incidents subtract one
// without a floor; the hub therefore tests for <= 0.
int64_t 剩余(const Dict& p) { return p.get("投入材料", 0).i(0); }
// Draws from a to b with b reachable; the n == 2 branch of 增加配重 depends on that.
int 整含(int a, int b) { return 事件集::整数含(a, b); }
// The argument is the threshold to exceed, not the chance of success: 几率(65) succeeds about 35
// times in 100, 几率(30) about 70. Raising the number makes the event rarer.
bool 几率(double 以上) { return 事件集::实数(0, 100) > 以上; }

void 属性提示(int code) { 事件集::提示("铸造武器的【" + Item->属性.get(code, Dict{}).get("名称", "").str() + "】属性提升了。"); }
void 能力提示(int code) { 事件集::提示("铸造武器的【" + Item->能力名称(code) + "】能力提升了。"); }

// --- the enhancements

void 凿出血口(Dict& d) {
    加能力(d, 能::流血, 2);
    能力提示(能::流血);
}

void 磨砺刀刃(Dict& d) {
    // The rise of the upper bound starts from that of the lower one, so an ordered damage pair
    // stays ordered. From [1, 2], rolls of 1 and 2 give low 1 and high 3, hence [2, 5].
    const int low = 整含(0, 2), high = low + 整含(0, 2);
    Dict a = 属性(d);
    const Var sharp = a.get(属::锋锐伤害, 0);
    if (sharp.is_array()) a[属::锋锐伤害] = Array{sharp.get(0, 0).i(0) + low, sharp.get(1, 0).i(0) + high};
    else a[属::锋锐伤害] = sharp.i(0) + low;
    属性提示(属::锋锐伤害);
    if (几率(65)) {
        加(d, 属::锋锐穿透, 整含(0, 2));
        属性提示(属::锋锐穿透);
    }
}

void 锤炼刀身(Dict& d) {
    d["耐久度上限"] = d.get("耐久度上限", 100).i(100) + 整含(20, 59);
    事件集::提示("铸造武器的【耐久度上限】提升了。");
}

void 增加配重(Dict& d) {
    const int n = 整含(1, 2);
    加(d, 属::钝击伤害, n);
    属性提示(属::钝击伤害);
    // The lighter roll adds blunt damage for free; the heavier one costs a point of 累赘度 as well.
    if (n == 2) {
        加(d, 属::累赘度, 1);
        属性提示(属::累赘度);
    }
    if (几率(65)) {
        加能力(d, 能::捶打, 整含(1, 2));
        能力提示(能::捶打);
    }
}

struct 候选 {
    int 能力;
    int 权重;
};
const 候选 kNonCombat[] = {{能::裁剪, 10}, {能::剃毛, 10}, {能::招架, 10}, {能::尖锐, 10},
                           {能::锋利, 10}, {能::割除, 10}, {能::雕刻, 10}};
// Weights are relative to the rows that still have room. With all fourteen open they sum to 120,
// so 大杀四方 at 2 comes up once in 60 draws.
const 候选 kCombat[] = {{能::打碎, 10}, {能::削肉剔骨, 10}, {能::形制特别, 10}, {能::凶恶, 10}, {能::嗜血, 10},
                        {能::野蛮, 10}, {能::理智, 10},   {能::亢奋, 10},     {能::丧尸杀手, 10}, {能::蓄势, 10},
                        {能::精准, 10}, {能::贯穿, 4},    {能::横扫, 4},      {能::大杀四方, 2}};

// Draws 次数 abilities by weight among those with room left (room as it is now) and
// raises each by the smaller of 上限 and its room.
template <size_t N>
void 能力抽取(Dict& d, const 候选 (&list)[N], int 次数, int 上限) {
    Array rows;
    for (const 候选& c : list) {
        int have = 0;
        for (const Var& e : d.get("能力", Array{}).arr())
            if (e.get("编号", -1).ii(-1) == c.能力) have = e.get("等级", 0).ii();
        // An ability already at its top level has no room and drops out of the draw; the weights
        // of the remaining rows then share the whole range.
        const int room = Item->能力等级数(c.能力) - have;
        if (room > 0) rows.push_back(Dict{{"能力", c.能力}, {"概率", c.权重}, {"空间", room}});
    }
    // With every ability of the pool at its top there is nothing to draw from, and the enhancement
    // passes without effect.
    if (rows.empty()) return;
    // The rows are not rebuilt between draws, so one ability can come up twice with an outdated
    // 空间. The cap in 提升等级 keeps that harmless: with top 3 and level 1, two draws of 2 give 3 and
    // then 3 again.
    for (int i = 0; i < 次数; ++i) {
        const Var row = 事件集::权重(rows);
        const int code = row.get("能力", 0).ii();
        加能力(d, code, std::min(上限, row.get("空间", 1).ii()));
        能力提示(code);
    }
}

// Rounding up a draw from 1 to 3.5 gives 2, 3 or 4 abilities, with 4 half as likely as either of
// the others; 1 needs a draw of exactly 1. Each pick adds up to 2 levels.
void 丰富功能(Dict& d) { 能力抽取(d, kNonCombat, static_cast<int>(std::ceil(事件集::实数(1, 3.5))), 2); }
void 强化材料(Dict& d) { 能力抽取(d, kCombat, 1, 1); }

struct 属性行 {
    int 属性;
    int 低, 高;
    int 权重;
};
// The five plain attributes hold 200 of the 240 weight, so five draws in six land on one of them.
// 低 and 高 bound the amount added per draw.
const 属性行 kAttributes[] = {
    {属::力量, 1, 2, 40},     {属::体质, 1, 2, 40},     {属::敏捷, 1, 2, 40},         {属::幸运, 1, 2, 40},
    {属::智慧, 1, 2, 40},     {属::力量比例, 1, 1, 5},  {属::体质比例, 1, 1, 5},      {属::敏捷比例, 1, 1, 5},
    {属::幸运比例, 1, 1, 5},  {属::智慧比例, 1, 1, 5},  {属::暴击率, 1, 7, 5},        {属::锋锐伤害加深, 1, 5, 5},
    {属::钝击伤害加深, 1, 5, 5},
};

void 改进设计(Dict& d) {
    Array rows;
    for (size_t i = 0; i < std::size(kAttributes); ++i)
        rows.push_back(Dict{{"行", static_cast<int64_t>(i)}, {"概率", kAttributes[i].权重}});
    // Rounding up gives 1, 2 or 3 draws at nearly equal odds. A row may repeat, and its amounts
    // then add up.
    const int n = static_cast<int>(std::ceil(事件集::实数(0, 2.99)));
    for (int i = 0; i < n; ++i) {
        const 属性行& r = kAttributes[事件集::权重(rows).get("行", 0).ii()];
        加(d, r.属性, 整含(r.低, r.高));
        属性提示(r.属性);
    }
}

void 统一形制(Dict& d) {
    // The flag makes 强化表 stop offering this enhancement for the rest of the run.
    d["统一形制"] = true;
    Dict a = 属性(d);
    const Var sharp = a.get(属::锋锐伤害, 0);
    // The pair becomes its integer mean, rounded down for positive values: [2, 5] turns into 3.
    // From then on 磨砺刀刃 takes its single-number branch.
    if (sharp.is_array()) a[属::锋锐伤害] = (sharp.get(0, 0).i(0) + sharp.get(1, 0).i(0)) / 2;
    事件集::提示("铸造武器的锋锐伤害变成固定值了。");
}

void 平衡重心(Dict& d) {
    const int v = 整含(1, 3);
    Dict a = 属性(d);
    // The floor at zero keeps a roll of 2 against a 累赘度 of 1 from turning the burden negative.
    a[属::累赘度] = std::max<int64_t>(0, a.get(属::累赘度, 0).i(0) - 整含(1, 2));
    a[属::钝击伤害] = std::min<int64_t>(v, a.get(属::钝击伤害, 0).i(0));
    事件集::提示("铸造武器的累赘度降低了。");
}

// One enhancement. 名 is the button label, the key of the weighted draw and the tail of the step
// code 铸剑_随机事件_名, so renaming one means changing the names listed in 啤酒与美食_后续 too.
struct 强化 {
    const char* 名;
    int 权重;
    const char* 提示;
    void (*效果)(Dict&);
};
const 强化 kBase[] = {
    {"凿出血口", 35, "增加【流血】能力等级", 凿出血口},
    {"磨砺刀刃", 40, "增加锋锐伤害、锋锐穿透", 磨砺刀刃},
    {"锤炼刀身", 45, "增加耐久度上限、有概率增加【耐用】能力等级", 锤炼刀身},
    {"增加配重", 45, "增加钝击伤害和累赘度、有概率增加【捶打】能力等级", 增加配重},
    {"丰富功能", 35, "增加随机一种能力等级(非战斗能力)", 丰富功能},
    {"强化材料", 10, "增加随机一种能力等级(战斗能力)", 强化材料},
    {"改进设计", 30, "增加随机属性", 改进设计},
};
// Kept out of kBase because 强化表 offers these two under conditions; the constructor has to register
// them separately.
const 强化 k统一形制{"统一形制", 20, "将锋锐伤害变成固定伤害", 统一形制};
const 强化 k平衡重心{"平衡重心", 20, "减少累赘度", 平衡重心};

// The enhancements a window may offer now, in table order.
std::vector<const 强化*> 强化表(const Dict& d) {
    // The seven base rows are in the list unconditionally, which is what lets the hub find three
    // different names. The pointers lead to namespace constants and stay valid after the return.
    std::vector<const 强化*> out;
    for (const 强化& e : kBase) out.push_back(&e);
    if (!d.get("统一形制", false).truthy()) out.push_back(&k统一形制);
    const Var blunt = 属性(d).get(属::钝击伤害, {});
    // A new weapon has a burden but no blunt damage, so 平衡重心 appears once a step such as 增加配重 has
    // added some.
    if (取整(d, 属::累赘度) > 0 && blunt.is_number() && blunt.f() != 0) out.push_back(&k平衡重心);
    return out;
}

Array 权重行(const std::vector<std::pair<std::string, int>>& rows) {
    Array out;
    for (const auto& [code, w] : rows) out.push_back(Dict{{"编号", code}, {"概率", w}});
    return out;
}

// The weapon pictures by the type chosen at the start.
const int kDaggerFrames[] = {77, 79, 83, 84, 590, 591, 592, 594, 595, 599, 601, 602, 603, 604, 605, 607, 608, 609, 610, 619, 620, 621};
const int kSwordFrames[] = {1940, 1941, 1942, 1943, 1944, 1945, 1946, 1957, 1962, 1963,
                            1964, 1965, 1967, 1968, 1970, 1971, 1972, 1973, 1975};

// The steps are registered lambdas that pass one payload along: charcoal, iron and weapon type
// lead into the hub, and each enhancement or incident returns there until the chances run out and
// 完成 builds the sword. Steps after the start check for 铸造数据 or picked items first, so that firing
// one out of order changes nothing.
class Event_Casting : public 事件集 {
public:
    Event_Casting() : 事件集("铸造", "错误事件_特殊:") {
        登记("开始铸造", [](场景& s) {
            s.窗口("铸剑:开始", 111, 开始文本);
            s.加物品选项("引燃炉火", "铸剑_融化铁锭", 材料("选择使用的木炭:", 物品代码::木炭, 2, 2));
            s.加关闭("停止");
        });
        登记("铸剑_融化铁锭", [](场景& s) {
            if (!有选择(s.附加数据, "铸剑_融化铁锭")) return;
            // The charcoal is consumed before the next window opens, so it is already spent when
            // 停止 is offered there.
            取走(s.附加数据);
            s.窗口("铸剑:开始", 111, 融化文本);
            s.加物品选项("融化铁锭", "铸剑_开始随机事件", 材料("选择使用的铁锭:", 物品代码::铁锭, 5, 3));
            s.加关闭("停止");
        });
        登记("铸剑_开始随机事件", [](场景& s) { 开始(s); });
        登记("铸剑_开始结束跳转事件", [](场景& s) {
            if (!有数据(s.附加数据, "铸剑_开始结束跳转事件")) return;
            Dict d = 铸造数据(s.附加数据);
            // The type chosen in 开始 becomes a tag of the weapon here. 武器类型 also stays in the
            // payload, where 完成 reads it to choose the picture table.
            词条(d).push_back(s.附加数据.get("武器类型", 词条代码::刀剑));
            回中枢(s.附加数据);
        });
        登记(中枢, [](场景& s) { 中枢步(s); });
        for (const 强化& e : kBase) 登记强化(e);
        登记强化(k统一形制);
        登记强化(k平衡重心);
        登记事件();
        登记("铸剑_完成铸造", [](场景& s) {
            if (!有数据(s.附加数据, "铸剑_完成铸造")) return;
            s.窗口("铸剑:方向", 111, 完成文本);
            s.加选项("终于...", "铸剑_完成铸造_后续", s.附加数据);
        });
        登记("铸剑_完成铸造_后续", [](场景& s) {
            if (有数据(s.附加数据, "铸剑_完成铸造_后续")) 运行(完成(s.附加数据));
        });
    }

private:
    // Mind the order of the two counts: the most that may be picked comes first, the number
    // required second. The iron step passes 5, 3.
    static 物品要求 材料(const char* 提示, int 物品, int 最多, int 需要) {
        物品要求 r;
        r.提示 = 提示;
        r.要求 = Dict{{"要求_编号_真", Array{物品}}};
        r.多选 = true;
        r.多选数量 = 最多;
        r.要求数量 = 需要;
        return r;
    }
    // Matches by the 食物 tag instead of an item number, so any item carrying that tag qualifies.
    static 物品要求 食物() {
        物品要求 r;
        r.提示 = "选择使用的食物:";
        r.要求 = Dict{{"要求_词条", Dict{{词条代码::食物, true}}}};
        r.多选 = true;
        r.多选数量 = 1;
        r.要求数量 = 1;
        return r;
    }

    // A code fired without what it needs (from the console) logs and does nothing.
    static bool 有选择(const Dict& p, const char* 代码) {
        if (!选择的物品(p).empty()) return true;
        spdlog::warn("{}: no items picked", 代码);
        return false;
    }
    static bool 有数据(const Dict& p, const char* 代码) {
        if (p.get("铸造数据", {}).is_dict()) return true;
        spdlog::warn("{}: no forging in the payload (铸造数据)", 代码);
        return false;
    }
    // A forging in progress and the items its step spends.
    static bool 有料(const Dict& p, const char* 代码) { return 有数据(p, 代码) && 有选择(p, 代码); }
    // Consumes the picked items: every slot emptied, the pick dropped.
    static void 取走(Dict& p) {
        取走选择物品(p);
        Hub->新刷新仓库();
    }
    static void 回中枢(const Dict& p) { 接续(集, 中枢, p); }

    static void 开始(场景& s) {
        Dict& p = s.附加数据;
        if (!有选择(p, "铸剑_开始随机事件")) return;
        // The picks are counted before 取走 drops them. Four ingots give 5 chances to begin with.
        int64_t chances = static_cast<int64_t>(选择的物品(p).size()) + 1;
        取走(p);
        int64_t count = chances;
        auto smith = 队员(0);
        const int skill = smith ? smith->取技能等级().get(技能号::铁匠的技术, 0).ii() : 0;
        // Each level of the first member's smithing skill has about a 70 in 100 chance of one more
        // strengthening; without a first member the loop does not run.
        for (int i = 0; i < skill; ++i)
            if (几率(30)) {
                ++chances;
                ++count;
            }
        // Two counters start equal and then part. 投入材料 is used up by the hub and by some
        // incidents; 投入材料计数 is not reduced, and sets how many quality rolls 完成 makes.
        p["投入材料"] = chances;
        p["投入材料计数"] = count;
        Dict attrs;
        attrs[属::锋锐伤害] = Array{1, 2};
        attrs[属::累赘度] = 整含(5, 7);
        attrs[属::范围] = 3;
        // Writing a whole new record here discards whatever 铸造数据 the payload may have held.
        p["铸造数据"] = Dict{{"耐久度上限", 100},
                             {"属性", attrs},
                             {"词条", Array{词条代码::自制装备, 词条代码::近战武器}},
                             {"能力", Array{}}};
        s.窗口("铸剑:选择方向", 147, 方向文本);
        // Each option needs its own top level, or the second 武器类型 would overwrite the first. The
        // copy is shallow, so both still point at the same 铸造数据, which is fine as one of them is
        // taken.
        Dict sword = p.duplicate(false), dagger = p.duplicate(false);
        sword["武器类型"] = 词条代码::刀剑;
        dagger["武器类型"] = 词条代码::匕首;
        s.加选项("做成长剑", "铸剑_开始结束跳转事件", sword, std::string("武器获得【刀剑】词条"));
        s.加选项("做成匕首", "铸剑_开始结束跳转事件", dagger, std::string("武器获得【匕首】词条"));
    }

    static void 中枢步(场景& s) {
        Dict& p = s.附加数据;
        if (!有数据(p, 中枢)) return;
        eng::Random::randomize();
        const Dict d = 铸造数据(p);
        // About a quarter of the visits become an incident. This comes before the check for
        // remaining chances, so an incident can still occur at zero, and 加大投入 or 合成金属 can then
        // prolong the run.
        if (几率(75)) {
            std::vector<std::pair<std::string, int>> rows{
                {"加大投入", 45}, {"啤酒与美食", 30}, {"熔炉冷却", 20}, {"合成金属", 15}, {"失控的炉火", 10}};
            // 重剑之威 needs blunt damage of 5 or more and its key absent from the payload. With it
            // the weights sum to 170, of which it holds 50.
            if (!p.has("重剑之威") && 取整(d, 属::钝击伤害) > 4) rows.push_back({"重剑之威", 50});
            接续(集, 权重(权重行(rows)).get("编号", "").s(), p);
            return;
        }
        if (剩余(p) <= 0) {
            接续(集, "铸剑_完成铸造", p);
            return;
        }
        std::vector<std::pair<std::string, int>> rows;
        for (const 强化* e : 强化表(d)) rows.push_back({e->名, e->权重});
        const Array table = 权重行(rows);
        std::vector<std::string> picked;
        // Redraws until three different names are found. This ends because the table has at least
        // seven rows of positive weight; shrinking it below three would loop forever.
        while (picked.size() < 3) {
            const std::string name = 权重(table).get("编号", "").s();
            if (std::find(picked.begin(), picked.end(), name) == picked.end()) picked.push_back(name);
        }
        s.窗口("铸剑:方向", 146, 强化文本);
        for (const std::string& name : picked)
            for (const 强化* e : 强化表(d))
                if (name == e->名) s.加选项(e->名, std::string("铸剑_随机事件_") + e->名, p, std::string(e->提示));
        // The chance is charged here and not in the enhancement steps, which is why the
        // blacksmith's random enhancement, entering such a step directly, costs none.
        p["投入材料"] = 剩余(p) - 1;
    }

    void 登记强化(const 强化& e) {
        // The lambda keeps a reference to e, so this must be called with table entries of static
        // lifetime; a local 强化 would dangle.
        登记(std::string("铸剑_随机事件_") + e.名, [&e](场景& s) {
            if (!有数据(s.附加数据, e.名)) return;
            Dict d = 铸造数据(s.附加数据);
            e.效果(d);
            回中枢(s.附加数据);
        });
    }

    // The incidents that ask for items: a window with an item option and a way on.
    struct 材料事件 {
        // Both the step code and the name the hub draws, so it has to match the hub's list of
        // incidents.
        const char* 代码;
        const char* 标题;
        int 图像;
        const char* 文本;
        const char* 选项;
        const char* 后续;
        物品要求 要求;
        const char* 另一选项;
        const char* 另一去处;
    };
    static const std::vector<材料事件>& 材料事件表() {
        // Static because the lambdas registered in 登记事件 hold references to these rows long after
        // the constructor has returned.
        static const std::vector<材料事件> t = {
            {"加大投入", "铸剑:加大投入", 111, 加大投入文本, "加入更多铁锭", "加大投入_后续",
             材料("选择使用的铁锭:", 物品代码::铁锭, 2, 1), "\"保持原样更好...\"", 中枢},
            {"合成金属", "铸剑:合成金属", 111, 合成金属文本, "加入铜锭", "合成金属_后续",
             材料("选择使用的铜锭:", 物品代码::铜锭, 2, 1), "\"保持原样更好...\"", 中枢},
            {"啤酒与美食", "铸剑:美酒与美食", 150, 美食文本, "\"就该这么做!\"", "啤酒与美食_后续", 食物(),
             "\"不，没什么...\"", 中枢},
            {"熔炉冷却", "铸剑:熔炉冷却", 111, 冷却文本, "\"再加一些炭进去\"", "熔炉冷却_后续A",
             材料("选择使用的木炭:", 物品代码::木炭, 1, 1), "任其自然", "熔炉冷却_后续B"},
        };
        return t;
    }

    void 登记事件() {
        for (const 材料事件& e : 材料事件表())
            登记(e.代码, [&e](场景& s) {
                if (!有数据(s.附加数据, e.代码)) return;
                s.窗口(e.标题, e.图像, e.文本);
                s.加物品选项(e.选项, e.后续, e.要求);
                s.加选项(e.另一选项, e.另一去处, s.附加数据);
            });
        登记("重剑之威", [](场景& s) {
            if (!有数据(s.附加数据, "重剑之威")) return;
            // Marked when the window opens, whatever the answer, so declining also keeps the offer
            // from returning in this run.
            s.附加数据["重剑之威"] = true;
            s.窗口("铸剑:重剑之威", 111, 重剑文本);
            s.加选项("就这么做", "重剑之威_后续", s.附加数据);
            s.加选项("单手剑更好", 中枢, s.附加数据);
        });
        登记("重剑之威_后续", [](场景& s) {
            if (!有数据(s.附加数据, "重剑之威_后续")) return;
            Dict d = 铸造数据(s.附加数据);
            const int64_t b = 取整(d, 属::钝击伤害);
            // Half as much blunt damage again, but at least 3 more: 5 becomes 8, and 20 becomes
            // 30.
            const int64_t blunt = b + std::max<int64_t>(3, b / 2);
            加(d, 属::钝击伤害, blunt - b);
            // The added burden is three tenths of the new blunt damage, rounded down and at least
            // 3: a result of 8 adds 3, and 30 adds 9.
            加(d, 属::累赘度, std::max<int64_t>(3, static_cast<int64_t>(std::floor(0.3 * static_cast<double>(blunt)))));
            Array words = 词条(d);
            for (size_t i = 0; i < words.size(); ++i)
                if (words[i].ii(-1) == 词条代码::匕首) {
                    words.erase(i);
                    // Erasing shifts the later elements down, so the loop stops at once instead of
                    // going on with a stale index.
                    break;
                }
            words.push_back(词条代码::双手武器);
            words.push_back(词条代码::刀剑);
            回中枢(s.附加数据);
        });
        登记("加大投入_后续", [](场景& s) {
            Dict& p = s.附加数据;
            if (!有料(p, "加大投入_后续")) return;
            // Has to run before 取走, which drops the pick and with it the count.
            加机会(p, static_cast<int64_t>(选择的物品(p).size()));
            取走(p);
            提示("铸造武器获得了更多强化机会。");
            回中枢(p);
        });
        登记("合成金属_后续", [](场景& s) {
            Dict& p = s.附加数据;
            if (!有料(p, "合成金属_后续")) return;
            const int64_t n = static_cast<int64_t>(选择的物品(p).size());
            加机会(p, n);
            Dict d = 铸造数据(p);
            // Each copper ingot rolls its own 25 to 49, so two raise the durability cap by 50 to
            // 98, on top of the chances they add.
            for (int64_t i = 0; i < n; ++i) d["耐久度上限"] = d.get("耐久度上限", 100).i(100) + 整含(25, 49);
            取走(p);
            提示("铸造武器的耐久度提升了。");
            回中枢(p);
        });
        登记("失控的炉火", [](场景& s) {
            if (!有数据(s.附加数据, "失控的炉火")) return;
            s.窗口("铸剑:失控的炉火", 159, 炉火文本);
            s.加选项("冒着危险平息炉火", "失控的炉火_后续A", s.附加数据, std::string("可能会受到伤害"));
            s.加选项("等着，毕竟安全最重要", "失控的炉火_后续B", s.附加数据, std::string("强化机会减少"));
        });
        登记("失控的炉火_后续A", [](场景& s) {
            if (!有数据(s.附加数据, "失控的炉火_后续A")) return;
            // The wounds go to the first member, the same one whose skill counted at the start;
            // the chances are left alone.
            队员损伤(0, Dict{{属::小伤口, 整含(2, 5)}});
            s.窗口("铸剑:失控的炉火", 159, 炉火后续文本);
            s.加选项("“剑的质量更重要，我是认真的。”", 中枢, s.附加数据);
        });
        登记("失控的炉火_后续B", [](场景& s) {
            if (!有数据(s.附加数据, "失控的炉火_后续B")) return;
            s.附加数据["投入材料"] = 剩余(s.附加数据) - 1;
            回中枢(s.附加数据);
        });
        登记("啤酒与美食_后续", [](场景& s) {
            Dict& p = s.附加数据;
            if (!有料(p, "啤酒与美食_后续")) return;
            取走(p);
            // A table separate from kBase: 磨砺刀刃 weighs 80 here, 2 draws in 7, and the two
            // conditional enhancements are left out, so no check of the weapon is needed.
            const Array rows = 权重行({{"凿出血口", 35}, {"磨砺刀刃", 80}, {"锤炼刀身", 45}, {"增加配重", 45},
                                       {"丰富功能", 35}, {"强化材料", 10}, {"改进设计", 30}});
            const std::string name = 权重(rows).get("编号", "").s();
            提示("铁匠为你提供了一次随机强化。");
            接续(集, "铸剑_随机事件_" + name, p);
        });
        登记("熔炉冷却_后续A", [](场景& s) {
            Dict& p = s.附加数据;
            if (!有料(p, "熔炉冷却_后续A")) return;
            取走(p);
            提示("加入炭火后，炉中的火焰温度迅速回升。");
            回中枢(p);
        });
        登记("熔炉冷却_后续B", [](场景& s) {
            if (!有数据(s.附加数据, "熔炉冷却_后续B")) return;
            提示("因为温度不足的缘故，铸造武器会失去1次强化机会。");
            s.附加数据["投入材料"] = 剩余(s.附加数据) - 1;
            回中枢(s.附加数据);
        });
    }

    // More chances: the chances left grow by n, the quality rolls by the whole new count.
    static void 加机会(Dict& p, int64_t n) {
        // This line must come first, as the next one adds the raised total. With 3 left, a count
        // of 5 and n of 2, the payload ends at 5 left and a count of 10.
        p["投入材料"] = 剩余(p) + n;
        p["投入材料计数"] = p.get("投入材料计数", 0).i(0) + 剩余(p);
    }

    // The payload is taken by value so that the coroutine's frame owns its handle; a reference
    // could dangle once the step that started it has returned.
    static eng::Task<> 完成(Dict p) {
        const Dict d = 铸造数据(p);
        auto sword = Item->创建物品(物品代码::锻造剑, 100);
        if (!sword) co_return;
        Var& rec = sword->数据;
        // Deep copies detach the finished weapon from the payload's records.
        rec["属性"] = d.get("属性", Dict{}).duplicate(true);
        const Array abilities = d.get("能力", Array{}).arr(), words = d.get("词条", Array{}).arr();
        // Empty lists are skipped, which leaves the created item's own 能力 or 词条 as they were.
        if (!abilities.empty()) rec["能力"] = abilities.duplicate(true);
        if (!words.empty()) rec["词条"] = words.duplicate(true);
        rec["耐久度上限"] = d.get("耐久度上限", 100);
        rec["耐久度"] = d.get("耐久度上限", 100);
        rec["名称"] = "锻造剑";
        const bool dagger = p.get("武器类型", 词条代码::刀剑).ii() == 词条代码::匕首;
        const int n = dagger ? static_cast<int>(std::size(kDaggerFrames)) : static_cast<int>(std::size(kSwordFrames));
        // The clamp keeps the index inside the table even if the draw returns n itself.
        const int frame = std::clamp(整数(0, n), 0, n - 1);
        rec["图片"] = dagger ? kDaggerFrames[frame] : kSwordFrames[frame];
        // The base of 10 to 49 gains 3 to 14 for each counted chance. A count of 4 adds 12 to 56,
        // giving 22 to 105, which the cap brings down to at most 100.
        int64_t quality = 整含(10, 49);
        for (int64_t i = 0; i < p.get("投入材料计数", 0).i(0); ++i) quality += 整含(3, 14);
        rec["质量"] = std::min<int64_t>(quality, 100);
        const Var item(sword);
        if (Main) {
            // The function resumes after the supply window has finished, so the counter, the price
            // and the achievements below follow the handover.
            Array none, list{item};
            co_await Main->呼出物资收集界面(none, list, false);
        }
        // Raised before the test further down, so the first weapon already unlocks 铁匠入门.
        设开关("打造兵器", 开关("打造兵器").i(0) + 1);
        const int64_t value = sword->取属性().get("价值", 0).i(0);
        设开关("兵器价格", value);
        if (value > 5000) Global->解锁成就(成就编号::神兵利器出我手);
        if (开关("打造兵器").i(0) > 0) Global->解锁成就(成就编号::铁匠入门);
        if (开关("林克莱特任务").i(0) == 3) 林克莱特的奖励();
    }

    static void 林克莱特的奖励() {
        // Clearing the switch takes it off 3, so the next forging does not pay this reward again.
        设开关("林克莱特任务", Var());
        TaskClass->完成任务(任务代码::铁匠的生活_林克莱特, true);
        auto smith = 队员(0);
        // The quest is already completed at this point; without a first member just the skill or
        // experience is skipped.
        if (!smith) return;
        const int id = 技能号::铁匠的技术;
        // Reads the level stored in the hero's record, while 开始 goes through 取技能等级. At the skill's
        // maximum the reward becomes 200 experience.
        const int own = smith->数据.get("技能", Dict{}).get(id, 0).ii();
        if (own < static_cast<int>(ClassBattleSkill->最大等级(id))) {
            提示(smith->数据.get("名称", "").str() + "的技能【铁匠的技术】升级了。");
            smith->技能升级(id);
        } else {
            Global->获得经验(200);
        }
    }
};
}  // namespace

std::shared_ptr<事件集> 创建铸造事件集() { return std::make_shared<Event_Casting>(); }

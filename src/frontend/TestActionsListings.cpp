// Test panel group: diagnostic listings written to the log; none changes the game.
#include <spdlog/spdlog.h>

#include "frontend/Console.h"
#include "frontend/TestActionKit.h"
#include "frontend/TestPanel.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "skills/SkillIds.h"
#include "state/Global.h"
#include "state/Lord.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 测试面板 {
namespace {
using 动作 = std::function<eng::Task<>(KZT&)>;

// Wraps a plain function as a button action. There is no wait inside, so the game cannot move on
// halfway through a listing.
动作 列表(std::function<void()> f) {
    return [f](KZT&) -> eng::Task<> {
        f();
        co_return;
    };
}

// A recipe's rough worth: materials by their first accepted item, weighted by count,
// raised by the number of materials and tools, plus its time.
double 配方估值(const Var& recipe) {
    // Example: one material, 2 pieces of an item worth 10, gives 10 * 2 * (1 + 0.05 * 2) = 22.
    // With no tools and no 花费时间 the result is 22 * 1.2 + 60 = 86.4.
    double sum = 0;
    const Var mats = recipe.get("材料", Array{});
    for (const Var& m : mats.is_array() ? mats.arr() : Array{}) {
        const Var ids = m.get("要求", Dict{}).get("要求_编号_真", Array{});
        // A material with no accepted item adds nothing to sum, but still counts in mats.size() in
        // the final factor.
        if (!ids.is_array() || ids.size() == 0) continue;
        const double n = m.get("数量", 1).f();
        sum += static_cast<double>(Item->取物品价值(Item->定义(ids.get(0, 0).ii()))) * n * (1 + 0.05 * n);
    }
    const double tools = recipe.get("工具", Array{}).size();
    return sum * (1 + 0.2 * static_cast<double>(mats.size()) + 0.2 * tools) + recipe.get("花费时间", 60).f();
}

// Tells whether some recipe group hands out this recipe of this item; one row must match both the
// item code and the recipe key. A row lacking either field reads as -1 there.
bool 配方组提供(int item, const Var& key) {
    for (const auto& [g, group] : Item->配方数据)
        for (const Var& row : group.get("配方概率", Array{}).arr())
            if (row.get("编号", -1).ii() == item && row.get("配方编号", -1) == key) return true;
    return false;
}

// Logs count points from x = 0, so the last one is step * (count - 1): step 10 and count 100 end
// at 990. With whole set, y is cut towards zero, so 7.9 is logged as 7.
void 曲线(double step, int count, double base, double min, bool whole) {
    for (int i = 0; i < count; ++i) {
        const double x = step * i, y = Global->曲线计算(x, base, min, 0);
        if (whole) spdlog::info("{}: {}", x, static_cast<int64_t>(y));
        else spdlog::info("{}: {}", x, y);
    }
}

}  // namespace

std::vector<测试按钮> 诊断按钮() {
    return {
        {"诊断列表", "按钮41", "物品价值", 列表([] {
             for (const auto& [k, row] : Item->物品)
                 spdlog::info("{} {} {}", k.ii(), row.get("名称", "").str(), Item->取物品价值(row));
         })},
        {"诊断列表", "按钮32", "装备与配方估值", 列表([] {
             const int words[] = {词条代码::帽子, 词条代码::面部, 词条代码::鞋袜, 词条代码::衣服, 词条代码::近战武器,
                                  词条代码::远程武器, 词条代码::配饰};
             for (const auto& [k, row] : Item->物品) {
                 bool worn = false;
                 for (int w : words) worn = worn || Item->取物品词条(row, w);
                 const Var recipes = row.get("制造配方", Var());
                 // An item is listed for either a worn tag or a recipe dictionary; a missing 制造配方
                 // reads as null and fails is_dict.
                 if (!worn && !recipes.is_dict()) continue;
                 std::string line = fmt::format("{} {} {}", k.ii(), row.get("名称", "").str(), Item->取物品价值(row));
                 // Recipe keys are shown one higher than stored, so key 0 is printed as 1 with its
                 // 配方估值.
                 if (recipes.is_dict())
                     for (const auto& [key, r] : recipes.dict())
                         line += fmt::format(" {}:{}", key.i() + 1, 配方估值(r));
                 spdlog::info("{}", line);
             }
         })},
        {"诊断列表", "取词条装备2", "无来源配方", 列表([] {
             // Two levels, item code and then recipe key. A gap at either level reads as false, so
             // the recipe then depends on the recipe groups alone.
             const Var unlocked = Global->主数据.get("已解锁配方", Dict{});
             for (const auto& [k, row] : Item->物品) {
                 const Var recipes = row.get("制造配方", Var());
                 if (!recipes.is_dict()) continue;
                 for (const auto& [key, r] : recipes.dict())
                     if (!unlocked.get(k, Dict{}).get(key, false).truthy() && !配方组提供(k.ii(), key))
                         spdlog::info("{} {} {}", k.ii(), row.get("名称", "").str(), key.str());
             }
         })},
        {"诊断列表", "取词条装备3", "单位威胁", 列表([] {
             const Array& rows = ClassHero->英雄数据;
             for (size_t i = 0; i < rows.size(); ++i) {
                 const Var r = rows[i];
                 // Integer division, done for each stat before the sum, so remainders vanish: 力量
                 // 10 gives 10 / 3 = 3 and 体质 10 gives 10 / 8 = 1, together 4.
                 auto q = [&](const char* k, int64_t d) { return r.get(k, 0).i() / d; };
                 spdlog::info("{} {} {}", i, r.get("名称", "").str(),
                              q("力量", 3) + q("体质", 8) + q("智慧", 5) + q("敏捷", 3) + q("幸运", 8) + q("生命上限", 10));
             }
         })},
        {"诊断列表", "计算矿物分布", "铁矿分布", 列表([] {
             spdlog::info("test panel: the local resources of a cell come with the world map, not here yet");
         })},
        {"诊断列表", "计算经验", "经验曲线", 列表([] {
             // The table is brought up to date first, but only with a running game; otherwise the
             // listing shows what Lord already holds.
             if (Main) Main->英雄_经验曲线更新();
             const Var levels = Lord->英雄_经验要求.get("等级", Array{});
             for (size_t i = 0; i < levels.size(); ++i) spdlog::info("等级{}: {}", i, levels.get(i, 0).str());
         })},
        {"诊断列表", "计算技能经验", "手枪经验", 列表([] {
             auto h = 末位英雄("计算技能经验");
             if (!h) return;
             // The skill level doubles as the index into the 技能 requirements: level 3 is shown
             // against entry 3.
             const int level = h->数据.get("手枪", 0).ii();
             spdlog::info("手枪经验 {} / {}", h->数据.get("手枪经验", 0).str(),
                          Lord->英雄_经验要求.get("技能", Array{}).get(level, 0).str());
         })},
        {"诊断列表", "检索卡牌", "攻击卡牌", 列表([] {
             if (auto h = 首领("检索卡牌"))
                 spdlog::info("检索卡牌:{}", Var(h->检索卡牌(Dict{{"编号", 卡牌号::攻击}})).str());
         })},
        {"诊断列表", "按钮34", "近战装备", 列表([] {
             auto h = 首领("按钮34");
             if (!h) return;
             // Entries that are not a 背包_道具基类 fail the cast and are skipped, so an empty slot
             // needs no test of its own.
             for (const Var& v : h->装备列表())
                 if (auto it = v.as<背包_道具基类>(); it && it->取词条(词条代码::近战武器))
                     spdlog::info("{}", Item->物品名称(it->编号()));
         })},
        {"诊断列表", "按钮42", "背包第一格", 列表([] {
             // An empty bag and a slot 0 without an item both end as null and share one log line.
             auto it = Lord->背包.empty() ? nullptr : Lord->背包.get(0, {}).as<背包_道具基类>();
             if (!it) {
                 spdlog::info("test panel 按钮42: bag slot 0 is empty");
                 return;
             }
             spdlog::info("{}", it->数据.str());
         })},
        {"诊断列表", "按钮44", "已解锁成就", 列表([] {
             spdlog::info("成就:{}", Lord->全局开关.get("成就", Array{}).str());
         })},
        {"诊断列表", "计算技能经验6", "曲线(2, 0.5)", 列表([] { 曲线(1, 100, 2, 0.5, true); })},
        {"诊断列表", "收集物资3", "曲线(0.1, 0.0001)", 列表([] { 曲线(10, 100, 0.1, 0.0001, false); })},
        {"诊断列表", "增加经验8", "曲线(1, 0.1)", 列表([] { 曲线(10, 100, 1, 0.1, false); })},
    };
}

}  // namespace 测试面板

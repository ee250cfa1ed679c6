// Test panel group: actions on the heroes of the party.
#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "frontend/Console.h"
#include "frontend/TestActionKit.h"
#include "frontend/TestPanel.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 测试面板 {
namespace {
using 动作 = std::function<eng::Task<>(KZT&)>;

// An action on hero 0 (or the last hero), then the hero screens refreshed when 刷新.
动作 对首领(const char* 名, std::function<void(英雄_数据基类&)> f, bool 刷新 = true, bool 末位 = false) {
    // Everything is captured by value, as the action runs long after this call has returned. The
    // hero is looked up at each press, so a changed party is respected.
    return [名, f, 刷新, 末位](KZT&) -> eng::Task<> {
        auto h = 末位 ? 末位英雄(名) : 首领(名);
        if (!h) co_return;
        f(*h);
        if (刷新) 刷新英雄界面();
    };
}

动作 对每人(std::function<void(英雄_数据基类&)> f) {
    // Entries that are not heroes are skipped, and the screens are refreshed once, after the last
    // hero.
    return [f](KZT&) -> eng::Task<> {
        for (const Var& v : Global->英雄数组)
            if (auto h = v.as<英雄_数据基类>()) f(*h);
        刷新英雄界面();
        co_return;
    };
}

// A missing key counts as 0, so adding 10 to an absent value stores 10. No limit is applied here;
// a caller that needs one calls 数值限制 itself.
void 加(英雄_数据基类& h, const char* 键, double n) { h.数据[键] = h.数据.get(键, 0).f() + n; }

// Turns attribute names into the numeric codes the hero methods are given as keys. A name without
// a code is logged by 属性码 and left out, so the result may be empty.
Dict 按属性(std::initializer_list<std::pair<const char*, double>> 行) {
    Dict d;
    for (auto [name, v] : 行)
        if (int c = 属性码(name); c >= 0) d[c] = v;
    return d;
}

// An injury roll for one blow of 15, as the battle's injury rule draws it.
void 伤口抽取(英雄_数据基类& h) {
    const double dmg = 15;
    // Keeps a weight from going negative: for a blow of 15 the graze comes to 20 + 100 - 300 =
    // -180 and is held at 0.
    auto held = [](double w) { return std::clamp(w, 0.0, 9999.0); };
    // At 15 the three weights are 0, 75 and 150, so the large wound is twice as heavy as the small
    // one.
    Array rows{Dict{{"名称", "擦伤"}, {"概率", static_cast<int64_t>(held(20 + 100 - 20 * dmg))}},
               Dict{{"名称", "小伤口"}, {"概率", static_cast<int64_t>(held(10 * dmg - (dmg - 5) * dmg / 2))}},
               Dict{{"名称", "大伤口"}, {"概率", static_cast<int64_t>(held((dmg - 5) * dmg))}}};
    for (const Var& r : rows) spdlog::info("概率:{} {}", r.get("名称", "").s(), r.get("概率", 0).i());
    // base lies between 11.25 and 18.75, so the injury added below lies between about 0.56 and
    // 1.88.
    const double base = dmg * eng::Random::game().range_f(0.75, 1.25);
    const Var picked = Lord->权重随机(rows);
    const std::string name = picked.get("名称", "").s();
    // The drawn row's name doubles as the attribute name, so the three names above must exist in
    // the catalogue or the change comes out empty.
    const Dict change = 按属性({{name.c_str(), eng::Random::game().range_f(base / 20, base / 10)}});
    h.损伤变更(change);
    spdlog::info("损伤变更:{} {}", name, Var(change).str());
}

// Asks for as many upgrades as the skill has levels, whatever level the hero already holds. The
// maximum is read once per skill, before its first upgrade.
void 全部技能满级(英雄_数据基类& h) {
    for (const auto& page : ClassBattleSkill->技能种类())
        for (const auto& row : page.技能树)
            for (int id : row)
                for (int i = 0, n = ClassBattleSkill->最大等级(id); i < n; ++i) h.技能升级(id);
}

}  // namespace

// Most actions go through 对首领 or 对每人, which deal with a missing hero and the refresh. Those
// written out in full wait for a window, add heroes, or change the pack or shared data.
std::vector<测试按钮> 英雄按钮() {
    return {
        {"英雄", "按钮22", "钝击2", 对首领("按钮22", [](英雄_数据基类& h) { h.承受伤害_战斗(按属性({{"钝击伤害", 2}})); })},
        {"英雄", "承受伤害", "钝击10", 对首领("承受伤害", [](英雄_数据基类& h) {
             h.承受伤害_战斗(按属性({{"钝击伤害", 10}}), Dict{{"提示", true}});
         })},
        {"英雄", "按钮25", "每日恢复", 对每人([](英雄_数据基类& h) { h.每日恢复(); })},
        {"英雄", "按钮27", "心情+5", 对每人([](英雄_数据基类& h) {
             h.使用食物(按属性({{"心情", 5}}), true, Dict{{"显示信息", true}});
         })},
        {"英雄", "按钮29", "流血状态", 对首领("按钮29", [](英雄_数据基类& h) { h.新增状态(状态编号::流血, 10); })},
        {"英雄", "按钮31", "中毒与辐射", 对首领("按钮31", [](英雄_数据基类& h) {
             h.损伤变更(按属性({{"中毒", 5}, {"辐射过量", 10}}));
         })},
        {"英雄", "按钮38", "流血伤口", 对首领("按钮38", [](英雄_数据基类& h) { h.损伤变更(按属性({{"流血", 10}})); })},
        {"英雄", "按钮45", "伤口抽取", 对首领("按钮45", 伤口抽取)},
        {"英雄", "按钮46", "三名队友", [](KZT&) -> eng::Task<> {
             // The limit is tested before each hero because the party grows in the loop: with one
             // place left, the first joins and the second stops it.
             for (int t : {英雄编号::瓦伦蒂娜, 英雄编号::旧金山警察, 英雄编号::杀人兔}) {
                 // Past what a save keeps, no save or autosave of this game would be taken again.
                 if (Global->英雄数组.size() >= 存档格式::最大队伍) {
                     spdlog::info("test panel 按钮46: a party keeps at most {} heroes", 存档格式::最大队伍);
                     break;
                 }
                 if (auto h = ClassHero->创建英雄(t)) Global->英雄数组.push_back(Var(h));
             }
             // Runs even when the loop stopped early, so a full party still gets both hire states
             // on its leader.
             if (auto h = 首领("按钮46")) {
                 h->新增状态(状态编号::雇佣_西奥多, 3);
                 h->新增状态(状态编号::雇佣_卡洛斯, 3);
             }
             co_return;
         }},
        {"英雄", "血量上限", "生命上限+10", 对首领("血量上限", [](英雄_数据基类& h) { 加(h, "生命上限", 10); }, false)},
        {"英雄", "增加经验", "经验一千万", 对首领("增加经验", [](英雄_数据基类& h) { h.获得经验(10000000); })},
        {"英雄", "增加经验2", "末位敏捷+10", 对首领("增加经验2", [](英雄_数据基类& h) { 加(h, "敏捷", 10); }, true, true)},
        {"英雄", "增加经验3", "技能全满", 对首领("增加经验3", 全部技能满级, false)},
        {"英雄", "增加经验4", "属性大增", 对首领("增加经验4", [](英雄_数据基类& h) {
             // These add to the current values, so two presses raise each of the five attributes
             // by 100.
             加(h, "生命上限", 1000);
             加(h, "生命", 1000);
             for (const char* k : {"力量", "智慧", "敏捷", "幸运", "体质"}) 加(h, k, 50);
         }, false)},
        {"英雄", "增加经验5", "设定属性", [](KZT&) -> eng::Task<> {
             auto h = 首领("增加经验5");
             if (!h || !Main) co_return;
             const int64_t start = h->数据.get("力量", 0).i();
             const Var hint;
             // h is a shared pointer held across this wait, so the hero stays alive while the
             // window is open, whatever happens to the party.
             const double n = co_await Main->呼出数值选择窗口(0, 100000, start, hint);
             // One number replaces all five attributes, with any fraction dropped.
             for (const char* k : {"力量", "敏捷", "体质", "智慧", "幸运"}) h->数据[k] = static_cast<int64_t>(n);
             加(*h, "生命", 10000);
             // Comes last so that it works on the new attributes and the raised 生命.
             h->数值限制();
         }},
        {"英雄", "增加经验6", "工艺经验", 对首领("增加经验6", [](英雄_数据基类& h) { h.获得技能经验("工艺", 400); })},
        {"英雄", "按钮33", "自制武器磨损", [](KZT&) -> eng::Task<> {
             // The word's number is looked up by name at each press; a negative one means the
             // catalogue lacks it, and the pack is left alone.
             const int word = Item->词条编号("自制武器");
             if (word < 0) {
                 spdlog::warn("test panel 按钮33: the catalogue has no word 自制武器");
                 co_return;
             }
             for (const Var& v : Lord->背包)
                 if (auto it = v.as<背包_道具基类>(); it && it->取词条(word)) it->置物品耐久度(-1, false, false);
             刷新英雄界面();
         }},
        {"英雄", "按钮37", "浴血+0.01", 对首领("按钮37", [](英雄_数据基类& h) {
             // Only worn items that carry the word are changed. A missing value starts at 0, so
             // three presses bring it to 0.03.
             for (const Var& v : h.装备列表())
                 if (auto it = v.as<背包_道具基类>(); it && it->取词条(词条代码::浴血))
                     it->数据["浴血"] = it->数据.get("浴血", 0).f() + 0.01;
         })},
        {"英雄", "添加状态3", "停止需求", [](KZT&) -> eng::Task<> {
             // Sets the flag and never clears it, so a second press changes nothing.
             Lord->临时数据["需求停止"] = true;
             co_return;
         }},
        {"英雄", "计算技能经验3", "呼叫测试", 对首领("计算技能经验3", [](英雄_数据基类& h) { h.测试呼叫(); }, false)},
    };
}

}  // namespace 测试面板

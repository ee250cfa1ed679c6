// Test panel group: battles with fixed line-ups, and the two grid-battle tests.
#include <spdlog/spdlog.h>

#include "frontend/Console.h"
#include "frontend/TestActionKit.h"
#include "frontend/TestPanel.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"

using eng::Array;
using eng::Dict;
using eng::Var;
namespace 英 = 英雄编号;
namespace 阵 = 阵营编号;

namespace 测试面板 {
namespace {

// One entry of a line-up. Foes are created in list order, so the same template may appear twice:
// 战斗测试6 puts one soldier, two leaders and seven more soldiers in a row, ten foes in all.
struct 敌人 {
    int 模板;
    int 数量;
};


// Filled by position in the table below: {阵::野生动物, 3, -1, true, true} is distance 3, no fixed map,
// 失败结束 and 允许逃跑 set. A later field can be given only together with those before it.
struct 战斗设定 {
    int 阵营;
    int 距离 = -1;     // -1: the hub draws it
    int 指定地图 = -1;
    bool 失败结束 = false;
    bool 允许逃跑 = false;  // set only where the test names it
};

std::function<eng::Task<>(KZT&)> 战斗(std::initializer_list<敌人> 列表, 战斗设定 s, bool 记录结果 = false) {
    // The list's backing array is gone by the time a button is pressed, so the entries are copied
    // and the copy is captured.
    std::vector<敌人> enemies(列表);
    // The coroutine reads its captures through the closure, so the stored function must outlive
    // the battle: 记录结果 is read after the co_await.
    return [enemies, s, 记录结果](KZT&) -> eng::Task<> {
        if (!Main) co_return;
        Array foes;
        // Foes are made anew at each press. A template that yields no hero is skipped, which
        // shortens the line-up.
        for (const 敌人& e : enemies)
            for (int i = 0; i < e.数量; ++i)
                if (auto h = ClassHero->创建英雄(e.模板)) foes.push_back(Var(h));
        Dict opts{{"阵营", s.阵营}};
        // Negative means not given and leaves the key out; 0 is passed on as a real value.
        if (s.距离 >= 0) opts["距离"] = s.距离;
        if (s.指定地图 >= 0) opts["指定地图"] = s.指定地图;
        if (s.失败结束) opts["失败结束"] = true;
        if (s.允许逃跑) opts["允许逃跑"] = true;
        const Array party = Global->取可战斗英雄数组();
        const Var r = co_await Main->生成战斗(party, foes, opts);
        if (记录结果) spdlog::info("战斗结果:{}", r.str());
    };
}

// The grid battle's tests: the leader alone, the answer not read.
// 设定 is made at each press, with its own item of ammunition.
std::function<eng::Task<>(KZT&)> 网格战斗(std::initializer_list<敌人> 列表, std::function<Dict()> 设定) {
    std::vector<敌人> enemies(列表);
    return [enemies, 设定](KZT&) -> eng::Task<> {
        if (!Main || !首领("网格战斗")) co_return;
        Array foes;
        for (const 敌人& e : enemies)
            for (int i = 0; i < e.数量; ++i)
                if (auto h = ClassHero->创建英雄(e.模板)) foes.push_back(Var(h));
        // The leader is passed as index 0, which the check above has found to hold a hero.
        const Array party{0};
        const Dict opts = 设定();
        co_await Main->新生成战斗(party, foes, opts);
    };
}

// An item that cannot be made gives an empty array, so 敌方物资 is still present in the options.
Array 一发子弹(int 编号) {
    Var it = 造物品(编号, 100);
    return it.is_null() ? Array{} : Array{it};
}

}  // namespace

// Building the table creates no heroes or items; that happens inside the actions when they run.
std::vector<测试按钮> 战斗按钮() {
    return {
        {"战斗", "按钮30", "三个邪教徒", 战斗({{英::邪教信徒, 3}}, {阵::丧尸})},
        {"战斗", "战斗测试2", "三个魇魔", 战斗({{英::魇魔, 3}}, {阵::丧尸})},
        {"战斗", "战斗测试3", "三个丧尸", 战斗({{英::普通丧尸, 3}}, {阵::丧尸})},
        {"战斗", "战斗测试4", "三个毒素丧尸", 战斗({{英::毒素丧尸, 3}}, {阵::丧尸})},
        {"战斗", "战斗测试5", "九个丧尸", 战斗({{英::普通丧尸, 9}}, {阵::丧尸, 2}, true)},
        {"战斗", "战斗测试6", "掠夺者小队",
         战斗({{英::荒野掠夺者士兵, 1}, {英::荒野掠夺者小队长, 2}, {英::荒野掠夺者士兵, 7}}, {阵::荒野掠夺者, 1})},
        {"战斗", "战斗测试7", "六个邪教徒", 战斗({{英::邪教信徒, 6}}, {阵::邪教徒, 1})},
        {"战斗", "战斗测试8", "公狮子", 战斗({{英::公狮子, 1}}, {阵::野生动物, 1})},
        {"战斗", "战斗测试9", "六个安保机器人", 战斗({{英::安保机器人, 6}}, {阵::野生动物, 1, -1, true})},
        {"战斗", "战斗测试10", "凯兰", 战斗({{英::凯兰, 1}}, {阵::荒野掠夺者, 1, 31, true})},
        {"战斗", "战斗测试11", "剑斗士", 战斗({{英::剑斗士, 1}}, {阵::荒野掠夺者, 1, 5, true})},
        {"战斗", "战斗测试12", "阿提利乌斯", 战斗({{英::阿提利乌斯, 1}}, {阵::荒野掠夺者, 1, 5, true})},
        {"战斗", "战斗测试13", "六个稻草人", 战斗({{英::护甲稻草人, 6}}, {阵::荒野掠夺者, 5, 5, true})},
        {"战斗", "战斗测试14", "三只野狗", 战斗({{英::食人野狗, 3}}, {阵::野生动物, 6, 5, true})},
        {"战斗", "战斗测试15", "六个机器人(可逃)", 战斗({{英::安保机器人, 6}}, {阵::野生动物, 3, -1, true, true})},
        {"战斗", "战斗测试16", "三个机器人(可逃)", 战斗({{英::安保机器人, 3}}, {阵::野生动物, 3, -1, true, true})},
        {"战斗", "战斗测试17", "巴比斯", 战斗({{英::巴比斯, 1}}, {阵::野生动物, 3, -1, true, true})},
        {"战斗", "网格战斗1", "网格:三个掠夺者",
         网格战斗({{英::荒野掠夺者士兵, 3}}, [] { return Dict{{"社区", false}, {"敌方物资", 一发子弹(物品代码::小型子弹)}}; })},
        {"战斗", "网格战斗2", "网格:赫克斯",
         网格战斗({{英::赫克斯, 1}}, [] {
             return Dict{{"社区", true}, {"敌方物资", 一发子弹(物品代码::中型子弹)},
                         {"掉落物资", false}, {"掉落道具", false}, {"掉落装备", false}};
         })},
    };
}

}  // namespace 测试面板

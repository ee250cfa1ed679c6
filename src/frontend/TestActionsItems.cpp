// Test panel groups: items made directly, loot rolls and the storage box.
#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "frontend/Console.h"
#include "frontend/TestActionKit.h"
#include "frontend/TestPanel.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/SaveFormat.h"

using eng::Array;
using eng::Dict;
using eng::Var;
namespace 码 = 物品代码;

namespace 测试面板 {
namespace {

// Makes one item per code at a shared quality, in the order given. A code that 造物品 answers with
// null is left out, so the list can come back shorter than the codes but holds no empty entries.
Array 一批(const std::vector<int>& 编号, double 质量) {
    Array out;
    for (int c : 编号)
        if (Var it = 造物品(c, 质量); !it.is_null()) out.push_back(it);
    return out;
}

// Records the items before the window opens, then stays suspended until the window is done. The
// loot buttons call 物资窗口 directly and so leave no such record.
eng::Task<> 送进物资窗口(Array items) {
    记录生成(items);
    co_await 物资窗口(items);
}

// Turns {code, weight} pairs into the rows 掷战利品 takes, all sharing one quality range. With 低 0 and
// 高 75, the pair {码::糖果, 350} becomes 内容 = that code, 概率 = 350, 质量 = [0, 75].
Array 行(const std::vector<std::pair<int, int>>& 权重, int 低, int 高) {
    Array rows;
    for (auto [code, w] : 权重) rows.push_back(Dict{{"内容", code}, {"概率", w}, {"质量", Array{低, 高}}});
    return rows;
}

// The town loot list belongs to the world map's loot tables.
Array 普通小镇1() {
    spdlog::warn("test panel: the loot list 普通小镇1 comes with the world map's loot tables, not here yet");
    return {};
}

}  // namespace

std::vector<测试按钮> 物品与战利品按钮() {
    return {
        {"生成物品", "按钮1", "黑色片刀", [](KZT&) -> eng::Task<> {
             // Goes straight to 新增物品 without a window in between; a null item is neither recorded
             // nor added.
             if (Var it = 造物品(码::黑色片刀, 80); !it.is_null()) {
                 记录生成(Array{it});
                 Global->新增物品(it);
             }
             co_return;
         }},
        {"生成物品", "按钮2", "三个钱袋", [](KZT&) -> eng::Task<> {
             Array items;
             // Each purse rolls its own quality between 5 and 60, and the cast drops the fraction:
             // 37.8 becomes 37.
             for (int i = 0; i < 3; ++i)
                 if (Var it = 造物品(码::钱袋, static_cast<int>(eng::Random::game().range_f(5, 60))); !it.is_null())
                     items.push_back(it);
             co_await 送进物资窗口(items);
         }},
        {"生成物品", "按钮28", "三个钱袋", [](KZT&) -> eng::Task<> {
             // Does the same as 按钮2. 执行 finds an action by node name, so this name needs a row of
             // its own.
             Array items;
             for (int i = 0; i < 3; ++i)
                 if (Var it = 造物品(码::钱袋, static_cast<int>(eng::Random::game().range_f(5, 60))); !it.is_null())
                     items.push_back(it);
             co_await 送进物资窗口(items);
         }},
        {"生成物品", "生成妖刀", "三把妖刀", [](KZT&) -> eng::Task<> {
             Array items;
             for (int kills : {0, 50, 100})
                 if (Var it = 造物品(码::妖刀村正, 50, Dict{{"击杀数", kills}}); !it.is_null()) items.push_back(it);
             co_await 送进物资窗口(items);
         }},
        {"生成物品", "生成土豆和火源", "图纸与刮刮卡", [](KZT&) -> eng::Task<> {
             const Array items = 一批({码::图纸_中世纪装备, 码::图纸_实验室装备, 码::图纸_工具, 码::图纸_幸存者装备,
                                         码::图纸_拾荒帮装备, 码::图纸_白骨装备, 码::刮刮卡},
                                        50);
             co_await 送进物资窗口(items);
         }},
        {"生成物品", "获得插件", "步枪与配件", [](KZT&) -> eng::Task<> {
             const Array items = 一批({码::AK74, 码::简易瞄准镜, 码::加长枪管, 码::瞄准镜, 码::枪托, 码::防尘盖,
                                         码::气动底火撞针, 码::激光指示器, 码::战术支架, 码::LED灯泡组},
                                        50);
             co_await 送进物资窗口(items);
         }},
        {"生成物品", "计算技能经验9", "二十个插件", [](KZT&) -> eng::Task<> {
             auto h = 首领("计算技能经验9");
             if (!h) co_return;
             const int pool[] = {码::电子义眼, 码::小型引擎, 码::血液过滤器, 码::神经信号中枢, 码::内置血库, 码::副脑};
             // A reference into the hero's own data, so the list set up here and the items
             // appended below land on the hero. Whatever is not a list is replaced by an empty
             // one, which list.arr() relies on.
             Var& list = h->数据["生化插件"];
             if (!list.is_array()) list = Array{};
             // Past what a save keeps, no save or autosave of this game would be taken again.
             const size_t room = 存档格式::最大生化插件 - std::min(list.size(), 存档格式::最大生化插件);
             // room cannot wrap below zero, as the list size is capped before the subtraction: a
             // list three over the limit gives 0. Under 20, the press makes fewer plug-ins and the
             // log says why.
             if (room < 20) spdlog::info("test panel 计算技能经验9: a hero keeps at most {} plug-ins", 存档格式::最大生化插件);
             Array made;
             for (size_t i = 0; i < std::min<size_t>(20, room); ++i)
                 if (Var it = 造物品(pool[eng::Random::game().pick_index(6)], 50); !it.is_null()) {
                     list.arr().push_back(it);
                     made.push_back(it);
                 }
             // Recorded once for the whole batch, and with an empty list when there was no room.
             记录生成(made);
         }},

        {"战利品", "按钮3", "小镇搜刮", [](KZT&) -> eng::Task<> {
             Array items = 掷战利品(5, 1, 普通小镇1());
             if (Var soup = 造物品(码::鸡汤罐头, 100); !soup.is_null()) items.push_back(soup);
             co_await 物资窗口(items);
         }},
        {"战利品", "按钮10", "空的搜刮", [](KZT&) -> eng::Task<> {
             const Array none = 掷战利品(0, 1, 普通小镇1());
             co_await 物资窗口(none);
         }},
        {"战利品", "生成苹果", "水果", [](KZT&) -> eng::Task<> {
             auto h = 首领("生成苹果");
             if (!h) co_return;
             const double luck = h->取数据().get("幸运", 0).f();
             // Luck only changes the second argument of the roll, where the other loot buttons
             // pass a plain 1; a hero without 幸运 counts as 0.
             const double bonus = Global->曲线计算(luck, 0.1, 0.001, 0);
             const Array rows = 行({{码::苹果, 100}, {码::梨, 100}, {码::西瓜, 100}, {码::玉米, 100}}, 0, 75);
             const Array items = 掷战利品(5, bonus, rows);
             co_await 物资窗口(items);
         }},
        {"战利品", "收集物资2", "食物", [](KZT&) -> eng::Task<> {
             const Array rows =
                 行({{码::朗姆酒瓶, 100}, {码::罐装啤酒1, 100}, {码::香烟蜜蜂牌, 50}, {码::香烟普通, 100}, {码::糖果, 350},
                     {码::小包装饼干, 100}, {码::能量棒, 100}, {码::梨, 100}, {码::香肠, 100}, {码::烤肉, 100},
                     {码::面包, 100}, {码::蛋糕, 100}, {码::黄油面包, 100}, {码::抹茶蛋糕, 100}, {码::香蕉, 100}},
                    0, 75);
             const Array items = 掷战利品(3, 1, rows);
             co_await 物资窗口(items);
         }},

        {"储藏", "计算技能经验8", "公寓储藏箱", [](KZT&) -> eng::Task<> {
             Var& box = Lord->物品储存变量["旧金山_房屋"];
             if (!box.is_array()) box = Array{};
             // Shared: edits reach the box. Only this list is kept over the wait below: a
             // game loaded or begun meanwhile frees the record the box lived in.
             Array slots = box.arr();
             while (slots.size() > 30) slots.erase(slots.size() - 1);
             while (slots.size() < 30) slots.push_back(Var());
             // Only filled slots are offered, so gaps close up: [a, null, b] is offered as [a, b].
             Array offered;
             for (const Var& it : slots)
                 if (!it.is_null()) offered.push_back(it);
             Array left;
             if (Main) {
                 const Array 无物资;
                 const Dict 无设定;
                 left = co_await Main->呼出物资收集界面(无物资, offered, false, 无设定);
             }
             while (slots.size() < std::max<size_t>(left.size(), 30)) slots.push_back(Var());
             // What came back fills the slots from 0 in its own order and the rest are cleared: 3
             // items leave slots 3 to 29 null. A reply longer than 30 has grown the list first, so
             // none of it is dropped here.
             for (size_t i = 0; i < slots.size(); ++i) slots[i] = i < left.size() ? left[i] : Var();
         }},
    };
}

}  // namespace 测试面板

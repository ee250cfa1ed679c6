// Test panel groups: the map, events, dialogues and world rules, and the pickers,
// checks and notices.
#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"
#include "frontend/Console.h"
#include "frontend/TestActionKit.h"
#include "frontend/TestPanel.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Window.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 测试面板 {
namespace {
using 动作 = std::function<eng::Task<>(KZT&)>;

// Main is tested at each press rather than when the row is built, because the table is built only
// once and games come and go. Without a running game the press does nothing.
动作 在主界面(std::function<void(主界面&)> f) {
    return [f](KZT&) -> eng::Task<> {
        if (Main) f(*Main);
        co_return;
    };
}

// Starts the event without waiting on it; 对话 below instead stays suspended until the conversation
// call completes.
动作 事件(std::string 集, std::string 编号) {
    return 在主界面([集, 编号](主界面& m) { m.触发事件(集, 编号); });
}

动作 对话(std::string 集, std::string 编号) {
    return [集, 编号](KZT&) -> eng::Task<> {
        if (!Main) co_return;
        const Dict 附加, 内置;
        co_await Main->对话_触发对话(集, 编号, 附加, 内置);
    };
}

// Spans a single cell: x = 3 gives 3 to 3.99 by 45 to 45.99, so the groups for 3 and 4 stand side
// by side without overlap.
void 掠夺者群(int x) {
    Global->生成单位(Dict{{"x范围", Array{x, x + 0.99}}, {"y范围", Array{45, 45.99}}, {"编号", 0}, {"点数", 5}});
}

// The call on 主界面 takes minutes, so 6 hours are passed as 360. The hero views are refreshed
// afterwards, to show what the elapsed time changed.
动作 时间流逝(int 小时) {
    return 在主界面([小时](主界面& m) {
        m.时间流逝(小时 * 60);
        刷新英雄界面();
    });
}

动作 物品选择(std::string 提示, Dict 属性) {
    return [提示, 属性](KZT&) -> eng::Task<> {
        if (!Main) co_return;
        const Var hint = 提示;
        // A deep copy for each press: 属性 belongs to the row and is used again, so a change made to
        // req during the pick must not reach it.
        const Dict req = 属性.duplicate(true);
        const auto picked = co_await Main->呼出物品选择窗口(true, hint, req);
        // An empty pick and no pick differ in the log: an empty list prints nothing after the
        // colon, while a missing result prints null. value_or lets the loop run over nothing in
        // the second case.
        std::string list;
        for (const ItemSlotRef& ref : picked.value_or(std::vector<ItemSlotRef>{}))
            list += fmt::format(" {}{}", ref.类型, ref.编号);
        spdlog::info("物品选择:{}", picked ? list : std::string("null"));
    };
}

}  // namespace

std::vector<测试按钮> 世界与检定按钮() {
    return {
        {"地图与事件", "按钮7", "显示全图", 在主界面([](主界面& m) {
             // Set before the group call, so the map nodes refresh with the flag already on.
             Global->主数据["解锁地图"] = true;
             if (m.tree()) m.tree()->call_group("地图节点", "刷新地图");
         })},
        {"地图与事件", "按钮39", "两群单位", 在主界面([](主界面&) {
             掠夺者群(3);
             掠夺者群(4);
         })},
        {"地图与事件", "取词条装备4", "一群单位", 在主界面([](主界面&) { 掠夺者群(3); })},
        {"地图与事件", "清除弹药2", "营地建造", 在主界面([](主界面& m) {
             放上窗口(m.浮动节点, "YDSS", Dict{{"升级", false}, {"当前页面", 0}}, "", false);
         })},
        {"地图与事件", "按钮20", "测试物品事件", 事件("特殊", "测试物品")},
        {"地图与事件", "按钮26", "物资搜索", 事件("探索", "物资搜索1")},
        {"地图与事件", "按钮43", "主角死亡", 事件("特殊", "结束事件0")},
        {"地图与事件", "按钮21", "查克测试对话", 对话("查克", "测试对话")},
        {"地图与事件", "按钮40", "艾薇拉", 对话("艾薇拉", "艾薇拉_交谈")},
        {"地图与事件", "按钮35", "神器结算", 在主界面([](主界面& m) { m.神器结算(); })},
        {"地图与事件", "按钮36", "每日物品结算", 在主界面([](主界面& m) {
             // The settlement comes first so that the refreshed warehouse shows its result.
             Global->物品运算();
             m.新刷新仓库();
         })},
        {"地图与事件", "时间流逝1", "一小时", 时间流逝(1)},
        {"地图与事件", "时间流逝6", "六小时", 时间流逝(6)},
        {"地图与事件", "时间流逝24", "一天", 时间流逝(24)},

        {"选择与检定", "按钮8", "检定窗口", [](KZT&) -> eng::Task<> {
             if (!Main) co_return;
             const Dict req{{"结果内容", Array{Dict{{"编号", 1}, {"数量", 2}}, Dict{{"编号", 2}, {"数量", 5}},
                                                Dict{{"编号", 3}, {"数量", 3}}}},
                            {"检定影响", Dict{{"设备效率", 3}}},
                            {"体力", 1},
                            {"检定类型", Dict{{"智慧", 0.3}}}};
             const Var r = co_await Main->呼出检定窗口(req);
             spdlog::info("检定结果:{}", r.get("结果", Var()).str());
         }},
        {"选择与检定", "技能检定", "技能检定", [](KZT&) -> eng::Task<> {
             auto h = 首领("技能检定");
             if (!h || !Main) co_return;
             const Var v = h->取数据();
             // 力量 5 and 敏捷 8 give 20 + 5 + 16 = 41 for the success row; the failure row stays at
             // 100.
             const int64_t ok = 20 + v.get("力量", 0).i() + 2 * v.get("敏捷", 0).i();
             const Dict req{{"概率", Array{Dict{{"概率", ok}, {"内容", "成功"}}, Dict{{"概率", 100}, {"内容", "失败"}}}},
                            {"修正", Array{"力量", "敏捷"}},
                            {"剩余次数", 3}};
             const Var r = co_await Main->技能检定(req);
             spdlog::info("技能检定:{}", r.str());
         }},
        {"选择与检定", "物品选择测试", "多选物品",
         物品选择("展示【旧金山永久通行证】:",
                  Dict{{"要求", Dict{}}, {"多选", true}, {"多选数量", 3}, {"工具间可用", true}, {"地面可用", true},
                       {"装备", true}, {"背包内容物", true}, {"地面内容物", true}})},
        {"选择与检定", "物品选择测试2", "特殊物品",
         物品选择("展示【旧金山永久通行证】旧金山永久通行证旧金山永久通行证旧金山永久通行证旧金山永久通行证:",
                  Dict{{"要求", Dict{{"要求_词条", Dict{{词条代码::特殊, true}}}}}})},
        {"选择与检定", "英雄提示", "英雄提示", 在主界面([](主界面& m) {
             auto h = 末位英雄("英雄提示");
             if (!h) return;
             const Var view = h->取数据();
             m.新增英雄提示("哈哈哈哈哈。", Var(), Dict{{"名称", view.get("名称", "")}, {"头像", view.get("头像", 0)}});
         })},
    };
}

}  // namespace 测试面板

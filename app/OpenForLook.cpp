// The developer option --open NAME [JSON]: starts the game and puts one window over
// the main screen, so tools/screenshot.sh can show a window no button reaches yet.
// The dialogue, event, check and information windows get the demo inputs below
// (nothing in play ever shows them), the world map, the places and the grid battle
// their set-ups (world/WorldDemo.h, content/places/PlaceDemo.h, grid_battle/GridDemo.h),
// trade's views come from TradeLook.cpp, the item and hero screens' from ItemLook.cpp,
// the achievements and tasks (成就, 任务) and a card battle dealt (battle-cards) from a few
// rows set here;
// any other registered name opens with the JSON input when one is given, else its defaults.
#include <spdlog/spdlog.h>

#include "App.h"
#include "battle/BattleScreen.h"
#include "battle/UnitCard.h"
#include "content/places/PlaceDemo.h"
#include "engine/Json.h"
#include "grid_battle/GridDemo.h"
#include "heroes/Hero.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "main/Main.h"
#include "narrative/CheckWheel.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Statuses.h"
#include "state/TaskClass.h"
#include "state/Window.h"
#include "state/WindowTable.h"
#include "world/WorldDemo.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace app {

namespace {

Var 演示地址(const char* 编号) { return Dict{{"对话集", "查克"}, {"编号", 编号}}; }

void 演示对话(主界面* hub) {
    Var 卖东西 = Dict{{"文本", "看看你的货"}, {"提示", "查克的枪店什么都有"}, {"指向", 演示地址("交易")}};
    Var 买不起 = Dict{{"文本", "买下那把猎枪"},
                      {"提示", "2000 资金"},
                      {"禁用", true},
                      {"禁用显示", "(资金不足)"},
                      {"指向", 演示地址("猎枪")}};
    Var 给东西 = Dict{{"文本", "把弹壳交给他"},
                      {"指向", 演示地址("弹壳")},
                      {"附加数据", Dict{{"选择要求", Dict{{"要求数量", 2}}}, {"选择物品提示", "选两样"}}}};
    Var 离开 = Dict{{"文本", "离开"}, {"指向", 演示地址("离开")}};
    Array batch{
        Dict{{"类型", "对话"},
             {"内容", "店里弥漫着枪油和旧木头的味道。\n柜台后面的男人抬起头来。"},
             {"图像", 107},
             {"前进", true}},
        Dict{{"类型", "对话"},
             {"进场", "右"},
             {"内容", "又是你，[^队伍:0:名称^]。这回想要点什么？"},
             {"头像", Dict{{"图像", 22}}},
             {"名称", Dict{{"文本", "查克"}}},
             {"情绪", Array{"疑问"}},
             {"前进", true}},
        Dict{{"类型", "对话"},
             {"进场", "左"},
             {"内容", "先看看再说。"},
             {"头像", Dict{{"队伍", 0}}},
             {"名称", Dict{{"队伍", 0}}},
             {"前进", true}},
        Dict{{"类型", "选项"},
             {"限时", 30},
             {"事件", 演示地址("超时")},
             {"内容", Array{卖东西, 买不起, 给东西, 离开}}},
    };
    hub->新增对话(batch).detach();
}

void 演示事件(主界面* hub) {
    std::unique_ptr<eng::Node> made = 窗口表::创建("EVENT");
    if (!made) return;
    Var 地址 = Dict{{"事件集", "探索"}, {"编号", "null"}};
    Array buttons{
        Dict{{"文本", "用两块木板堵住窗户"},
             {"提示", "需要两件物品"},
             {"事件", 地址},
             {"附加数据", Dict{{"选择要求", Dict{{"要求数量", 2}, {"多选", true}, {"选择物品提示", "选两块木板"}}}}}},
        Dict{{"文本", "从后门悄悄溜走"}, {"事件", 地址}},
        Dict{{"文本", "硬闯出去"}, {"提示", "你的体力不够"}, {"禁用", true}, {"事件", 地址}},
    };
    auto* win = dynamic_cast<窗口*>(made.get());
    if (!win) return;
    win->设置输入(Dict{{"事件文本", Dict{{"标题", "被困的加油站"},
                                                       {"内容", "尸群在外面游荡，玻璃门已经裂开了。\n[^队伍:0:名称^]得马上做出决定。"}}},
                       {"按钮选项", buttons}});
    hub->加入窗口(std::move(made));
}

void 演示检定(主界面* hub, eng::SceneTree& tree) {
    Dict req{{"概率", Array{Dict{{"概率", 10}, {"内容", "成功"}}, Dict{{"概率", 6}, {"内容", "中立"}},
                            Dict{{"概率", 8}, {"内容", "失败"}}}},
             {"修正", Array{"智慧 +2", "技能：撬锁"}},
             {"剩余次数", 2}};
    hub->技能检定(req).detach();
    if (auto* w = dynamic_cast<NJNJD*>(hub->浮动节点->find("NJNJD"))) w->重摇();
    (void)tree;
}

// A card battle past its deployment: the leader with four statuses and armour beside
// the raiders' squad leader, whose name is the longest of the templates.
void 演示战斗卡(主界面* hub) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!leader) return;
    for (int id : {状态编号::流血, 状态编号::缴械, 状态编号::压制, 状态编号::不稳}) leader->新增状态(id, 3);
    Array foes;
    for (int code : {英雄编号::荒野掠夺者小队长, 英雄编号::荒野掠夺者士兵})
        if (auto h = ClassHero->创建英雄(code)) foes.push_back(Var(h));
    hub->运行([](主界面* h, Array party, Array enemies) -> eng::Task<> {
        auto fight = h->生成战斗(party, enemies, Dict{{"阵营", 阵营编号::荒野掠夺者}, {"距离", 2}});
        co_await h->tree()->wait(0.2);
        auto* w = dynamic_cast<战斗界面*>(h->浮动节点->find_child_recursive("NNZD"));
        if (!w) co_return;
        w->开始战斗();
        for (int i = 0; i < 40 && !w->玩家可操作(); ++i) {
            co_await h->tree()->wait(0.1);
            w->部署完毕();
        }
        for (NEWZDYX* u : w->全部单位()) {
            u->英雄->战斗数据["护甲"] = 12;
            u->刷新();
        }
        co_await fight;
    }(hub, Global->取可战斗英雄数组(), foes));
}

void 演示信息(主界面* hub) {
    hub->弹出通用信息(Array{Dict{{"类型", "标题"}, {"内容", "需求"}},
                            Dict{{"类型", "长文本"}, {"名称", "饱腹"}, {"内容", "饿着肚子赶路会让体力恢复变慢，饱腹过低时生命也会流失。"}},
                            Dict{{"类型", "长文本"}, {"名称", "饮水"}, {"内容", "荒野里的水大多不干净，喝之前最好先过滤或煮沸。"}}});
}

// The settings page's achievements with one of each trophy and the task list with a task
// under way, one done and one failed: the pictures of those screens.
bool 画面演示(主界面* hub, const std::string& name) {
    if (name == "成就") {
        Lord->全局开关["成就"] = Array{0, 1, 2, 3};
        if (auto made = 窗口表::创建("SZ_BC")) hub->加入窗口(std::move(made), "", true);
        return true;
    }
    if (name != "任务") return false;
    for (int id : {1, 2, 3, 5}) TaskClass->添加任务(id);
    TaskClass->完成任务(2, true);
    TaskClass->完成任务(3, false);
    if (auto made = 窗口表::创建("RWXT")) hub->加入窗口(std::move(made), "", true);
    return true;
}

}  // namespace

bool 交易演示(主界面* hub, const std::string& name, const Var& in);  // TradeLook.cpp
bool 物品演示(主界面* hub, const std::string& name, const Var& in);  // ItemLook.cpp

void open_for_look(App& a, 主界面* hub) {
    const std::string& name = a.options.open;
    if (name.empty() || !hub) return;
    if (name == "NDH") return 演示对话(hub);
    if (name == "EVENT") return 演示事件(hub);
    if (name == "NJNJD") return 演示检定(hub, a.tree);
    if (name == "TYWBTS") return 演示信息(hub);
    if (name == "battle-cards") return 演示战斗卡(hub);
    if (世界演示(name)) return;
    if (地点演示(name)) return;
    if (网格战斗演示(name)) return;
    if (画面演示(hub, name)) return;
    Var in = Dict{};
    if (!a.options.open_input.empty()) {
        auto p = eng::parse_json(a.options.open_input, eng::JsonNumbers::Keep);
        if (!p.ok) spdlog::error("--open: the input is not JSON: {}", p.error);
        else in = p.value;
    }
    if (交易演示(hub, name, in)) return;
    if (物品演示(hub, name, in)) return;
    std::unique_ptr<eng::Node> made = 窗口表::创建(name);
    if (!made) {
        spdlog::error("--open: no window is registered as {}", name);
        return;
    }
    if (auto* w = dynamic_cast<窗口*>(made.get())) w->设置输入(in);
    else if (made->has_method("设置输入")) made->call("设置输入", Array{in});
    hub->加入窗口(std::move(made), "", true);
}

}  // namespace app

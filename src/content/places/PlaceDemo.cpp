#include "content/places/PlaceDemo.h"

#include "content/events/LabDungeon.h"
#include "engine/SceneTree.h"
#include "engine/Scroll.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "narrative/DialogueWindow.h"
#include "narrative/HoldTimer.h"
#include "narrative/OptionViews.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
void 站到(int x, int y) {
    世界地图->发现据点(x, y, false);
    Global->主数据["位置"] = Array{x, y, 0};
    世界地图->停止移动();
}

// A conversation reached through a page: the party walks into the place and the
// page's action is pressed, or, where 集 is given, the step an option of it would
// start is started (a look at the arena's offer and the like); then the window is
// stepped 步进 times, up to the options.
struct 演示对话行 {
    const char* 名;
    int x, y, 层;
    const char* 行动;
    std::vector<std::pair<const char*, Var>> 开关;
    int 步进 = 0;
    const char* 集 = nullptr;
    const char* 步 = nullptr;
    int64_t 资金 = 5000;
    int 同伴 = 0;  // heroes added behind the leader
    std::vector<std::pair<int, int>> 背包 = {};  // item code, count, put into the bag first
};
const std::vector<演示对话行>& 对话演示表() {
    static const std::vector<演示对话行> t = {
        {"vegas-arena", 38, 41, 4, "和凯文交谈", {{"拉斯维加斯_连胜次数", 3}}},
        {"vegas-arena-offer", 38, 41, 4, nullptr, {{"拉斯维加斯_连胜次数", 10}, {"拉斯维加斯_阿提利乌斯_剧情1", true}}, 4,
         "凯文", "凯文_参加鲜血竞技"},
        {"vegas-casino", 38, 41, 2, "拉斯维加斯_纵情游戏", {{"拉斯维加斯_筹码", 37}}},
        {"vegas-vending", 38, 41, 2, "拉斯维加斯_使用投币式自动售货机", {{"拉斯维加斯_筹码", 2}, {"拉斯维加斯_自动售货机冷却", 3}}, 1},
        {"vegas-hotel", 38, 41, 1, "拉斯维加斯_前往凯撒宫", {}},
        {"vegas-hotel-rooms", 38, 41, 8, nullptr, {}, 0, "蔷薇", "蔷薇_订房", 300},
        {"slc-smithy", 31, 19, 3, "和林克莱特交谈",
         {{"林克莱特任务", 2}, {"林克莱特任务_铸剑为犁数量", 4}, {"林克莱特任务_铸剑为犁", 4200}}, 1},
        {"slc-fortune", 31, 19, 2, "盐湖城_和索菲亚交谈", {}},
        {"slc-snack-offer", 31, 19, 11, nullptr, {}, 1, "巴克利", "巴克利_接取任务_3"},
        {"slc-snack-delivery", 31, 19, 11, nullptr, {{"巴克利任务", 3}, {"巴克利任务_零食数量", 2}}, 0, "巴克利",
         "巴克利_处理任务_3", 5000, 0, {{物品代码::巧克力, 3}, {物品代码::糖果, 2}, {物品代码::小包装饼干, 1}, {物品代码::绷带, 2}}},
        {"station-inn", 44, 10, 1, "沙漠驿站_和伊藤雄一交谈", {{"沙漠驿站_新手佣兵初始剧情", true}}, 1, nullptr, nullptr, 5000, 2},
        {"station-mutation", 44, 10, 1, nullptr, {{"沙漠驿站_新手佣兵初始剧情", true}}, 0, "西岭墨舟", "西岭墨舟_修改游戏变异度模式"},
        {"scrap-gate", 37, 23, 1, nullptr, {}, 1, "泰斯特", "泰斯特_对话"},
    };
    return t;
}

bool 对话演示(const std::string& 名称) {
    for (const 演示对话行& d : 对话演示表()) {
        if (名称 != d.名) continue;
        站到(d.x, d.y);
        Lord->全局开关["随机城市事件倒计时"] = 0;
        Lord->全局开关["盐湖城_节日随机"] = true;
        for (const auto& [k, v] : d.开关) Lord->全局开关[k] = v;
        Global->主数据["资金"] = d.资金;
        for (const auto& [code, n] : d.背包)
            for (int i = 0; i < n; ++i) Global->新增物品(Var(Item->创建物品(code, 70)));
        for (int i = 0; i < d.同伴; ++i)
            Global->英雄数组.push_back(Var(ClassHero->创建英雄(i % 2 ? 英雄编号::瓦伦蒂娜 : 英雄编号::艾莉)));
        世界地图->进入据点();
        世界地图->移动位置(Array{d.x, d.y, d.层});
        // The row goes in as an argument: a coroutine keeps its arguments, not a
        // lambda's captures.
        Main->运行([](const 演示对话行* row) -> eng::Task<> {
            const 演示对话行& d = *row;
            co_await Main->tree()->wait(0.3);
            if (d.集) Main->对话_触发对话(d.集, d.步).detach();
            else if (tsxd* b = 世界地图->视图->页面()->按钮(d.行动)) b->press();
            for (int i = 0; i < d.步进; ++i) {
                co_await Main->tree()->wait(0.3);
                Main->对话前进();
            }
        }(&d));
        return true;
    }
    return false;
}

NDH* 对话窗() { return Main ? dynamic_cast<NDH*>(Main->新对话系统) : nullptr; }

DHX* 可选的(const std::string& 标签) {
    NDH* w = 对话窗();
    if (!w) return nullptr;
    for (eng::Node* n : w->对话_对话框类数组())
        if (auto* o = dynamic_cast<DHX*>(n); o && o->is_visible() && o->可选() && !o->已冻结() && o->文本() &&
                                             (标签.empty() || o->文本()->text() == 标签))
            return o;
    return nullptr;
}

eng::Button* 找按钮(eng::Node& n, const std::string& 名) {
    if (auto* b = dynamic_cast<eng::Button*>(&n); b && n.name() == 名) return b;
    for (const auto& c : n.children())
        if (eng::Button* b = 找按钮(*c, 名)) return b;
    return nullptr;
}

// A player's taps through a conversation the page opened: the step button until the
// option of each label of 选择 can be held ("#数值": the number window's 确定), then
// on until options show again.
eng::Task<> 点过对话(std::vector<std::string> 选择) {
    eng::SceneTree* tree = Main->tree();
    选择.push_back("");
    for (const std::string& want : 选择) {
        for (int i = 0; i < 200; ++i) {
            co_await tree->wait(0.15);
            if (want == "#数值") {
                eng::Button* ok = nullptr;
                for (const auto& c : Main->浮动节点->children())
                    if (c->name() == "SZXZ") ok = 找按钮(*c, "确定");
                if (ok) {
                    ok->press();
                    break;
                }
            } else if (DHX* o = 可选的(want)) {
                if (want.empty()) co_return;  // the options to look at
                o->开始计时();
                co_await tree->wait(长按计时器::间隔 * 3);
                o->结束计时();
                break;
            }
            if (NDH* w = 对话窗(); w && w->步进按钮() && !w->步进按钮()->disabled()) w->步进按钮()->press();
        }
    }
}

// Stands in the San Francisco scene 层, presses the page's action 键 and taps through.
void 旧金山演示(int 层, const std::string& 键, std::vector<std::string> 选择) {
    站到(4, 33);
    Lord->全局开关["旧金山初次进入"] = true;
    Lord->全局开关["随机城市事件倒计时"] = 0;
    世界地图->移动位置(Array{4, 33, 层});
    Main->运行([](std::string key, std::vector<std::string> picks) -> eng::Task<> {
        co_await Main->tree()->wait(0.5);
        if (tsxd* b = 世界地图->视图->页面()->按钮(key)) b->press();
        co_await 点过对话(std::move(picks));
    }(键, std::move(选择)));
}
}  // namespace

bool 地点演示(const std::string& 名称) {
    if (!Main || !世界地图->视图) return false;
    if (对话演示(名称)) return true;
    if (名称 == "vegas" || 名称 == "vegas-end") {
        站到(38, 41);
        Lord->全局开关["随机城市事件倒计时"] = 0;  // no city news over the street
        世界地图->进入据点();
        if (名称 == "vegas-end")
            Main->运行([]() -> eng::Task<> {
                co_await Main->tree()->wait(0.5);
                if (auto* list = 世界地图->视图->页面()->find_as<eng::Scroll>("行动")) list->set_scroll_v(1e6f);
            }());
        return true;
    }
    if (名称 == "lab") {
        站到(26, 24);
        eng::RandomGen r(20261);
        Global->主数据["特殊场景内容"] = 实验室::生成(r);
        Global->主数据["特殊场景内容"]["房间"]["0"]["解锁"] = true;
        Global->主数据["特殊场景"] = Array{99, "1"};
        世界地图->进入据点();
        return true;
    }
    if (名称 == "blackbird-box") {
        站到(16, 15);
        Lord->全局开关["黑鸟镇_购买房屋"] = true;
        Array box;
        for (int code : {物品代码::绷带, 物品代码::钢管, 物品代码::罐装啤酒1, 物品代码::小包装饼干, 物品代码::LCD屏幕})
            box.push_back(Var(Item->创建物品(code, 60)));
        Lord->物品储存变量["黑鸟镇_房屋"] = box;
        世界地图->移动位置(Array{16, 15, 99});
        Main->运行([]() -> eng::Task<> {
            co_await Main->tree()->wait(0.3);
            if (tsxd* b = 世界地图->视图->页面()->按钮("打开箱子")) b->press();
        }());
        return true;
    }
    if (名称 == "sf-gate") {  // the gate of the centre with 29 in the purse
        Global->主数据["资金"] = 29;
        旧金山演示(2, "旧金山_进入富人区", {});
        return true;
    }
    if (名称 == "sf-blackjack") {  // a hand at the tavern's table, a card drawn
        Global->主数据["资金"] = 800;
        旧金山演示(11, "旧金山_红蜘蛛酒馆_玩21点", {"直接开始", "#数值", "拿牌"});
        return true;
    }
    if (名称 == "sf-clinic") {  // the clinic's treatments for a wounded party of two
        Global->主数据["资金"] = 2000;
        if (auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>())
            leader->数据["损伤"] = Dict{{"擦伤", Dict{{"数值", 2.5}, {"已治疗", 0}}},
                                        {"骨折", Dict{{"数值", 1.0}, {"已治疗", 0}}},
                                        {"中毒", Dict{{"数值", 1.0}, {"已治疗", 0}}}};
        if (auto mate = ClassHero->创建英雄(英雄编号::瓦伦蒂娜)) {
            mate->数据["损伤"] = Dict{{"辐射过量", Dict{{"数值", 3.0}, {"已治疗", 0}}}};
            Global->英雄数组.push_back(Var(mate));
        }
        旧金山演示(12, "黑鸟镇_和金英振交谈", {"治疗"});
        return true;
    }
    return false;
}

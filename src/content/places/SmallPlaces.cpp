// The scrap terminal (the robot's identity check at the gate, two traders, and a
// scavenge whose haul a skill check decides), the spider cave's two pages, the
// Sweet Cherry mental hospital and the void.
#include "content/places/PlaceKit.h"
#include "content/places/PlaceTables.h"
#include "content/places/Places.h"
#include "engine/SceneTree.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/Global.h"
#include "world/Collect.h"
#include "world/Dispatch.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 地点;

namespace {

// Reloads the page for the party's own position, with entry events as on arrival.
void 重新载入(bool 进入事件) { 世界地图->载入据点(进入事件); }

// The terminal has a single page, so its cell is written straight into the leave action. Talks are
// plain actions, while the scavenge waits for a skill check and therefore runs as a coroutine.
class ScrapTterminal_1 : public 据点页 {
public:
    ScrapTterminal_1()
        : 据点页({"废品终点站",
                  "废品终点站是一座由报废车辆和集装箱堆成的小山，电线像藤蔓一样在铁皮之间缠绕。机器人泰斯特守在入口，"
                  "红色的电子眼把每一个来客从头扫到脚。这里的人靠拆解旧机器过活，只要肯翻，总能找到值钱的零件。",
                  94}) {
        行动("废品终点站_和欧文交谈", [] { 对话("欧文", "欧文_对话选项"); });
        行动("废品终点站_和泰斯特交谈", [] { 对话("泰斯特", "泰斯特_对话选项"); });
        等待行动("废品终点站_捡垃圾", 翻找);
        行动("离开据点", [] { 离开据点(37, 23); });
    }
    bool 有进入事件() const override { return true; }
    bool 进入事件() override {
        // The flag is only read here, so the gate dialogue is asked for on each entry until that
        // flag is set.
        if (!开关真("废品终点站_初始剧情")) 对话("泰斯特", "泰斯特_对话");
        return true;
    }

    std::vector<可行动项> 取可执行项目() override {
        可行动项 scavenge = 项("废品终点站_捡垃圾", "翻找电子废料", 48, "在电子废料堆里翻找能用的零件，眼力和手艺都很重要。");
        scavenge.冷却 = 180;
        return {项("废品终点站_和欧文交谈", "和欧文交谈", 0, "欧文的摊位上摆满了修好的收音机和旧零件。"),
                项("废品终点站_和泰斯特交谈", "和泰斯特交谈", 0, "泰斯特的电子眼转向了你，发出一阵轻微的嗡鸣。"), scavenge,
                离开据点项()};
    }


private:
    // Static, so the suspended coroutine holds no pointer to the page object while the check is
    // being played.
    static eng::Task<> 翻找() {
        auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        const Var d = leader ? leader->取数据() : Var(Dict{});
        // 智慧 counts double. With 机械 5, 智慧 4 and 幸运 3, m is 16, which makes the success entry 36
        // and the neutral one 82 beside the fixed 120. Without a leader m is 0 and they are 20 and
        // 50.
        const int m = d.get("机械", 0).ii() + 2 * d.get("智慧", 0).ii() + d.get("幸运", 0).ii();
        Dict check{{"概率", Array{Dict{{"概率", 20 + m}, {"内容", "成功"}}, Dict{{"概率", 50 + 2 * m}, {"内容", "中立"}},
                                 Dict{{"概率", 120}, {"内容", "失败"}}}},
                   {"修正", Array{"幸运", "智慧", "机械"}},
                   {"剩余次数", 3}};
        // Failure is the preset, so the search still goes on with the smallest haul when there is
        // no Main to run the check.
        Var r = Dict{{"结果", "失败"}};
        if (Main) r = co_await Main->技能检定(check);
        const std::string result = r.get("结果", "失败").str();
        // Any text other than the two named results counts as failure and gives 3 rolls; even a
        // failed check finds something to roll for.
        const int rolls = result == "成功" ? 8 : result == "中立" ? 5 : 3;
        Collect->新生成可收集物资(Dict{{"总生成次数", rolls},
                                       {"额外收集效率", 幸运收集效率()},
                                       {"道具列表", 地点表::取().废品终点站},
                                       {"探索", true}});
        刷新();
    }
};

// The cave lies over the party's position as a special scene: going in and out rewrites 特殊场景 and
// leaves 位置 alone, until 离开洞穴 clears the scene and moves the party.
class SpiderCave_1 : public 据点页 {
public:
    SpiderCave_1()
        : 据点页({"蜘蛛洞穴-山洞外",
                  "按照拼好的地图，你们找到了这处隐蔽的山洞。洞口被枯藤和蛛网遮住了大半，地上散落着烟头和空罐头，"
                  "显然最近有人在这里出入。洞里黑漆漆的，隐约能听到有人说话的回声。",
                  238}) {
        行动("前进", [] {
            // Written before the reload, so the reload already finds the inner page selected; 后退
            // on that page writes {1, 1} to return here.
            Global->主数据["特殊场景"] = Array{1, 2};
            重新载入(true);
            // The story starts on the first way in only.
            if (!开关真("蜘蛛洞穴_事件1")) {
                // Raised before the dialogue, so walking back and forth between the two pages does
                // not start the story again.
                设开关("蜘蛛洞穴_事件1", true);
                对话("蜘蛛洞穴", "剧情1");
            }
        });
        等待行动("离开", 离开洞穴);
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("前进", "前进", 10, "进入山洞"), 项("离开", "离开蜘蛛洞穴", 10, "终止特殊场景")};
    }


private:
    static eng::Task<> 离开洞穴() {
        // The page stays up through the fade; its buttons go dark so nothing is pressed twice.
        if (世界地图->视图 && 世界地图->视图->页面())
            for (tsxd* b : 世界地图->视图->页面()->行动数组()) b->set_disabled(true);
        if (!Main || !Main->tree()) co_return;
        // Started without waiting for it, so the transition and the one-second wait below run side
        // by side and the position changes while the transition is under way.
        Main->运行(Main->转场());
        co_await Main->tree()->wait(1.0);
        Var& d = Global->主数据;
        // Cleared before the move; otherwise the cave would still be set as the special scene when
        // the new position is loaded.
        d["特殊场景"] = Var();
        // Duplicated so that the edit below does not write into the stored position before 移动位置 is
        // given the new one.
        Array p = d.get("位置", Array{}).arr().duplicate();
        // A third element of 0 stands for the map itself instead of a page: {12, 8, 1} becomes
        // {12, 8, 0}. A shorter array has no page to reset and is passed on unchanged.
        if (p.size() >= 3) p[2] = 0;
        Main->移动位置(p);
        co_await Main->tree()->wait(0.3);
    }
};

class SpiderCave_2 : public 据点页 {
public:
    SpiderCave_2()
        : 据点页({"蜘蛛洞穴-外层",
                  "洞里比想象的宽敞，岩壁上插着几支快要燃尽的火把。通道两侧堆着抢来的物资箱，墙上用油漆画着歪歪扭扭的蜘蛛标记。"
                  "更深处传来粗鲁的笑骂声，这里就是那伙强盗的老巢。",
                  237}) {
        行动("后退", [] {
            Global->主数据["特殊场景"] = Array{1, 1};
            重新载入(true);
        });
    }

    std::vector<可行动项> 取可执行项目() override { return {项("后退", "后退", 10, "返回山洞外")}; }

};

// Both hospital pages write the cell 7, 20 out in full, so a change of place has to touch every
// move in the two classes.
class SweetCherryMentalHospital_1 : public 据点页 {
public:
    SweetCherryMentalHospital_1()
        : 据点页({"甜樱桃精神病院-前门",
                  "精神病院的铁门上爬满了锈迹，门柱上“甜樱桃”几个字的油漆已经剥落得只剩轮廓。院子里的樱桃树却长得格外茂盛，"
                  "粉白的花瓣落在破碎的轮椅和石凳上，安静得让人有些发毛。",
                  135}) {
        行动("甜樱桃_进入广场", [] { 移动(7, 20, 2); });
        行动("离开据点", [] { 离开据点(7, 20); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("甜樱桃_进入广场", "进入居住区", 6, "穿过长满樱桃树的院子，走向里面的住院楼。"), 离开据点项(true)};
    }
};

class SweetCherryMentalHospital_2 : public 据点页 {
public:
    SweetCherryMentalHospital_2()
        : 据点页({"甜樱桃精神病院-居住区",
                  "住院楼的走廊被打扫得一尘不染，墙上贴着孩子气的涂鸦和手写的作息表。留下来的人在这里过着自己的日子，"
                  "他们看你的眼神有些古怪，却并没有恶意。",
                  137}) {
        行动("甜樱桃_和内拉交流", [] { 对话("内拉", "内拉_对话"); });
        行动("甜樱桃_和斯派克交流", [] { 对话("斯派克", "斯派克_对话选项"); });
        行动("前往前门", [] { 移动(7, 20, 1); });
    }

    std::vector<可行动项> 取可执行项目() override {
        return {项("甜樱桃_和内拉交流", "和内拉交流", 0, "内拉穿着洗得发白的护士服，正给窗台上的花浇水。"),
                项("甜樱桃_和斯派克交流", "和斯派克交流", 0, "斯派克在走廊尽头做俯卧撑，一边数数一边冲你咧嘴笑。"),
                项("前往前门", "前往前门", 10)};
    }
};

class VoidWorld_1 : public 据点页 {
public:
    VoidWorld_1()
        : 据点页({"虚空",
                  "四周没有天也没有地，只有无边无际的灰暗，连自己的脚步声都听不见。唯一能看清的是不远处一台嗡嗡作响的穿梭机，"
                  "它的指示灯一明一灭，像是在等待着什么人。",
                  240}) {
        行动("离开", 离开虚空);
    }

    std::vector<可行动项> 取可执行项目() override { return {项("离开", "使用穿梭机离开", 0, "终止特殊场景")}; }

private:
    // Back to the stronghold of the cell when it has a page, else onto the map.
    static void 离开虚空() {
        Var& d = Global->主数据;
        // Cleared first, so neither of the two ways out below can load the void again.
        d["特殊场景"] = Var();
        const Var p = d.get("位置", Array{});
        // A trial position: the same cell, but page 1. It is used to ask which script would serve
        // it before the real position is touched; missing coordinates read as 0.
        Var at = Dict{{"位置", Array{p.get(0, 0), p.get(1, 0), 1}}};
        const std::string name = Dispatch::取合适脚本(at);
        // Both tests are needed: the cell may have no script name at all, or a name that no class
        // was registered for. In either case the party is put on the map.
        if (!name.empty() && 地点脚本::已注册(name)) {
            d["位置"] = at.get("位置", {});
            // The position was stored just before, so the reload picks up page 1, and its entry
            // events run as on a normal arrival.
            重新载入(true);
        } else {
            移动(p.get(0, 0).ii(), p.get(1, 0).ii(), 0);
        }
    }
};
}  // namespace

// The strings are the lookup names and must match exactly, including the spelling ScrapTterminal.
void 注册小地点() {
    地点脚本::注册类<ScrapTterminal_1>("ScrapTterminal_1");
    地点脚本::注册类<SpiderCave_1>("SpiderCave_1");
    地点脚本::注册类<SpiderCave_2>("SpiderCave_2");
    地点脚本::注册类<SweetCherryMentalHospital_1>("SweetCherryMentalHospital_1");
    地点脚本::注册类<SweetCherryMentalHospital_2>("SweetCherryMentalHospital_2");
    地点脚本::注册类<VoidWorld_1>("VoidWorld_1");
}

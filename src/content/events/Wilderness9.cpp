// Wilderness events 9 to 16: the farmer who trades food for tools, the dump with its
// radiation, the zombie horde a roaming group's contact brings (its payload names the
// enemies and the unit's marker), the nomad caravan, the raving woman, the cabin with
// its four outcomes, the sales robot and the scientist's remains. Their loot goes to
// the supply window without waiting.
#include <spdlog/spdlog.h>

#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "main/Main.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {
// Registers window handlers and the follow-up codes their options fire, with the costs, fights and
// loot placed in the follow-ups. Payment in goods runs through 送出物品后掷物资 and payment in money
// through 购买, both of which use the event code as the loot key as well. The horde event depends on
// a payload from the map contact and passes it on from window to fight, while the cabin's outcome
// windows are generated from one table.
const std::string 野 = "野外_随机事件";

const char* const 农民文本 =
    "路过一座农场时，一个穿着破旧脏衣服的年轻农民朝[^队伍:0:名称^]打了声招呼。他挎着一只大篮子，"
    "里面装满了面包、糖果和腌菜。\n“要不要换点吃的？”他笑着说，“我这儿正缺几件趁手的家伙。”";
const char* const 垃圾场文本 =
    "一片废弃的垃圾场，各种破烂扔得到处都是。垃圾堆里还混着几只印着辐射标志的铁桶，有的已经锈穿了，"
    "周围的地面寸草不生。";
const char* const 丧尸群文本 = "远处传来一阵刺耳的尖啸，一大群丧尸正嚎叫着朝你们狂奔而来，速度快得吓人！";
const char* const 商队文本 =
    "一个满脸胡茬的男人一把拉住[^队伍:0:名称^]，热情得有些过了头。他是一支游牧商队的人，一边拍着身后的货箱，"
    "一边滔滔不绝地夸着自己的货。\n“看看吧，朋友！这么好的东西，错过了可就没有了！”";
const char* const 疯女人文本 =
    "一个衣衫褴褛的疯女人从[^队伍:0:名称^]身边跑过，嘴里尖叫着：“末日要来了！末日要来了！”\n"
    "几张钞票从她的大衣里飘了出来，她却浑然不觉，转眼就跑得没了踪影。";
const char* const 小屋文本 = "树林里出现了一间小木屋，四周静得出奇，连一声鸟叫都听不到。";
const char* const 机器人文本 =
    "一个小机器人开着一辆太阳能小车急匆匆地赶了过来，屏幕上显示着一个大大的笑脸。\n"
    "“太好了！终于遇到人类了！”它递过来几瓶饮料，“这是本公司的免费试用装，欢迎品尝！”";
const char* const 科学家文本 =
    "路边停着一辆白色的汽车。[^队伍:0:名称^]撬开车门，发现驾驶座上坐着一具穿着白大褂的干尸，"
    "周围堆满了各种奇奇怪怪的东西。";

// The cabin's outcomes: each passes half an hour, then shows its window.
struct 小屋结果 {
    const char* 后缀;
    const char* 标题;
    int 图像;
    const char* 按钮;
    const char* 下一步;  // a code of this set, or a close code
    const char* 内容;
};
// 后缀 is only the tail that 野 is put before, while 下一步 spells out the full code. A changed code
// must therefore be changed here in both forms and in the registrations below.
const 小屋结果 kCabin[] = {
    {"14_结果A", "废弃小屋:物资", 121, "搜集有用的物资", "野外_随机事件14_结果A_后续",
     "小屋里堆着不少生活用品，都落了厚厚一层灰。看得出，已经很久没有人来过这里了。"},
    {"14_结果B", "废弃小屋:空屋", 121, "真是浪费时间...", "Null", "屋子里空空荡荡，除了灰尘和蛛网，什么都没有。"},
    {"14_结果C", "废弃小屋:丧尸的栖身处", 125, "小心！", "野外_随机事件14_结果C_后续",
     "老旧的木门吱呀一声被推开，角落里的几个黑影猛地扑了出来——是丧尸！"},
    {"14_结果D", "废弃小屋:强盗据点", 126, "小心！", "野外_随机事件14_结果D_后续",
     "一把飞刀擦着[^队伍:0:名称^]的脖子飞了过去，钉在门框上嗡嗡作响。屋里的几个人慢慢站了起来，手里都握着武器。\n"
     "原来这里是一伙强盗的窝点。"},
};

// A strength fight whose result the event does not read.
void 遭遇战(int 阵营, Dict 额外) {
    // The lambda captures nothing and takes its data as parameters, because a coroutine's
    // parameters are kept in its frame, whereas captures would die with the temporary lambda at
    // the end of this statement.
    事件集::运行([](int f, Dict x) -> eng::Task<> { co_await 事件集::强度战斗(f, std::move(x)); }(阵营, std::move(额外)));
}


// Fights the horde of the contact; a win takes the unit off the map.
eng::Task<> 迎战丧尸群(Dict 附加数据) {
    Array enemies = 附加数据.get("单位", Array{}).arr();
    Dict options{{"阵营", 阵营编号::丧尸}, {"失败结束", true}};
    const Var r = co_await 事件集::战斗(enemies, options);
    // Fleeing is ruled out before the win is tested; after a flight or a loss the unit keeps its
    // place on the map.
    if (!事件集::逃跑(r) && 事件集::胜利(r)) 移除地图单位(附加数据.get("单位编号", {}));
    世界地图->刷新界面();
}

void 购买(int 价格, const std::string& 代码) {
    // Hint, funds test and the price passed in are written separately for each option, so a new
    // price must be entered in all three.
    Global->变更资金(-价格);
    事件集::交出(掉落表(代码));
}

事件集::物品要求 要物品(const char* 提示, Dict 要求, int 至多) {
    事件集::物品要求 r;
    r.提示 = 提示;
    r.要求 = std::move(要求);
    r.多选 = true;
    r.多选数量 = 至多;
    return r;
}

void 送出物品后掷物资(场景& s, const std::string& 代码, int 每件) {
    // Counted before the items are taken away, since the loot below depends on how many were
    // given.
    const int k = static_cast<int>(事件集::选择的物品(s.附加数据).size());
    if (k == 0) {
        spdlog::warn("{}: no item was picked", 代码);
        return;
    }
    事件集::取走选择物品(s.附加数据);
    if (Main) Main->新刷新仓库();
    // Three tools at 5 each give a count of 15. With 每件 at 0, as for the meat thrown to the
    // zombies, the items go and nothing comes back.
    if (每件 > 0) 事件集::交出(掉落表(代码, 每件 * k));
}
}  // namespace

void Event_Exploration::登记野外9() {
    登记(野 + "9", [](场景& s) {
        s.窗口("偶遇农民", 84, 农民文本);
        s.加物品选项("用工具交换食物", 野 + "9_选项A", 要物品("选择给出的工具:", Dict{{"要求_词条", Dict{{词条代码::工具, true}}}}, 3));
        s.加关闭("离开", "null");
    });
    登记(野 + "9_选项A", [](场景& s) { 送出物品后掷物资(s, 野 + "9_选项A", 5); });

    登记(野 + "10", [](场景& s) {
        s.窗口("废弃的垃圾场", 85, 垃圾场文本);
        s.加选项("进入搜索物资", 野 + "10_选项A", {}, std::string("可能受到辐射影响"));
        s.加关闭("不要冒险", "null");
    });
    登记(野 + "10_选项A", [](场景&) {
        // The amount is drawn once, so one figure between 1 and 15 applies to the whole party.
        事件集::全队损伤(Dict{{损伤代码::辐射过量, 事件集::整数(1, 15)}});
        交出(掉落表(野 + "10_选项A"));
    });

    登记(野 + "11", [](场景& s) {
        if (!s.附加数据.get("单位", {}).is_array()) {
            spdlog::warn("{}11: fired without a unit's contact", 野);
            return;
        }
        s.窗口("丧尸袭击", 87, 丧尸群文本);
        s.加选项("战斗", 野 + "11_选项A", s.附加数据);
        s.加物品选项("用食物吸引丧尸的注意力然后逃离", 野 + "11_选项B",
                     要物品("选择给出的食物:", Dict{{"要求_编号_真", Array{物品代码::小块生肉, 物品代码::大块生肉}}}, 1));
    });
    登记(野 + "11_选项A", [](场景& s) {
        // Checked again here because this code can be fired without the window above, and the
        // fight needs the enemy list.
        if (!s.附加数据.get("单位", {}).is_array()) {
            spdlog::warn("{}11_选项A: fired without a unit's contact", 野);
            return;
        }
        运行(迎战丧尸群(s.附加数据));
    });
    登记(野 + "11_选项B", [](场景& s) { 送出物品后掷物资(s, 野 + "11_选项B", 0); });

    登记(野 + "12", [](场景& s) {
        s.窗口("偶遇游牧商队", 117, 商队文本);
        s.加选项("少买一些", 野 + "12_选项A", {}, std::string("花费30资金"), 事件集::资金() < 30);
        s.加选项("多买一些", 野 + "12_选项B", {}, std::string("花费60资金"), 事件集::资金() < 60);
        s.加选项("\"不要。\"", "Null");
    });
    登记(野 + "12_选项A", [](场景&) { 购买(30, 野 + "12_选项A"); });
    登记(野 + "12_选项B", [](场景&) { 购买(60, 野 + "12_选项B"); });

    登记(野 + "13", [](场景& s) {
        s.窗口("呓语之人", 119, 疯女人文本);
        s.加选项("真是个疯子，世界早就毁灭过了。", 野 + "13_选项A");
    });
    登记(野 + "13_选项A", [](场景&) { Global->变更资金(事件集::整数(20, 80)); });

    登记(野 + "14", [](场景& s) {
        s.窗口("废弃小屋", 121, 小屋文本);
        const Array outcomes{Dict{{"编号", 野 + "14_结果A"}, {"概率", 25}}, Dict{{"编号", 野 + "14_结果B"}, {"概率", 10}},
                             Dict{{"编号", 野 + "14_结果C"}, {"概率", 5}}, Dict{{"编号", 野 + "14_结果D"}, {"概率", 5}}};
        // The outcome is drawn while this window is being built, and the option already carries
        // the chosen code; pressing it draws nothing more.
        s.加选项("进去看看", 抽取(outcomes), {}, std::string("花费30分钟"));
        s.加关闭("不要冒险", "NULL");
    });
    for (const 小屋结果& r : kCabin)
        登记(野 + r.后缀, [&r](场景& s) {
            s.窗口(r.标题, r.图像, r.内容);
            s.加选项(r.按钮, r.下一步);
            事件集::流逝(30);
        });
    登记(野 + "14_结果A_后续", [](场景&) { 交出(掉落表(野 + "14_结果A_后续")); });
    登记(野 + "14_结果C_后续", [](场景&) { 遭遇战(阵营编号::丧尸, Dict{}); });
    // A loss to these raiders carries 失败结束; the zombies in the other room are fought without it.
    登记(野 + "14_结果D_后续", [](场景&) { 遭遇战(阵营编号::荒野掠夺者, Dict{{"失败结束", true}}); });

    登记(野 + "15", [](场景& s) {
        s.窗口("推销机器人", 120, 机器人文本);
        s.加选项("\"额...谢谢？\"", 野 + "15_结果A_后续");
    });
    登记(野 + "15_结果A_后续", [](场景&) { 交出(掉落表(野 + "15_结果A_后续")); });

    登记(野 + "16", [](场景& s) {
        s.窗口("科学家的遗骸", 128, 科学家文本);
        s.加选项("花点时间收集有用的东西", 野 + "16_结果A_后续", {}, std::string("花费15分钟"));
        s.加关闭("别浪费时间", "Null");
    });
    登记(野 + "16_结果A_后续", [](场景&) {
        流逝(15);
        交出(掉落表(野 + "16_结果A_后续"));
    });
}

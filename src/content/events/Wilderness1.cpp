// Wilderness events 1 to 8, met on the world map: the broken-down car, mushrooms,
// rabbit burrows, the orchard, the storm, the abandoned camp, the killer rabbits (only
// the console fires them) and the travelling doctor. Their loot is awaited, and where
// a search takes time the minutes pass first.
#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "main/Main.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {
const std::string 野 = "野外_随机事件";
// Only the label the player reads. The minutes really spent are the separate 30s passed to 花时间搜
// and 流逝, so all of them must change together.
const std::string 半小时 = "花费30分钟";

const char* const 汽车文本 =
    "路边停着一辆锈迹斑斑的汽车，车胎早就瘪了，看样子很久以前就抛锚在这里了。车门半开着，里面似乎还留着些东西。";
const char* const 蘑菇文本 = "路边的几截树桩上密密麻麻地长满了蘑菇，一簇挨着一簇，看上去十分肥美。";
const char* const 兔子文本 =
    "附近的草丛里布满了野兔的洞穴，时不时能看到一两只兔子探出脑袋。要是肯花点时间，应该能抓到不少。";
const char* const 果林文本 = "一片无人照料的果林出现在眼前，枝杈长得乱七八糟，树上却依然挂着不少果子。";
const char* const 风雨文本 = "天色说变就变，乌云转眼间压了下来，狂风卷着暴雨劈头盖脸地砸向你们。";
const char* const 风雨A文本 =
    "冰冷的雨水把[^队伍:0:名称^]浇了个透，寒意一直钻进骨头缝里，怎么裹紧衣服都没用，咳嗽一声接着一声。";
const char* const 风雨B文本 =
    "风雨反倒激起了[^队伍:0:名称^]的斗志。你们顶着狂风一路前行，没过多久，雨渐渐小了，天空也重新放晴。";
const char* const 营地文本 =
    "这里曾是一处营地，如今只剩下满地的空罐头、撕破的睡袋和帐篷布，有些上面还沾着干涸的血迹。\n"
    "不知道住在这里的人遭遇了什么。";
const char* const 杀人兔文本 =
    "茂密的树林里光线昏暗，[^队伍:0:名称^]忽然感到一阵说不出的寒意。紧接着，阴影里亮起了一双双红色的小眼睛——"
    "一群兔子慢吞吞地走了出来，嘴边的毛上还沾着血。";
const char* const 医生文本 =
    "一个衣衫褴褛的男人拦住了你们，他背着一只破旧的医药箱，自称是游方医生。\n"
    "“我可以帮你们处理伤口，”他舔了舔干裂的嘴唇，“只要给我一点吃的就行。”";
const char* const 治疗文本 = "医生接过食物，小心地收进包里，然后给每个人都做了简单的处理。他的手法出奇地熟练。";

// A search of the wild: the minutes pass, then the loot is shown and awaited.
eng::Task<> 花时间搜(std::string 代码, int 分钟) {
    事件集::流逝(分钟);
    co_await 事件集::收集(掉落表(代码));
}

// The common window of the four half-hour searches (2, 3, 4 and 6). The code given here must be
// among those that the loop in 登记野外1 registers.
void 采集(场景& s, const char* 标题, int 图像, const char* 内容, const char* 按钮, const std::string& 代码,
          const char* 离开) {
    s.窗口(标题, 图像, 内容);
    s.加选项(按钮, 代码, s.附加数据, 半小时);
    s.加关闭(离开, "离开");
}

// Between n + 1 and 4n killer rabbits, n the party's size; the hub's default fight.
eng::Task<> 杀人兔() {
    const double n = 事件集::队伍人数();
    // Rounding up keeps the count a whole number: for a party of 3, a draw of 4.2 out of 3 to 12
    // brings 5 rabbits.
    const int count = static_cast<int>(std::ceil(事件集::实数(n, 4 * n)));
    Array rabbits;
    // A rabbit that could not be created is left out, so the pack may be smaller than count.
    for (int i = 0; i < count; ++i)
        if (auto h = ClassHero->创建英雄(英雄编号::杀人兔)) rabbits.push_back(Var(h));
    Dict defaults;
    co_await 事件集::战斗(rabbits, defaults);
}

void 医治(场景& s) {
    // Every healing amount below is scaled by the number of foods, hence the early return on zero.
    const double k = static_cast<double>(事件集::选择的物品(s.附加数据).size());
    if (k == 0) {
        spdlog::warn("{}8_选项A: no food was picked", 野);
        return;
    }
    // The food is taken whole, whatever it holds.
    事件集::取走选择物品(s.附加数据);
    if (Main) Main->新刷新仓库();
    // Negative amounts take damage away. Two foods remove 20 poison, 16 bleeding, 20 scrapes and
    // 10 small wounds from each member, whichever foods they were.
    事件集::全队损伤(Dict{{损伤代码::中毒, -10 * k}, {损伤代码::流血, -8 * k}, {损伤代码::擦伤, -10 * k}, {损伤代码::小伤口, -5 * k}});
    s.窗口("游方医生:治疗", 83, 治疗文本);
    s.加选项("感觉不错", 野 + "8_选项A_后续", s.附加数据);
}
}  // namespace

void Event_Exploration::登记野外1() {
    登记(野 + "1", [](场景& s) {
        s.窗口("抛锚的汽车", 56, 汽车文本);
        s.加选项("带走有用的东西", 野 + "1_结果", s.附加数据);
    });
    // The car costs no time, so it passes 0 minutes and its option carries no time hint.
    登记(野 + "1_结果", [](场景&) { 运行(花时间搜(野 + "1_结果", 0)); });
    登记(野 + "2", [](场景& s) { 采集(s, "发现蘑菇", 86, 蘑菇文本, "采摘一些", 野 + "2_结果", "别浪费时间了"); });
    登记(野 + "3", [](场景& s) { 采集(s, "野兔巢穴", 74, 兔子文本, "抓！", 野 + "3_结果", "我可不想扮演狐狸"); });
    登记(野 + "4", [](场景& s) { 采集(s, "果林", 75, 果林文本, "采摘果实", 野 + "4_结果", "离开"); });
    登记(野 + "6", [](场景& s) { 采集(s, "废弃营地", 80, 营地文本, "找出有用的东西", 野 + "6_结果", "离开"); });
    for (const char* n : {"2_结果", "3_结果", "4_结果", "6_结果"}) {
        // Each handler needs its own copy of the code, because this string ends with its turn of
        // the loop.
        const std::string code = 野 + n;
        登记(code, [code](场景&) { 运行(花时间搜(code, 30)); });
    }

    登记(野 + "5", [](场景& s) {
        s.窗口("疾风骤雨", 76, 风雨文本);
        const Array outcomes{Dict{{"编号", 野 + "5_结果A"}, {"概率", 30}}, Dict{{"编号", 野 + "5_结果B"}, {"概率", 10}}};
        // The outcome is drawn while the window is being built, not when the player clicks: the
        // option already holds the code of A (weight 30) or B (weight 10).
        s.加选项("逆风前行", 抽取(outcomes), s.附加数据);
        s.加选项("寻找避雨的场所", 野 + "5_结果C", s.附加数据, 半小时);
    });
    登记(野 + "5_结果A", [](场景& s) {
        s.窗口("疾风骤雨:逆风前行", 76, 风雨A文本);
        s.加选项("呜...", 野 + "5_结果A_结果", s.附加数据);
    });
    // The loss comes only once the player answers the window, as does the gain in outcome B.
    登记(野 + "5_结果A_结果", [](场景&) { 事件集::全队需求(Dict{{属性代码::心情, -5}, {属性代码::健康, -5}}); });
    登记(野 + "5_结果B", [](场景& s) {
        s.窗口("疾风骤雨:逆风前行", 76, 风雨B文本);
        s.加选项("小小风雨奈我何", 野 + "5_结果B_结果", s.附加数据);
    });
    登记(野 + "5_结果B_结果", [](场景&) { 事件集::全队需求(Dict{{属性代码::心情, 5}}); });
    // Shelter costs the half hour and nothing else; mood and health stay as they were.
    登记(野 + "5_结果C", [](场景&) {
        事件集::流逝(30);
    });

    登记(野 + "7", [](场景& s) {
        s.窗口("杀人兔的袭击", 82, 杀人兔文本);
        s.加选项("一群...兔子?", 野 + "7_选项A");
    });
    登记(野 + "7_选项A", [](场景&) { 运行(杀人兔()); });

    登记(野 + "8", [](场景& s) {
        s.窗口("游方医生", 83, 医生文本);
        事件集::物品要求 food;
        food.提示 = "选择给出的食物:";
        food.要求 = Dict{{"要求_词条", Dict{{词条代码::食物, true}}}};
        food.多选 = true;
        // This limit also caps the cure: three foods heal at most 30 poison.
        food.多选数量 = 3;
        s.加物品选项("给他食物", 野 + "8_选项A", food);
        s.加关闭("离开", "null");
    });
    登记(野 + "8_选项A", [](场景& s) { 医治(s); });
    // Empty on purpose: the healing is already done in 医治, and the closing option only needs a
    // code that is answered.
    登记(野 + "8_选项A_后续", [](场景&) {});
}

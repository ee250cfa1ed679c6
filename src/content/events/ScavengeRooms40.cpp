// Scavenging rooms 40 to 50: the staff room, the old books, the clothes chest and the
// shoe cabinet, the gust of dust, and the laboratory rooms no place seeds (the
// chemistry lab, the drug store, the implant store with its hacking check, the tea
// room, the purple pool with its jump and the crazed zombie).
#include <spdlog/spdlog.h>

#include "content/events/Exploration.h"
#include "content/events/ExplorationKit.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/CampData.h"

using eng::Array;
using eng::Dict;
using eng::Var;
using namespace 探索;

namespace {
const std::string& 房 = 房间前缀;

// Rooms 44, 47, 49 and 50 have no row here because 登记房间40 builds their windows by hand. The
// handlers keep references to these rows, so the table must live as long as the program.
const 单选房间 kRooms[] = {
    {40, "员工休息室", 179, "翻找", "_后续",
     "便利店后面有一间狭小的员工休息室，桌上堆着几本旧杂志，角落里塞满了杂七杂八的东西。"},
    {41, "抽屉里的旧书", 188, "看看哪些有用", "_后续",
     "[^队伍:0:名称^]拉开一个积满灰尘的抽屉，里面放着几本旧书，纸页已经泛黄，字迹倒还清楚。"},
    {42, "满满当当的箱子", 189, "肯定有几件能穿", "_后续",
     "角落里有一只被人遗忘的木箱。[^队伍:0:名称^]掀开箱盖，里面的衣服叠得整整齐齐，保存得相当好。"},
    {43, "鞋柜里的鞋子", 191, "搜刮物资", "_后续", "门口的鞋柜里摆着好几双鞋，除了脏一点、旧一点，倒也没什么毛病。"},
    {45, "化学实验室", 195, "搜刮物资", "_后续",
     "这间实验室里弥漫着刺鼻的气味，实验台上摆满了各种仪器，还有一些没来得及做完的试剂。"},
    {46, "药物储存", 203, "搜刮物资", "_后续",
     "这是一间药品储藏室，门上的锁已经坏了。架子上的药品分门别类，摆放得整整齐齐。"},
    {48, "茶水间", 206, "搜刮物资", "_后续",
     "这里是研究员们的茶水间，桌上放着落满灰尘的杯子和咖啡壶，好像他们只是临时离开了一会儿。"},
};

// Follow-up codes without the room prefix. Each row of kRooms needs its match here, or its option
// would fire a code that this function never registers; "47_结果B_后续" is the extra one, the loot
// behind a successful hack.
const char* const kLoot[] = {"40_后续", "41_后续", "42_后续", "43_后续", "45_后续", "46_后续", "47_结果B_后续", "48_后续"};

const char* const 烟尘文本 =
    "一阵风毫无预兆地灌了进来，卷起满地的灰尘，把[^队伍:0:名称^]团团围住，呛得人睁不开眼睛。";
const char* const 插件文本 =
    "冷白色的灯光下，一排排玻璃柜里陈列着各式各样的生化插件。每个柜子都挂着一把电子锁，屏幕上闪着红色的提示。\n"
    "[^队伍:0:名称^]盯着那些插件看了半天，要是能破解这些锁就好了。";
const char* const 破解失败文本 =
    "屏幕上跳出一行红字：拒绝访问。紧接着，所有玻璃柜都咔嗒一声锁得更死了，那些插件就这样被牢牢关在了里面。";
const char* const 破解成功文本 = "随着一声轻响，屏幕上的红灯变成了绿灯。玻璃柜的门缓缓滑开，里面的插件触手可及。";
const char* const 紫色液体文本 =
    "走廊上横着一滩泛着幽光的紫色液体，边缘还在滋滋地冒着白烟，把地板都蚀出了坑。\n要想过去，只能从上面跳过去。";
const char* const 失误文本 =
    "[^队伍:0:名称^]起跳时脚下一滑，整个人摔进了紫色的液体里，一股灼烧般的剧痛瞬间传遍了[^队伍:0:代词^]的全身。"
    "大家手忙脚乱地把[^队伍:0:名称^]拉了出来，自己也被溅了一身。";
const char* const 险中求胜文本 = "[^队伍:0:名称^]深吸一口气，助跑、起跳，稳稳地落在了对面。其他人也跟着一一跳了过来。";
const char* const 狂暴丧尸文本 =
    "寂静的走廊里只听得见你们自己的脚步声。忽然，一个庞大的身影从阴影里扑了出来——那是一只体型巨大的丧尸，"
    "浑身肌肉虬结，双眼血红！";

// Rolls the hack and hands the payload to the window of the outcome. The payload is a by-value
// parameter because the coroutine is suspended during the check, and its frame must own what it
// passes on afterwards.
eng::Task<> 破解(Dict 附加数据) {
    const auto picked = 事件集::选择的物品(附加数据);
    const double level = picked.empty() ? 0 : picked.back()->取物品能力级别(能力代码::计算);
    // A tool of level 3 and a leader with 智慧 5 give 20 + 18 + 5 = 43. Only the last picked item
    // counts towards the level.
    const double w = 20 + 6 * level + 事件集::领队数据().get("智慧", 0).f();
    const Array labels{"设备效率", "智慧"};
    const bool ok = co_await 事件集::检定成功(w, labels);
    接着(房 + (ok ? "47_结果B" : "47_结果A"), 附加数据);
}

eng::Task<> 跳跃(Dict 附加数据) {
    const Var v = 事件集::领队数据();
    // 敏捷 counts double: 敏捷 6 and 幸运 4 give 20 + 12 + 4 = 36.
    const double w = 20 + 2 * v.get("敏捷", 0).f() + v.get("幸运", 0).f();
    const Array labels{"幸运", "敏捷"};
    const bool ok = co_await 事件集::检定成功(w, labels);
    接着(房 + (ok ? "49_结果B" : "49_结果A"), 附加数据);
}

// One crazed zombie at distance 2; a loss without flight ends the game in the hub.
eng::Task<> 狂暴丧尸(Dict 附加数据) {
    Array enemies;
    if (auto z = ClassHero->创建英雄(英雄编号::红魔丧尸)) enemies.push_back(Var(z));
    Dict options{{"阵营", 阵营编号::丧尸}, {"距离", 2}, {"失败结束", true}, {"允许逃跑", true}, {"指定地图", 1}};
    const Var r = co_await 事件集::战斗(enemies, options);
    // Only a result that 胜利 accepts leads on to the next room; every other one goes to the window
    // that closes the search.
    接着(事件集::胜利(r) ? 推进码 : 结束码, 附加数据);
}
}  // namespace

// Options and follow-ups here pass s.附加数据 along because it carries the run itself: 推进 reads the
// rooms left, the place type and the marks from it. Without it 进度 would read as 0 and the search
// would end at once.
void Event_Exploration::登记房间40() {
    for (const 单选房间& r : kRooms) 登记(房间码(r.号), [&r](场景& s) { 单选窗口(s, r); });
    for (const char* k : kLoot) 登记物资房(房 + k);

    登记(房 + "44", [](场景& s) {
        s.窗口("恼人的烟尘", 190, 烟尘文本);
        // This room has no follow-up of its own; it borrows the poison dose of room 26, which
        // 登记房间14 registers.
        s.加选项("(咳嗽)", 房 + "26_结果", s.附加数据);
    });

    // The implant store: an earlier pick is dropped, so "放弃" hands on none.
    登记(房 + "47", [](场景& s) {
        s.附加数据.erase("选择物品");
        s.窗口("生化插件储藏室", 204, 插件文本);
        事件集::物品要求 hack;
        hack.提示 = "选择使用的骇入工具:";
        // The filter names the same ability that 破解 reads for its weight, so the two should change
        // together.
        hack.要求 = Dict{{"要求_技能", Dict{{能力代码::计算, 3}}}};
        hack.社区 = false;
        s.加物品选项("尝试破解", 房 + "47_后续", hack, std::string("进行检定(物品计算、智慧)"));
        s.加选项("放弃", 推进码, s.附加数据);
    });
    登记(房 + "47_后续", [](场景& s) {
        // Without a tool nothing is rolled and no further window is opened from here.
        if (事件集::选择的物品(s.附加数据).empty()) {
            spdlog::warn("{}47_后续: no hacking tool was picked", 房);
            return;
        }
        运行(破解(s.附加数据));
    });
    登记(房 + "47_结果A", [](场景& s) {
        s.窗口("生化插件储藏室:失败的尝试", 204, 破解失败文本);
        // A failed hack costs only the loot; the run goes on to its next room.
        s.加选项("......", 推进码, s.附加数据);
    });
    登记(房 + "47_结果B", [](场景& s) {
        s.窗口("生化插件储藏室:成功破解", 204, 破解成功文本);
        s.加选项("“太好了!”", 房 + "47_结果B_后续", s.附加数据);
    });

    登记(房 + "49", [](场景& s) {
        s.窗口("紫色液体", 207, 紫色液体文本);
        s.加选项("一跃而过", 房 + "49_后续", s.附加数据, std::string("进行检定(敏捷、幸运)"));
        // Turning back fires 结束码 and not 推进码, so the rooms still left in the run are given up.
        s.加选项("“太危险了...”", 结束码, s.附加数据, std::string("结束这次搜索"));
    });
    登记(房 + "49_后续", [](场景& s) { 运行(跳跃(s.附加数据)); });
    登记(房 + "49_结果A", [](场景& s) {
        s.窗口("紫色液体:失误的代价", 207, 失误文本);
        s.加选项("“哦，Fuck！”", 房 + "49_结果A_结算", s.附加数据);
    });
    登记(房 + "49_结果A_结算", [](场景& s) {
        // The dose is rolled once, before the call, so the whole party shares it. The upper bound
        // is excluded, which makes it 2 to 6, while the scrapes are a fixed 5.
        事件集::全队损伤(Dict{{损伤代码::中毒, 事件集::整数(2, 7)}, {损伤代码::擦伤, 5}});
        接着(推进码, s.附加数据);
    });
    登记(房 + "49_结果B", [](场景& s) {
        s.窗口("紫色液体:险中求胜", 207, 险中求胜文本);
        s.加选项("“惊险...”", 推进码, s.附加数据);
    });

    登记(房 + "50", [](场景& s) {
        s.窗口("狂暴丧尸", 161, 狂暴丧尸文本);
        s.加选项("“什么？”", 房 + "50_后续", s.附加数据);
    });
    登记(房 + "50_后续", [](场景& s) { 运行(狂暴丧尸(s.附加数据)); });
}

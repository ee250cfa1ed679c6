// The every-step walk over San Francisco's sets and the stock terminals: every way in
// played to its end from a new game and from the states the sets read (old
// acquaintances with a quest half done and stolen goods about, a save read back, the
// Chamber cold or hostile), under each row of answers, with the choices rotating;
// the plays must reach every step id, and every way in from a location page, pressed
// as the player presses it, must play its set.
#include "every_step.h"
#include "items/AttributeCodes.h"
#include "state/CampData.h"

using namespace dlgtest;

namespace {

// The ways in: each page action that leads into one of the sets, pressed as the
// player presses it; the outskirts' entry event, the chance meetings on the way into
// the tavern and the lane, and the gate for the standoff the page never leads to,
// started as their callers start them; the police patrol met on the map; and the
// plays that choose by label first where the rotation alone would rarely go (the
// pass shown, the bribe after a search, the quest refused, a wound treated).
constexpr int SF = 4, SFY = 33;
const std::vector<入口> kEntries = {
    {"旧金山", "初次进入旧金山外围"},
    {"旧金山", "旧金山_进入富人区", 入口::地点, SF, SFY, 2},
    {"旧金山", "旧金山_进入富人区", 入口::地点, SF, SFY, 2, {"展示通行证"}},
    {"旧金山", "旧金山_进入富人区", 入口::地点, SF, SFY, 2, {"购买一次性通行证", "贿赂警卫"}},
    {"旧金山", "旧金山入城审查"},
    {"旧金山", "旧金山警察_交谈", 入口::接触, 0, 0, 0, {}, 单位组编号::旧金山警察},
    {"旧金山", "旧金山_在左岸餐厅吃饭", 入口::地点, SF, SFY, 3},
    {"旧金山拍卖行", "旧金山拍卖行_参与拍卖", 入口::地点, SF, SFY, 14},
    {"股票机器", "旧金山_股票交易", 入口::地点, SF, SFY, 4},
    {"股票机器", "拉斯维加斯_股票交易", 入口::地点, 38, 41, 8},
    {"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_初见瓦伦蒂娜"},
    {"红蜘蛛酒馆", "旧金山_和瓦伦蒂娜交谈", 入口::地点, SF, SFY, 11},
    {"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_喝酒", 入口::地点, SF, SFY, 11},
    {"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_喝酒", 入口::地点, SF, SFY, 11, {"接取任务", "拒绝"}},
    {"红蜘蛛酒馆", "旧金山_红蜘蛛酒馆_玩21点", 入口::地点, SF, SFY, 11},
    {"莫里茨", "旧金山_进入TST服装店", 入口::地点, SF, SFY, 3},
    {"蝮蛇", "鲨鱼帮_和蝮蛇交谈", 入口::地点, SF, SFY, 40},
    {"蝮蛇", "蝮蛇_普通交流"},
    {"查克", "旧金山_和查克交谈", 入口::地点, SF, SFY, 13},
    {"金英振", "黑鸟镇_和金英振交谈", 入口::地点, SF, SFY, 12},
    {"金英振", "黑鸟镇_和金英振交谈", 入口::地点, SF, SFY, 12, {"治疗", "外科治疗【测试者】"}},
    {"塔比", "塔比_初次登场"},
    {"塔比", "旧金山_塔比_交流", 入口::地点, SF, SFY, 30},
};
// The states the sets read: old acquaintances (passes bought, first meetings over, a
// quest half done, stolen goods worn and carried, the permanent pass), a save read
// back (numbers as reals), the Chamber cold (refusal) or hostile (the standoff).
const std::vector<状态> kStates = {
    {"新游戏", {}},
    {"老相识",
     {{"旧金山审查", true}, {"莫里茨初次登场", true}, {"查克初次对话", true}, {"塔比初次登场", true}, {"瓦伦蒂娜出现", true},
      {"伊万任务", 1}, {"伊万任务_水果", 5}, {"伊万任务_水果价值", 100}, {"21点赢钱", 900}, {"查克好感度", 99},
      {"塔比好感度", 99}, {"红蜘蛛酒馆好感度", 120}, {"莫里茨好感度", 99}}},
    {"读回的存档", {{"伊万任务", 1.0}, {"伊万任务_水果", 7.0}, {"伊万任务_水果价值", 80.0}, {"旧金山审查", true}}},
    {"商会冷淡", {}},
    {"商会为敌", {}},
};
const std::set<std::string> kStateful = {"旧金山", "红蜘蛛酒馆", "莫里茨", "查克", "塔比"};
// Nothing in the game reaches these sets; they answer 离开 only.
const std::set<std::string> kConsoleOnly = {"鲨鱼帮/离开", "贾巴/离开", "苏珊/离开"};

// A party of two with wounds, poison and radiation; a worn gun, a whole one and a
// plug-in in the bag; the old acquaintances' stolen goods and pass, and a leader
// sociable enough to bribe; the Chamber's standing of the state.
void 布置(const 状态& st) {
    const std::string name = st.名;
    Global->英雄数组.resize(1);
    auto mate = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(mate));
    auto leader = Global->英雄数组[0].as<英雄_数据基类>();
    leader->数据["生化插件"] = Array{};
    leader->损伤变更(Dict{{属性代码::擦伤, 2.5}, {属性代码::骨折, 1}, {属性代码::中毒, 1}});
    mate->损伤变更(Dict{{属性代码::辐射过量, 2}});
    auto put = [](int code, double q, const Var& extra = {}) {
        for (Var& slot : Lord->背包)
            if (slot.is_null()) return (slot = Var(Item->创建物品(code, q, extra)));
        return Var();
    };
    put(物品代码::霰弹枪, 80).as<背包_道具基类>()->置物品耐久度(40, true, true);
    put(物品代码::土制小手枪, 80);
    put(物品代码::副脑, 80);
    if (name == "老相识") {
        leader->数据["社交"] = 6;
        const Dict stolen{{"增加词条", Array{词条代码::鲨鱼帮赃物}}};
        put(物品代码::武士刀, 60, stolen);
        mate->装备列表()[0] = Var(Item->创建物品(物品代码::武士刀, 60, stolen));
        put(物品代码::旧金山永久通行证, 70);
    }
    CampData->阵营["5"]["关系"] = name == "商会冷淡" ? -40 : name == "商会为敌" ? -70 : 0;
    CampData->阵营["5"]["临时关系"] = 0;
}

const 走法& 旧金山() {
    static const 走法 t{kEntries, kStates, kStateful, kConsoleOnly, {{物品代码::苹果, 8}, {物品代码::梨, 4}}, {}, false, 布置,
                        {"鲨鱼帮", "贾巴", "苏珊"}};
    return t;
}

INSTANTIATE_TEST_SUITE_P(旧金山, 每集一步, ::testing::ValuesIn(每集(旧金山)));

}  // namespace

// The every-step walk over the sets of the outposts, the travellers and the opening
// story: every way in (the merchant map events, the pages' actions and entry events,
// the transmitter, the console for the sets nothing else starts, and the steps that
// read the records their callers hand: raiders 2/4/6/10, militia 0/2/5, a mode, a
// task id) under every row of answers and, for the sets that read them, from each
// stage and flag state their steps turn on, with a scripted play where the rotation
// of choices would not reach a branch. The plays must reach every step of these sets
// but the few only the console reaches.
#include "every_step_fixture.h"

using namespace dlgtest;

namespace {

const std::vector<状态> kStates = {
    {"新游戏", {}},
    {"送水与尸潮邀请",
     {{"伊藤雄一任务", 1}, {"伊藤雄一任务_净水", 3}, {"乌图姆任务", 1}, {"乌图姆好感度", 20}, {"内拉_任务", 15},
      {"内拉任务_数量", 3}}},
    {"伏击与加固",
     {{"伊藤雄一任务", 3}, {"乌图姆任务", 2}, {"黑鸟镇_尸潮剧情", 1}, {"内拉_点数", 65}, {"内拉_任务", 12}, {"内拉任务_数量", 1}}},
    {"子弹与修缮", {{"伊藤雄一任务", 4}, {"黑鸟镇_尸潮剧情", 2}, {"黑鸟镇_尸潮剧情_加固", 45}, {"内拉_点数", 5}, {"乌图姆任务", 3}}},
    {"尸潮决战", {{"黑鸟镇_尸潮剧情", 3}, {"黑鸟镇_尸潮剧情_加固", 100}, {"内拉_任务", 13}, {"内拉任务_数量", 2}}},
    {"尸潮之后", {{"黑鸟镇_尸潮剧情", 4}, {"乌图姆好感度", 99}, {"内拉_任务", 16}, {"内拉任务_数量", 3}, {"伊藤雄一任务", 2}}},
    {"读回的存档",
     {{"黑鸟镇_尸潮剧情", 2.0}, {"黑鸟镇_尸潮剧情_加固", 25.0}, {"内拉_任务", 14.0}, {"内拉任务_数量", 3.0},
      {"伊藤雄一任务", 1.0}, {"乌图姆好感度", 35.5}}},
    {"坏掉的存档", {{"黑鸟镇_尸潮剧情", 7}, {"内拉_任务", 99}, {"内拉任务_数量", -2}, {"伊藤雄一任务", 9}, {"乌图姆任务", 2.5}}},
};

// The travellers, the scrap terminal, the hospital's trainer, the settings character,
// the spider cave and the opening story: their steps read no stage.
const std::vector<入口> kTravellers = {
    {"史莱姆", "史莱姆_交谈"}, {"史塔克", "史塔克_交谈"}, {"约翰逊", "约翰逊_交谈"}, {"雷明顿", "雷明顿_交谈"},
    {"拾荒帮", "初始对话"}, {"森下雷", "森下雷_对话选项"}, {"欧文", "欧文_对话选项"}, {"萨特", "钥匙剧情"},
    {"萨特", "萨特_对话选项"}, {"斯派克", "斯派克_对话选项"},
    {"泰斯特", "泰斯特_对话", 入口::普通, {}, {"我可没有那种东西。", "询问获得身份证明的方式", "干过。"}},
    {"泰斯特", "泰斯特_对话", 入口::普通, {}, {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "是的。"}},
    {"泰斯特", "泰斯特_对话选项"},
    {"西岭墨舟", "西岭墨舟_对话选项", 入口::普通, {}, {"卸载身上的生化插件", "合并所有插件", "卸载身上的生化插件", "清空所有插件"}},
    {"西岭墨舟", "西岭墨舟_交易"},
    {"西岭墨舟", "西岭墨舟_修改游戏难度_处理", 入口::普通, Dict{{"难度", 5}}},
    {"西岭墨舟", "西岭墨舟_修改游戏难度_处理_基于等级", 入口::普通, Dict{{"难度", 3}}},
    {"西岭墨舟", "西岭墨舟_修改游戏食物饮水需求_处理", 入口::普通, Dict{{"难度", 4}}},
    {"蜘蛛洞穴", "剧情1"}, {"蜘蛛洞穴", "剧情_战斗", 入口::普通, Dict{{"敌人数量", 2}}},
    {"蜘蛛洞穴", "剧情_战斗", 入口::普通, Dict{{"敌人数量", 4}}}, {"蜘蛛洞穴", "剧情_战斗", 入口::普通, Dict{{"敌人数量", 6}}},
    {"蜘蛛洞穴", "剧情_战斗", 入口::普通, Dict{{"敌人数量", 10}}},
    {"特殊", "开场剧情"}, {"特殊", "新手教程_1"}, {"特殊", "新手教程_999"}, {"特殊", "蜘蛛洞穴"},
};

// The inn, Blackbird Town and 内拉: their menus read quests, stages and points, so
// they are played from every state above; the steps that a draw or an option hands
// its record to, from a new game.
const std::vector<入口> kMenus = {
    {"伊藤雄一", "伊藤雄一_新手佣兵特殊剧情"}, {"伊藤雄一", "伊藤雄一_交谈"}, {"乌图姆", "乌图姆_普通交谈"},
    {"伍德", "伍德_对话选项"}, {"内拉", "内拉_对话"},
};
const std::vector<入口> kOutposts = {
    {"伊藤雄一", "伊藤雄一_接取任务_1"}, {"伊藤雄一", "伊藤雄一_接取任务_2"}, {"伊藤雄一", "伊藤雄一_接取任务_3"},
    {"伊藤雄一", "伊藤雄一_接取任务_4"},
    {"乌图姆", "乌图姆_接取任务_1"}, {"乌图姆", "乌图姆_接取任务_2"},
    {"乌图姆", "乌图姆_尸潮剧情_4", 入口::普通, Dict{{"兵数", 0}}}, {"乌图姆", "乌图姆_尸潮剧情_4", 入口::普通, Dict{{"兵数", 2}}},
    {"乌图姆", "乌图姆_尸潮剧情_4", 入口::普通, Dict{{"兵数", 5}}},
    {"内拉", "内拉_接取任务_后续", 入口::普通, Dict{{"编号", 12}}},
    {"内拉", "内拉_接取任务_同意", 入口::普通, Dict{{"编号", 17}}},
};
// Nothing in the sets leads to these: only the console starts them.
const std::set<std::string> kConsoleOnly = {
    "史莱姆/离开", "史塔克/离开", "约翰逊/离开", "蜘蛛洞穴/离开", "特殊/离开",
};

using 每一步 = 每一步夹具;

TEST_F(每一步, 旅人_废品站_蜘蛛洞穴_开场剧情的每个入口都能走完_每个步骤都走到) {
    std::set<std::string> 走过;
    for (const 入口& e : kTravellers) {
        播全部(kStates[0], e, 走过, true);
        if (::testing::Test::HasFailure()) return;
    }
    const auto missing = 未走到(kTravellers, 走过, kConsoleOnly);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(每一步, 驿站_黑鸟镇_内拉在每种状态下都能走完_每个步骤都走到) {
    std::set<std::string> 走过;
    for (const 状态& st : kStates)
        for (const 入口& e : kMenus) {
            播全部(st, e, 走过, true);
            if (::testing::Test::HasFailure()) return;
        }
    for (const 入口& e : kOutposts) {
        播全部(kStates[0], e, 走过, true);
        if (::testing::Test::HasFailure()) return;
    }
    const auto missing = 未走到(kMenus, 走过, kConsoleOnly);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

}  // namespace

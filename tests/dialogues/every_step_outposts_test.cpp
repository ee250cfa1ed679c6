// The every-step walk (every_step.h) over the sets of the outposts, the travellers
// and the opening story: every way in (the merchant map events, the pages' actions
// and entry events, the transmitter, the console for the sets nothing else starts,
// and the steps that read the records their callers hand: raiders 2/4/6/10, militia
// 0/2/5, a mode, a task id) under every row of answers and, for the inn, Blackbird
// Town and 内拉, from each stage and flag state their steps read, with a scripted
// play where the rotation of choices would not reach a branch.
#include "every_step.h"

using namespace dlgtest;

namespace {

// What the outposts ask for: water and bullets, a fire, a bottle, 内拉's produce, ores
// and wine; a bomb (no catalogue item blasts at level 3, so this one is given the
// ability) and plug-ins to merge.
const std::vector<std::pair<int, int>> kBag = {
    {物品代码::净水, 8},   {物品代码::小型子弹, 3}, {物品代码::中型子弹, 2}, {物品代码::篝火, 1}, {物品代码::朗姆酒瓶, 1},
    {物品代码::苹果, 3},   {物品代码::西瓜, 2},     {物品代码::蒲公英, 3},   {物品代码::白蘑菇, 2}, {物品代码::棕蘑菇, 1},
    {物品代码::土豆, 3},   {物品代码::卷心菜, 3},   {物品代码::铁矿石, 5},   {物品代码::葡萄酒液, 5},
};
const std::set<std::string> kConsoleOnly = {
    "史莱姆/离开", "史塔克/离开", "约翰逊/离开", "蜘蛛洞穴/离开", "特殊/离开",
};

// The travellers, the Scrap Terminal, the hospital's trainer, the settings character,
// the spider cave and the opening story: their steps read no stage.
const std::vector<入口> kTravellers = {
    {"史莱姆", "史莱姆_交谈"}, {"史塔克", "史塔克_交谈"}, {"约翰逊", "约翰逊_交谈"}, {"雷明顿", "雷明顿_交谈"},
    {"拾荒帮", "初始对话"}, {"森下雷", "森下雷_对话选项"}, {"欧文", "欧文_对话选项"}, {"萨特", "钥匙剧情"},
    {"萨特", "萨特_对话选项"}, {"斯派克", "斯派克_对话选项"},
    {"泰斯特", "泰斯特_对话"},
    {"泰斯特", "泰斯特_对话", 入口::普通, 0, 0, 0, {"我可没有那种东西。", "询问获得身份证明的方式", "干过。"}},
    {"泰斯特", "泰斯特_对话", 入口::普通, 0, 0, 0, {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "不是。"}},
    {"泰斯特", "泰斯特_对话", 入口::普通, 0, 0, 0, {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "是的。"}},
    {"泰斯特", "泰斯特_对话选项"},
    {"西岭墨舟", "西岭墨舟_对话选项", 入口::普通, 0, 0, 0, {"卸载身上的生化插件", "合并所有插件", "卸载身上的生化插件", "清空所有插件"}},
    {"西岭墨舟", "西岭墨舟_交易"},
    {.集 = "西岭墨舟", .编号 = "西岭墨舟_修改游戏难度_处理", .附加 = Dict{{"难度", 5}}},
    {.集 = "西岭墨舟", .编号 = "西岭墨舟_修改游戏难度_处理_基于等级", .附加 = Dict{{"难度", 3}}},
    {.集 = "西岭墨舟", .编号 = "西岭墨舟_修改游戏食物饮水需求_处理", .附加 = Dict{{"难度", 4}}},
    {"蜘蛛洞穴", "剧情1"}, {.集 = "蜘蛛洞穴", .编号 = "剧情_战斗", .附加 = Dict{{"敌人数量", 2}}},
    {.集 = "蜘蛛洞穴", .编号 = "剧情_战斗", .附加 = Dict{{"敌人数量", 4}}}, {.集 = "蜘蛛洞穴", .编号 = "剧情_战斗", .附加 = Dict{{"敌人数量", 6}}},
    {.集 = "蜘蛛洞穴", .编号 = "剧情_战斗", .附加 = Dict{{"敌人数量", 10}}},
    {"特殊", "开场剧情"}, {"特殊", "新手教程_1"}, {"特殊", "新手教程_999"}, {"特殊", "蜘蛛洞穴"},
};

// The inn, Blackbird Town and 内拉: their menus read quests, stages and points, so they
// are played from every state below; the offers a draw chains to and the steps that an
// option hands its record to, from a new game.
const std::vector<入口> kOutposts = {
    {"伊藤雄一", "伊藤雄一_新手佣兵特殊剧情"}, {"伊藤雄一", "伊藤雄一_交谈"}, {"乌图姆", "乌图姆_普通交谈"},
    {"伍德", "伍德_对话选项"}, {"内拉", "内拉_对话"},
    {.集 = "伊藤雄一", .编号 = "伊藤雄一_接取任务_1", .只在新游戏 = true}, {.集 = "伊藤雄一", .编号 = "伊藤雄一_接取任务_2", .只在新游戏 = true},
    {.集 = "伊藤雄一", .编号 = "伊藤雄一_接取任务_3", .只在新游戏 = true}, {.集 = "伊藤雄一", .编号 = "伊藤雄一_接取任务_4", .只在新游戏 = true},
    {.集 = "乌图姆", .编号 = "乌图姆_接取任务_1", .只在新游戏 = true}, {.集 = "乌图姆", .编号 = "乌图姆_接取任务_2", .只在新游戏 = true},
    {.集 = "乌图姆", .编号 = "乌图姆_尸潮剧情_4", .附加 = Dict{{"兵数", 0}}, .只在新游戏 = true},
    {.集 = "乌图姆", .编号 = "乌图姆_尸潮剧情_4", .附加 = Dict{{"兵数", 2}}, .只在新游戏 = true},
    {.集 = "乌图姆", .编号 = "乌图姆_尸潮剧情_4", .附加 = Dict{{"兵数", 5}}, .只在新游戏 = true},
    {.集 = "内拉", .编号 = "内拉_接取任务_后续", .附加 = Dict{{"编号", 12}}, .只在新游戏 = true},
    {.集 = "内拉", .编号 = "内拉_接取任务_同意", .附加 = Dict{{"编号", 17}}, .只在新游戏 = true},
};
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

// The bomb with its ability and the leader's plug-ins, after the bag.
void 炸弹与插件(const 状态&) {
    for (Var& it : Lord->背包)
        if (it.is_null()) {
            auto bomb = Item->创建物品(物品代码::土制炸弹, 60);
            bomb->数据["能力"] = Array{Dict{{"编号", 能力代码::爆破}, {"等级", 3}}};
            it = Var(bomb);
            break;
        }
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    if (!leader) return;
    leader->数据["生化插件"] = Array{Var(Item->创建物品(物品代码::液压肌肉纤维, 60)), Var(Item->创建物品(物品代码::电子义眼, 60)),
                                     Var(Item->创建物品(物品代码::液压肌肉纤维, 60))};
}

// The travellers, the Scrap Terminal, the spider cave and the opening story, from a new game.
const 走法& 旅人() {
    static const 走法 t{kTravellers, {kStates.front()}, {}, kConsoleOnly, kBag, {}, false, 炸弹与插件};
    return t;
}

// The Desert Station, Blackbird Town and 内拉, in every state of their quests and the tide.
const 走法& 驿站与黑鸟镇() {
    static const 走法 t{kOutposts, kStates, {"伊藤雄一", "乌图姆", "伍德", "内拉"}, kConsoleOnly, kBag, {}, false, 炸弹与插件};
    return t;
}

INSTANTIATE_TEST_SUITE_P(旅人_废品站_蜘蛛洞穴_开场剧情, 每集一步, ::testing::ValuesIn(每集(旅人)));
INSTANTIATE_TEST_SUITE_P(驿站_黑鸟镇_内拉, 每集一步, ::testing::ValuesIn(每集(驿站与黑鸟镇)));

}  // namespace

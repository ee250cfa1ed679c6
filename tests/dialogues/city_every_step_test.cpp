// The every-step walk (every_step.h) over the sets of Las Vegas and Salt Lake City:
// each page action that leads into one pressed as the player does, the chance
// meetings and the festival started as their pages start them, from a new game and
// from the stages of the arena, the casino, the hotel, 皮特's story and the quests.
#include "every_step.h"

using namespace dlgtest;

namespace {

constexpr int LV = 38, LVY = 41, SL = 31, SLY = 19;

const std::vector<入口> kEntries = {
    {"凯文", "和凯文交谈", 入口::地点, LV, LVY, 4},
    {"凯文", "和凯文交谈", 入口::地点, LV, LVY, 4, {"关于下一场鲜血竞技...", "参加", "\"一点儿也没印象\"", "杀死阿提利乌斯"}},
    {"凯文", "和凯文交谈", 入口::地点, LV, LVY, 4, {"关于下一场鲜血竞技...", "参加", "\"好像听说过\"", "放过他"}},
    {"拉斯维加斯", "拉斯维加斯_纵情游戏", 入口::地点, LV, LVY, 2},
    {"拉斯维加斯", "拉斯维加斯_使用投币式自动售货机", 入口::地点, LV, LVY, 2},
    {"蔷薇", "拉斯维加斯_前往凯撒宫", 入口::地点, LV, LVY, 1},
    {"蔷薇", "凯撒宫_和蔷薇交谈", 入口::地点, LV, LVY, 8},
    {"西奥多", "西奥多_初始剧情"},
    {"西奥多", "和西奥多交谈", 入口::地点, LV, LVY, 3},
    {"黄海洋", "拉斯维加斯_和黄先生交谈", 入口::地点, LV, LVY, 3},
    {"罗西尼", "拉斯维加斯_罗西尼蛋糕店", 入口::地点, LV, LVY, 6},
    {"盐湖城", "节日_先锋节"},
    {"盐湖城", "皮特_事件"},
    {"盐湖城", "和皮特交谈", 入口::地点, SL, SLY, 4},
    {"林克莱特", "和林克莱特交谈", 入口::地点, SL, SLY, 3},
    {"洛奇", "盐湖城_洛奇小吃摊", 入口::地点, SL, SLY, 2},
    {"一柳", "盐湖城_一柳的草药铺", 入口::地点, SL, SLY, 2},
    {"索菲亚", "盐湖城_和索菲亚交谈", 入口::地点, SL, SLY, 2},
    // The offers the weighted draw chains to, each played as the draw reaches it.
    {"林克莱特", "林克莱特_接取任务_1"},
    {"林克莱特", "林克莱特_接取任务_2"},
    {"林克莱特", "林克莱特_接取任务_3"},
};

const std::vector<状态> kStates = {
    {"新游戏", {}},
    // The fifth straight win ahead, chips to spend, a machine about to break, a room
    // still rented, 皮特 at stage 2, the stumps nearly in.
    {"进行中",
     {{"拉斯维加斯_连胜次数", 4}, {"凯文_鲜血竞技数据_胜场", 1}, {"凯文_鲜血竞技数据_败场", 1}, {"拉斯维加斯_筹码", 30},
      {"拉斯维加斯_赌场_初次进入", true}, {"拉斯维加斯_自动售货机使用频次", 9}, {"拉斯维加斯_凯撒宫住宿时间", 5},
      {"西奥多剧情", true}, {"皮特剧情阶段", 2}, {"林克莱特任务", 1}, {"林克莱特任务_收集树墩", 5}, {"洛奇初次登场", true},
      {"洛奇好感度", 98}}},
    // The champion offered, the machine out of order and no chips, 皮特 at stage 4, five
    // weapons in, 西奥多 hired before.
    {"后段",
     {{"拉斯维加斯_连胜次数", 10}, {"拉斯维加斯_阿提利乌斯_剧情1", true}, {"拉斯维加斯_自动售货机冷却", 3},
      {"拉斯维加斯_筹码", 0}, {"西奥多剧情", true}, {"雇佣次数_西奥多", 1}, {"皮特剧情阶段", 4}, {"林克莱特任务", 2},
      {"林克莱特任务_铸剑为犁数量", 5}, {"林克莱特任务_铸剑为犁", 1000}, {"盐湖城_上次节日时间", 90}},
     // Every recipe forgotten, so every lesson teaches.
     [] { Global->主数据["已解锁配方"] = Dict{}; }},
    // What a loaded save gives back: reals for whole numbers, the champion fought.
    {"读回的存档",
     {{"拉斯维加斯_连胜次数", 12.0}, {"拉斯维加斯_阿提利乌斯_剧情1", true}, {"拉斯维加斯_阿提利乌斯_剧情2", true},
      {"拉斯维加斯_击败阿提利乌斯", true}, {"凯文_鲜血竞技数据_胜场", 12.0}, {"凯文_鲜血竞技数据_败场", 3.0},
      {"拉斯维加斯_筹码", 7.0}, {"拉斯维加斯_自动售货机使用频次", 2.0}, {"西奥多剧情", true}, {"林克莱特任务", 3.0},
      {"皮特剧情阶段", 2.0}}},
};

const 走法& 城市() {
    static const 走法 t{kEntries,
                        kStates,
                        {"凯文", "拉斯维加斯", "蔷薇", "西奥多", "盐湖城", "林克莱特", "洛奇", "一柳", "罗西尼"},
                        {"盐湖城/离开"},
                        {{物品代码::树墩, 8}, {物品代码::武士刀, 6}, {物品代码::伐木斧, 1}, {物品代码::屠龙刀, 1}},
                        {},
                        true};
    return t;
}

INSTANTIATE_TEST_SUITE_P(拉斯维加斯和盐湖城, 每集一步, ::testing::ValuesIn(每集(城市)));

}  // namespace

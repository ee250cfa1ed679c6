// The every-step walk (every_step.h) over the first run of sets (the travelling
// merchants, map encounters and first characters), and every step id of every set
// of the game started as the console starts it.
#include "every_step.h"

using namespace dlgtest;

namespace {

// The ways in: the pages' actions and entry events, the merchant map events, the item
// use of the hideout maps, the lane's hire with its head count, a raider's contact.
// The sets whose steps read the flag states below (and the quiz, for more draws of its
// questions and answers); the others are played from a new game.
const std::set<std::string> kStateful = {"戈麦斯", "大湾区商会总部", "巴克利", "可乐", "埃里克", "陈查理", "艾薇拉"};
const std::vector<入口> kEntries = {
    {"卡洛斯", "卡洛斯_交谈"}, {"布尔基奇", "布尔基奇_交谈"}, {"西塞罗", "西塞罗_交谈"}, {"法塔比尔", "法塔比尔_交谈"},
    {"埃米利亚诺", "埃米利亚诺_对话选项"}, {"戈麦斯", "戈麦斯_对话选项"}, {"巴比斯", "巴比斯_剧情_1"},
    {"深水巷", "旧金山_深水巷_拦路抢劫"}, {"深水巷", "旧金山_深水巷_招募劳工", 入口::招工},
    {"大湾区商会总部", "商会交互"}, {"巴克利", "巴克利_普通交流"}, {"旧金山拍卖会", "格里菲斯_普通交流"},
    {"旧金山拍卖会", "参与拍卖"}, {"艾薇拉", "艾薇拉_交谈"}, {"可乐", "可乐_对话"}, {"探索", "探索对话1", 入口::接触},
    {"埃里克", "埃里克_剧情1"}, {"埃里克", "埃里克_剧情2"}, {"埃里克", "交谈"}, {"埃里克", "兰斯剧情"},
    {"陈查理", "陈查理_进村事件"}, {"陈查理", "陈查理_交谈"},
    // The offers a weighted draw chains to, each played as the draw reaches it.
    {"巴克利", "巴克利_接取任务_1"}, {"巴克利", "巴克利_接取任务_2"}, {"巴克利", "巴克利_接取任务_3"},
    {"大湾区商会总部", "大湾区商会_接取任务_1"}, {"大湾区商会总部", "大湾区商会_接取任务_2"},
};

// Steps that only the console reaches (no option or chained entry leads to them).
const std::set<std::string> kConsoleOnly = {
    "卡洛斯/离开", "西塞罗/离开", "巴比斯/离开", "深水巷/离开", "艾薇拉/离开", "探索/离开", "陈查理/离开",
    "大湾区商会总部/初次进入商会", "大湾区商会总部/旧金山_获取优惠券", "巴克利/巴克利_闲聊", "旧金山拍卖会/格里菲斯_初次进入",
    "可乐/自由交谈", "埃里克/修复工厂_1", "埃里克/修复工厂_1_接受", "陈查理/陈查理_进村事件_1_结果A",
    "陈查理/陈查理_进村事件_1_结果B",
};

const std::vector<状态> kStates = {
    {"新游戏", {}},
    {"任务在手",
     {{"皮特剧情阶段", 1}, {"曙光汽水_修复工厂", 1}, {"埃里克_铁锭", 4}, {"埃里克_主板", 2}, {"巴克利任务", 1},
      {"巴克利任务_树枝", 14}, {"旧金山商会任务", 2}, {"旧金山商会任务_贵金属", 5}, {"乌图姆任务", 3}, {"乌图姆任务_物资", 3},
      {"伊藤雄一任务", 2}, {"可乐_点数", 50}, {"旧金山商会存款", 40000}, {"商会初次优惠券领取", false}, {"凯兰_已击败", true}}},
    {"故事后段",
     {{"皮特剧情阶段", 3}, {"曙光汽水_修复工厂", 3}, {"埃里克_苹果", 7}, {"埃里克_梨", 3}, {"巴克利任务", 3},
      {"巴克利任务_零食数量", 7}, {"旧金山商会任务", 1}, {"旧金山商会任务_荒野掠夺者", 5}, {"月亮村_陈查理初始剧情结束", true},
      {"可乐_点数", 6}}},
    {"读回的存档", {{"曙光汽水_修复工厂", 2.0}, {"巴克利任务", 2.0}, {"巴克利任务_邪教徒", 5.0}, {"皮特剧情阶段", 3.0}}},
    {"汽水厂开工", {{"曙光汽水_修复工厂", 4}}},
    {"汽水免费", {{"曙光汽水_修复工厂", 5}}},
};

const 走法& 首批() {
    static const 走法 t{kEntries, kStates, kStateful, kConsoleOnly,
                        {{物品代码::树枝, 15}, {物品代码::金锭, 3}, {物品代码::银锭, 3}, {物品代码::香烟蜜蜂牌, 8},
                         {物品代码::猫粮, 4}, {物品代码::大口黑鲈, 2}, {物品代码::铁锭, 5}, {物品代码::主板, 3},
                         {物品代码::苹果, 8}, {物品代码::梨, 4}, {物品代码::巧克力, 8}, {物品代码::妖刀村正, 1},
                         {物品代码::武士刀, 1}, {物品代码::旧金山贸易许可证, 1}},
                        {物品代码::撬棍, 物品代码::强酸, 物品代码::LCD屏幕, 物品代码::冲击钻}};
    return t;
}

}  // namespace

// Every set's walk: the cases are instantiated by each group's file.
TEST_P(每集一步, 每个入口在每种状态和每种回答下都能走完_每个步骤都走到) {
    SCOPED_TRACE(GetParam().集);
    走遍(GetParam().组(), GetParam().集);
}

namespace {

INSTANTIATE_TEST_SUITE_P(首批, 每集一步, ::testing::ValuesIn(每集(首批)));

// Every step id of every set, as the console starts it, from a new game.
TEST_F(每一步, 控制台启动每个步骤) {
    std::set<std::string> 走过;
    法 = &首批();
    for (const auto& s : 已安装对话集())
        for (const std::string& id : s->全部步骤()) {
            SCOPED_TRACE(s->名称() + " / " + id);
            进入(状态{"新游戏", {}});
            播(逐步播放器::对话(s->名称(), id), 答, 走过);
            if (::testing::Test::HasFailure()) return;
        }
}

}  // namespace

// The every-step player over the dialogue sets: every way into a set is played to
// its end from a new game and from the flag states the sets turn on, under each row
// of answers (trade nothing, or 450 bought and 600 sold; picker none, one or full;
// number window at each bound; check 成功 or 失败; battle won, fled, lost or the
// enemy fled; loot taken or left; colour game 1 or 3 stars), with the choices
// rotating through the options and the timed bars left to run out; then every step
// id is started as the console starts it. Each play fails on what the player checks
// (a throw, a window left open, a caller never resumed, an error log, a target no
// set answers, a built set logged as not built); and the plays must reach every
// step id but the few only the console reaches.
#include <set>

#include "content/dialogues/DialogueInstall.h"
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"

using namespace dlgtest;
using 测试::逐步播放器;

namespace {

// The ways in: the pages' actions and entry events, the merchant map events, the item
// use of the hideout maps, the lane's hire with its head count, a raider's contact.
struct 入口 {
    const char* 集;
    const char* 编号;
    enum { 普通, 招工, 接触 } 种 = 普通;
};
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

struct 状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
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

class 每一步 : public 对话测试 {
protected:
    Dict 新局开关;
    Var 新局主数据;

    void SetUp() override {
        对话测试::SetUp();
        // The window reseeds the game's draws at each step: a new seed each time, so
        // the draws (task offers, greetings) vary from play to play, reproducibly.
        eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
        Lord->背包.resize(100);
        新局开关 = Lord->全局开关.duplicate(true);
        新局主数据 = Global->主数据.duplicate(true);
    }

    void 进入(const 状态& s) {
        Lord->全局开关 = 新局开关.duplicate(true);
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        Global->主数据 = 新局主数据.duplicate(true);
        Global->主数据["资金"] = 100000;
        Lord->探索冷却 = Dict{};
        Lord->背包.resize(100);
        清空背包();
        for (auto [code, n] : {std::pair{物品代码::树枝, 15}, {物品代码::金锭, 3}, {物品代码::银锭, 3}, {物品代码::香烟蜜蜂牌, 8},
                               {物品代码::猫粮, 4}, {物品代码::大口黑鲈, 2}, {物品代码::铁锭, 5}, {物品代码::主板, 3},
                               {物品代码::苹果, 8}, {物品代码::梨, 4}, {物品代码::巧克力, 8}, {物品代码::妖刀村正, 1},
                               {物品代码::武士刀, 1}, {物品代码::旧金山贸易许可证, 1}})
            放入(code, n, 60);
        for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::LCD屏幕, 物品代码::冲击钻})
            放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
    }

    逐步播放器::入口 门(const 入口& e) {
        if (e.种 == 入口::招工) return 逐步播放器::对话(e.集, e.编号, Dict{{"招募人数", 7}});
        if (e.种 == 入口::普通) return 逐步播放器::对话(e.集, e.编号);
        return {"a raider's contact", [](逐步播放器&) {
                    Global->地图单位.push_back(Dict{{"x", 30}, {"y", 30}, {"单位编号", 单位组编号::荒野掠夺者},
                                                     {"单位", Array{英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长}},
                                                     {"强度", 3}, {"形象", 7}, {"移动时间", 3}, {"消失倒计时", 60}});
                    世界地图->刷新地图单位();
                    世界地图->接触事件(世界地图->地图单位数组.back()).detach();
                }};
    }

    // The rows of answers; the row's option rotates the choices from there.
    std::vector<测试::答法> 行() const {
        auto row = [this](const char* name, int option, std::vector<std::pair<const char*, 测试::应答>> over = {}) {
            测试::答法 r = 答;
            r.名 = name;
            r.选项 = option;
            for (auto& [k, v] : over) r.答[k] = v;
            return r;
        };
        std::vector<测试::答法> rows = {
            row("全拿", 0),
            row("一件下限超时", 0, {{"JYJM", 回答::交易(450, 600)}, {"WPXZ", 回答::选中一件()}, {"SZXZ", 回答::最小数值()},
                                   {"NJNJD", 回答::检定("失败")}, {"WZSJ", 回答::固定({})}, {"GZJD", 回答::固定(1)}}),
            row("第二项起", 1),
            row("不选物品", 2, {{"WPXZ", 回答::固定({})}}),
            row("检定失败", 3, {{"NJNJD", 回答::检定("失败")}}),
            row("最后一项", -1),
            row("第五项起", 4),
            row("逃跑", 1, {{"NNZD", 回答::逃跑()}}),
            row("战败", 0, {{"NNZD", 回答::战败()}}),
            row("敌人逃跑", 1, {{"NNZD", 回答::敌人逃跑()}, {"NJNJD", 回答::检定("失败")}}),
        };
        rows[1].让计时走完 = true;
        return rows;
    }

    void 播(const 逐步播放器::入口& e, const 测试::答法& row, std::set<std::string>& 走过) {
        // The row's answers before the entry: a step may open a window at once.
        for (const auto& [k, v] : row.答) 玩家.答复.设(k, v);
        const auto r = 玩家.播放(e, row);
        EXPECT_TRUE(r.好()) << r.说明();
        EXPECT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
        对话件::内容错误().clear();
        for (const auto& [set, step] : r.对话) 走过.insert(set + "/" + step);
        if (r.回到标题) 重开();
    }
};

TEST_F(每一步, 每个入口在每种状态和每种回答下都能走完_每个步骤都走到) {
    std::set<std::string> 走过;
    for (const 状态& st : kStates)
        for (const 入口& e : kEntries) {
            if (&st != &kStates[0] && !kStateful.count(e.集)) continue;
            for (const 测试::答法& row : 行()) {
                SCOPED_TRACE(std::string(st.名) + " / " + e.集 + " / " + e.编号 + " / " + row.名);
                进入(st);
                播(门(e), row, 走过);
                if (::testing::Test::HasFailure()) return;
            }
        }
    std::set<std::string> missing;
    for (const auto& s : 已安装对话集())
        for (const std::string& id : s->全部步骤()) {
            const std::string key = s->名称() + "/" + id;
            if (!走过.count(key) && !kConsoleOnly.count(key)) missing.insert(key);
        }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(每一步, 控制台启动每个步骤) {
    std::set<std::string> 走过;
    for (const auto& s : 已安装对话集())
        for (const std::string& id : s->全部步骤()) {
            SCOPED_TRACE(s->名称() + " / " + id);
            进入(kStates[0]);
            播(逐步播放器::对话(s->名称(), id), 答, 走过);
            if (::testing::Test::HasFailure()) return;
        }
}

}  // namespace

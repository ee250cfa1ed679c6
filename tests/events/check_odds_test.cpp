// Every skill check of the game's events, places and conversations, by the odds it sends
// to the check wheel: the weights of its rows, its labels and its spins, worked out by
// hand for one leader. The other tests answer the wheel with a fixed result, so only this
// table sees a weight that drifts from its rule.
#include <functional>

#include "events_fixture.h"
#include "heroes/HeroTables.h"
#include "items/ItemCodes.h"
#include "state/CampData.h"

using namespace eventtest;

namespace {

// The leader every row starts from: attributes and knowledge levels that differ from each
// other, so a weight that reads the wrong one, or the right one at the wrong factor, shows.
const std::vector<std::pair<const char*, int>> kLeader = {
    {"力量", 5}, {"敏捷", 6}, {"智慧", 7}, {"幸运", 8}, {"贸易", 3}, {"社交", 4}, {"工艺", 2}, {"机械", 9},
};

class 检定赔率 : public 事件测试 {
public:
    void SetUp() override {
        事件测试::SetUp();
        Global->主数据["资金"] = 5000;
        auto leader = 领队();
        for (const auto& [k, v] : kLeader) leader->数据[k] = v;
    }
    // An item of the bag with one ability at a level, as the picker hands it.
    Var 带能力的物品(int 编号, int 能力, int 等级) {
        Var item = 物品(编号, 60);
        item.as<背包_道具基类>()->数据["能力"] = Array{Dict{{"编号", 能力}, {"等级", 等级}}};
        return 引用(放入(item));
    }
    Var 放入引用(int 编号) { return 引用(放入(物品(编号, 60))); }
    // The rows fire their event codes as the callers do.
    using 事件测试::开;
    void 对话(const std::string& 集, const std::string& 编号, Dict 附加数据 = {}) {
        测试::答法 row;
        row.答 = {{"NJNJD", 测试::回答::检定("成功")}};
        row.选项 = -2;
        const auto r = player.播放(逐步播放器::对话(集, 编号, std::move(附加数据)), row);
        EXPECT_TRUE(r.好()) << r.说明();
    }
};

struct 例 {
    const char* 说明;
    std::function<void(检定赔率&)> 开;
    std::vector<double> 权重;  // 成功, (中立,) 失败
    std::vector<std::string> 修正;
    int 次数 = 3;
    std::vector<std::pair<const char*, int>> 另外 = {};  // the leader's values this row changes
};

TEST_F(检定赔率, 每个检定的权重_标签和次数) {
    auto leader = 领队();
    const Var d = leader->取数据();
    for (const auto& [k, v] : kLeader) ASSERT_EQ(d.get(k, -1).f(), v) << k << ": the derived record must be the record's";

    const std::vector<例> cases = {
        // Scavenging and the wilds.
        {"rats: 20 + 力量 + 2 × 敏捷", [](检定赔率& t) { t.开("探索", "物资搜索_随机事件13_后续事件"); },
         {20 + 5 + 12, 100}, {"力量", "敏捷"}},
        {"the hacked terminal: 20 + 6 × the tool's 计算 + 智慧",
         [](检定赔率& t) {
             t.开("探索", "物资搜索_随机事件47_后续", Dict{{"选择物品", Array{t.带能力的物品(物品代码::撬棍, 能力代码::计算, 3)}}});
         },
         {20 + 18 + 7, 100}, {"设备效率", "智慧"}},
        {"the purple pool: 20 + 2 × 敏捷 + 幸运", [](检定赔率& t) { t.开("探索", "物资搜索_随机事件49_后续"); },
         {20 + 12 + 8, 100}, {"幸运", "敏捷"}},
        {"the roadside quarrel: 20 + 2 × 贸易 + 2 × 社交 + 幸运", [](检定赔率& t) { t.开("探索", "野外_随机事件25_选项A"); },
         {20 + 6 + 8 + 8, 100}, {"贸易", "社交", "幸运"}},
        {"the hooded woman: m = 3 × 幸运; 10 + m, 20 + 1.5 × m, 50", [](检定赔率& t) { t.开("探索", "野外_随机事件28_选项A"); },
         {10 + 24, 20 + 36, 50}, {"幸运"}},
        // Blackbird Town's defences.
        {"boards: 20 + 8 × 工艺",
         [](检定赔率& t) { t.开("特殊", "黑鸟镇_加固防御_木板", Dict{{"选择物品", Array{t.放入引用(物品代码::木板)}}}); },
         {20 + 16, 100}, {"工艺"}},
        {"iron sheets: 20 + 12 × 工艺",
         [](检定赔率& t) { t.开("特殊", "黑鸟镇_加固防御_铁片", Dict{{"选择物品", Array{t.放入引用(物品代码::铁片)}}}); },
         {20 + 24, 100}, {"工艺"}},
        // The laboratory's cabinet (its labels name 智慧, the attribute it weighs).
        {"the cabinet: 20 + 6 × the tool's 计算 + 智慧",
         [](检定赔率& t) {
             t.开("副本", "实验室生化插件_解锁", Dict{{"选择物品", Array{t.带能力的物品(物品代码::撬棍, 能力代码::计算, 2)}}});
         },
         {20 + 12 + 7, 100}, {"设备效率", "智慧"}},
        // Conversations.
        {"the bluff: 10 + 5 × 社交 + 智慧 against 135", [](检定赔率& t) { t.对话("巴比斯", "巴比斯_剧情_4_A"); },
         {10 + 20 + 7, 135}, {"社交", "智慧"}},
        {"the village gate: 5 + 2 × 社交 against 50, 999 spins",
         [](检定赔率& t) { t.对话("陈查理", "陈查理_进村事件_1_A"); }, {5 + 8, 50}, {"社交"}, 999},
        {"Lance: 10 + 2 × 社交 against 40", [](检定赔率& t) { t.对话("埃里克", "兰斯剧情_分歧2"); }, {10 + 8, 40}, {"社交"}},
        {"the bomb: 20 + 6 × its 爆破 + 2 × 智慧",
         [](检定赔率& t) {
             t.对话("蜘蛛洞穴", "剧情1_选项2", Dict{{"选择物品", Array{t.带能力的物品(物品代码::土制炸弹, 能力代码::爆破, 3)}}});
         },
         {20 + 18 + 14, 100}, {"设备效率", "智慧"}},
        {"training: 20 − 力量", [](检定赔率& t) { t.对话("斯派克", "斯派克_锻炼"); }, {20 - 5, 100}, {"较低的力量"}},
        {"training: never below 3", [](检定赔率& t) { t.对话("斯派克", "斯派克_锻炼"); }, {3, 100}, {"较低的力量"}, 3,
         {{"力量", 19}}},
        {"the militia: 10 + 10 × 社交 against 80", [](检定赔率& t) { t.对话("乌图姆", "乌图姆_尸潮剧情_3_分歧1"); },
         {10 + 40, 80}, {"社交"}},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.说明);
        for (const auto& [k, v] : kLeader) leader->数据[k] = v;
        for (const auto& [k, v] : c.另外) leader->数据[k] = v;
        const int before = 答复.次数("NJNJD");
        c.开(*this);
        关闭事件窗口();
        ASSERT_EQ(答复.次数("NJNJD"), before + 1) << "the check wheel opened once";
        const Var check = 答复.最后输入("NJNJD").get("数据", {});
        const Var rows = check.get("概率", Array{});
        ASSERT_EQ(rows.size(), c.权重.size());
        const std::vector<const char*> outcomes =
            c.权重.size() == 3 ? std::vector<const char*>{"成功", "中立", "失败"} : std::vector<const char*>{"成功", "失败"};
        for (size_t i = 0; i < c.权重.size(); ++i) {
            EXPECT_DOUBLE_EQ(rows.get(static_cast<int64_t>(i), {}).get("概率", -1).f(), c.权重[i]) << "row " << i;
            EXPECT_EQ(rows.get(static_cast<int64_t>(i), {}).get("内容", "").str(), outcomes[i]) << "row " << i;
        }
        Array labels;
        for (const std::string& l : c.修正) labels.push_back(l);
        EXPECT_EQ(check.get("修正", {}), Var(labels));
        EXPECT_EQ(check.get("剩余次数", 0).i(), c.次数);
    }
}

// A strength fight's budget: a whole number from 2 to 5 plus 1.5 per hero of the party.
TEST_F(检定赔率, 强度战斗的预算是二到五加一点五倍队伍人数) {
    for (int party : {1, 3}) {
        SCOPED_TRACE(party);
        while (static_cast<int>(Global->英雄数组.size()) < party)
            Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::卢卡斯)));
        std::set<double> seen;
        for (int i = 0; i < 200; ++i) {
            const double rest = 事件集::强度预算() - 1.5 * party;
            EXPECT_EQ(rest, std::floor(rest));
            EXPECT_GE(rest, 2);
            EXPECT_LE(rest, 5);
            seen.insert(rest);
        }
        EXPECT_EQ(seen, (std::set<double>{2, 3, 4, 5}));
    }
}

// A strength fight buys its enemies from the faction's units at most 4 strength each, also
// when the budget of a party of four (8 to 11) would pay for a dearer one.
TEST_F(检定赔率, 强度战斗只买花费不过四的单位) {
    while (Global->英雄数组.size() < 4) Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::卢卡斯)));
    std::map<int, int> cost;
    for (const Var& u : CampData->取单位列表(阵营编号::丧尸)) cost[u.get("编号", -1).ii()] = u.get("花费", 0).ii();
    ASSERT_TRUE(std::any_of(cost.begin(), cost.end(), [](const auto& c) { return c.second > 4; }))
        << "the zombies have a unit the cap keeps out";
    int fights = 0, most = 0;
    for (int i = 0; i < 60; ++i) {
        事件集::运行([]() -> eng::Task<> { co_await 事件集::强度战斗(阵营编号::丧尸); }());
        步(2);
        ASSERT_EQ(答复.次数("NNZD"), ++fights);
        const Var in = 答复.最后输入("NNZD");
        EXPECT_EQ(in.get("战场数据", {}).get("阵营", -1).ii(), 阵营编号::丧尸);
        for (const Var& e : in.get("敌方英雄", Array{}).arr()) {
            auto h = e.as<英雄_数据基类>();
            ASSERT_TRUE(h);
            ASSERT_TRUE(cost.count(h->数据.get("编号", -1).ii()));
            most = std::max(most, cost[h->数据.get("编号", -1).ii()]);
        }
    }
    EXPECT_EQ(most, 4);
}

}  // namespace

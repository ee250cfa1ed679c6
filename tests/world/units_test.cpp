// Roaming units: the hourly pass (steps, free cells, ageing), how a marker shows
// by fog and distance, and contacts that run one after another.
#include <fstream>

#include "engine/ProgressBar.h"
#include "main/Qj.h"
#include "state/WindowTable.h"
#include "world/MapView.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

class 单位 : public 世界 {
protected:
    std::shared_ptr<地图单位> 放(int x, int y, int 组 = 6, Dict extra = {}) {
        Dict r{{"x", x}, {"y", y}, {"单位编号", 组}, {"单位", Array{34}}, {"强度", 10}, {"形象", 7},
               {"移动时间", 3}, {"消失倒计时", 60}};
        for (const auto& [k, v] : extra) r.set(k, v);
        Global->地图单位.push_back(r);
        世界地图->刷新地图单位();
        return 世界地图->地图单位数组.back();
    }
    void 小时(int n = 1) {
        for (int i = 0; i < n; ++i) 世界地图->单位随机移动();
    }
    // A stand-in battle window answering 胜负; the test closes it.
    void 战斗应答(bool 胜) {
        窗口表::注册("NNZD", [胜] { return std::make_unique<应答窗口>(Var(Dict{{"胜负", 胜}})); });
    }
    eng::Node* 战斗窗口() {
        for (auto& c : hub->浮动节点->children())
            if (c->name() == "应答窗口" || dynamic_cast<应答窗口*>(c.get())) return c.get();
        return nullptr;
    }
    void SetUp() override {
        世界::SetUp();
        // The new game's own units would stand in the way.
        for (auto& u : 世界地图->地图单位数组) u->移除();
    }
    void TearDown() override {
        窗口表::注销("NNZD");
        世界::TearDown();
    }
};

TEST_F(单位, 新单位第三小时选步十三小时后到达) {
    for (int x = 19; x <= 21; ++x)
        for (int y = 19; y <= 21; ++y) 设地形(x, y, 2);
    站在(40, 40);
    auto u = 放(20, 20);
    小时(2);
    EXPECT_FALSE(u->目标位置);
    小时();
    ASSERT_TRUE(u->目标位置);
    const 格 target = *u->目标位置;
    小时(12);
    EXPECT_EQ((格{u->x, u->y}), (格{20, 20}));
    EXPECT_EQ(u->移动进度, 96);
    小时();
    EXPECT_EQ((格{u->x, u->y}), target);
    EXPECT_FALSE(u->目标位置);
    EXPECT_FALSE(u->数据.has("目标位置"));  // the record follows for the save
    EXPECT_EQ(u->数据.get("x", -1).i(), target.x);
}

TEST_F(单位, 只走进开始时空着的陆地格) {
    站在(40, 40);
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::game().seed_with(static_cast<uint64_t>(seed));
        for (auto& u : 世界地图->地图单位数组) u->移除();
        设地形(1, 0, 9);
        设地形(1, 1, 2);
        设地形(0, 1, 2);
        auto corner = 放(0, 0, 6, Dict{{"移动时间", 1}});
        auto other = 放(0, 1, 6, Dict{{"移动时间", 5}});
        小时();
        ASSERT_TRUE(corner->目标位置);
        EXPECT_EQ(*corner->目标位置, (格{1, 1}));
        EXPECT_TRUE(other->存活());
    }
}

TEST_F(单位, 寿命耗尽即被移除且不再存档) {
    站在(40, 40);
    auto u = 放(20, 20, 6, Dict{{"消失倒计时", 1}});
    auto keep = 放(22, 20);
    EXPECT_EQ(世界地图->活动单位数据().size(), 2u);
    小时();
    EXPECT_FALSE(u->存活());
    const Array saved = 世界地图->活动单位数据();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.get(0, {}).get("x", 0).i(), 22);
    EXPECT_FALSE(世界地图->单位在格(20, 20));
    EXPECT_EQ(世界地图->视图->单位标记(*u), nullptr);
    EXPECT_NE(世界地图->视图->单位标记(*keep), nullptr);
    // Gone units leave the list at the next pass, so a long game walks only live ones.
    小时();
    ASSERT_EQ(世界地图->地图单位数组.size(), 1u);
    EXPECT_EQ(世界地图->地图单位数组.front(), keep);
}

// The nearest unfogged cell of a marker's window (offsets −5..4, held to the map),
// against a plain scan of the window, over fog of every density and cells on the
// edges; asked twice, the second answer is the kept one.
TEST_F(单位, 标记窗口里最近的明格) {
    eng::RandomGen rng(11);
    for (int density : {0, 30, 90, 99, 100}) {
        for (Var& row : Lord->地图探索数据)
            for (Var& c : row.arr()) c["迷雾"] = rng.range(0, 99) < density;
        世界地图->格子.同步();
        for (int k = 0; k < 60; ++k) {
            const int x = k < 4 ? (k % 2) * 47 : static_cast<int>(rng.range(0, 47));
            const int y = k < 4 ? (k / 2) * 47 : static_cast<int>(rng.range(0, 47));
            int best = -1;
            for (int i = -5; i <= 4; ++i)
                for (int j = -5; j <= 4; ++j) {
                    const int cx = std::clamp(x + i, 0, 47), cy = std::clamp(y + j, 0, 47);
                    if (世界地图->格子.迷雾(cx, cy)) continue;
                    const int d = std::max(std::abs(cx - x), std::abs(cy - y));
                    if (best < 0 || d < best) best = d;
                }
            for (int twice = 0; twice < 2; ++twice)
                ASSERT_EQ(世界地图->格子.最近明格距离(x, y), best) << "density " << density << " at " << x << "," << y;
        }
    }
    // All fog now; a cell the party reveals changes what was kept.
    EXPECT_EQ(世界地图->格子.最近明格距离(22, 21), -1);
    世界地图->格子.置迷雾(20, 20, false);
    EXPECT_EQ(世界地图->格子.最近明格距离(22, 21), 2);
}

TEST_F(单位, 标记的显隐透明度与威胁) {
    站在(0, 0);
    for (Var& row : Lord->地图探索数据)
        for (Var& c : row.arr()) c["迷雾"] = true;
    世界地图->格子.同步();
    设雾(0, 0, false);
    设雾(30, 30, false);  // one known cell far from the party
    Lord->全局开关["变异度"] = 50;
    struct 例 {
        const char* 名;
        int x, y;
        double 强度;
        bool 可见;
        int 图标;
        float 透明度;
        const char* 文字;
    };
    const std::vector<例> cases = {
        {"on known land", 30, 30, 10, true, 7, 1.0f, "15"},
        {"fogged, next to known land", 31, 30, 10, true, 7, 1.0f, "15"},
        {"fogged, two away", 32, 30, 10, true, 7, 0.8f / 3 + 0.2f, "15"},
        {"fogged, four away", 34, 30, 0, true, 24, 1.0f, "?"},
        {"fogged, five away", 30, 35, 10, true, 24, 1.0f, "?"},
        {"fogged, farther", 40, 40, 10, false, 7, 1.0f, ""},
        {"fogged, seven from the party, no known cell near", 7, 0, 10, false, 7, 1.0f, ""},
        {"unknown strength near", 31, 31, 0, true, 7, 1.0f, "?"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.名);
        auto u = 放(c.x, c.y, 6, Dict{{"强度", c.强度}});
        const 单位外观 a = 世界地图->计算外观(*u);
        EXPECT_EQ(a.图标可见, c.可见);
        if (!c.可见) continue;
        EXPECT_EQ(a.图标, c.图标);
        EXPECT_NEAR(a.透明度, c.透明度, 1e-5);
        EXPECT_EQ(a.威胁文字, c.文字);
    }
    Global->主数据["解锁地图"] = true;
    auto far = 放(40, 40);
    EXPECT_TRUE(世界地图->计算外观(*far).图标可见);
    EXPECT_FLOAT_EQ(世界地图->计算外观(*far).透明度, 1.0f);
    // The arrow points at the target, its gauge at the progress; arrows count row by row
    // from the north-west.
    const std::vector<std::pair<格, int>> arrows = {{{39, 39}, 0}, {{40, 39}, 1}, {{41, 39}, 2}, {{39, 40}, 3},
                                                    {{41, 40}, 4}, {{39, 41}, 5}, {{40, 41}, 6}, {{41, 41}, 7}};
    for (const auto& [target, arrow] : arrows) {
        SCOPED_TRACE(arrow);
        far->目标位置 = target;
        far->移动进度 = 40;
        const 单位外观 a = 世界地图->计算外观(*far);
        EXPECT_EQ(a.箭头, arrow);
        EXPECT_EQ(a.箭头进度, 40);
    }
    const 单位外观 a = 世界地图->计算外观(*far);
    // Its marker shows that one arrow of the eight, for every way a unit can head; none without a way.
    NDW* m = 世界地图->视图->单位标记(*far);
    ASSERT_NE(m, nullptr);
    for (int way = -1; way < 8; ++way) {
        单位外观 look = a;
        look.箭头 = way;
        m->刷新位置(look);
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(m->find_as<eng::ProgressBar>("箭头" + std::to_string(k))->is_visible(), k == way) << way << ", arrow " << k;
        }
    }
    // A record without an icon shows the generic one.
    Global->地图单位.push_back(Dict{{"x", 40}, {"y", 41}, {"单位编号", 6}, {"单位", Array{34}}, {"强度", 10}});
    世界地图->刷新地图单位();
    EXPECT_EQ(世界地图->计算外观(*世界地图->地图单位数组.back()).图标, 24);
}

TEST_F(单位, 战斗接触胜则移除_等待中的小时排在后面) {
    战斗应答(true);
    for (int x = 19; x <= 21; ++x)
        for (int y = 19; y <= 21; ++y) 设地形(x, y, 2);
    站在(21, 20);
    auto lions = 放(20, 20, 6, Dict{{"目标位置", Dict{{"x", 21}, {"y", 20}}}, {"移动进度", 96}});
    auto other = 放(19, 19, 6, Dict{{"移动时间", 9}});
    小时();
    EXPECT_TRUE(世界地图->小时进行中());  // waiting on the battle
    ASSERT_NE(战斗窗口(), nullptr);
    auto* w = static_cast<应答窗口*>(战斗窗口());
    EXPECT_EQ(w->输入.get("战场数据", {}).get("阵营", 0).i(), 97);
    EXPECT_EQ(w->输入.get("敌方英雄", Array{}).size(), 1u);
    // The unit behind it has not moved or aged yet; the next hour waits its turn.
    EXPECT_EQ(other->移动时间, 9);
    小时();
    EXPECT_EQ(other->移动时间, 9);
    w->queue_free();
    步(3);
    EXPECT_FALSE(lions->存活());
    EXPECT_FALSE(世界地图->小时进行中());
    EXPECT_EQ(other->移动时间, 7);  // both hours ran, in order
}

TEST_F(单位, 不主动接触的组只由会面按钮触发) {
    struct 记录对话集 : 对话集基类 {
        std::vector<std::string> 编号;
        std::vector<Dict> 数据;
        eng::Task<> 触发对话(std::string c, Dict d, Dict) override {
            编号.push_back(c);
            数据.push_back(d);
            co_return;
        }
    };
    auto police = std::make_shared<记录对话集>();
    内容集::注册对话集("San_Francisco", police);
    for (int x = 19; x <= 21; ++x)
        for (int y = 19; y <= 21; ++y) 设地形(x, y, 2);
    站在(21, 20);
    auto u = 放(20, 20, 1, Dict{{"目标位置", Dict{{"x", 21}, {"y", 20}}}, {"移动进度", 96}});
    小时();
    EXPECT_EQ((格{u->x, u->y}), (格{21, 20}));
    EXPECT_TRUE(police->编号.empty());
    世界地图->刷新界面();
    EXPECT_TRUE(世界地图->视图->框按钮("按钮4")->is_visible());
    世界地图->视图->框按钮("按钮4")->press();
    ASSERT_EQ(police->编号.size(), 1u);
    EXPECT_EQ(police->编号[0], "旧金山警察_交谈");
    const Dict payload = police->数据[0];
    EXPECT_EQ(payload.get("单位", Array{}).size(), 1u);
    // The payload's marker ends the unit for whoever holds it.
    移除地图单位(payload.get("单位编号", {}));
    EXPECT_FALSE(u->存活());
    世界地图->刷新界面();
    EXPECT_FALSE(世界地图->视图->框按钮("按钮4")->is_visible());
}

TEST_F(单位, 行进中一步等战斗时不再检查) {
    战斗应答(false);
    全部揭开();
    for (int x = 9; x <= 12; ++x)
        for (int y = 9; y <= 11; ++y) 设地形(x, y, 2);
    站在(10, 10);
    auto u = 放(11, 10, 6, Dict{{"移动时间", 9}});
    前往(12, 10);
    ASSERT_EQ(走到(11, 10), 21);
    EXPECT_TRUE(世界地图->步骤等待中());
    for (int i = 0; i < 30; ++i) 世界地图->大地图队伍移动();
    EXPECT_EQ(Global->主数据.get("进度", 0).i(), 0);
    战斗窗口()->queue_free();
    步(3);
    EXPECT_FALSE(世界地图->步骤等待中());
    EXPECT_TRUE(u->存活());  // a lost battle leaves the unit; the loss is the ending event's
    EXPECT_TRUE(世界地图->旅行中());
}

}  // namespace

namespace {

// Every public road a save takes into the running game, ten times each: the saved
// units replace those on the map, so the save written after a load is the save loaded.
TEST_F(单位, 每条读档路都换掉地图上的单位而不是再加一份) {
    站在(40, 40);
    放(20, 20);
    放(22, 20);
    const std::string text = 存档格式::生成存档文本();
    eng::Files::make_dirs(目录 + "/GameSave");
    std::ofstream(目录 + "/GameSave/单位.json") << text;
    auto checked = [&] {
        auto r = 存档格式::检查存档文本(text);
        EXPECT_TRUE(r.ok) << r.错误;
        return r.数据;
    };
    const std::pair<const char*, std::function<void()>> roads[] = {
        {"存档格式::载入", [&] { 存档格式::载入(checked()); }},
        {"载入已检查存档", [&] { hub->载入已检查存档(checked()); }},
        {"读取游戏", [&] { EXPECT_TRUE(hub->读取游戏("单位")); }},
        {"请求读档 and the loading screen's new main screen",
         [&] {
             ASSERT_TRUE(请求读档("单位").成功);
             tree.change_scene(std::make_unique<eng::Node>());
             tree.step(0.001);
             新局准备();
             hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
             tree.step(0.001);
             hub->主界面处理(true);
         }},
    };
    for (const auto& [road, load] : roads)
        for (int round = 0; round < 10; ++round) {
            SCOPED_TRACE(std::string(road) + ", load " + std::to_string(round + 1));
            load();
            const Array saved = 世界地图->活动单位数据();
            ASSERT_EQ(saved.size(), 2u);
            EXPECT_EQ(saved.get(0, {}).get("x", 0).i(), 20);
            EXPECT_EQ(saved.get(1, {}).get("x", 0).i(), 22);
            ASSERT_EQ(存档格式::生成存档文本(), text) << "the save after a load is the save loaded";
        }
}

}  // namespace

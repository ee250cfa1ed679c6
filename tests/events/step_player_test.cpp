// The every-step player itself: it plays a real set's chain through the event window
// and the item picker, and it catches what a broken set does (an option no set
// answers, a window nothing can leave, a throw, a branch never resumed, a window left
// open, an unknown flag, a party tag of nobody, a built set logged as not built).
#include <gtest/gtest.h>

#include "engine/Signal.h"
#include "events_fixture.h"
#include "items/ItemCodes.h"
#include "main/ContentSets.h"

using namespace eventtest;

namespace {

bool 含(const 逐步播放器::结局& r, const std::string& what) {
    for (const std::string& p : r.问题)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

// A set that does every wrong thing the player must catch, one code each.
struct 坏集 : 事件集 {
    static inline eng::Signal<> 永不;
    坏集() : 事件集("特殊", "错误事件_特殊:") {
        登记("没人接", [](场景& s) {
            s.窗口("没人接", 1, "……");
            s.加选项("去", "不存在的代码");
        });
        登记("出不去", [](场景& s) {
            s.窗口("出不去", 1, "……");
            s.加选项("锁住了", "null", std::nullopt, std::nullopt, true);
        });
        登记("抛出", [](场景&) { 运行(抛(), "抛出"); });
        登记("永远等", [](场景&) { 运行(等(), "永远等"); });
        登记("留窗口", [](场景&) { Main->加入窗口(std::make_unique<窗口>("木箱")); });
        登记("错旗", [](场景&) { 开关("没有这个开关"); });
        登记("错标签", [](场景& s) {
            s.窗口("错标签", 1, "[^队伍:5:名称^]来了。");
            s.加关闭("好");
        });
        登记("去探索", [](场景&) { 接续("探索", "物资搜索_仓库"); });
    }
    static void 运行(eng::Task<> t, const char*) { 事件集::运行(std::move(t)); }
    static eng::Task<> 抛() {
        throw std::runtime_error("broken");
        co_return;
    }
    static eng::Task<> 等() { co_await 永不; }
};

class 逐步播放 : public 事件测试 {};

TEST_F(逐步播放, 副本的门禁经过物品选择和事件窗口) {
    Lord->背包[3] = 物品(物品代码::科学家身份卡);
    auto rows = 测试::标准答法();
    const auto picked = player.播放(逐步播放器::事件("副本", "实验室门禁"), rows[0]);
    EXPECT_TRUE(picked.好()) << picked.说明();
    ASSERT_EQ(picked.事件窗口.size(), 1u);
    EXPECT_EQ(picked.事件窗口[0].标题, "解锁门禁");
    EXPECT_EQ(picked.事件窗口[0].图像, 272);
    EXPECT_EQ(picked.事件窗口[0].按下, "用科学家身份卡解锁门禁");
    EXPECT_EQ(picked.触发, (std::vector<std::pair<std::string, std::string>>{{"副本", "实验室门禁"}, {"副本", "实验室门禁_解锁"}}));
    EXPECT_TRUE(Lord->背包[3].is_null()) << "the picked card is used";
    EXPECT_EQ(player.答复.次数("WPXZ"), 1);

    // Without a pick only the way out can be taken.
    Lord->背包[3] = 物品(物品代码::科学家身份卡);
    const auto left = player.播放(逐步播放器::事件("副本", "实验室门禁"), rows[1]);
    EXPECT_TRUE(left.好()) << left.说明();
    EXPECT_EQ(left.事件窗口[0].按下, "离开");
    EXPECT_FALSE(Lord->背包[3].is_null());
}

TEST_F(逐步播放, 坏集的每种毛病都被发现) {
    auto bad = std::make_shared<坏集>();
    const std::string stem = 内容集::事件集词干("特殊");
    auto real = 内容集::事件集(stem);
    内容集::注册事件集(stem, bad);
    // 探索 counts as built while its registration is taken away, as a set whose install failed.
    const std::string explore = 内容集::事件集词干("探索");
    auto explore_set = 内容集::事件集(explore);
    内容集::注册事件集(explore, nullptr);
    player.必须已建.insert("探索");
    struct 例 {
        const char* 代码;
        const char* 问题;
    };
    const 例 cases[] = {
        {"没人接", "no branch of 特殊 answers 不存在的代码"},
        {"没人接", "a target no set answers: 错误事件_特殊:不存在的代码"},
        {"出不去", "no option can be chosen"},
        {"出不去", "nothing can be confirmed"},
        {"抛出", "error log: event branch threw: broken"},
        {"永远等", "waiting branch(es) never resumed"},
        {"留窗口", "a window is left open: 木箱"},
        {"错旗", "unknown flag 没有这个开关"},
        {"错标签", "a party tag resolves to nothing"},
        {"去探索", "a built set logs as not built"},
        {"没有的代码", "a target no set answers: 错误事件_特殊:没有的代码"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.代码);
        const auto r = player.播放(逐步播放器::事件("特殊", c.代码), 测试::标准答法()[0], 120);
        EXPECT_TRUE(含(r, c.问题)) << r.说明();
        for (auto& ch : hub->浮动节点->children())
            if (auto* w = dynamic_cast<窗口*>(ch.get())) w->关闭();
        步(2);
    }
    内容集::注册事件集(stem, real);
    内容集::注册事件集(explore, explore_set);
}

}  // namespace

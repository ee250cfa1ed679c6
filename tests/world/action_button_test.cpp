// The action button: fires on the press, writes the cooldown first, hands the page
// the key, minutes and extra record; a disabled one does nothing. What it shows.
#include <gtest/gtest.h>

#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "state/Lord.h"
#include "world/ActionButton.h"

using eng::Dict;
using eng::Var;

namespace {

struct 页面 : 行动宿主 {
    struct 调用 {
        std::string 键;
        int 时间;
        Dict 附加;
        bool 冷却已写;
    };
    std::vector<调用> 记录;
    void 执行项目(const std::string& k, int t, const Dict& a) override {
        记录.push_back({k, t, a, Lord->探索冷却.has(k)});
    }
};

class 行动按钮 : public ::testing::Test {
protected:
    // The cooldown table lives in a shared service, so without the reset one test's entries would
    // reach the next.
    void SetUp() override { eng::Services::reset_all(); }
    eng::SceneTree tree;
    页面 page;
    // The tree owns the button; the pointer returned is only borrowed.
    tsxd* 造(可行动项 e) { return tree.root()->add_child(std::make_unique<tsxd>(std::move(e), &page)); }
};

TEST_F(行动按钮, 按下即写冷却再执行) {
    // In order: name, introduction, minutes, key, cooldown in hours, disabled, extra record.
    可行动项 e{"前往集市", std::string("热闹的集市"), 10, "盐湖城_前往集市", 24, false, Dict{{"位置", 3}}};
    tsxd* b = 造(e);
    b->press();
    ASSERT_EQ(page.记录.size(), 1u);
    EXPECT_EQ(page.记录[0].键, "盐湖城_前往集市");
    EXPECT_EQ(page.记录[0].时间, 10);
    EXPECT_EQ(page.记录[0].附加.get("位置", 0).i(), 3);
    EXPECT_TRUE(page.记录[0].冷却已写);
    EXPECT_EQ(Lord->探索冷却.get("盐湖城_前往集市", 0).i(), 24);
    EXPECT_TRUE(b->已选中());
    // The cooldown lasts exactly its hours of the hourly rule.
    for (int h = 0; h < 23; ++h) Lord->冷却计时();
    EXPECT_TRUE(Lord->探索冷却.has("盐湖城_前往集市"));
    Lord->冷却计时();
    EXPECT_FALSE(Lord->探索冷却.has("盐湖城_前往集市"));
}

TEST_F(行动按钮, 没有冷却不动冷却表_禁用什么都不做) {
    // An unrelated entry, so a size of 1 afterwards shows that nothing was added or removed.
    Lord->探索冷却["别的"] = 5;
    造({"交谈", {}, 0, "交谈", {}, false, {}})->press();
    EXPECT_EQ(Lord->探索冷却.size(), 1u);
    ASSERT_EQ(page.记录.size(), 1u);
    EXPECT_EQ(page.记录[0].时间, 0);

    tsxd* off = 造({"加固", {}, 0, "加固", 12, true, {}});
    off->press();
    EXPECT_EQ(page.记录.size(), 1u);
    EXPECT_FALSE(Lord->探索冷却.has("加固"));
}

TEST_F(行动按钮, 标题介绍和分钟) {
    struct 例 {
        可行动项 项;
        const char* 标题;
        bool 介绍可见;
        const char* 时间;
    };
    // Without an introduction that part is hidden, 0 minutes gives an empty text, and 120 is not
    // turned into hours.
    const std::vector<例> cases = {
        {{"离开据点", {}, 10, "离开据点", {}, false, {}}, "『离开据点』", false, "10分钟"},
        {{"和伍德交谈", std::string("他在擦枪"), 0, "k", {}, false, {}}, "『和伍德交谈』", true, ""},
        {{"长途", {}, 120, "k2", {}, false, {}}, "『长途』", false, "120分钟"},
    };
    for (const 例& c : cases) {
        SCOPED_TRACE(c.标题);
        tsxd* b = 造(c.项);
        EXPECT_EQ(b->标题(), c.标题);
        EXPECT_EQ(b->介绍可见(), c.介绍可见);
        EXPECT_EQ(b->时间文字(), c.时间);
    }
}

}  // namespace

// Esc backs out of the windows a player can leave and of a conversation whose options
// offer a way out; a conversation that must be answered keeps it, and on the map,
// with nothing open, Esc does nothing.
#include "engine/gui_helpers.h"
#include "fixtures/StepPlayer.h"
#include "hub_fixture.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/Pickers.h"
#include "narrative/DialogueWindow.h"
#include "narrative/OptionViews.h"

using namespace hubtest;
namespace 对话窗口 = 测试::对话窗口;

namespace {

class 返回 : public 中枢 {
protected:
    // Steps a conversation on until its options can be chosen.
    bool 到选项() { return 对话窗口::推进到选项(tree, 60); }
    std::vector<std::string> 标签() const {
        std::vector<std::string> out;
        for (DHX* o : 对话窗口::可选项()) out.push_back(对话窗口::标签(o));
        return out;
    }
};

TEST_F(返回, 物品与英雄选择窗口用返回键离开且什么也没选) {
    Lord->背包[0] = Var(Item->创建物品(物品代码::面包, 60));
    auto items = hub->呼出物品选择窗口(true, Var("给出物品:"), Dict{{"多选数量", 2}});
    tree.step(0.02);
    auto* picker = hub->浮动节点->find_as<WPXZ>("物品选择界面");
    ASSERT_NE(picker, nullptr);
    picker->点击(picker->格子()[0]);
    guitest::back(tree);
    ASSERT_TRUE(items.done());
    EXPECT_FALSE(items.result().has_value()) << "left: what the caller takes as nothing handed over";
    EXPECT_FALSE(Lord->背包[0].is_null());

    auto hero = hub->呼出英雄选择窗口(Dict{});
    tree.step(0.02);
    ASSERT_TRUE(hub->有弹出窗口());
    guitest::back(tree);
    ASSERT_TRUE(hero.done());
    EXPECT_FALSE(hero.result().has_value());
    EXPECT_FALSE(hub->有弹出窗口());
}

TEST_F(返回, 对话有离开时返回键选它_必须回答的对话留着) {
    // 巴克利's menu offers "离开": Esc takes it and the talk ends.
    auto talk = hub->对话_触发对话("巴克利", "巴克利_对话选项");
    ASSERT_TRUE(到选项());
    const auto menu = 标签();
    ASSERT_NE(std::find(menu.begin(), menu.end(), DHX::离开文本), menu.end()) << testing::PrintToString(menu);
    guitest::back(tree);
    tree.step(0.5);
    EXPECT_EQ(对话窗口::当前(), nullptr) << "Esc chose 离开";
    EXPECT_TRUE(talk.done());

    // His quest offer asks 接受 or 拒绝: Esc leaves it waiting for the answer.
    hub->对话_触发对话("巴克利", "巴克利_接取任务_3").detach();
    ASSERT_TRUE(到选项());
    const auto before = 标签();
    ASSERT_EQ(std::find(before.begin(), before.end(), DHX::离开文本), before.end());
    guitest::back(tree);
    tree.step(0.5);
    ASSERT_NE(对话窗口::当前(), nullptr);
    EXPECT_EQ(标签(), before) << "nothing was chosen";
    EXPECT_TRUE(Lord->全局开关.get("巴克利任务", {}).is_null());
}

TEST_F(返回, 地图上没有可关的返回键什么也不做) {
    tree.step(0.1);
    ASSERT_FALSE(hub->有弹出窗口());
    const bool running = hub->时钟运行();
    guitest::back(tree);
    tree.step(0.1);
    EXPECT_FALSE(hub->有弹出窗口());
    EXPECT_FALSE(hub->控制台->is_visible());
    EXPECT_EQ(hub->时钟运行(), running);
}

}  // namespace

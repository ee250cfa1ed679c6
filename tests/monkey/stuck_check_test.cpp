// The monkey's stuck check on screens built stuck: each rule names what it found and
// lets the healthy screen beside it pass, and a stream checks as it goes, so a stuck
// screen is reported a hundred events after it, not at the stream's end.
#include <string>

#include "Monkey.h"
#include "engine/Button.h"
#include "engine/Gui.h"
#include "world/world_fixture.h"

namespace {

// A window the player cannot leave: one button, disabled, and no close control.
class 死窗口 : public 窗口 {
public:
    死窗口() : 窗口("死窗口") {
        按钮 = add<eng::Button>("按钮", "不可用");
        按钮->set_rect({100, 300, 160, 40});
        按钮->set_disabled(true);
    }
    eng::Button* 按钮;
};

// The world fixture's running game, its clock let run again.
class 卡住检查 : public worldtest::世界 {
protected:
    void SetUp() override {
        世界::SetUp();
        hub->主界面处理(false);
        tree.step(0.1);
    }
    死窗口* 放上死窗口() {
        auto* w = hub->浮动节点->add<死窗口>();
        w->add_to_group(弹出类提示);
        hub->主界面处理(true);
        tree.step(0.01);
        return w;
    }
};

TEST_F(卡住检查, 时钟停了却没有窗口就是卡住) {
    猴子::猴子 monkey(tree, 1);
    ASSERT_TRUE(hub->时钟运行());
    EXPECT_EQ(monkey.卡住(), std::nullopt) << "the map with its clock running";
    hub->主界面处理(true);
    tree.step(0.01);
    const auto why = monkey.卡住();
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("the clock stopped with no window open"), std::string::npos) << *why;
    hub->主界面处理(false);
    tree.step(0.1);
    EXPECT_EQ(monkey.卡住(), std::nullopt) << "the clock runs again";
}

TEST_F(卡住检查, 窗口里没有可按的也没有关闭就是卡住) {
    猴子::猴子 monkey(tree, 1);
    死窗口* w = 放上死窗口();
    const auto why = monkey.卡住();
    ASSERT_TRUE(why);
    EXPECT_NE(why->find("the window /浮动节点/死窗口 has nothing enabled and no close control"), std::string::npos)
        << *why;
    w->按钮->set_disabled(false);
    EXPECT_EQ(monkey.卡住(), std::nullopt) << "one button to press";
    w->按钮->set_disabled(true);
    w->按钮->add_to_group(eng::kCloseControlGroup);
    EXPECT_TRUE(monkey.卡住()) << "a disabled close control closes nothing";
}

// The stream reports the stuck window at its first check, a hundred events in.
TEST_F(卡住检查, 事件流每一百个事件检查一次) {
    放上死窗口();
    猴子::猴子 monkey(tree, 5);
    const 猴子::结果 r = monkey.跑(800);
    EXPECT_EQ(r.事件数, 100) << r.问题;
    EXPECT_NE(r.问题.find("has nothing enabled and no close control"), std::string::npos) << r.问题;
}

}  // namespace

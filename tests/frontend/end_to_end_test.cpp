// The front end's main road, played headless as a player would: the title, a
// new game set up and loaded, a save from the page, back to the title, the page
// again, the save loaded, and the same game as before.
#include "front_fixture.h"
#include "frontend/LoadingScreen.h"
#include "frontend/SettingsPage.h"
#include "frontend/SetupScreen.h"
#include "frontend/TitleScreen.h"
#include "heroes/Hero.h"
#include "items/ItemObject.h"
#include "items/SmallWindows.h"
#include "main/Main.h"
#include "state/SaveFormat.h"
#include "state/Global.h"
#include "state/Lord.h"

using namespace fronttest;

namespace {

class 主线 : public 前端测试 {
protected:
    // Frames until the main screen stands; the bar's values on the way.
    std::vector<double> 载入() {
        std::vector<double> bar;
        double max = -1;
        for (int i = 0; i < 300 && !当前<主界面>(); ++i) {
            tree.step(1.0 / 60);
            if (auto* l = 当前<LDZZ>(); l && l->载入器()) {
                bar.push_back(l->进度条()->value());
                max = l->进度条()->max_value;
            }
        }
        EXPECT_TRUE(当前<主界面>());
        EXPECT_FALSE(bar.empty());
        for (size_t i = 1; i < bar.size(); ++i) EXPECT_GE(bar[i], bar[i - 1]);
        if (!bar.empty()) {
            EXPECT_EQ(bar.back(), max);
        }
        走(0.2);
        return bar;
    }
    State* 标题() {
        tree.step(0.01);
        tree.step(0.01);
        return 当前<State>();
    }
    struct 快照 {
        std::string 首领;
        int64_t 资金 = 0;
        std::string 位置, 日;
        std::vector<int> 背包;
        bool operator==(const 快照&) const = default;
    };
    快照 拍() const {
        快照 s;
        auto h = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        s.首领 = h ? h->数据.get("名称", "").s() : "";
        s.资金 = Global->主数据.get("资金", 0).i();
        s.位置 = Global->主数据.get("位置", {}).str();
        s.日 = Global->主数据.get("日", 0).str() + "/" + Global->主数据.get("月", 0).str();
        for (const Var& v : Lord->背包) {
            auto it = v.as<背包_道具基类>();
            s.背包.push_back(it ? it->编号() : -1);
        }
        return s;
    }
};

TEST_F(主线, 新游戏保存回到标题再读取) {
    前端::回到标题(tree);
    State* t = 标题();
    ASSERT_TRUE(t);
    t->条目(0)->press();
    t->条目(0)->press();
    tree.step(0.01);

    ZDY* z = 当前<ZDY>();
    ASSERT_TRUE(z);
    z->find_as<eng::Button>("角色面板/重摇")->press();
    z->锁定标记(0)->press();
    z->find_as<eng::Button>("角色面板/重摇")->press();
    const int strength = z->角色().属性值(0);
    z->名称框()->set_text("远行者");
    z->find_as<eng::Button>("角色面板/确定按钮")->press();
    z->变异选项(0)->press();
    z->食物选项(2)->press();
    z->find_as<eng::Button>("规则面板/开始游戏")->press();
    tree.step(0.01);
    载入();
    ASSERT_TRUE(Main);
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->数据.get("名称", "").s(), "远行者");
    EXPECT_EQ(leader->数据.get("力量", 0).i(), strength);
    EXPECT_EQ(Lord->全局开关.get("队友食物消耗", -1).i(), 2);

    // Some play: money, a day, an item.
    Global->变更资金(321);
    Main->时间流逝(24 * 60);
    走(0.1);
    const 快照 before = 拍();

    // Save from the page: a new save, named in the text window.
    Main->功能列表(5);
    tree.step(0.01);
    SZ_BC* page = Main->浮动节点->find_as<SZ_BC>("SZ_BC");
    ASSERT_TRUE(page);
    page->保存按钮()->press();
    tree.step(0.05);
    MZSR* name = nullptr;
    for (const auto& c : Main->浮动节点->children())
        if (auto* m = dynamic_cast<MZSR*>(c.get())) name = m;
    ASSERT_TRUE(name);
    name->输入框()->set_text("远行之前");
    name->确认();
    走(0.2);
    ASSERT_EQ(page->设置_保存按钮类数组.size(), 1u);
    page->退出设置();
    tree.step(0.1);
    EXPECT_EQ(拍(), before);

    // The game ends and the title returns, saving nothing more.
    前端::回到标题(tree);
    t = 标题();
    ASSERT_TRUE(t);
    EXPECT_FALSE(Main);
    t->条目(1)->press();
    t->条目(1)->press();
    tree.step(0.01);
    page = t->find_as<SZ_BC>("SZ_BC");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->设置_保存按钮类数组.size(), 1u);
    EXPECT_EQ(page->设置_保存按钮类数组[0]->名称()->text(), "远行之前");
    page->设置_保存按钮类数组[0]->press();
    page->读取按钮()->press();
    tree.step(0.01);
    ASSERT_TRUE(当前<LDZZ>());
    载入();
    ASSERT_TRUE(Main);
    EXPECT_EQ(拍(), before);

    // Saving again gives the text a save has after one more load.
    const std::string once = 存档格式::生成存档文本();
    前端::回到标题(tree);
    t = 标题();
    t->条目(1)->press();
    t->条目(1)->press();
    tree.step(0.01);
    page = t->find_as<SZ_BC>("SZ_BC");
    page->设置_保存按钮类数组[0]->press();
    page->读取按钮()->press();
    tree.step(0.01);
    载入();
    EXPECT_EQ(存档格式::生成存档文本(), once);
}

}  // namespace

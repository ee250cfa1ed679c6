// A game that ends resumes nobody: whatever the main screen waits on when the death
// event's option goes back to the title, or when a load puts the loading screen in its
// place, is dropped with the screen. Nothing that waited runs on: no flag or
// achievement changes, no window opens on the screen that goes, and the game that
// replaces it is not touched either.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "content/events/EventSet.h"
#include "heroes/HeroTables.h"
#include "narrative/EventWindow.h"
#include "narrative/ItemSlot.h"
#include "state/CampData.h"
#include "state/WindowTable.h"
#include "world/world_fixture.h"

using namespace worldtest;

namespace {

// What a script does once its wait is over: it marks that it ran, sets a flag,
// unlocks an achievement and opens a window.
eng::Task<> 等了再做(std::function<eng::Task<>(主界面*)> 等, std::shared_ptr<bool> 继续了) {
    co_await 等(Main);
    *继续了 = true;
    Lord->全局开关["等待之后"] = true;
    Global->解锁成就(成就编号::一个商人);
    if (Main) Main->提示信息("等到了");
}

// What the main screen waits on when the game ends.
struct 等待 {
    const char* 名;     // the case's name, as gtest shows it
    const char* 窗口;  // what it waits on (null: a timer)
    // Starts the wait; gives what shows that it ran on.
    std::function<std::function<bool()>(主界面*, eng::SceneTree&)> 开始;
};
// How the game ends.
struct 结束 {
    const char* 名;
    std::function<void(主界面*, eng::SceneTree&)> 做;
};
void PrintTo(const 等待& w, std::ostream* os) { *os << w.名; }
void PrintTo(const 结束& e, std::ostream* os) { *os << e.名; }

auto 脚本(std::function<eng::Task<>(主界面*)> 等) {
    return [等](主界面*, eng::SceneTree&) -> std::function<bool()> {
        auto ran = std::make_shared<bool>(false);
        事件集::运行(等了再做(等, ran));
        return [ran] { return *ran; };
    };
}

const std::vector<等待> 等待表 = {
    {"a_window", "QRJM", 脚本([](主界面* h) -> eng::Task<> {
         std::string ask = "确定吗？";
         co_await h->呼出确认界面(ask);
     })},
    {"the_item_picker", "物品选择界面", 脚本([](主界面* h) -> eng::Task<> {
         Var prompt("选一件");
         co_await h->呼出物品选择窗口(false, prompt);
     })},
    {"the_check_wheel", "NJNJD", 脚本([](主界面*) -> eng::Task<> {
         Array none;
         co_await 事件集::检定成功(50, none);
     })},
    {"the_grid_battle", "NewZDJD", 脚本([](主界面* h) -> eng::Task<> {
         Array party{0}, enemies{Var(ClassHero->创建英雄(英雄编号::普通丧尸))};
         Dict options{{"允许逃跑", false}};
         co_await h->新生成战斗(party, enemies, options);
     })},
    {"a_dialogue_batch", "对话窗口", 脚本([](主界面* h) -> eng::Task<> {
         Array batch{Dict{{"类型", "对话"}, {"内容", "一"}, {"进场", "无"}},
                     Dict{{"类型", "对话"}, {"内容", "二"}, {"进场", "无"}}};
         co_await h->新增对话(batch);
     })},
    {"a_timer", nullptr, 脚本([](主界面* h) -> eng::Task<> { co_await h->tree()->wait(1.0); })},
    // The bear king's fight: a battle that found no result took its stand-in win.
    {"the_card_battle", "NNZD",
     [](主界面* hub, eng::SceneTree&) -> std::function<bool()> {
         hub->触发事件("特殊", "熊之王_战斗");
         return [] { return Lord->全局开关.get("杀死熊之王", false).truthy(); };
     }},
    // A loot room: once its supply window closes, the search draws the next room.
    {"the_supply_window", "物资收集",
     [](主界面* hub, eng::SceneTree&) -> std::function<bool()> {
         Dict run{{"进度", 3}, {"类型", 0}};
         hub->触发事件("探索", "物资搜索_随机事件15_结果", run);
         return [run] { return run.get("进度", 0).i() != 3; };
     }},
    // The event window's item option, waiting on the picker it opened.
    {"the_event_window", "物品选择界面",
     [](主界面* hub, eng::SceneTree& tree) -> std::function<bool()> {
         hub->触发事件("特殊", "测试物品");
         tree.step(0.05);
         tree.step(0.05);
         auto open = 测试::打开的事件窗口(*hub);
         if (open.empty() || open.back()->按钮().empty()) return [] { return true; };
         EVENT_AN* option = open.back()->按钮()[0];
         Var extra = option->数据.get("附加数据", {});
         option->槽()->pressed.emit();
         return [extra] { return extra.has("选择物品"); };
     }},
};
const std::vector<结束> 结束表 = {
    {"by_the_death_event", [](主界面* hub, eng::SceneTree&) { hub->触发事件("特殊", "游戏结束"); }},
    {"by_a_load", [](主界面*, eng::SceneTree& tree) { tree.change_scene(窗口表::创建("LDZZ")); }},
};

class 结束的游戏 : public 世界, public ::testing::WithParamInterface<std::tuple<等待, 结束>> {
protected:
    // The windows added under the screen that goes once its end began.
    std::vector<std::string> 新窗口;
    eng::ScopedConnection 看窗口;
    std::weak_ptr<void> 旧屏;

    void 看着旧屏() {
        旧屏 = hub->life();
        主界面* old = hub;
        看窗口 = tree.node_added.connect([this, old](eng::Node* n) {
            if (旧屏.expired() || !dynamic_cast<窗口*>(n)) return;
            for (eng::Node* up = n->parent(); up; up = up->parent())
                if (up == old) {
                    新窗口.push_back(n->name());
                    return;
                }
        });
    }
    bool 开着(const char* 名) const { return hub->浮动节点->find_child_recursive(名) != nullptr; }
};

TEST_P(结束的游戏, 等待不在游戏结束或载入之后继续) {
    const auto& [wait, end] = GetParam();
    Lord->全局开关["杀死熊之王"] = false;
    const std::function<bool()> ran_on = wait.开始(hub, tree);
    步(2);
    if (wait.窗口) {
        ASSERT_TRUE(开着(wait.窗口)) << "the wait is on " << wait.窗口;
    }
    ASSERT_FALSE(ran_on());
    步(16);  // a timer's wait falls due in the frame the game ends
    const Dict flags = Lord->全局开关;
    const Var before = Var(flags).duplicate(true);
    看着旧屏();
    end.做(hub, tree);
    for (int i = 0; i < 6; ++i) tree.step(0.25);
    EXPECT_TRUE(旧屏.expired()) << "the main screen went";
    EXPECT_FALSE(ran_on()) << "the wait ran on";
    EXPECT_EQ(Var(flags), before) << "the ended game's flags and achievements";
    EXPECT_FALSE(Lord->全局开关.get("等待之后", false).truthy()) << "the game now running";
    EXPECT_FALSE(Lord->全局开关.get("杀死熊之王", false).truthy()) << "the game now running";
    EXPECT_TRUE(新窗口.empty()) << "opened on the screen that went: " << (新窗口.empty() ? "" : 新窗口[0]);
}

INSTANTIATE_TEST_SUITE_P(每种等待, 结束的游戏, ::testing::Combine(::testing::ValuesIn(等待表), ::testing::ValuesIn(结束表)),
                         [](const ::testing::TestParamInfo<std::tuple<等待, 结束>>& i) {
                             return std::string(std::get<0>(i.param).名) + "_" + std::get<1>(i.param).名;
                         });

}  // namespace

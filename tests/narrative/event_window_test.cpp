// The event window: fallbacks, indentation, the item slot and its count,
// stale picks, the hold, pausing, firing and the dead-end close control.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "state/Window.h"
#include "engine/Label.h"
#include "engine/RichText.h"
#include "engine/Scroll.h"
#include "engine/TextureRect.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemPicture.h"
#include "main/HubMusic.h"
#include "narrative/EventWindow.h"
#include "narrative/HoldTimer.h"
#include "narrative/ItemSlot.h"
#include "narrative_fixture.h"
#include "state/Registry.h"

using namespace narrtest;

namespace {

// Stands in for a real event set: each firing is appended in order with its code and data, so a
// test can count the firings and look at what travelled with them.
struct 收集事件集 : 事件集基类 {
    std::vector<std::pair<std::string, Dict>> 收到;
    void 触发事件(const std::string& c, const Dict& d) override { 收到.emplace_back(c, d); }
};

// Item picker that closes itself as soon as it enters the tree. The slot that opened it then reads
// 取结果, so one click and a short step play through a whole pick without any input.
struct 选择替身 : 窗口 {
    Var 答复;
    explicit 选择替身(Var a) : 窗口("WPXZ"), 答复(std::move(a)) {}
    Var 取结果() const override { return 答复; }
    void _ready() override { queue_free(); }
};

class 事件窗口 : public 叙事 {
protected:
    std::shared_ptr<收集事件集> 探索 = std::make_shared<收集事件集>();
    // The buttons below name their set "探索" while the recorder is registered as "Exploration". A
    // firing reaches it only because the two names lead to the same set, so both spellings matter
    // here.
    void SetUp() override {
        叙事::SetUp();
        内容集::注册事件集("Exploration", 探索);
    }
    // The window registry outlives a single test, so a picker registered by 答复 is taken out again
    // here, including after tests that registered none.
    void TearDown() override {
        窗口表::注销("WPXZ");
        叙事::TearDown();
    }
    // As an event set does: made through CL, filled, put on the popup layer.
    EVENT* 打开(Dict 文本, Array 按钮) {
        // The text and buttons are filled in before the window joins the tree, since that is when
        // it builds its controls. The raw pointer stays usable after the move because the hub then
        // owns the same object.
        std::unique_ptr<eng::Node> made = CL->事件系统类();
        auto* ev = dynamic_cast<EVENT*>(made.get());
        EXPECT_NE(ev, nullptr);
        ev->事件文本 = 文本;
        ev->按钮选项 = 按钮;
        hub->加入窗口(std::move(made));
        tree.step(0);
        return ev;
    }
    // Builds one option record. 其他 is merged last, so a key it shares with the defaults wins;
    // 钮("撬", "撬", {"禁用": true}) ends up with 文本, 事件 and 禁用.
    static Var 钮(const char* 文本, const char* 编号, Dict 其他 = {}) {
        Dict b{{"文本", 文本}, {"事件", Dict{{"事件集", "探索"}, {"编号", 编号}}}};
        for (const auto& [k, v] : 其他) b[k] = v;
        return b;
    }
    // Sets what the next picks will return. The answer is captured by value, so each picker opened
    // gets the same one until 答复 is called again, as the item slot test does to go from a cancel
    // to a real pick.
    void 答复(Var a) {
        窗口表::注册("WPXZ", [a] { return std::make_unique<选择替身>(a); });
    }
    bool 还开着() { return hub->浮动节点->find("EVENT") != nullptr; }
};

TEST_F(事件窗口, 兜底文字缩进代词与打开音效) {
    // Neither title, content nor button text is given, so each falls back to its own word; the
    // fallback body is indented like any other text.
    EVENT* ev = 打开(Dict{}, Array{Dict{{"事件", Dict{{"事件集", "探索"}, {"编号", "null"}}}}});
    EXPECT_EQ(ev->标题()->text(), "事件");
    EXPECT_EQ(ev->正文()->plain_text(), "\t内容");
    EXPECT_EQ(ev->按钮().at(0)->文本()->text(), "错误");
    tree.step(0.01);
    EXPECT_TRUE(听到(EVENT::打开音效));
    ev->关闭();
    tree.step(0.01);

    // Read from the hero itself, so the expected texts hold whatever name the fixture gives the
    // first hero.
    const std::string leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>()->取数据().get("名称", "").s();
    ev = 打开(Dict{{"标题", "废墟"}, {"内容", "[^队伍:0:名称^]停下。\n风很大。"}, {"图像", 3}},
              Array{钮("[^队伍:0:名称^]上前", "上前", Dict{{"提示", "问[^队伍:0:名称^]"}})});
    EXPECT_EQ(ev->标题()->text(), "废墟");
    // The tab goes in front of every line and not just the first: one "\n" in the content gives
    // two tabs. The placeholder is replaced in the body, the button text and the hint alike.
    EXPECT_EQ(ev->正文()->plain_text(), "\t" + leader + "停下。\n\t风很大。");
    EXPECT_TRUE(ev->图片()->is_visible());
    EXPECT_EQ(ev->按钮().at(0)->文本()->text(), leader + "上前");
    EXPECT_EQ(ev->按钮().at(0)->提示()->text(), "问" + leader);
}

TEST_F(事件窗口, 物品槽计数选择后触发并关闭) {
    Array bag = Lord->背包;
    bag[0] = Var(Item->创建物品(物品代码::绷带, 70));
    bag[1] = Var(Item->创建物品(物品代码::钢管, 70));
    // Builds a pick in the form the picker returns: the kind of store, the index in it, the item
    // and the array it lies in.
    auto ref = [&](int i) { return Var(Dict{{"类型", "背包"}, {"编号", i}, {"物品", bag[static_cast<size_t>(i)]}, {"数组", bag}}); };
    // The three picker keys steer the slot and must be gone when the event fires. 收下 is there to
    // show that other data survives the removal.
    Dict extra{{"选择要求", Dict{{"要求数量", 2}, {"多选", true}, {"选择物品提示", "交两件"}}},
               {"选择物品_社区", true},
               {"选择物品提示", "外层"},
               {"收下", 1}};
    EVENT* ev = 打开(Dict{{"标题", "交易"}}, Array{钮("交出", "交出", Dict{{"附加数据", extra}}), 钮("算了", "null")});
    EVENT_AN* b = ev->按钮().at(0);
    EXPECT_FALSE(b->可确认());
    EXPECT_EQ(b->槽()->数量()->text(), "0/2");
    EXPECT_TRUE(b->槽()->数量()->is_visible());
    EXPECT_EQ(b->槽()->图片()->当前帧(), 0);
    EXPECT_FALSE(hub->时钟运行());

    // A null answer is a cancel: the slot keeps its count of 0 and the option stays locked.
    答复(Var());  // cancelled
    单击(b->槽());
    tree.step(0.05);
    EXPECT_FALSE(b->可确认());
    EXPECT_EQ(b->槽()->数量()->text(), "0/2");

    // The picks come back in reverse order on purpose. The slot shows the picture of the first
    // pick, here bag[1], and not that of the lowest index.
    答复(Array{ref(1), ref(0)});
    单击(b->槽());
    tree.step(0.05);
    EXPECT_TRUE(b->可确认());
    EXPECT_EQ(b->槽()->数量()->text(), "2/2");
    EXPECT_EQ(b->槽()->图片()->当前帧(),
              bag[1].as<背包_道具基类>()->取属性({}).get("图片", 0).ii());

    // The release comes after 0.02 s, before the first tick. The further 0.1 s shows that no tick
    // arrives late and that the progress has gone back to 0.
    按下(b->按钮());
    tree.step(0.02);
    松开(b->按钮());
    tree.step(0.1);
    EXPECT_TRUE(探索->收到.empty()) << "let go before the first tick";
    EXPECT_EQ(b->进度(), 0);
    // Emptied so that the last sound found below belongs to this hold and not to the earlier
    // clicks.
    音效.clear();
    按下(b->按钮());
    // One interval is enough for this hold to fire; the extra 0.001 s keeps the tick from
    // depending on rounding.
    tree.step(长按计时器::间隔 + 0.001);
    ASSERT_EQ(探索->收到.size(), 1u);
    const auto& [code, got] = 探索->收到[0];
    EXPECT_EQ(code, "交出");
    EXPECT_EQ(got.get("选择物品", {}).size(), 2u);
    for (const char* k : {"选择要求", "选择物品_社区", "选择物品提示"}) EXPECT_FALSE(got.has(k)) << k;
    EXPECT_EQ(got.get("收下", 0).i(), 1);
    // extra was built with 选择要求 and got no longer has it, so the two can match only because the
    // keys were removed from the record's own Dict. Whoever holds that Dict sees the change too.
    EXPECT_TRUE(got.same(extra)) << "the record's own data travels on";
    tree.step(0.01);
    EXPECT_FALSE(还开着());
    ASSERT_FALSE(音效.empty());
    EXPECT_EQ(音效.back().first, EVENT::确认音效);
    EXPECT_DOUBLE_EQ(音效.back().second, 音乐服务::音效分贝(EVENT::确认音量));
    tree.step(0.1);
    EXPECT_TRUE(hub->时钟运行());
}

// A tap that lets go before the first tick takes nothing; the first one after a new game
// or a load says how an option is taken, once.
TEST_F(事件窗口, 点一下不放不选_第一次提示要按住) {
    const std::string hint = "按住选项片刻，进度条充满即可选定。";
    auto count = [&] {
        // The list is kept in n so that begin and end come from the same container.
        auto n = 通知();
        return std::count(n.begin(), n.end(), hint);
    };
    EVENT* ev = 打开(Dict{{"标题", "路口"}}, Array{钮("向左", "左"), 钮("向右", "右")});
    EXPECT_EQ(count(), 0);
    单击(ev->按钮().at(0)->按钮());
    tree.step(0.1);
    EXPECT_TRUE(探索->收到.empty());
    EXPECT_EQ(count(), 1);
    单击(ev->按钮().at(1)->按钮());
    tree.step(0.1);
    EXPECT_EQ(count(), 1) << "said once";
    // A real hold after the hint still fires, and with the code of the held option; neither of the
    // two taps has left anything behind.
    按下(ev->按钮().at(1)->按钮());
    tree.step(长按计时器::间隔 + 0.001);
    ASSERT_EQ(探索->收到.size(), 1u);
    EXPECT_EQ(探索->收到[0].first, "右");
    EXPECT_EQ(count(), 1);
}

// Only the player's own early release says how to hold: a hold a scroll drag takes over
// (the drag started on the button) or one whose button turns unconfirmable while held
// says nothing.
TEST_F(事件窗口, 拖动列表或按钮变为不可确认不提示要按住) {
    const std::string hint = "按住选项片刻，进度条充满即可选定。";
    auto count = [&] {
        auto n = 通知();
        return std::count(n.begin(), n.end(), hint);
    };
    // Twelve options make the list taller than its view. The drag below needs more than 40 pixels
    // of scroll range, which the assertion on max_scroll checks first.
    Array buttons;
    for (int i = 0; i < 12; ++i) buttons.push_back(钮("向前", "前"));
    EVENT* ev = 打开(Dict{{"标题", "长廊"}}, buttons);
    auto* scroll = dynamic_cast<eng::Scroll*>(ev->find_child_recursive("滚动"));
    ASSERT_TRUE(scroll);
    ASSERT_GT(scroll->max_scroll().y, 40);

    EVENT_AN* dragged = ev->按钮().at(0);
    按下(dragged->按钮());
    // The move is built by hand: 40 pixels up from the button's centre with the pointer still
    // down. The list then takes the pointer from the button, which ends the hold without the
    // player having let go.
    eng::InputEvent move;
    move.kind = eng::InputEvent::Kind::PointerMove;
    const eng::Rect2 at = dragged->按钮()->global_rect();
    move.pos = at.pos + at.size * 0.5f - eng::Vec2{0, 40};
    move.button = 1;
    tree.input(move);
    eng::InputEvent up = move;
    up.kind = eng::InputEvent::Kind::PointerUp;
    tree.input(up);
    tree.step(0.1);
    EXPECT_GT(scroll->scroll().y, 0) << "the drag scrolled the list";
    EXPECT_EQ(dragged->进度(), 0);
    EXPECT_EQ(count(), 0) << "taken over by the drag";

    EVENT_AN* locked = ev->按钮().at(2);
    按下(locked->按钮());
    // The record is changed in mid-hold and 刷新 makes the button take it in, so the release reaches
    // an option that can no longer be confirmed.
    locked->数据["禁用"] = true;
    locked->刷新();
    松开(locked->按钮());
    tree.step(0.1);
    EXPECT_EQ(count(), 0) << "turned unconfirmable while held";

    // An ordinary tap still brings the hint. This shows that the two zero counts above come from
    // the way those holds ended and not from a hint already used up.
    单击(ev->按钮().at(3)->按钮());
    tree.step(0.1);
    EXPECT_TRUE(探索->收到.empty());
    EXPECT_EQ(count(), 1) << "let go by the player";
}

TEST_F(事件窗口, 旧的选择不会带到下一个事件) {
    // The data carries a pick from an earlier event but no 选择要求, so nothing here could renew it.
    // It has to be dropped, while 单位编号 goes through.
    Dict extra{{"选择物品", Array{Dict{{"编号", 0}}}}, {"单位编号", 4}};
    EVENT* ev = 打开(Dict{{"标题", "继续"}}, Array{钮("走", "走", Dict{{"附加数据", extra}})});
    ev->按钮().at(0)->计时进度();
    ASSERT_EQ(探索->收到.size(), 1u);
    EXPECT_FALSE(探索->收到[0].second.has("选择物品"));
    EXPECT_EQ(探索->收到[0].second.get("单位编号", 0).i(), 4);
}

TEST_F(事件窗口, 禁用的按钮仍可选物品但不能确认) {
    Dict extra{{"选择要求", Dict{{"要求数量", 1}}}};
    Array bag = Lord->背包;
    bag[0] = Var(Item->创建物品(物品代码::绷带, 70));
    EVENT* ev = 打开(Dict{{"标题", "锁"}},
                     Array{钮("撬", "撬", Dict{{"禁用", true}, {"附加数据", extra}}), 钮("走", "走")});
    EVENT_AN* b = ev->按钮().at(0);
    答复(Array{Dict{{"类型", "背包"}, {"编号", 0}, {"物品", bag[0]}, {"数组", bag}}});
    单击(b->槽());
    tree.step(0.05);
    EXPECT_EQ(b->槽()->数量()->text(), "1/1");
    EXPECT_FALSE(b->可确认());
    // Called directly, past the button's own input handling: the tick itself refuses a disabled
    // option even though its slot is full at 1/1.
    b->计时进度();
    EXPECT_TRUE(探索->收到.empty());
    // 走 can still be confirmed, so this is no dead end and the close control stays hidden.
    EXPECT_FALSE(ev->关闭按钮()->is_visible());
}

TEST_F(事件窗口, 没有可确认的按钮时给出关闭按钮) {
    // Two dead ends: options that are all disabled, and no options at all. Each window must be
    // gone before the next pass, as 还开着 finds it by name.
    for (Array buttons : {Array{钮("甲", "甲", Dict{{"禁用", true}}), 钮("乙", "乙", Dict{{"禁用", true}})}, Array{}}) {
        SCOPED_TRACE(buttons.size());
        EVENT* ev = 打开(Dict{{"标题", "死路"}}, buttons);
        ASSERT_TRUE(ev->关闭按钮()->is_visible());
        单击(ev->关闭按钮());
        tree.step(0.01);
        EXPECT_FALSE(还开着());
        EXPECT_TRUE(探索->收到.empty());
    }
}

TEST_F(事件窗口, 设置输入也能填入窗口) {
    std::unique_ptr<eng::Node> made = 窗口表::创建("EVENT");
    ASSERT_TRUE(made);
    // The second way in: one Dict holding both parts, handed over through the base class. The ::
    // is needed because plain 窗口 inside these tests is a call that returns the open dialogue
    // window.
    static_cast<::窗口*>(made.get())->设置输入(Dict{{"事件文本", Dict{{"标题", "经由窗口表"}}}, {"按钮选项", Array{钮("好", "好")}}});
    auto* ev = static_cast<EVENT*>(hub->加入窗口(std::move(made)));
    tree.step(0);
    EXPECT_EQ(ev->标题()->text(), "经由窗口表");
    EXPECT_EQ(ev->按钮().size(), 1u);
}

}  // namespace

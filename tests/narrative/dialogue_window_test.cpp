// The dialogue window's queue: entry types and their 前进 defaults, the batch
// ends through the hub, the shared conversation record, options, timed
// options, the top bar, pauses, sound and closing.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "narrative/EntryCards.h"
#include "narrative/HoldTimer.h"
#include "narrative/OptionViews.h"
#include "narrative/SpeechViews.h"
#include "narrative_fixture.h"
#include "state/CampData.h"
#include "state/Window.h"
#include "state/WindowTable.h"
#include "trade/SlotMachine.h"

using namespace narrtest;

namespace {

// 已取条目 counts the entries taken from the queue. Each case puts its entry before a plain line, so 2
// means the window went on by itself and 1 means it stopped at the entry.
TEST_F(叙事, 每种条目的前进默认值) {
    struct Case {
        const char* 名;
        Var 条目;
        bool 继续;       // the next entry shows without a press
        double 等待 = 0;  // seconds the type waits before going on
    };
    Dict 停{{"前进", false}};
    // Extra keys overwrite the entry's own, which is how the 停 cases turn off a type that would
    // otherwise go on.
    auto 条 = [](Dict e, Dict extra = {}) {
        for (const auto& [k, v] : extra) e[k] = v;
        return Var(e);
    };
    const std::vector<Case> cases = {
        {"对话", 说("甲"), false},
        {"对话 前进", 条({{"类型", "对话"}, {"内容", "甲"}, {"前进", true}}), true},
        {"数据变化", 条({{"类型", "数据变化"}, {"内容", Dict{{"编号", 0}, {"变化", Array{}}}}}), true},
        {"任务信息", 条({{"类型", "任务信息"}, {"内容", 4}}), true},
        {"展示物品", 条({{"类型", "展示物品"}, {"内容", Dict{{"文本", "看"}, {"物品", Array{}}}}}), true},
        {"展示物品 停", 条({{"类型", "展示物品"}, {"内容", Dict{}}}, 停), false},
        {"播放音乐", 条({{"类型", "播放音乐"}, {"内容", "bgm/x"}}), true},
        {"停止音乐", 条({{"类型", "停止音乐"}}), true},
        {"播放氛围音效", 条({{"类型", "播放氛围音效"}, {"内容", "bgm/y"}}), true},
        {"停止氛围音效", 条({{"类型", "停止氛围音效"}}), true},
        {"老虎机", 条({{"类型", "老虎机"}}), true},
        {"装备轮盘赌", 条({{"类型", "装备轮盘赌"}}), true},
        {"股票市场", 条({{"类型", "股票市场"}, {"内容", Dict{{"市场名称", "旧金山股票市场"}}}}), true},
        {"锁定功能", 条({{"类型", "锁定功能"}}), true},
        {"事件", 条({{"类型", "事件"}, {"内容", Dict{{"对话集", "查克"}, {"编号", "空"}}}}), true},
        {"播放音效", 条({{"类型", "播放音效"}, {"内容", "bgm/z.wav"}, {"延迟", 0.5}}), true},
        {"延时", 条({{"类型", "延时"}, {"时长", 0.5}}), true, 0.5},
        {"延时 停", 条({{"类型", "延时"}, {"时长", 0.5}}, 停), false, 0.5},
        {"清空对话", 条({{"类型", "清空对话"}}), true, NDH::清空等待},
        {"不认识的类型", 条({{"类型", "魔法"}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        NDH* w = 开始(Array{c.条目, 说("后")});
        ASSERT_NE(w, nullptr);
        if (c.等待 > 0) {
            // Stops 0.05 s short of the wait; the 0.1 s below then passes it. For a wait of 0.5 s
            // the checks fall at 0.45 s and 0.55 s.
            tree.step(c.等待 - 0.05);
            EXPECT_EQ(w->已取条目, 1) << "goes on only after its wait";
        }
        tree.step(0.1);
        EXPECT_EQ(w->已取条目, c.继续 ? 2 : 1);
        // With the queue emptied, the next 对话前进 closes the window. The second of stepping lets the
        // fade end, so the next case starts without a window.
        w->对话流.clear();
        w->对话前进();
        tree.step(1);
        EXPECT_EQ(窗口(), nullptr);
    }
}

// A caller resumes when the last entry of its own batch is taken, whatever other batches wait
// behind it. Both batches share one window, and 顺序 records who came back and when.
TEST_F(叙事, 调用者在自己那批末尾继续且单条批次立即返回) {
    std::vector<std::string> 顺序;
    auto 内容 = [&](Array 批, std::string 名, bool 前进) -> eng::Task<> {
        co_await hub->新增对话(std::move(批), 前进);
        顺序.push_back(名);
    };
    // Both calls run up to their co_await without a tree step. 一 is taken as the window opens, so
    // 二, 三 and 四 are left for the three presses.
    auto a = 内容(Array{说("一"), 说("二")}, "甲", false);
    auto b = 内容(Array{说("三"), 说("四")}, "乙", false);
    NDH* w = 窗口();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(顺序.empty());
    w->步进按钮()->press();  // takes 二, the end of the first batch
    EXPECT_EQ(顺序, std::vector<std::string>{"甲"});
    // This press takes 三, the middle of the second batch, so 乙 still waits; the next one takes 四
    // and releases it.
    w->步进按钮()->press();
    w->步进按钮()->press();
    EXPECT_EQ(顺序, (std::vector<std::string>{"甲", "乙"}));
    // One entry advanced at once into a live window: its end is already passed.
    auto c = 内容(Array{说("五")}, "丙", true);
    EXPECT_EQ(顺序.back(), "丙");
    EXPECT_EQ(w->已取条目, 5);
}

// Each flag is set after a co_await, so it would turn true if its caller were resumed. Both must
// stay false once the main screen is gone, unlike when just the dialogue window closes.
TEST_F(叙事, 主界面离开时等待的调用者被丢下) {
    bool 继续了 = false, 对话返回 = false;
    auto 内容 = [&]() -> eng::Task<> {
        Array batch{说("一"), 说("二")};
        co_await hub->新增对话(batch);
        继续了 = true;
    };
    // A step that queues a line: its outside caller waits for the window.
    集->分支["一句"] = [this](Dict, Dict) -> eng::Task<> {
        Array line{说("三")};
        co_await hub->新增对话(line);
    };
    auto 等待 = [&]() -> eng::Task<> {
        std::string set = "查克", code = "一句";
        co_await hub->对话_触发对话(set, code);
        对话返回 = true;
    };
    auto a = 内容();
    auto b = 等待();
    ASSERT_NE(窗口(), nullptr);
    tree.change_scene(std::make_unique<eng::Node>());  // a load: the main screen goes
    tree.step(0.01);
    tree.step(0.01);
    EXPECT_FALSE(继续了);
    EXPECT_FALSE(对话返回);
}

// One of three entries has been taken when the window closes, so the batch's end is never reached
// through the queue. The closing itself has to release the caller, or it would wait forever.
TEST_F(叙事, 窗口提前关闭时调用者继续) {
    bool 继续了 = false;
    auto 内容 = [&]() -> eng::Task<> {
        Array batch{说("一"), 说("二"), 说("三")};
        co_await hub->新增对话(batch);
        继续了 = true;
    };
    auto a = 内容();
    窗口()->对话流.clear();
    窗口()->对话前进();
    tree.step(1);
    EXPECT_TRUE(继续了);
}

// Three routes into a branch are compared: an event entry, a chosen option and a time limit. Each
// must be handed the window's own 内置数据, not a copy, so that what one writes the next can read.
TEST_F(叙事, 内置数据由选项事件和限时条共享) {
    集->分支["开始"] = [this](Dict, Dict) -> eng::Task<> {
        Var bar = Dict{{"类型", "选项"},
                       {"限时", 1},
                       {"事件", Dict{{"对话集", "查克"}, {"编号", "超时"}}},
                       {"内容", Array{选项("走", "选")}}};
        Array batch{bar};
        co_await hub->新增对话(batch, true);
    };
    NDH* w = 开始(Array{Dict{{"类型", "事件"}, {"内容", Dict{{"对话集", "查克"}, {"编号", "开始"}}}}, 说("等")});
    ASSERT_NE(w, nullptr);
    // Written after 开始 has run and before 选 is called, so the check on the second call shows that
    // a late write gets through.
    w->内置数据["筹码"] = 1;
    auto opts = 视图<DHX>();
    ASSERT_EQ(opts.size(), 1u);
    opts[0]->计时进度();  // chosen at once
    auto bars = 视图<DHXJD>();
    ASSERT_EQ(bars.size(), 1u);
    bars[0]->停止计时();
    // The timed bar's own call, as if it ran out.
    bars[0]->数据["事件"] = Dict{{"对话集", "查克"}, {"编号", "超时"}};
    // A bar ticks 50 times a second, so its limit of 1 s is 50 ticks. The 60 calls run past the
    // end, and the list below still holds 超时 once.
    for (int i = 0; i < 60; ++i) bars[0]->计时();
    ASSERT_EQ(集->编号们(), (std::vector<std::string>{"开始", "选", "超时"}));
    for (const auto& c : 集->调用们) {
        SCOPED_TRACE(c.编号);
        EXPECT_TRUE(c.内置数据.same(w->内置数据));
    }
    EXPECT_EQ(集->调用们[1].内置数据.get("筹码", 0).i(), 1);
}

// Whatever the speed setting, holding an option for one timer interval chooses it. Letting go
// earlier must leave no call and no progress behind.
TEST_F(叙事, 每个选择速度都在第一次计时时触发) {
    for (int speed = 0; speed <= 4; ++speed) {
        SCOPED_TRACE(speed);
        Lord->设置数据["选择速度"] = speed;
        // The calls add up across windows, so they are emptied for each speed; otherwise the check
        // for a single 选 would also see the earlier rounds.
        集->调用们.clear();
        NDH* w = 开始(Array{Dict{{"类型", "选项"}, {"内容", Array{选项("好", "选")}}}});
        DHX* o = 视图<DHX>().at(0);
        EXPECT_TRUE(w->步进按钮()->disabled());
        按下(o->按钮());
        tree.step(0.02);  // released before the first tick: nothing
        松开(o->按钮());
        tree.step(0.1);
        EXPECT_TRUE(集->调用们.empty());
        EXPECT_EQ(o->进度(), 0);
        按下(o->按钮());
        // Just over one interval, so exactly the first tick falls within the hold.
        tree.step(长按计时器::间隔 + 0.001);
        ASSERT_EQ(集->编号们(), std::vector<std::string>{"选"});
        EXPECT_TRUE(o->固定);
        // The button was disabled while the choice was open; choosing gives the player the way on
        // again.
        EXPECT_FALSE(w->步进按钮()->disabled());
        松开(o->按钮());
        EXPECT_EQ(o->进度(), 100) << "a chosen option keeps its full bar";
        w->对话前进();
        tree.step(1);
    }
}

TEST_F(叙事, 冷却中的选项不显示选中后记下冷却) {
    Lord->探索冷却["练习"] = 3;
    // Starts as true so that a branch that never ran would fail the check below.
    bool 调用时已有冷却 = true;
    集->分支["问"] = [&](Dict, Dict) -> eng::Task<> {
        调用时已有冷却 = Lord->探索冷却.has("问路");
        co_return;
    };
    Dict cool{{"冷却", Dict{{"编号", "练习"}, {"时间", 5}}}};
    Dict new_cool{{"冷却", Dict{{"编号", "问路"}, {"时间", 90}}}};
    开始(Array{Dict{{"类型", "选项"},
                    {"内容", Array{选项("练习", "练", cool), 选项("问路", "问", new_cool), 选项("离开", "走")}}}});
    auto opts = 视图<DHX>();
    // The option on cooldown still gets a view, which is merely hidden, so indexes into opts match
    // those of the entry's list.
    ASSERT_EQ(opts.size(), 3u);
    EXPECT_FALSE(opts[0]->is_visible());
    EXPECT_TRUE(opts[1]->is_visible());
    opts[1]->计时进度();
    EXPECT_FALSE(调用时已有冷却) << "the cooldown is stored after the branch has run";
    EXPECT_EQ(Lord->探索冷却.get("问路", 0).i(), 90);
    for (DHX* o : opts) EXPECT_TRUE(o->已冻结());
}

// The three options are out of reach for different reasons: a running cooldown, 禁用 and 隐藏. With
// nothing to choose and no time limit to end the wait, a disabled button would leave the player
// stuck.
TEST_F(叙事, 无可选项且不限时则步进按钮保持可用) {
    Lord->探索冷却["练习"] = 3;
    NDH* w = 开始(Array{Dict{{"类型", "选项"},
                             {"内容", Array{选项("练习", "练", Dict{{"冷却", Dict{{"编号", "练习"}, {"时间", 5}}}}),
                                            选项("锁着", "锁", Dict{{"禁用", true}}),
                                            选项("藏着", "藏", Dict{{"隐藏", true}})}}}});
    EXPECT_FALSE(w->步进按钮()->disabled());
}

TEST_F(叙事, 限时条的秒数超时和倒计时) {
    Var list = Dict{{"类型", "选项"},
                    {"限时", 6},
                    {"事件", Dict{{"对话集", "查克"}, {"编号", "超时"}, {"冷却", Dict{{"编号", "答题"}, {"时间", 2}}}}},
                    {"内容", Array{选项("答", "答")}}};
    开始(Array{list});
    DHXJD* bar = 视图<DHXJD>().at(0);
    EXPECT_EQ(bar->剩余秒(), 6);
    // One tick is 0.02 s: 5.98 s are left, and the display drops the fraction and shows 5.
    bar->计时();
    EXPECT_EQ(bar->剩余秒(), 5);
    // The tick called by hand above already took 0.02 s, so this brings the bar to 1.5 s. 4.5 of 6
    // s are left, which is 75 percent.
    tree.step(1.5 - 0.02);  // 1.5 s since the bar showed
    EXPECT_EQ(bar->值(), 75);
    DHX* o = 视图<DHX>().at(0);
    o->计时进度();
    ASSERT_EQ(集->编号们(), std::vector<std::string>{"答"});
    // 倒计时 hands the branch the share of the limit already used, not the share left: 1.5 / 6 =
    // 0.25.
    EXPECT_DOUBLE_EQ(集->调用们[0].附加数据.get("倒计时", 0).f(), 0.25);
    EXPECT_FALSE(bar->运行中());
    // Far beyond the 6 s limit, so a bar still running would have called 超时 by now.
    tree.step(10);
    EXPECT_EQ(集->编号们(), std::vector<std::string>{"答"}) << "a choice freezes the bar";

    窗口()->对话流.clear();
    窗口()->对话前进();
    tree.step(1);
    集->调用们.clear();
    开始(Array{list});
    bar = 视图<DHXJD>().at(0);
    // 6 s at 50 ticks a second make 300 ticks: 299 must not fire the event, and the next one must.
    for (int i = 0; i < 299; ++i) bar->计时();
    EXPECT_TRUE(集->调用们.empty());
    bar->计时();
    ASSERT_EQ(集->编号们(), std::vector<std::string>{"超时"});
    // The event's own 冷却 is stored when time runs out, just as an option's is when it is chosen.
    EXPECT_EQ(Lord->探索冷却.get("答题", 0).i(), 2);
    EXPECT_TRUE(视图<DHX>().at(0)->已冻结());
    EXPECT_FALSE(窗口()->步进按钮()->disabled());
}

TEST_F(叙事, 顶栏的时间资金与按需显示的字段) {
    设时间(1, 3, 7, 9, 5);
    Global->主数据["资金"] = 321;
    // The flags for the top bar travel in an entry's 内置数据 and take effect when that entry is
    // taken. A later false hides a field again, as 丙 does with 筹码.
    NDH* w = 开始(Array{说("甲"), Dict{{"类型", "对话"}, {"内容", "乙"}, {"内置数据", Dict{{"显示筹码", true}}}},
                        Dict{{"类型", "对话"}, {"内容", "丙"}, {"内置数据", Dict{{"显示筹码", false}, {"显示声名", true}}}}});
    // Numbers are not padded, so five past nine reads 9:5. The first value given to 设时间, 1, does
    // not appear.
    EXPECT_EQ(w->顶部("时间")->text(), "3月 7日 9:5");
    EXPECT_EQ(w->顶部("资金")->text(), "资金 321");
    EXPECT_FALSE(w->顶部("筹码")->is_visible());
    w->对话前进();
    EXPECT_TRUE(w->顶部("筹码")->is_visible());
    EXPECT_FALSE(w->顶部("声名")->is_visible());
    w->对话前进();
    EXPECT_FALSE(w->顶部("筹码")->is_visible());
    EXPECT_TRUE(w->顶部("声名")->is_visible());
    EXPECT_EQ(w->顶部("声名")->text(), "声名 " + std::to_string(CampData->取阵营好感度(8)));
    EXPECT_FALSE(w->顶部("拍卖热情")->is_visible());
}

TEST_F(叙事, 延时关闭步进按钮清空对话等待) {
    NDH* w = 开始(Array{Dict{{"类型", "延时"}, {"时长", 2}}, 说("后")});
    EXPECT_TRUE(w->步进按钮()->disabled());
    tree.step(1.9);
    EXPECT_TRUE(w->步进按钮()->disabled());
    EXPECT_EQ(w->已取条目, 1);
    // 2.1 s in total, past the delay of 2 s: the window takes the next entry by itself and enables
    // the button.
    tree.step(0.2);
    EXPECT_FALSE(w->步进按钮()->disabled());
    EXPECT_EQ(w->已取条目, 2);

    w->对话流.push_back(Dict{{"类型", "清空对话"}});
    w->对话流.push_back(说("新页"));
    // The page is emptied at once, but the next entry waits. It is still in the queue after 1.2 s
    // and taken by 1.4 s, and is then the one view on the page.
    w->对话前进();
    EXPECT_TRUE(w->对话_对话框类数组().empty());
    tree.step(1.2);
    EXPECT_EQ(w->已取条目, 3);
    tree.step(0.2);
    EXPECT_EQ(w->已取条目, 4);
    EXPECT_EQ(视图<DHT>().size(), 1u);
}

TEST_F(叙事, 空队列时点击淡出关闭并恢复时钟) {
    NDH* w = 开始(Array{说("甲")});
    EXPECT_FALSE(hub->时钟运行());
    音效.clear();
    // A press on an empty queue starts the fade. The button is disabled meanwhile, so a second
    // press cannot act on a closing window.
    w->步进按钮()->press();
    EXPECT_TRUE(w->关闭中());
    EXPECT_TRUE(w->步进按钮()->disabled());
    tree.step(1);
    tree.step(0.1);
    EXPECT_EQ(窗口(), nullptr);
    EXPECT_TRUE(hub->时钟运行());

    // With another popup open the clock stays stopped.
    auto other = std::make_unique<eng::Node>("别的弹窗");
    // The clock depends on every open popup, not on the dialogue alone: closing the dialogue must
    // not restart it while this one stays.
    hub->加入窗口(std::move(other), "", true);
    w = 开始(Array{说("乙")});
    w->对话前进();
    tree.step(1);
    tree.step(0.1);
    EXPECT_EQ(窗口(), nullptr);
    EXPECT_FALSE(hub->时钟运行());
}

TEST_F(叙事, 音乐淡入与氛围音淡出) {
    // The first three entries go on by themselves, so both fades start together as the window
    // opens.
    NDH* w = 开始(Array{Dict{{"类型", "播放音乐"}, {"内容", "bgm/a"}, {"淡入", 2}, {"音量", -6}},
                        Dict{{"类型", "播放氛围音效"}, {"内容", "bgm/b"}, {"音量", -3}},
                        Dict{{"类型", "停止氛围音效"}, {"淡出", 3}}, 说("听")});
    EXPECT_EQ(w->背景音乐()->stream(), "bgm/a");
    EXPECT_TRUE(w->背景音乐()->is_playing());
    EXPECT_TRUE(hub->背景音乐->is_paused());
    tree.step(1);
    // The music rises from -100 to -6 dB in 2 s, so halfway it stands at -53. The ambience falls
    // from -3 to -100 in 3 s, losing 97 / 3 a second, about -35.3 after the first.
    EXPECT_NEAR(w->背景音乐()->volume_db(), -53, 0.5);
    EXPECT_NEAR(w->氛围音()->volume_db(), -3 + (-97.0 / 3), 0.5);
    tree.step(2.1);
    EXPECT_NEAR(w->背景音乐()->volume_db(), -6, 0.01);
    EXPECT_NEAR(w->氛围音()->volume_db(), -100, 0.01);
    EXPECT_TRUE(w->氛围音()->is_playing()) << "a fade keeps the ambience running";
    w->对话流.clear();
    w->对话前进();
    tree.step(1);
    tree.step(0.1);
    EXPECT_FALSE(hub->背景音乐->is_paused()) << "the main music resumes with the window gone";
}

TEST_F(叙事, 一串步骤只在末尾响一次点击) {
    NDH* w = 开始(Array{Dict{{"类型", "停止音乐"}}, Dict{{"类型", "停止音乐"}}, 说("甲"), Dict{{"类型", "魔法"}},
                        说("乙"), 说("丙")});
    // Starting runs through both 停止音乐 entries and stops at 甲: three entries taken in one go, one
    // click.
    EXPECT_EQ(w->已取条目, 3);
    EXPECT_EQ(w->点击次数(), 1);
    w->对话前进();  // a type nobody knows is consumed, with its click
    EXPECT_EQ(w->点击次数(), 2);
    // Passing false takes 乙 without a click.
    w->对话前进(false);
    EXPECT_EQ(w->点击次数(), 2);
    w->对话前进();
    w->对话前进();  // the empty queue: the click, then the fade
    EXPECT_EQ(w->点击次数(), 4);
}

TEST_F(叙事, 页面不足513像素时停在顶部否则跟随最新) {
    Array batch;
    // With 前进 set on every line, one call to 对话前进 lays out all thirty and stops at 末.
    for (int i = 0; i < 30; ++i) batch.push_back(Dict{{"类型", "对话"}, {"内容", "第" + std::to_string(i) + "段"}, {"前进", true}});
    batch.push_back(说("末"));
    NDH* w = 开始(Array{说("短")});
    tree.step(0.05);
    EXPECT_EQ(w->页面()->scroll().y, 0);
    for (const Var& e : batch) w->对话流.push_back(e);
    w->对话前进();
    tree.step(0.05);
    tree.step(0.05);
    // Guards the checks below: a page shorter than the threshold would stay at the top, and they
    // would say nothing about following.
    ASSERT_GE(w->列表()->size().y, NDH::滚动阈值);
    EXPECT_GT(w->页面()->scroll().y, 0);
    EXPECT_FLOAT_EQ(w->页面()->scroll().y, w->页面()->max_scroll().y);
}

// A trade screen's widget as the window table makes it: takes {内容}, answers 锁定.
struct 股票替身 : ::窗口 {
    Var 收到;
    bool 锁了 = false;
    股票替身() : ::窗口("GPJ") {
        // Bound by name, so the dialogue can lock a panel without knowing its class.
        bind_method("锁定", [this](const Array&) {
            锁了 = true;
            return Var();
        });
    }
    void 设置输入(const Var& in) override { 收到 = in; }
};

TEST_F(叙事, 注册的股票面板拿到内容并被锁定) {
    股票替身* made = nullptr;
    窗口表::注册("GPJ", [&made] {
        auto w = std::make_unique<股票替身>();
        made = w.get();
        return w;
    });
    Dict market{{"市场名称", "旧金山股票市场"}, {"股票序列", Array{"0", "1"}}, {"交易税", 0.05}};
    NDH* w = 开始(Array{Dict{{"类型", "股票市场"}, {"内容", market}}, Dict{{"类型", "锁定功能"}}, 说("看")});
    ASSERT_NE(made, nullptr);
    // The entry's 内容 reaches the panel wrapped in a record under the same key, and it is the
    // caller's own record, not a rebuilt one.
    EXPECT_TRUE(made->收到.get("内容", {}).dict().same(market));
    EXPECT_TRUE(made->锁了);
    // The panel sits in the page's list among the other entries, not in a window of its own.
    EXPECT_EQ(made->parent(), w->列表());
}

TEST_F(叙事, 锁定功能锁住小游戏与未注册的替身) {
    窗口表::注销("GPJ");  // a widget nobody makes gets a stand-in
    NDH* w = 开始(Array{Dict{{"类型", "老虎机"}}, Dict{{"类型", "股票市场"}, {"内容", Dict{}}}, 说("玩")});
    auto machines = 视图<LHJ>();
    auto stand_ins = 视图<可操作替身>();
    ASSERT_EQ(machines.size(), 1u);
    ASSERT_EQ(stand_ins.size(), 1u);
    EXPECT_TRUE(machines[0]->is_in_group("可操作"));
    EXPECT_EQ(stand_ins[0]->名称(), "股票市场");
    EXPECT_FALSE(stand_ins[0]->已锁定());
    w->对话流.push_back(Dict{{"类型", "锁定功能"}});
    w->对话流.push_back(说("停"));
    // One 锁定功能 entry reaches every operable widget already on the page, whatever its class.
    w->对话前进();
    EXPECT_TRUE(machines[0]->彻底禁用);
    EXPECT_TRUE(machines[0]->转动按钮()->disabled());
    EXPECT_TRUE(stand_ins[0]->已锁定());
}

}  // namespace

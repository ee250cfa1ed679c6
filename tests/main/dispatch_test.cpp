#include "hub_fixture.h"
#include "state/CampData.h"

using namespace hubtest;

namespace {

// A dialogue window stand-in: the test steps it as the player would.
struct 测试对话窗口 : 对话窗口接口 {
    测试对话窗口() : 对话窗口接口("测试对话窗口") {}
    std::vector<std::string> 已显示;
    // Takes one entry per call. With the queue already empty it frees the window instead, so
    // showing the last entry and closing are two separate steps.
    void 对话前进() override {
        if (对话流.empty()) {
            queue_free();
            return;
        }
        Var e = 对话流.pop_front();
        ++已取条目;
        // Emitted before the text is recorded, with the number of entries taken so far; a caller
        // waiting for that count therefore resumes before the entry shows.
        if (e.get("阶段性结束", false).truthy()) 阶段到达.emit(已取条目);
        已显示.push_back(e.get("内容", "").s());
    }
};

Array 批(std::initializer_list<const char*> texts) {
    Array out;
    for (const char* t : texts) out.push_back(Dict{{"类型", "对话"}, {"内容", t}});
    return out;
}

class 派发 : public 中枢 {
protected:
    void SetUp() override {
        中枢::SetUp();
        内容集::对话窗口工厂() = [] { return std::make_unique<测试对话窗口>(); };
    }
    void TearDown() override {
        内容集::对话窗口工厂() = nullptr;
        中枢::TearDown();
    }
    测试对话窗口* 窗口() { return dynamic_cast<测试对话窗口*>(hub->新对话系统); }
};

TEST_F(派发, 集表的名字与词干) {
    EXPECT_EQ(内容集::对话集表().size(), 56u);
    EXPECT_EQ(内容集::事件集表().size(), 7u);
    EXPECT_EQ(内容集::对话集词干("西岭墨舟"), "xlmz");
    EXPECT_EQ(内容集::事件集词干("副本"), "Instance");
    EXPECT_EQ(内容集::对话集词干("不存在"), "");
}

TEST_F(派发, 调用者在自己那批的末尾继续) {
    auto first = hub->新增对话(批({"一", "二", "三"}));
    ASSERT_NE(窗口(), nullptr);
    EXPECT_EQ(窗口()->已显示, std::vector<std::string>{"一"});
    // Joins the window already open, so the queue now holds 二 to 五. The first caller is due at the
    // third entry taken and the second at the fifth.
    auto second = hub->新增对话(批({"四", "五"}));
    EXPECT_FALSE(first.done());
    hub->对话前进();
    EXPECT_FALSE(first.done());
    hub->对话前进();  // takes the third entry: the first caller resumes before it shows
    EXPECT_TRUE(first.done());
    EXPECT_FALSE(second.done());
    hub->对话前进();
    hub->对话前进();
    EXPECT_TRUE(second.done());
    // The fifth entry is taken but the window has not been freed, so the clock stays stopped.
    EXPECT_FALSE(hub->时钟运行());
}

TEST_F(派发, 单条与空批次不会挂起) {
    // The only entry is also the last, and it is taken as the window opens, so the task finishes
    // without waiting.
    auto one = hub->新增对话(批({"只有一句"}));
    EXPECT_TRUE(one.done());
    auto none = hub->新增对话(Array{});
    EXPECT_TRUE(none.done());
    // A window that goes before reaching the end still lets its caller go on.
    auto cut = hub->新增对话(批({"甲", "乙"}));
    EXPECT_FALSE(cut.done());
    // The node goes at the next step, not at this call, hence the step before the check.
    窗口()->queue_free();
    tree.step(0.01);
    EXPECT_TRUE(cut.done());
}

// A set whose branch waits for a window; the holder is swapped meanwhile.
struct 等待集 : 对话集基类 {
    bool 继续了 = false;
    eng::Task<> 触发对话(std::string, Dict, Dict) override {
        bool ok = co_await Main->呼出确认界面("确定吗？");
        (void)ok;
        // Written through the set after the wait, so the object must still be alive once another
        // set has become current.
        继续了 = true;
    }
};
struct 空集 : 对话集基类 {
    eng::Task<> 触发对话(std::string, Dict, Dict) override { co_return; }
};

TEST_F(派发, 换集后等待中的分支仍然继续) {
    struct 确认窗口 : 窗口 {
        确认窗口() : 窗口("QRJM") {}
        Var 取结果() const override { return true; }
    };
    窗口表::注册("QRJM", [] { return std::make_unique<确认窗口>(); });
    auto waiting = std::make_shared<等待集>();
    内容集::注册对话集("chuck", waiting);
    内容集::注册对话集("Wood", std::make_shared<空集>());
    auto a = hub->对话_触发对话("查克", "开始");
    EXPECT_EQ(hub->对话系统->当前集, "chuck");
    // Makes another set current while the first branch is still suspended on its window.
    auto b = hub->对话_触发对话("伍德", "开始");
    EXPECT_EQ(hub->对话系统->当前集, "Wood");
    EXPECT_FALSE(waiting->继续了);
    eng::Node* w = hub->浮动节点->find("QRJM");
    ASSERT_NE(w, nullptr);
    w->queue_free();
    tree.step(0.01);
    EXPECT_TRUE(waiting->继续了);
    // The window table is shared between tests, so the stub is taken out again.
    窗口表::注销("QRJM");
}

TEST_F(派发, 商人计数与成就) {
    struct Case {
        const char* 集;
        Dict 附加;
        int64_t 计数;
    };
    // The expected counts build on each other: the first meeting gives 1, a repeated talk adds
    // nothing, 查克 adds nothing, and 约翰逊 brings it to 2.
    const std::vector<Case> cases = {
        {"史莱姆", {}, 1}, {"史塔克", Dict{{"再次对话", true}}, 1}, {"查克", {}, 1}, {"约翰逊", {}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.集);
        auto t = hub->对话_触发对话(c.集, "开始", c.附加);
        EXPECT_TRUE(t.done());
        EXPECT_EQ(Lord->全局开关.get("遇见商人", 0).i(), c.计数);
    }
    Array got = Lord->全局开关.get("成就", Array{}).arr();
    EXPECT_TRUE(got.has(Var(static_cast<int64_t>(成就编号::一个商人))));
    EXPECT_FALSE(got.has(Var(static_cast<int64_t>(成就编号::我们见过面了))));
    // Starting from nine, a single further meeting is enough to reach the second achievement,
    // which two meetings did not unlock.
    Lord->全局开关["遇见商人"] = 9;
    auto t = hub->对话_触发对话("西塞罗", "开始");
    got = Lord->全局开关.get("成就", Array{}).arr();
    EXPECT_TRUE(got.has(Var(static_cast<int64_t>(成就编号::我们见过面了))));
}

TEST_F(派发, 延迟事件按队列顺序到期) {
    特殊->代码.clear();
    特殊->时刻.clear();  // the new game's opening story went through the same set
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "甲"}}, Dict{}, 1);
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "乙"}}, Dict{}, 2);
    hub->新增延迟事件(Dict{{"事件集", "特殊"}, {"编号", "丙"}}, Dict{}, 2);
    // The first update brings only 甲 due; the second brings 乙 and 丙, which share a delay and run
    // in the order they were added.
    hub->延迟事件更新();
    EXPECT_EQ(特殊->代码, std::vector<std::string>{"甲"});
    hub->延迟事件更新();
    EXPECT_EQ(特殊->代码, (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_TRUE(Lord->延迟事件.empty());
    // An unknown set or one not built yet logs and does nothing.
    hub->触发事件("没有这个集", "x");
    hub->触发事件("铸造", "x");
    EXPECT_EQ(特殊->代码.size(), 3u);
}

}  // namespace

// The developer console as the loading screen puts it on the main screen, and the
// test panel below it.
#include <SDL2/SDL_keycode.h>

#include <limits>

#include "engine/Json.h"
#include "engine/LineEdit.h"
#include "engine/RichTextMarkup.h"
#include "front_fixture.h"
#include "frontend/Console.h"
#include "frontend/LoadingScreen.h"
#include "frontend/TestPanel.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/Main.h"
#include "main/Qj.h"
#include "narrative/EventWindow.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/SaveFormat.h"
#include "state/Window.h"
#include "state/WindowTable.h"

using namespace fronttest;

namespace {

// A window that keeps its input and stays until the test closes it.
struct 记录窗口 : 窗口 {
    // Static, because the console builds the window itself through the registered factory and the
    // test has no handle on it beforehand. It is shared by all instances and outlives them, so it
    // holds the input of the last window opened, even after that window has gone.
    inline static Dict 输入;
    记录窗口() : 窗口("记录窗口") {}
    void 设置输入(const Var& in) override { 输入 = in.dict(); }
};

class 控制台测试 : public 前端测试 {
protected:
    KZT* kzt = nullptr;
    void SetUp() override {
        前端测试::SetUp();
        // Put in place before the scene changes, so the setup already stands when the loading
        // screen takes its first frame.
        Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 1}, {"名称", "测试员"}};
        tree.change_scene(std::make_unique<LDZZ>());
        // At most 200 frames of 1/60 s, about 3.3 simulated seconds, ending as soon as the main
        // screen is current. If loading never finishes, the assertion after it stops the test
        // instead of letting it use a null Main.
        for (int i = 0; i < 200 && !当前<主界面>(); ++i) tree.step(1.0 / 60);
        ASSERT_TRUE(Main);
        读完开场();
        kzt = Main->控制台->find_as<KZT>("KZT");
        ASSERT_TRUE(kzt);
        // Each test starts with the console open, which also holds the game clock; the close
        // button's test relies on both.
        Main->打开控制台();
        tree.step(0.01);
    }
    // Feeds the line straight to the command, past the input box and the Return key, and gives
    // back the newest history line without markup. A command still waiting for its window has
    // echoed nothing yet, so the result would then be an older line, or "" for an empty history.
    std::string 输入(const std::string& line) {
        kzt->start(kzt->控制台指令(line));
        tree.step(0.01);
        const auto& lines = kzt->历史框()->lines();
        return lines.empty() ? "" : eng::rich_text::plain_text(lines.back());
    }
    int64_t 资金() const { return Global->主数据.get("资金", 0).i(); }
    // Sends a press with no release through the tree's input, so the box must have the focus
    // before a test calls this.
    void 按键(int key) {
        eng::InputEvent ev;
        ev.kind = eng::InputEvent::Kind::Key;
        ev.key = key;
        ev.pressed = true;
        tree.input(ev);
    }
};

TEST_F(控制台测试, 读数规则) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // Digits are gathered and other characters skipped up to the first dot: "a1b2" gives 12, "3.9"
    // gives 3, ".5" gives 0. A minus counts only ahead of the first digit, so "x-5" is -5 while
    // "1-2" is 12 and "5-" is 5. Too many digits stop at the largest value, and the negative side
    // at -kMax, not one lower.
    const std::vector<std::pair<std::string, int64_t>> cases = {
        {"12", 12}, {"-7", -7}, {"1-2", 12}, {"a1b2", 12}, {"3.9", 3}, {".5", 0}, {"abc", 0}, {"", 0},
        {"x-5", -5}, {"5-", 5}, {"99999999999999999999999", kMax}, {"-99999999999999999999999", -kMax}};
    for (const auto& [word, n] : cases) EXPECT_EQ(KZT::读数(word), n) << word;
    // Each space splits, so a double space leaves an empty word in the middle and a trailing space
    // one at the end. Commands see these empty words as arguments.
    EXPECT_EQ(KZT::拆分("变更资金  5 "), (std::vector<std::string>{"变更资金", "", "5", ""}));
}

TEST_F(控制台测试, 指令的回答与效果) {
    const int64_t money0 = 资金();
    struct Case {
        std::string 行, 回答;
        int64_t 资金变化;
    };
    // A plain echo means the line was accepted, even if it changed nothing; the suffix (错误代码)
    // means it was refused. "abc" reads as 0 and is accepted, -1.9 is cut to -1, and the overlong
    // number is refused just as 1000000001 is. The help word with a trailing space is two words
    // and no longer asks for help.
    const std::vector<Case> cases = {
        {"", "(错误代码)", 0},
        {"帮助 ", "帮助 (错误代码)", 0},
        {"没有这个 1", "没有这个 1(错误代码)", 0},
        {"变更资金 500", "变更资金 500", 500},
        {"变更资金  500", "变更资金  500", 0},  // an empty second word: nothing
        {"变更资金 abc", "变更资金 abc", 0},
        {"变更资金 -1.9", "变更资金 -1.9", -1},
        {"变更资金 99999999999999999999999", "变更资金 99999999999999999999999(错误代码)", 0},
        {"变更资金 1000000001", "变更资金 1000000001(错误代码)", 0},
        {"变更资源 999 5", "变更资源 999 5(错误代码)", 0},
        {"增加经验 7 100", "增加经验 7 100(错误代码)", 0},
        {"增加经验 0", "增加经验 0", 0},
        {"生成道具 99999", "生成道具 99999(错误代码)", 0},
        {"生成道具 1 -5 60", "生成道具 1 -5 60(错误代码)", 0},
        {"触发事件 没有的集 x", "触发事件 没有的集 x(错误代码)", 0},
        {"触发对话 没有的集 x", "触发对话 没有的集 x(错误代码)", 0},
        {"添加任务 99999", "添加任务 99999(错误代码)", 0},
    };
    // A running total, checked after each row: +500, then -1 later, so a refused line that still
    // moved money fails at its own row.
    int64_t expect = money0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.行);
        EXPECT_EQ(输入(c.行), c.回答);
        expect += c.资金变化;
        EXPECT_EQ(资金(), expect);
        EXPECT_EQ(kzt->输入框()->text(), "");
        // The recall position rests one past the newest entry, so the next Up shows the line just
        // entered.
        EXPECT_EQ(kzt->搜索位置(), kzt->键入内容().size());
    }
    // Empty and refused lines are kept for recall too, one entry per row.
    EXPECT_EQ(kzt->键入内容().size(), cases.size());
    // The help: the history shows the text, the recall list the word.
    EXPECT_EQ(输入("帮助"), KZT::帮助文本());
    EXPECT_EQ(kzt->键入内容().back(), "帮助");
}

TEST_F(控制台测试, 生成道具放进第一个空格_满时替换最后一格) {
    // With the bag emptied, the first free slot is index 0, and the second item must then land at
    // index 1.
    for (auto& slot : Lord->背包) slot = Var();
    EXPECT_EQ(输入("生成道具 1 40 60"), "生成道具 1 40 60");
    auto first = Lord->背包.get(0, {}).as<背包_道具基类>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->编号(), 1);
    // The words after the item number bound the quality, here 40 to 60. The default of -1 makes a
    // missing quality fail the lower bound.
    const double q = first->数据.get("质量", -1).f();
    EXPECT_GE(q, 40);
    EXPECT_LE(q, 60);
    // Three words: the quality is drawn from 0 to 100.
    EXPECT_EQ(输入("生成道具 2 90"), "生成道具 2 90");
    ASSERT_TRUE(Lord->背包.get(1, {}).as<背包_道具基类>());
    for (auto& slot : Lord->背包)
        if (slot.is_null()) slot = Var(Item->创建物品(0, 50));
    // Item 0 now fills the slots that were empty, so finding number 3 at the end shows that a full
    // bag gives up its last slot.
    输入("生成道具 3");
    auto last = Lord->背包.get(Lord->背包.size() - 1, {}).as<背包_道具基类>();
    EXPECT_EQ(last->编号(), 3);
}

TEST_F(控制台测试, 上下键回溯输入过的行) {
    kzt->输入框()->grab_focus();
    按键(SDLK_UP);
    按键(SDLK_DOWN);
    EXPECT_EQ(kzt->输入框()->text(), "");  // nothing entered yet
    for (const char* l : {"甲", "乙", "丙"}) {
        // Lines go in through the box and Return here, the road that 输入 skips.
        kzt->输入框()->set_text(l);
        kzt->输入框()->grab_focus();
        按键(SDLK_RETURN);
        tree.step(0.01);
    }
    EXPECT_EQ(kzt->键入内容(), (std::vector<std::string>{"甲", "乙", "丙"}));
    // With three lines the position starts at 3; Up walks it to 2, 1 and 0 and then stays on the
    // oldest. Down stops at the newest line and does not go on to an empty box.
    const std::vector<std::pair<int, std::string>> steps = {
        {SDLK_UP, "丙"}, {SDLK_UP, "乙"}, {SDLK_UP, "甲"}, {SDLK_UP, "甲"},
        {SDLK_DOWN, "乙"}, {SDLK_DOWN, "丙"}, {SDLK_DOWN, "丙"}};
    for (const auto& [key, shown] : steps) {
        按键(key);
        EXPECT_EQ(kzt->输入框()->text(), shown);
        EXPECT_TRUE(kzt->输入框()->has_focus());
        EXPECT_EQ(kzt->输入框()->caret(), kzt->输入框()->length());
    }
}

TEST_F(控制台测试, 交易指令在窗口关上后才回显) {
    // Under this name the trade command opens the recording window, whose input the test can read.
    窗口表::注册("JYJM", [] { return std::make_unique<记录窗口>(); });
    // Started directly, since 输入 expects an echo within one step and this command holds its echo
    // back until the window is gone.
    kzt->start(kzt->控制台指令("交易_社区 "));
    tree.step(0.01);
    // The default of -1 tells a missing 角色 from the expected 0.
    EXPECT_EQ(记录窗口::输入.get("数据", {}).get("角色", -1).i(), 0);
    EXPECT_TRUE(记录窗口::输入.get("数据", {}).get("类型", false).truthy());
    EXPECT_EQ(kzt->历史框()->line_count(), 0u);  // still open
    auto* w = Main->浮动节点->find_as<记录窗口>("交易界面");
    ASSERT_TRUE(w);
    // queue_free only marks the window; the next step removes it and lets the waiting command go
    // on to its echo.
    w->queue_free();
    tree.step(0.01);
    ASSERT_EQ(kzt->历史框()->line_count(), 1u);
    EXPECT_EQ(eng::rich_text::plain_text(kzt->历史框()->lines().back()), "交易_社区 ");
}

TEST_F(控制台测试, 关闭按钮隐藏并恢复时钟) {
    EXPECT_TRUE(Main->控制台->is_visible());
    EXPECT_FALSE(Main->时钟运行());
    kzt->find_as<eng::Button>("关闭按钮")->press();
    tree.step(0.1);
    EXPECT_FALSE(Main->控制台->is_visible());
    EXPECT_TRUE(Main->时钟运行());
}

TEST_F(控制台测试, 测试面板的按钮及其数值) {
    // One step is enough for a button that acts at once; one that waits for a window is still
    // pending when this returns.
    auto run = [&](const std::string& name) {
        kzt->start(测试面板::执行(*kzt, name));
        tree.step(0.01);
    };
    auto leader = [] { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); };
    const int64_t money = 资金();
    run("权重测试");
    EXPECT_EQ(资金(), money + 1000);
    run("弹出广告4");
    // Measured from the start, so this button adds 5 to the 1000 before it.
    EXPECT_EQ(资金(), money + 1005);
    run("按钮4");
    EXPECT_EQ(kzt->输入框()->text(), "交易_社区 ");
    run("添加控制台指令5");
    EXPECT_EQ(kzt->输入框()->text(), "增加经验 0 ");
    const double hp = leader()->数据.get("生命上限", 0).f();
    run("血量上限");
    EXPECT_EQ(leader()->数据.get("生命上限", 0).f(), hp + 10);
    run("添加状态3");
    EXPECT_TRUE(Lord->临时数据.get("需求停止", false).truthy());
    const size_t party = Global->英雄数组.size();
    run("按钮46");
    EXPECT_EQ(Global->英雄数组.size(), party + 3);
    const int64_t hour = Global->主数据.get("时", 0).i();
    run("时间流逝6");
    // The hour wraps at midnight: from 20, six hours on is 2.
    EXPECT_EQ(Global->主数据.get("时", 0).i(), (hour + 6) % 24);
    // Every button runs in a game without throwing; windows nobody built answer at once.
    for (const auto& b : 测试面板::按钮表()) {
        SCOPED_TRACE(b.名称);
        if (b.名称 == "增加经验7" || b.名称 == "按钮43") continue;  // they end this game
        EXPECT_NO_THROW(run(b.名称));
        走(0.1);
        for (const auto& c : Main->浮动节点->children())
            if (c->is_in_group(弹出类提示)) c->queue_free();  // close what a button opened
        tree.step(0.05);
        // A button that ended the game would leave the later ones nothing to run in, so the loop
        // stops here.
        ASSERT_TRUE(Main);
    }
}

// The flat's box button waits for the supply window; a new game begun meanwhile frees
// the record the box lived in: what the window leaves goes nowhere, the new game's
// boxes stay as they are.
TEST_F(控制台测试, 储藏箱按钮等窗口时开了新局_新局的储藏箱不变) {
    Lord->物品储存变量["旧金山_房屋"] = Array{Var(Item->创建物品(0, 50))};
    // The button's task is now suspended on the supply window, with the old game's box still its
    // target.
    kzt->start(测试面板::执行(*kzt, "计算技能经验8"));
    tree.step(0.05);
    auto* w = Main->浮动节点->find("物资收集");
    ASSERT_TRUE(w);
    新局准备();
    // Taken after the new game is set up and before the window closes, so a difference can only
    // come from the resumed task.
    const auto fresh = eng::to_json_text(Var(Lord->物品储存变量));
    w->queue_free();
    tree.step(0.05);
    EXPECT_EQ(eng::to_json_text(Var(Lord->物品储存变量)), fresh);
}

TEST_F(控制台测试, 缺少英雄时测试按钮只记录不动作) {
    Global->英雄数组 = Array{};
    for (auto& slot : Lord->背包) slot = Var();
    const int64_t money = 资金();
    for (const char* name : {"按钮22", "承受伤害", "按钮29", "按钮31", "按钮45", "血量上限", "增加经验", "增加经验2",
                             "增加经验3", "增加经验5", "计算技能经验9", "生成苹果", "技能检定", "英雄提示", "按钮34",
                             "按钮42", "检索卡牌", "计算技能经验", "网格战斗1"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(kzt->start(测试面板::执行(*kzt, name)));
        tree.step(0.05);
        // None of these buttons may make up a hero to work on. The money is compared once after
        // the loop, for all of them together.
        EXPECT_TRUE(Global->英雄数组.empty());
    }
    EXPECT_EQ(资金(), money);
}

TEST_F(控制台测试, 两个网格战斗按钮的请求) {
    窗口表::注册("战斗_新战场类", [] { return std::make_unique<记录窗口>(); });
    struct Case {
        const char* 按钮;
        int 模板, 数量, 子弹;
        bool 掉落;
    };
    for (const Case& c : std::vector<Case>{{"网格战斗1", 英雄编号::荒野掠夺者士兵, 3, 物品代码::小型子弹, true},
                                           {"网格战斗2", 英雄编号::赫克斯, 1, 物品代码::中型子弹, false}}) {
        SCOPED_TRACE(c.按钮);
        // The record is static: without clearing it, a button that opened nothing would be judged
        // by the previous case's input.
        记录窗口::输入 = {};
        kzt->start(测试面板::执行(*kzt, c.按钮));
        tree.step(0.01);
        const Dict& in = 记录窗口::输入;
        // The leader itself, knowing its index.
        ASSERT_EQ(in.get("我方", {}).size(), 1u);
        auto leader = in.get("我方", {}).get(0, {}).as<英雄_数据基类>();
        ASSERT_TRUE(leader);
        // Compares addresses: the battle must receive the party's own record, not a copy.
        EXPECT_EQ(leader.get(), Global->英雄数组.get(0, {}).as<英雄_数据基类>().get());
        EXPECT_EQ(leader->战斗数据.get("编号", -1).i(), 0);
        const Var foes = in.get("敌方", Array{});
        ASSERT_EQ(foes.size(), static_cast<size_t>(c.数量));
        for (const Var& f : foes.arr()) EXPECT_EQ(f.as<英雄_数据基类>()->数据.get("编号", -1).i(), c.模板);
        const Var opts = in.get("数据", {});
        const Var ammo = opts.get("敌方物资", Array{});
        ASSERT_EQ(ammo.size(), 1u);
        auto bullet = ammo.get(0, {}).as<背包_道具基类>();
        ASSERT_TRUE(bullet);
        EXPECT_EQ(bullet->编号(), c.子弹);
        EXPECT_EQ(bullet->数据.get("质量", 0).f(), 100);
        // An absent key counts as true here, so the second button passes only if its request
        // switches the drops off explicitly.
        EXPECT_EQ(opts.get("掉落装备", true).truthy(), c.掉落);
        EXPECT_EQ(opts.get("掉落道具", true).truthy(), c.掉落);
        for (const auto& ch : Main->浮动节点->children())
            if (dynamic_cast<记录窗口*>(ch.get())) ch->queue_free();
        tree.step(0.05);
    }
}

// The console's event command and the test panel's event buttons play the game's
// event sets: each opens its set's window.
TEST_F(控制台测试, 触发事件和测试按钮打开事件集的窗口) {
    // Windows already marked for deletion stay among the children until a step, so they are left
    // out of the titles.
    auto 窗口标题 = [&] {
        std::vector<std::string> out;
        for (const auto& c : Main->浮动节点->children())
            if (auto* w = dynamic_cast<EVENT*>(c.get()); w && !w->is_queued_for_deletion())
                out.push_back(w->事件文本.get("标题", "").str());
        return out;
    };
    auto 关掉 = [&] {
        for (const auto& c : Main->浮动节点->children())
            if (auto* w = dynamic_cast<EVENT*>(c.get())) w->关闭();
        tree.step(0.05);
    };
    EXPECT_EQ(输入("触发事件 特殊 搜索实验室"), "触发事件 特殊 搜索实验室");
    EXPECT_EQ(窗口标题(), (std::vector<std::string>{"搜索实验室"}));
    关掉();
    // With no money at all, the house event must still open its window.
    Global->主数据["资金"] = 0;
    输入("触发事件 旧金山 购买房屋");
    EXPECT_EQ(窗口标题(), (std::vector<std::string>{"购买房屋"}));
    关掉();
    struct 例 {
        const char* 按钮;
        const char* 标题;
    };
    // 按钮43 comes last because it ends the game; the loops over the whole button table skip it for
    // that reason.
    for (const 例& c : {例{"按钮20", "这是一个测试事件"}, 例{"按钮43", "死亡"}}) {
        SCOPED_TRACE(c.按钮);
        kzt->start(测试面板::执行(*kzt, c.按钮));
        tree.step(0.05);
        EXPECT_EQ(窗口标题(), (std::vector<std::string>{c.标题}));
        关掉();
    }
}

// Whatever the test panel makes, the game can still save: every button pressed again
// and again (what it opens closed as above), and after each button the game's own
// save check takes the state; then a save through the saves road, which loads.
TEST_F(控制台测试, 每个测试按钮按多次后仍能存档) {
    // Enough presses for a button that adds three of something to pass any list a save keeps.
    const int presses = 25;
    // Nothing is reset between buttons, so the state piles up, and the first name to fail points
    // at the button that broke the save.
    for (const auto& b : 测试面板::按钮表()) {
        SCOPED_TRACE(b.名称);
        if (b.名称 == "增加经验7" || b.名称 == "按钮43") continue;  // they end this game
        for (int i = 0; i < presses; ++i) {
            kzt->start(测试面板::执行(*kzt, b.名称));
            tree.step(0.01);
            for (const auto& c : Main->浮动节点->children())
                if (c->is_in_group(弹出类提示)) c->queue_free();
            tree.step(0.01);
            ASSERT_TRUE(Main);
        }
        const auto checked = 存档格式::检查存档文本(存档格式::生成存档文本());
        EXPECT_TRUE(checked.ok) << b.标题 << ": " << checked.错误;
    }
    // The first is the name given to the save, the second the stem by which it is asked for again
    // below.
    const Var 名称 = "测试面板", 词干 = "面板";
    auto saved = Main->保存游戏("", 名称, 词干);
    // Saving runs as a task over several frames; its result is read only once it is done, after
    // ten steps at most.
    for (int i = 0; i < 10 && !saved.done(); ++i) tree.step(0.01);
    ASSERT_TRUE(saved.done());
    EXPECT_TRUE(saved.result());
    EXPECT_TRUE(请求读档("面板"));
}

}  // namespace

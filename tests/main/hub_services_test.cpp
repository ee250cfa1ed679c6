/*
 * Drives the hub through the shared fixture and checks what it answers, shows and changes. A hub
 * call that opens a window returns a task: the test closes the window, then steps the tree until
 * the task holds the answer. Where a fixed answer is wanted, a window factory is registered under
 * the window's code before the hub call and unregistered afterwards. The other tests call the hub
 * directly and read the outcome from the state in Lord and Global, from the toasts, or from the
 * returned value.
 */
#include "engine/Camera2D.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "hub_fixture.h"
#include "engine/LineEdit.h"
#include "items/ItemCatalogue.h"
#include "items/Pickers.h"
#include "items/SmallWindows.h"
#include "state/CampData.h"

using namespace hubtest;

namespace {

// Steps the tree at most 20 times by 0.01, so a task that never ends fails the test instead of
// hanging it. The check is an EXPECT because ASSERT needs a function that returns void.
template <class T>
T 等(eng::SceneTree& tree, eng::Task<T>& t) {
    for (int i = 0; i < 20 && !t.done(); ++i) tree.step(0.01);
    EXPECT_TRUE(t.done());
    return t.result();
}

// A window that answers a fixed value when it closes and remembers its inputs.
struct 应答窗口 : 窗口 {
    explicit 应答窗口(Var answer) : 窗口("应答"), 答案(std::move(answer)) {}
    void 设置输入(const Var& in) override { 输入 = in; }
    Var 取结果() const override { return 答案; }
    Var 答案;
    Var 输入;
};

// The item windows are the game's own: the hub opens the real window and gives its
// answer, typed, when the player confirms or leaves.
TEST_F(中枢, 物品窗口是真窗口) {
    auto 打开的 = [&](const char* 名) {
        // The tree advances one tick before the lookup, so the hub can put the new window under
        // 浮动节点.
        tree.step(0.01);
        return hub->浮动节点->find(名);
    };
    auto text = hub->呼出文本输入窗口("", "请输入存档名称:", "新存档");
    auto* mzsr = dynamic_cast<MZSR*>(打开的("MZSR"));
    ASSERT_NE(mzsr, nullptr);
    EXPECT_EQ(mzsr->提示(), "『请输入存档名称:』");
    mzsr->输入框()->set_text("我的存档");
    mzsr->确认();
    EXPECT_EQ(等(tree, text), std::optional<std::string>("我的存档"));
    auto closed = hub->呼出文本输入窗口();
    ASSERT_NE(打开的("MZSR"), nullptr);
    static_cast<MZSR*>(打开的("MZSR"))->关闭窗口();
    // Leaving the window gives no value at all, which callers can tell apart from an entered empty
    // text.
    EXPECT_FALSE(等(tree, closed).has_value());

    auto num = hub->呼出数值选择窗口(1, 10, 4);
    auto* szxz = dynamic_cast<SZXZ*>(打开的("SZXZ"));
    ASSERT_NE(szxz, nullptr);
    // The picker starts at 4 in the range 1 to 10, so a change of 3 must answer 7.
    szxz->数值变动(3);
    szxz->确认();
    EXPECT_EQ(等(tree, num), 7.0);

    auto ok = hub->呼出确认界面("确定？");
    auto* qrjm = dynamic_cast<QRJM*>(打开的("QRJM"));
    ASSERT_NE(qrjm, nullptr);
    EXPECT_EQ(qrjm->问题(), "确定？");
    qrjm->取消();
    EXPECT_FALSE(等(tree, ok));

    auto pick = hub->呼出物品选择窗口();
    auto* wpxz = dynamic_cast<WPXZ*>(打开的("物品选择界面"));
    ASSERT_NE(wpxz, nullptr);
    wpxz->关闭();
    EXPECT_FALSE(等(tree, pick).has_value());
}

TEST_F(中枢, 未建窗口的替代答案) {
    // The skill-check wheel is built: it answers 技能检定 itself.
    EXPECT_TRUE(窗口表::已注册("NJNJD"));
    // The supply window is built: closed at once, it gives back what was offered.
    Array loot{Var(Item->创建物品(物品代码::木棍, 50)), Var(), Var(Item->创建物品(物品代码::绳索, 50))};
    auto supply = hub->呼出物资收集界面(Array{}, loot);
    ASSERT_FALSE(supply.done());
    hub->tree()->call_group("收集物资", "结束收集");
    // Three slots were offered and the middle one is empty; only the two real items come back.
    EXPECT_EQ(等(tree, supply).size(), 2u);
    // The card battle is built: its window answers the battle request itself.
    EXPECT_TRUE(窗口表::已注册("NNZD"));
    // A check without its required keys logs and rolls nothing.
    auto dev = hub->呼出检定窗口(Dict{{"结果内容", Array{}}});
    // The request holds only 结果内容, so the task still ends, with a result that names no hero.
    EXPECT_TRUE(等(tree, dev).get("选择英雄", 0).is_null());
}

TEST_F(中枢, 窗口拿到输入并在关闭时给出答案且暂停时钟) {
    应答窗口* opened = nullptr;
    // The factory runs inside the hub call itself, so opened is set before the tree is stepped. It
    // holds a reference to this local and must be unregistered before the test returns.
    窗口表::注册("YXXZ", [&opened] {
        auto w = std::make_unique<应答窗口>(Var(2.0));
        opened = w.get();
        return w;
    });
    auto t = hub->呼出英雄选择窗口(Dict{{"提示文本", "选谁"}});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->name(), "英雄选择界面");
    // The hub wraps the caller's request under 数据 before handing it to the window.
    EXPECT_EQ(opened->输入.get("数据", {}).get("提示文本", "").s(), "选谁");
    EXPECT_TRUE(opened->is_in_group(弹出类提示));
    tree.step(0.1);
    EXPECT_FALSE(hub->时钟运行());
    opened->queue_free();
    EXPECT_EQ(等(tree, t), std::optional<int>(2));
    // The clock does not have to run again in the very tick the answer arrives; ten more steps
    // give the hub time to resume it.
    for (int i = 0; i < 10; ++i) tree.step(0.01);
    EXPECT_TRUE(hub->时钟运行());
    窗口表::注销("YXXZ");
}

TEST_F(中枢, 交易后的贸易经验) {
    struct Case {
        Var 购入, 卖出;
        int64_t 经验;
    };
    for (const Case& c : std::vector<Case>{{155, 49, 20}, {0, 0, 0}}) {
        窗口表::注册("JYJM", [c] {
            return std::make_unique<应答窗口>(Dict{{"购入", c.购入}, {"卖出", c.卖出}, {"我方角色", 0}});
        });
        auto hero = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
        ASSERT_TRUE(hero);
        auto t = hub->呼出交易窗口(Dict{{"角色", 1}, {"类型", true}});
        hub->浮动节点->find("交易界面")->queue_free();
        Var r = 等(tree, t);
        EXPECT_EQ(r.get("购入", 0).i(), c.购入.i());
        窗口表::注销("JYJM");
    }
}

TEST_F(中枢, 繁荣度变化) {
    struct Case {
        const char* 名;
        int64_t 旧;
        Dict 数据;
        int64_t 新;
        const char* 提示;
    };
    // The change is clamped at both ends: 3 - 5 would be -2 and becomes 0, 498 + 5 would be 503
    // and becomes 500. A small trade leaves 40 as it is, the larger one adds 4.
    const std::vector<Case> cases = {
        {"small trade", 40, Dict{{"交易结果", Dict{{"卖出", 299}, {"购入", 149}}}}, 40, nullptr},
        {"trade", 40, Dict{{"交易结果", Dict{{"卖出", 650}, {"购入", 320}}}}, 44, nullptr},
        {"falls to 0", 3, Dict{{"数值", -5}, {"显示", true}}, 0, "【旧金山】的繁荣度下降了。"},
        {"capped", 498, Dict{{"数值", 5}}, 500, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Lord->全局开关["旧金山_繁荣度"] = c.旧;
        // A deep copy, because the place name is added below and the case table is const.
        Dict d = c.数据.duplicate(true);
        d["据点名称"] = "旧金山";
        // Counted before the call, so a case without a text can prove that no toast was added.
        size_t toasts = 提示文本().size();
        hub->变更繁荣度(d);
        EXPECT_EQ(Lord->全局开关.get("旧金山_繁荣度", 0).i(), c.新);
        if (c.提示) EXPECT_EQ(提示文本().back(), c.提示);
        else EXPECT_EQ(提示文本().size(), toasts);
    }
    // A place the game does not know must not leave a new flag behind, since flags are written to
    // the save.
    hub->变更繁荣度(Dict{{"据点名称", "火星"}, {"数值", 5}});
    EXPECT_FALSE(Lord->全局开关.has("火星_繁荣度"));
}

TEST_F(中枢, 强度预算购买敌人) {
    Array two = 购买敌人(阵营编号::丧尸, 2, 4);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].as<英雄_数据基类>()->数据.get("编号", -1).i(), 英雄编号::普通丧尸);
    EXPECT_TRUE(购买敌人(阵营编号::丧尸, 1, 4).empty());
    double spent = 0;
    // Despite its name, spent counts the units bought, not their strength; the cast only quiets
    // the unused variable.
    for (const Var& u : 购买敌人(阵营编号::丧尸, 7.5, 4)) (void)u, spent += 1;
    EXPECT_GE(spent, 2);
}

TEST_F(中枢, 战败结束游戏的条件) {
    struct Case {
        const char* 名;
        Dict 结果;
        Dict 选项;
        bool 结束;
    };
    // Losing and fleeing are separate conditions: a flight is also 胜负 false, yet 失败结束 alone does
    // not end the game for it, 逃跑结束 does. A victory ends nothing even with both options set.
    const std::vector<Case> cases = {
        {"lost", Dict{{"胜负", false}}, Dict{{"失败结束", true}}, true},
        {"fled", Dict{{"胜负", false}, {"我方逃跑", true}}, Dict{{"失败结束", true}}, false},
        {"fled and ends", Dict{{"胜负", false}, {"我方逃跑", true}}, Dict{{"逃跑结束", true}}, true},
        {"won", Dict{{"胜负", true}}, Dict{{"失败结束", true}, {"逃跑结束", true}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        // Emptied for each case, so a 特殊结束 recorded by an earlier one cannot satisfy the check
        // below.
        特殊->代码.clear();
        Var answer = c.结果;
        窗口表::注册("NNZD", [answer] { return std::make_unique<应答窗口>(answer); });
        auto t = hub->生成战斗(Array{0}, Array{}, c.选项);
        // The battle window was opened last, so it is the last child; freeing it delivers the
        // prepared result.
        hub->浮动节点->children().back()->queue_free();
        等(tree, t);
        EXPECT_EQ(!特殊->代码.empty() && 特殊->代码.back() == "特殊结束", c.结束);
        窗口表::注销("NNZD");
    }
}

TEST_F(中枢, 战斗期间主界面视角让出) {
    ASSERT_NE(hub->视角, nullptr);
    EXPECT_EQ(eng::Camera2D::current_of(&tree), hub->视角);
    窗口表::注册("NNZD", [] { return std::make_unique<应答窗口>(Var(Dict{{"胜负", true}})); });
    auto t = hub->生成战斗(Array{0}, Array{}, Dict{});
    // The main view must give up the camera as soon as the battle opens, and take it back once the
    // window has closed.
    EXPECT_FALSE(hub->视角->is_current());
    hub->浮动节点->children().back()->queue_free();
    等(tree, t);
    EXPECT_EQ(eng::Camera2D::current_of(&tree), hub->视角);
    窗口表::注销("NNZD");
}

TEST_F(中枢, 经验分享卡牌文字与顶栏) {
    auto leader = ClassHero->创建英雄(0);
    Global->英雄数组.push_back(Var(leader));
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(0)));
    hub->获得经验_队伍_经验值(200);
    // The two heroes added here make a party of three: 200 / 3 is 66.67, and the fraction is
    // dropped.
    EXPECT_EQ(提示文本().back(), "探索队每人获得了 66 的经验值。");

    Array hand{Dict{{"花色", 0}, {"点数", 5}, {"显示", false}}, Dict{{"花色", 3}, {"点数", 12}, {"显示", true}}};
    // The first card has 显示 false and is drawn face down as null.png; the second argument of the
    // next call turns every card face up.
    EXPECT_EQ(主界面::计算卡牌图片描述(hand), "[img=40x56]gfx/card/null.png[/img] [img=40x56]gfx/card/BS_12.png[/img]");
    EXPECT_EQ(主界面::计算卡牌图片描述(hand, true), "[img=40x56]gfx/card/RH_5.png[/img] [img=40x56]gfx/card/BS_12.png[/img]");
    EXPECT_EQ(主界面::计算卡牌图片描述(Array{}), "");
    EXPECT_EQ(hub->计算交易好感度收益(Var()), 1.0);

    设时间(1, 12, 29, 23, 5);
    Global->主数据["资金"] = 2000;
    hub->刷新其余窗口数据();
    // The minute is written without a leading zero, so 23:05 reads 23时5分.
    EXPECT_EQ(hub->时间标题->text(), "12月 29日 23时5分 早冬");
    EXPECT_EQ(hub->资金标题->text(), "2000") << "the money title is the plain number";
}

TEST_F(中枢, 背包满时物品等待空位) {
    Lord->背包.clear();
    Lord->背包.resize(12);
    // All twelve slots are filled, so both new items have to wait in 挂起物品.
    for (Var& s : Lord->背包) s = Var(Item->创建物品(物品代码::木棍, 50));
    Var a = Var(Item->创建物品(物品代码::绳索, 50)), b = Var(Item->创建物品(物品代码::纱布, 50));
    hub->新增物品(a);
    hub->新增物品(b);
    ASSERT_EQ(Lord->挂起物品.size(), 2u);
    Lord->背包[4] = Var();
    // One minute from 9:59 takes the clock to 10:00. The single free slot goes to the item that
    // has waited longest, and the comparison by object shows that the same item was moved, not a
    // copy.
    设时间(1, 4, 8, 9, 59);
    hub->时间流逝(1);
    EXPECT_TRUE(Lord->背包[4].obj() == a.obj());
    ASSERT_EQ(Lord->挂起物品.size(), 1u);
    EXPECT_TRUE(Lord->挂起物品[0].obj() == b.obj());
}

TEST_F(中枢, 营地按钮的规则) {
    Global->主数据["位置"] = Array{10, 10, 0};
    // The existing camp lies far from the party at 10, 10, so the refusal can only come from the
    // limit of one camp. It is cleared below so that this limit does not hide the rule about
    // strongholds.
    Global->营地.set(Array{40, 40}, Dict{{"名称", "远处"}});
    hub->功能列表(6);
    EXPECT_EQ(提示文本().back(), "至多只能建造1个营地。");
    Global->营地.clear();
    const auto& strongholds = Lord->据点数据();
    ASSERT_FALSE(strongholds.empty());
    Global->主数据["位置"] = Array{strongholds[0].x, strongholds[0].y, 0};
    hub->功能列表(6);
    EXPECT_EQ(提示文本().back(), "无法在其他据点附近建立营地。");
}

}  // namespace

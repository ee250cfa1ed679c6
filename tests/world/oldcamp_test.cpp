// The older camp window and the research tree, which nothing in the game opens:
// work force, stationing, abandon only of the older record, upgrade mode of the
// building window, the demand bar; research points and what comes next.
#include "engine/Button.h"
#include "engine/HoldConfirm.h"
#include "heroes/HeroTables.h"
#include "skills/SkillIds.h"
#include "state/WindowTable.h"
#include "world/BuildingWindow.h"
#include "world/OldCampWindow.h"
#include "world/Research.h"
#include "engine/Json.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "state/SaveFormat.h"
#include "world_fixture.h"

using namespace worldtest;

namespace {

// Drives the older camp window, the building window in upgrade mode, the demand bar and the
// research tree, and takes an older camp record through a save and back. 设营地 stands the party on a
// cell and writes the camp record for it; 呼出旧营地窗口 then opens the window, and 窗口 finds it among the
// hub's floating nodes. Steps between these calls let the tree act on what was opened or closed.
// The window works on the record in Global, so the tests check both.
class 旧营地 : public 世界 {
protected:
    void 设营地(Array buildings, bool older = true) {
        站在(12, 30);
        Dict c{{"建筑", buildings}, {"日志", Array{"建立了营地"}}};
        // This part marks a record as the older kind: without it 呼出旧营地窗口 refuses to open.
        if (older) c["数据"] = Dict{{"工作进度", 0}, {"名称", "旧营"}, {"驻扎英雄", Array{}}};
        Global->营地.set(Array{30, 12}, c);
    }
    YDJM* 窗口() {
        for (auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<YDJM*>(c.get()); w && !w->已关闭()) return w;
        return nullptr;
    }
};

TEST_F(旧营地, 工作力与刻度) {
    struct 例 {
        Array 建筑;
        const char* 文字;
        int 可见, 实心;
    };
    // Assigned work is taken from a force of 2: 2 - 3 gives "-1/2" and 2 - 1 gives "1/2". The text
    // may go negative, but the filled marks stop at 0.
    const std::vector<例> cases = {{{}, "2/2", 2, 2},
                                   {{Dict{{"编号", 0}, {"等级", 1}, {"工作", Dict{{"0", 3}}}}}, "-1/2", 2, 0},
                                   {{Dict{{"编号", 0}, {"等级", 1}, {"工作", Dict{{"0", 1}}}}}, "1/2", 2, 1}};
    for (const 例& c : cases) {
        SCOPED_TRACE(c.文字);
        设营地(c.建筑.duplicate(true));
        ASSERT_TRUE(呼出旧营地窗口());
        步();
        YDJM* w = 窗口();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->工作力文字(), c.文字);
        EXPECT_EQ(w->可见刻度(), c.可见);
        EXPECT_EQ(w->实心刻度(), c.实心);
        EXPECT_EQ(w->仓库格().size(), 18u);
        // The record was written without a store; opening the window adds the 18 slots to the
        // record itself.
        EXPECT_EQ(Global->营地.get(Array{30, 12}, {}).get("仓库", Array{}).size(), 18u);
        w->关闭();
        步();
    }
}

TEST_F(旧营地, 只在旧记录上打开_废弃移除营地) {
    设营地({Dict{{"编号", 9}, {"等级", 1}, {"储存", Array{}}}}, false);
    EXPECT_FALSE(呼出旧营地窗口());
    // Built anyway (as the every-window test does), it shows nothing and cannot abandon.
    auto* w = hub->浮动节点->add_child(std::make_unique<YDJM>());
    步();
    EXPECT_FALSE(w->有营地());
    EXPECT_TRUE(w->废弃按钮()->disabled());
    // Called directly, past the disabled button: the method itself must also leave a newer record
    // alone.
    w->废弃();
    EXPECT_TRUE(Global->营地.has(Array{30, 12}));
    w->关闭();
    步();

    设营地({});
    ASSERT_TRUE(呼出旧营地窗口());
    步();
    窗口()->废弃长按()->begin();
    步(4);  // one a tick: not yet
    EXPECT_TRUE(Global->营地.has(Array{30, 12}));
    // Stops as soon as the camp is gone; 120 steps of 0.05 cap the wait at 6 so that a hold that
    // never completes fails instead of hanging.
    for (int i = 0; i < 120 && Global->营地.has(Array{30, 12}); ++i) 步(1, 0.05);
    EXPECT_FALSE(Global->营地.has(Array{30, 12}));
    const auto toasts = 提示文本();
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), "该营地已被废弃。"), toasts.end());
}

TEST_F(旧营地, 驻扎时回避首领和已驻扎的英雄) {
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(1)));
    Global->英雄数组.push_back(Var(ClassHero->创建英雄(2)));
    设营地({});
    // get hands back the shared record, so this write changes the camp in Global.
    Global->营地.get(Array{30, 12}, {})["数据"]["驻扎英雄"] = Array{2};
    Var asked;
    窗口表::注册("YXXZ", [&asked] {
        auto w = std::make_unique<应答窗口>(Var(1));
        return w;
    });
    ASSERT_TRUE(呼出旧营地窗口());
    步();
    YDJM* w = 窗口();
    EXPECT_EQ(w->英雄行数(), 1u);
    auto t = w->驻扎();
    步();
    应答窗口* picker = nullptr;
    for (auto& c : hub->浮动节点->children())
        if (auto* p = dynamic_cast<应答窗口*>(c.get())) picker = p;
    ASSERT_NE(picker, nullptr);
    // Read before the picker is closed, since its pointer should not be used afterwards.
    const Array avoid = picker->输入.get("数据", {}).get("回避数组", Array{}).arr();
    EXPECT_TRUE(avoid.has(Var(0)) && avoid.has(Var(2)));
    picker->关闭();
    步(3);
    // The answer is appended behind the hero already stationed, giving 2, 1.
    EXPECT_EQ(Global->营地.get(Array{30, 12}, {}).get("数据", {}).get("驻扎英雄", Array{}), Var(Array{2, 1}));
    EXPECT_EQ(w->英雄行数(), 2u);
}

TEST_F(旧营地, 升级模式的建筑窗口) {
    auto w = std::make_unique<YDSS>();
    // Levels are stored from zero and shown from one, so 建造等级 0 reads as level 1 going to level 2.
    w->设置输入(Dict{{"升级", true}, {"当前页面", 0}, {"建造等级", 0}});
    YDSS* raw = hub->浮动节点->add_child(std::move(w));
    步();
    EXPECT_EQ(raw->类型文字(), "等级1 -> 等级2");
    EXPECT_EQ(raw->标题(), "护林人小屋");  // its own type, not the first offered page
    EXPECT_EQ(raw->建造按钮()->text(), "升级");
    EXPECT_EQ(raw->时间文字(), "花费时间:300");  // the second requirement row
}

TEST(需求条, 显示需求与供应) {
    JZXQ bar;
    bar.名称 = "食物";
    bar.物资需求 = 30;
    bar.物资供应 = 12;
    // The bar is not in a tree here, so it is refreshed by hand once its fields are set.
    bar.刷新数据();
    EXPECT_EQ(bar.文字(), "30/12");
    EXPECT_DOUBLE_EQ(bar.条最大(), 30);
    EXPECT_DOUBLE_EQ(bar.条值(), 12);
}

TEST(研究, 点数超过才完成_完成后解锁后续) {
    Innovation t;
    ASSERT_EQ(t.科技数据.size(), 34u);
    // These are research numbers, not row positions: 34 is among them although the 34 rows only
    // have positions 0 to 33.
    EXPECT_EQ(t.取可研究科技(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 14, 23, 33, 34}));
    // These 50 points are not kept: added to the next 100 they would pass the cost and complete
    // research 3 too early.
    EXPECT_EQ(t.研究科技(50), -1);  // nothing being researched
    t.科技主数据["当前研究"] = 3;
    EXPECT_EQ(t.研究科技(100), -1);  // exactly the cost is not enough
    EXPECT_FALSE(t.取科技是否完成(3));
    // Points add up between calls: 100 + 1 = 101 is over the cost of 100, and the finished number
    // is returned.
    EXPECT_EQ(t.研究科技(1), 3);
    EXPECT_TRUE(t.取科技是否完成(3));
    EXPECT_TRUE(t.科技主数据.get("当前研究", {}).is_null());
    const auto next = t.取可研究科技();
    EXPECT_EQ(std::count(next.begin(), next.end(), 3), 0);
    // Neither 4 nor 18 was in the first list; finishing 3 opens both.
    EXPECT_EQ(std::count(next.begin(), next.end(), 4), 1);
    EXPECT_EQ(std::count(next.begin(), next.end(), 18), 1);
    for (const 科技行& r : t.科技数据) EXPECT_NE(r.介绍.find("\n\n"), std::string::npos) << r.名称;
}

}  // namespace

namespace {
TEST_F(旧营地, 旧记录的仓库随存档保存并重建为物品) {
    设营地({Dict{{"编号", 0}, {"等级", 2}, {"工作", Dict{{"0", 1}}}}});
    Var camp = Global->营地.get(Array{30, 12}, {});
    // One real item and one empty slot: the slot has to survive as well, so the store still has
    // two entries after loading.
    camp["仓库"] = Array{Var(Item->创建物品(物品代码::绳索, 70)), Var()};
    camp["数据"]["驻扎英雄"] = Array{1};
    const std::string text = 存档格式::生成存档文本();
    auto r = 存档格式::检查存档文本(text);
    ASSERT_TRUE(r.ok) << r.错误;
    // Emptied first, so that whatever is found afterwards can only have come from the saved text.
    Global->营地.clear();
    存档格式::载入(r.数据);
    const Var back = Global->营地.get(Array{30, 12}, {});
    ASSERT_TRUE(back.is_dict());
    ASSERT_EQ(back.get("仓库", Array{}).size(), 2u);
    ASSERT_NE(物品对象(back.get("仓库", Array{}).get(0, {})), nullptr);
    EXPECT_EQ(物品对象(back.get("仓库", Array{}).get(0, {}))->编号(), 物品代码::绳索);
    // Numbers read from JSON can arrive as reals; hero numbers and work counts have to be integers
    // again after loading.
    EXPECT_TRUE(back.get("数据", {}).get("驻扎英雄", Array{}).get(0, {}).is_int());
    EXPECT_TRUE(back.get("建筑", Array{}).get(0, {}).get("工作", {}).get("0", {}).is_int());
    // A damaged store refuses the file.
    Var bad = eng::parse_json(text, eng::JsonNumbers::Real, 64).value;
    // In the saved text the camp's array key has become the string "[30, 12]".
    bad["营地"]["[30, 12]"]["仓库"] = Array{Dict{{"编号", 999999}}};
    EXPECT_FALSE(存档格式::检查存档文本(eng::to_json_text(bad, eng::JsonStyle::pretty()).value_or("")).ok);
}
}  // namespace

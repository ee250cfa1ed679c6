// The hired mercenaries, the road merchants (with the meeting count counted once per
// meeting) and the two stationary traders: scenarios of state, choices and state after.
#include "dialogue_fixture.h"
#include "state/CampData.h"
#include "state/Statuses.h"

using namespace dlgtest;

namespace {

using 商人 = 对话测试;

TEST_F(商人, 雇佣的价格天数和计数) {
    struct Case {
        const char* 集;
        const char* 入口;
        std::vector<std::string> 脚本;
        int64_t 资金;
        int 状态;
        const char* 计数;
        int64_t 余款;
        int 天数;
    };
    // Weekly prices show in the remainders: 卡洛斯 takes 700 for one week and 2800 for four, so 3000
    // leaves 200; 布尔基奇 takes 900 for two, so 1000 leaves 100. Weeks are stored as days, 4 as 28.
    const std::vector<Case> cases = {
        {"卡洛斯", "卡洛斯_交谈", {"雇佣1周"}, 700, 状态编号::雇佣_卡洛斯, "雇佣次数_卡洛斯", 0, 7},
        {"卡洛斯", "卡洛斯_交谈", {"雇佣4周"}, 3000, 状态编号::雇佣_卡洛斯, "雇佣次数_卡洛斯", 200, 28},
        {"布尔基奇", "布尔基奇_交谈", {"关于雇佣", "雇佣2周"}, 1000, 状态编号::雇佣_布尔基奇, "雇佣次数_布尔基奇", 100, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + c.脚本.back());
        Lord->全局开关[c.计数] = 0;
        设资金(c.资金);
        开始(c.集, c.入口);
        播完(c.脚本);
        EXPECT_EQ(资金(), c.余款);
        EXPECT_EQ(领队()->取状态时间(c.状态), c.天数);
        EXPECT_EQ(开关值(c.计数).i(), 1);
        // Removes both hire statuses before the next case. Otherwise the 7 days of the first 卡洛斯
        // case would still be there when the second one expects exactly 28.
        for (int st : {状态编号::雇佣_卡洛斯, 状态编号::雇佣_布尔基奇}) {
            auto leader = 领队();
            Array kept;
            for (const Var& s : leader->数据.get("状态", Array{}).arr())
                if (s.get("编号", -1).i() != st) kept.push_back(s);
            leader->数据["状态"] = kept;
        }
    }
}

TEST_F(商人, 钱正好够一周时只有一周可选) {
    设资金(700);
    开始("卡洛斯", "卡洛斯_交谈");
    ASSERT_TRUE(推进到选项());
    // Terms the party cannot pay for stay in the list and are only greyed out, so the labels are
    // the same whatever the funds.
    EXPECT_EQ(标签(), (std::vector<std::string>{"雇佣1周", "雇佣2周", "雇佣4周", "离开"}));
    EXPECT_TRUE(选项("雇佣1周")->可选());
    EXPECT_FALSE(选项("雇佣2周")->可选());
    EXPECT_FALSE(选项("雇佣4周")->可选());
    EXPECT_EQ(选项("雇佣1周")->数据.get("提示", "").str(), "花费700资金");
    播完({"离开"});
    EXPECT_EQ(资金(), 700);
    EXPECT_TRUE(看到("拿命换钱"));
}

// One meeting counts once, whatever is chosen, so five meetings are five.
TEST_F(商人, 每次相遇只记一次) {
    struct Case {
        const char* 集;
        const char* 入口;
        std::vector<std::string> 脚本;
    };
    const std::vector<Case> cases = {
        {"西塞罗", "西塞罗_交谈", {"拒绝"}},
        {"西塞罗", "西塞罗_交谈", {"交易"}},
        {"法塔比尔", "法塔比尔_交谈", {"交易"}},
        {"法塔比尔", "法塔比尔_交谈", {"拒绝"}},
        {"法塔比尔", "法塔比尔_交谈", {"打磨武器", "打磨武器"}},
    };
    // The honing case needs a melee weapon to offer and the funds to pay for it; the other cases
    // are not affected by either.
    放入(物品代码::妖刀村正, 1, 60);
    设资金(100000);
    // Runs on through all the cases and is never reset, so refusing, trading and honing must each
    // add exactly one, and the fifth case ends at 5.
    int64_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.集) + " " + c.脚本.front());
        开始(c.集, c.入口);
        播完(c.脚本);
        EXPECT_EQ(开关值("遇见商人").i(), ++n);
    }
    const Array got = 开关值("成就").arr();
    // Five meetings are enough for the first achievement but not for the second. Counting a
    // meeting twice would bring the total to 10 and could show up here too.
    EXPECT_TRUE(got.has(Var(static_cast<int64_t>(成就编号::一个商人))));
    EXPECT_FALSE(got.has(Var(static_cast<int64_t>(成就编号::我们见过面了))));
}

TEST_F(商人, 交易的两句话看有没有成交) {
    for (double bought : {0.0, 450.0}) {
        SCOPED_TRACE(bought);
        应答("JYJM", 回答::交易(bought, 0));
        开始("西塞罗", "西塞罗_交谈");
        播完({"交易"});
        EXPECT_EQ(看到("不识货"), bought == 0);
        EXPECT_EQ(看到("喝上两杯"), bought != 0);
        const Var in = 最后输入("JYJM");
        EXPECT_EQ(in.get("数据", {}).get("角色", "").str(), "19");
        // The road merchant opens the trade window with 类型 true; the shops at a fixed place pass
        // false.
        EXPECT_TRUE(in.get("数据", {}).get("类型", false).truthy());
    }
}

// Finds a melee weapon of the catalogue that is (or is not) an artifact and whose
// value at quality 90 passes 条件; null when the catalogue has none.
Var 找武器(bool 神器, const std::function<bool(int64_t)>& 条件) {
    for (int code = 0; code < 2000; ++code) {
        // Left out because it has a rate of its own and would blur the search for an ordinary
        // artifact.
        if (code == 物品代码::妖刀村正) continue;
        auto it = Item->创建物品(code, 90);
        // Codes without an item give null and are passed over. The artifact tag must match the
        // request exactly, so a search for a plain weapon never returns an artifact.
        if (!it || !it->取词条(词条代码::近战武器) || it->取词条(词条代码::神器) != 神器) continue;
        if (条件(it->取属性().get("价值", 0).i())) return Var(it);
    }
    return {};
}

TEST_F(商人, 打磨的价格和拒绝) {
    struct Case {
        const char* 名;
        Var 武器;
        double 比例;  // 0: refused
    };
    // The rate goes by kind first: 妖刀村正 13 percent, artifacts 7 percent at any value, other
    // weapons 3 percent, and those only above a value of 1500. At 1500 or less the weapon is
    // refused.
    const std::vector<Case> cases = {
        {"妖刀村正", Var(Item->创建物品(物品代码::妖刀村正, 60)), 0.13},
        {"神器", 找武器(true, [](int64_t) { return true; }), 0.07},
        {"好武器", 找武器(false, [](int64_t v) { return v > 1500; }), 0.03},
        {"破烂", 找武器(false, [](int64_t v) { return v <= 1500; }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        ASSERT_FALSE(c.武器.is_null()) << "the catalogue has no such weapon";
        清空背包();
        Lord->背包[3] = c.武器;
        auto obj = c.武器.as<背包_道具基类>();
        obj->数据["打磨武器"] = 5;  // honing again starts over at 30
        const int64_t value = obj->取属性().get("价值", 0).i();
        // The fraction is dropped, not rounded: a value of 1590 at 3 percent is 47.7 and costs 47.
        // The hint is compared with this number digit for digit.
        const auto price = static_cast<int64_t>(value * c.比例);
        // The extra 10 tells the outcomes apart: it is all that remains after honing, while a
        // refusal leaves the whole sum.
        设资金(price + 10);
        Global->地图资源 = Dict{};
        开始("法塔比尔", "法塔比尔_交谈");
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("打磨武器"));
        if (c.比例 == 0) {
            ASSERT_TRUE(推进到选项());
            EXPECT_NE(选项("交易"), nullptr) << "back at the greeting";
            播完({"拒绝"});
            EXPECT_TRUE(看到("垃圾"));
            EXPECT_EQ(资金(), price + 10);
            // A refused weapon must still lie in the same slot, not merely somewhere in the
            // backpack.
            EXPECT_EQ(Lord->背包[3], c.武器);
            continue;
        }
        ASSERT_TRUE(推进到选项());
        DHX* confirm = 选项("打磨武器");
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->数据.get("提示", "").str(), "需要花费" + std::to_string(price) + "资金");
        播完({"打磨武器"});
        EXPECT_EQ(资金(), 10);
        EXPECT_EQ(obj->数据.get("打磨武器", 0).i(), 30);
        // The weapon leaves the backpack for the honing and returns through the supply window, so
        // a count of 1 shows that it was neither lost nor doubled.
        EXPECT_EQ(件数(obj->编号()), 1) << "taken back from the supply window";
    }
}

// A honed weapon is the party's own: left in the supply window, it lies on the
// party's pile; a worn weapon leaves the hero for the honing.
TEST_F(商人, 打磨后没拿走的武器留在地上_穿着的武器也能打磨) {
    const Var weapon = Var(Item->创建物品(物品代码::妖刀村正, 60));
    Array worn = 领队()->装备列表();
    worn[0] = weapon;
    领队()->数据["装备"] = worn;
    设资金(100000);
    // An empty answer closes the supply window with nothing taken, which is what sends the weapon
    // to the ground.
    应答("WZSJ", 回答::固定({}));
    // Emptied first, so that the pile found at the party's position can only come from this visit.
    Global->地图资源 = Dict{};
    开始("法塔比尔", "法塔比尔_交谈");
    播完({"打磨武器", "打磨武器"});
    EXPECT_TRUE(领队()->装备列表()[0].is_null());
    const Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    ASSERT_FALSE(pile.is_null());
    EXPECT_TRUE(pile.get("物品", Array{}).arr().has(weapon));
    EXPECT_TRUE(有提示("未带走的物品留在了地上。"));
}

TEST_F(商人, 商店交易后回到菜单并显示声名) {
    for (auto [set, entry, trader] : {std::tuple{"戈麦斯", "戈麦斯_对话选项", 15}, {"埃米利亚诺", "埃米利亚诺_对话选项", 23}}) {
        SCOPED_TRACE(set);
        开始(set, entry);
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("交易"));
        ASSERT_TRUE(推进到选项()) << "back at the menu";
        EXPECT_NE(选项("交易"), nullptr);
        EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", 0).i(), trader);
        EXPECT_FALSE(最后输入("JYJM").get("数据", {}).get("类型", true).truthy());
        // Only 戈麦斯 shows the reputation. The name is wrapped in std::string because comparing two
        // char pointers would compare addresses.
        EXPECT_EQ(对话窗口::当前()->内置数据.get("显示声名", false).truthy(), std::string(set) == "戈麦斯");
        播完({"离开"});
    }
}

TEST_F(商人, 皮特的两段剧情) {
    struct Case {
        int 阶段;
        int 包数;
        std::vector<std::string> 脚本;
        int 之后;
    };
    // Stage 1 offers the inquiry and moves to 2. Stage 3 offers the bribe, which needs 8 packs and
    // moves to 4; with 7 the stage stays at 3. Stage 0 offers neither, even with 8 packs in the
    // bag.
    const std::vector<Case> cases = {
        {1, 0, {"旁敲侧击的询问情况"}, 2},
        {3, 7, {}, 3},  // seven packs: the bribe cannot be chosen
        {3, 8, {"“贿赂”"}, 4},
        {0, 8, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.阶段) + " / " + std::to_string(c.包数));
        清空背包();
        放入(物品代码::香烟蜜蜂牌, c.包数, 50);
        Lord->全局开关["皮特剧情阶段"] = c.阶段;
        开始("戈麦斯", "戈麦斯_对话选项");
        ASSERT_TRUE(推进到选项());
        const auto labels = 标签();
        auto has = [&](const char* l) { return std::find(labels.begin(), labels.end(), l) != labels.end(); };
        EXPECT_EQ(has("旁敲侧击的询问情况"), c.阶段 == 1);
        EXPECT_EQ(has("“贿赂”"), c.阶段 == 3);
        // With 7 packs the bribe is listed but cannot be chosen, so 选 has to return false and the
        // conversation stays at the menu.
        if (c.阶段 == 3 && c.包数 < 8) {
            EXPECT_FALSE(选("“贿赂”"));
        }
        播完(c.脚本);
        EXPECT_EQ(开关值("皮特剧情阶段").i(), c.之后);
        // The bribe takes all 8 packs; in the other cases not a single one may go missing.
        EXPECT_EQ(件数(物品代码::香烟蜜蜂牌), c.之后 == 4 ? 0 : c.包数);
    }
}

}  // namespace

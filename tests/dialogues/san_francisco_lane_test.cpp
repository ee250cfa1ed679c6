// Deepwater Lane and the centre's clothier: the lane's prices at the edges of double
// precision; 查克's repair (the fee, the gun out of its slot and back through the
// supply window or onto the party's pile), his refusals, chat and trade favour;
// 金英振's treatment list, treatments and plug-in fitting with the fold of stacks; 塔比's
// first meeting and trades; 莫里茨's first meeting and favour by the purchase.
#include "content/dialogues/ShopPrices.h"
#include "items/ItemObject.h"
#include "items/ItemStacks.h"
#include "san_francisco_fixture.h"
#include "skills/SkillIds.h"

using namespace dlgtest;

namespace {

// The tables pin exact integer fees, because rounding to nearest, or multiplying in another order,
// can move a price by one dollar where the exact product is a whole number.
TEST(深水巷价格, 按双精度算完再截掉小数) {
    struct 修 {
        double 耐久, 上限, 价值;
        int64_t 费用;
    };
    // The expected fees fit missing share × value × 0.9, cut to an integer: 60 of 80 at 250 gives
    // 56.25, so 56. With 1 of 3 at 100 the exact answer is 60, but the double lands just below it
    // and the fee is 59.
    for (const 修& c : std::vector<修>{{0, 100, 500, 450}, {70, 100, 1000, 270}, {60, 80, 250, 56}, {1, 3, 100, 59}, {99, 100, 50, 0}})
        EXPECT_EQ(深水巷价格::修枪费(c.耐久, c.上限, c.价值), c.费用) << c.耐久 << "/" << c.上限 << " of " << c.价值;
    struct 治 {
        double 点数, 单价;
        int64_t 费用;
    };
    // Points × unit price, cut: 2.5 × 1.5 = 3.75 gives 3. Since 4.6 has no exact double, 4.6 × 25
    // comes out just under 115 and costs 114; 8.2 × 15 likewise gives 122, not 123.
    for (const 治& c : std::vector<治>{{2.5, 1.5, 3}, {4.6, 25, 114}, {8.2, 15, 122}, {1.0, 25, 25}, {20, 35, 700}})
        EXPECT_EQ(深水巷价格::治疗费(c.点数, c.单价), c.费用) << c.点数 << " × " << c.单价;
}

Var 物品视图_(const Var& v) { return v.as<背包_道具基类>()->取属性(); }

class 深水巷 : public 旧金山测试 {
protected:
    // Minutes on the game clock, with months taken as 30 days and the year left out, so only the
    // difference between two readings close together means anything.
    int64_t 分钟() const {
        const Var& d = Global->主数据;
        return ((d.get("月", 0).i() * 30 + d.get("日", 0).i()) * 24 + d.get("时", 0).i()) * 60 + d.get("分", 0).i();
    }
    // Replaces the hero's whole wound record instead of adding to it, so wounds from an earlier
    // setup are gone and an empty list leaves the hero unhurt.
    static void 伤(const std::shared_ptr<英雄_数据基类>& h, std::vector<std::pair<const char*, double>> 伤势) {
        Dict rec;
        for (auto [k, v] : 伤势) rec[k] = Dict{{"数值", v}, {"已治疗", 0}};
        h->数据["损伤"] = rec;
    }
    // A wound that is absent reads as 0, the same as one healed to 0, so this can't tell a removed
    // entry from a healed one.
    static double 伤值(const std::shared_ptr<英雄_数据基类>& h, const char* k) {
        return h->数据.get("损伤", Dict{}).get(k, Dict{}).get("数值", 0).f();
    }
};

// --- 查克

TEST_F(深水巷, 修枪收费_枪离开原格子_留在窗口里就放到地上) {
    // The same repair is played twice, differing only in the answer to the supply window: take the
    // gun back, or take nothing.
    for (bool take : {true, false}) {
        SCOPED_TRACE(take);
        清空背包();
        // The ground is cleared on each pass because the last check reads it: it must be empty
        // when the gun was taken and hold something when it wasn't.
        Global->地图资源 = Dict{};
        auto gun = 放入(物品代码::霰弹枪, 80).as<背包_道具基类>();
        gun->置物品耐久度(40, true, true);
        const Var wear = gun->取物品耐久度();
        // The fee is worked out from the gun's own wear and value before the repair changes them,
        // so the test follows the item data instead of a fixed number.
        const int64_t fee = 深水巷价格::修枪费(wear.get("耐久度", 0).f(), wear.get("耐久度上限", 0).f(), gun->取属性().get("价值", 0).f());
        ASSERT_GT(fee, 0);
        // Funds equal to the fee check two things at once: exact money is enough, and the 0 left
        // afterwards shows the fee was charged once.
        设资金(fee);
        应答("WZSJ", take ? 回答::全部收下() : 回答::固定(Array{}));
        开始("查克", "旧金山_进入查克枪械店");
        播完({"修复枪支", "修复", "离开"});
        EXPECT_FALSE(最后输入("WPXZ").get("属性", {}).get("装备", false).truthy()) << "only the bag's guns are offered";
        EXPECT_EQ(资金(), 0);
        EXPECT_TRUE(看到("修好它要" + std::to_string(fee) + "美元。"));
        // The test still holds the gun by its shared pointer, so its wear can be read even on the
        // pass where it ended up on the ground.
        EXPECT_EQ(gun->取物品耐久度().get("耐久度比例", 0).f(), 100);
        EXPECT_EQ(件数(物品代码::霰弹枪), take ? 1 : 0);
        EXPECT_EQ(有提示("未带走的物品留在了地上。"), !take);
        EXPECT_EQ(Global->地图资源.empty(), take);
    }
}

TEST_F(深水巷, 修枪钱差一块就不能修_满耐久不收钱_没选就回去) {
    auto gun = 放入(物品代码::霰弹枪, 80).as<背包_道具基类>();
    gun->置物品耐久度(40, true, true);
    const Var wear = gun->取物品耐久度();
    const int64_t fee = 深水巷价格::修枪费(wear.get("耐久度", 0).f(), wear.get("耐久度上限", 0).f(), gun->取属性().get("价值", 0).f());
    设资金(fee - 1);
    开始("查克", "旧金山_进入查克枪械店");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("修复枪支"));
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("修复")->可选());
    EXPECT_EQ(选项("修复")->数据.get("提示", "").str(), "花费" + std::to_string(fee) + "美元(持有的资金不足)");
    播完({"还是算了", "离开"});
    EXPECT_EQ(资金(), fee - 1);
    EXPECT_TRUE(看到("买把新枪"));

    // The worn gun must leave the bag first, so that the whole pistol is the one offered; funds
    // staying at fee − 1 then show that a gun in good order costs nothing.
    清空背包();
    放入(物品代码::土制小手枪, 80);
    开始("查克", "旧金山_进入查克枪械店");
    播完({"修复枪支", "离开"});
    EXPECT_EQ(资金(), fee - 1);
    EXPECT_TRUE(看到("还用不着修"));

    // An empty answer stands for closing the item window with nothing chosen; the play must go
    // back to the menu, where 离开 can still be pressed.
    应答("WPXZ", 回答::固定({}));
    开始("查克", "旧金山_进入查克枪械店");
    播完({"修复枪支", "离开"});
    EXPECT_TRUE(看到("改主意了"));
}

TEST_F(深水巷, 查克的好感_闲聊封顶_交易按每两百算_只卖不加) {
    开始("查克", "旧金山_进入查克枪械店");
    播完({"闲聊", "离开"});
    EXPECT_EQ(开关值("查克好感度").f(), 100) << "starts at 100 and stays there";
    EXPECT_TRUE(看到("欢迎光临！想要什么型号？"));
    EXPECT_TRUE(Lord->探索冷却.has("对话_旧金山_查克枪械店_闲聊"));
    开始("查克", "旧金山_进入查克枪械店");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("闲聊"), nullptr) << "hidden while the cooldown runs";
    EXPECT_TRUE(页上有("又是你"));
    播完({"离开"});

    struct Case {
        double 购入, 卖出;
        double 好感;
        const char* 看到;
    };
    // Each whole 200 bought adds one point: 399 gives 1, so 50 becomes 51, while 199 gives none.
    // Sales add nothing but still earn the thanks; only a trade with both sums at 0 gets the other
    // line.
    for (const Case& c : std::vector<Case>{{399, 0, 51, "多谢惠顾"}, {199, 0, 50, "多谢惠顾"}, {0, 500, 50, "多谢惠顾"},
                                           {0, 0, 50, "没有看得上眼的"}}) {
        SCOPED_TRACE(c.购入);
        Lord->全局开关["查克好感度"] = 50;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始("查克", "旧金山_进入查克枪械店");
        播完({"交易", "离开"});
        EXPECT_EQ(开关值("查克好感度").f(), c.好感);
        EXPECT_TRUE(看到(c.看到));
        EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", "").str(), "4");
    }
}

// --- 金英振

TEST_F(深水巷, 治疗单按伤势开价_诊断费只随内科收) {
    auto mate = 加同伴();
    auto third = ClassHero->创建英雄(英雄编号::瓦伦蒂娜);  // a name of her own
    Global->英雄数组.push_back(Var(third));
    伤(领队(), {{"擦伤", 2.5}, {"骨折", 1.0}});
    伤(mate, {{"中毒", 1.0}});
    伤(third, {{"辐射过量", 2.0}, {"小伤口", 0}});
    // 44 lies between the two bills under test: the surgery at 28 can be paid, the cheapest
    // internal treatment at 45 is one dollar out of reach.
    设资金(44);
    开始("金英振", "金英振_对话");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("治疗"));
    ASSERT_TRUE(推进到选项());
    const std::string a = 队员(1)->取数据().get("名称", "").str(), b = 队员(2)->取数据().get("名称", "").str();
    EXPECT_EQ(标签(), (std::vector<std::string>{"外科治疗【测试者】", "内科治疗【" + a + "】", "内科治疗【" + b + "】", "\"没什么...\""}));
    // 2.5 points of 擦伤 at 1.5 are cut to 3, and one 骨折 costs 25, which makes 28 with no diagnosis
    // fee. The internal bills start from 30: 30 + 15 = 45 and 30 + 2 × 35 = 100.
    EXPECT_EQ(选项("外科治疗【测试者】")->数据.get("提示", "").str(), "擦伤 3 骨折 25 \n 治疗费用:28");
    EXPECT_TRUE(选项("外科治疗【测试者】")->可选());
    EXPECT_EQ(选项("内科治疗【" + a + "】")->数据.get("提示", "").str(), "诊断费 30 中毒 15 \n 治疗费用:45");
    EXPECT_FALSE(选项("内科治疗【" + a + "】")->可选());
    EXPECT_EQ(选项("内科治疗【" + b + "】")->数据.get("提示", "").str(), "诊断费 30 辐射过量 70 \n 治疗费用:100");

    // The surgery: every wound to 0, a toast per wound, half an hour, a fresh list.
    const int64_t t0 = 分钟();
    ASSERT_TRUE(选("外科治疗【测试者】"));
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(资金(), 16);
    EXPECT_EQ(伤值(领队(), "擦伤"), 0);
    EXPECT_EQ(伤值(领队(), "骨折"), 0);
    EXPECT_TRUE(有提示("【测试者】的擦伤减轻了。"));
    EXPECT_TRUE(有提示("【测试者】的骨折减轻了。"));
    EXPECT_EQ(分钟() - t0, 30);
    EXPECT_EQ(选项("外科治疗【测试者】"), nullptr);
    // The other hero's treatment is still listed though 16 can't pay for it: price greys an option
    // out, while having no wound of that kind removes it.
    EXPECT_NE(选项("内科治疗【" + b + "】"), nullptr);
    播完({"\"没什么...\"", "离开"});
}

TEST_F(深水巷, 没有伤就只有没什么) {
    伤(领队(), {});
    开始("金英振", "金英振_对话");
    播完({"治疗", "\"没什么...\"", "离开"});
    EXPECT_EQ(资金(), 100000);
}

// Fitting a plug-in: the hero's list is folded first (a later entry of a code adds its
// own stack to the first), then the new one joins its code's entry or goes at the end.
TEST_F(深水巷, 植入插件先合并同类再叠加) {
    // Without a count the item stays as it was created, and the cases below expect such an entry
    // to count as one.
    auto stack = [](int code, std::optional<int> n) {
        Var it = Var(Item->创建物品(code, 80));
        if (n) it.as<背包_道具基类>()->数据["堆叠数量"] = *n;
        return it;
    };
    struct Case {
        const char* 名;
        std::vector<std::pair<int, std::optional<int>>> 原有;
        std::vector<std::pair<int, int64_t>> 之后;  // code, stack count
    };
    // In 带数量的两条 the entries of 2 and 3 fold to 5 at the first one's place, the new plug-in makes
    // 6, and 电子义眼 moves up to second. Order matters, since the result is compared index by index.
    const std::vector<Case> cases = {
        {"没有插件", {}, {{物品代码::副脑, 1}}},
        {"同类一个", {{物品代码::副脑, {}}}, {{物品代码::副脑, 2}}},
        {"同类两条", {{物品代码::副脑, {}}, {物品代码::副脑, {}}}, {{物品代码::副脑, 3}}},
        {"带数量的两条", {{物品代码::副脑, 2}, {物品代码::电子义眼, {}}, {物品代码::副脑, 3}}, {{物品代码::副脑, 6}, {物品代码::电子义眼, 1}}},
        {"别的插件", {{物品代码::电子义眼, {}}}, {{物品代码::电子义眼, 1}, {物品代码::副脑, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Array list;
        for (auto [code, n] : c.原有) list.push_back(stack(code, n));
        领队()->数据["生化插件"] = list;
        领队()->数据["体质"] = 100;  // room for every plug-in
        清空背包();
        const Var plug = 放入(物品代码::副脑, 80);
        设资金(1000);
        const int64_t t0 = 分钟();
        开始("金英振", "金英振_对话");
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("关于生化插件..."));
        ASSERT_TRUE(推进到选项());
        ASSERT_TRUE(选("植入插件"));
        ASSERT_TRUE(推进到选项());
        const std::string label = "为【测试者】安装【" + 物品视图_(plug).get("名称", "").str() + "】";
        const int64_t most = 领队()->取数据().get("生化插件上限", 0).i();
        // The hint is read before the fitting, so it shows the total already in the hero, without
        // the plug-in on offer.
        EXPECT_EQ(选项(label)->数据.get("提示", "").str(),
                  "花费1000资金 生化插件上限 " + std::to_string(物品堆叠::总数(list)) + "/" + std::to_string(most));
        播完({label, "离开"});
        const Array after = 领队()->数据.get("生化插件", Array{}).arr();
        ASSERT_EQ(after.size(), c.之后.size());
        for (size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].as<背包_道具基类>()->编号(), c.之后[i].first);
            EXPECT_EQ(物品堆叠::数量(after[i]), c.之后[i].second);
        }
        EXPECT_EQ(件数(物品代码::副脑), 0);
        EXPECT_EQ(资金(), 0);
        EXPECT_EQ(分钟() - t0, 120);
    }
}

TEST_F(深水巷, 插件满了或钱不够就不能装) {
    const Var plug = 放入(物品代码::副脑, 80);
    const int64_t most = 领队()->取数据().get("生化插件上限", 0).i();
    Var full = Var(Item->创建物品(物品代码::电子义眼, 80));
    // One entry whose stack equals the limit is enough to fill it, as the n/n in the hint shows:
    // the limit counts stacked pieces, not list entries.
    full.as<背包_道具基类>()->数据["堆叠数量"] = most;
    领队()->数据["生化插件"] = Array{full};
    auto mate = 加同伴();
    // With nothing fitted, the companion is there to show the shortage of money by itself, while
    // the leader's hint must give both reasons.
    mate->数据["生化插件"] = Array{};
    设资金(999);
    开始("金英振", "金英振_询问生化插件");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("植入插件"));
    ASSERT_TRUE(推进到选项());
    const std::string name = 物品视图_(plug).get("名称", "").str();
    DHX* leader = 选项("为【测试者】安装【" + name + "】");
    ASSERT_NE(leader, nullptr);
    EXPECT_FALSE(leader->可选());
    const std::string n = std::to_string(most);
    EXPECT_EQ(leader->数据.get("提示", "").str(), "花费1000资金(资金不足) 生化插件上限 " + n + "/" + n + "(生化插件上限不足)");
    const std::string other = "为【" + mate->取数据().get("名称", "").str() + "】安装【" + name + "】";
    EXPECT_FALSE(选项(other)->可选()) << "999 is short of 1000";
    播完({"\"我还需要再考虑一下...\"", "离开"});
    EXPECT_EQ(件数(物品代码::副脑), 1);
    EXPECT_EQ(资金(), 999);
}

// --- 塔比

TEST_F(深水巷, 塔比第一次交易不论多少都加五点_不封顶) {
    struct Case {
        double 购入, 卖出, 之前, 之后;
        const char* 看到;
    };
    // Any trade adds a flat 5, whether bought or sold: 450 and 600 both take 30 to 35. There is no
    // cap here, so 98 becomes 103, and a trade of nothing leaves 30.
    for (const Case& c : std::vector<Case>{{450, 0, 30, 35, "没骗你吧"}, {0, 600, 30, 35, "没骗你吧"}, {3000, 0, 98, 103, "没骗你吧"},
                                           {0, 0, 30, 30, "真的什么都不买"}}) {
        SCOPED_TRACE(std::to_string(c.购入) + " / " + std::to_string(c.卖出));
        // Each play sets this flag, so it is put back to keep every row a first meeting.
        Lord->全局开关["塔比初次登场"] = false;
        Lord->全局开关["塔比好感度"] = c.之前;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始("塔比", "塔比_初次登场");
        播完({"交易"});
        EXPECT_EQ(开关值("塔比好感度").f(), c.之后);
        EXPECT_TRUE(开关值("塔比初次登场").truthy());
        EXPECT_TRUE(看到(c.看到));
        EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", Var()), Var("5"));
    }
}

TEST_F(深水巷, 塔比_问价可以反复问_离开也留下地图) {
    开始("塔比", "塔比_初次登场");
    播完({"\"所以价格为什么会这么便宜？\"", "\"所以价格为什么会这么便宜？\"", "离开"});
    EXPECT_TRUE(开关值("塔比初次登场").truthy());
    // No favour was set beforehand, so 30 is what the first meeting leaves when nothing is traded.
    EXPECT_EQ(开关值("塔比好感度").f(), 30);
    EXPECT_TRUE(看到("薄利多销"));
    EXPECT_TRUE(看到("地图"));
}

TEST_F(深水巷, 塔比家里_交易按每两百算_闲聊封顶一百) {
    Lord->全局开关["塔比初次登场"] = true;
    Lord->全局开关["塔比好感度"] = 50;
    领队()->数据["技能"] = Dict{{static_cast<int>(skills::技能编号::最佳顾客), 2}};
    应答("JYJM", 回答::交易(450, 0));
    开始("塔比", "塔比_普通交流");
    播完({"交易", "离开"});
    EXPECT_EQ(开关值("塔比好感度").f(), 54) << "two whole 200s, doubled by 最佳顾客 2";
    // Starting one point under the cap shows that chat raises the favour and stops at 100; how
    // much chat gives below the cap isn't pinned here.
    Lord->全局开关["塔比好感度"] = 99;
    开始("塔比", "塔比_普通交流");
    播完({"闲聊", "离开"});
    EXPECT_EQ(开关值("塔比好感度").f(), 100);
}

// --- 莫里茨

TEST_F(深水巷, 莫里茨只见一次面_好感按购入算) {
    开始("莫里茨", "交谈");
    播完({"离开"});
    EXPECT_TRUE(开关值("莫里茨初次登场").truthy());
    EXPECT_TRUE(看到("我是莫里茨·赫尔曼"));
    开始("莫里茨", "交谈");
    播完({"离开"});
    // This relies on 看到 covering only the latest play, since the same line was seen in the one
    // before.
    EXPECT_FALSE(看到("我是莫里茨·赫尔曼"));

    struct Case {
        double 购入, 卖出;
        int 技能;
        double 之前, 之后;
    };
    // Whole 200s bought, times the skill level when there is one: 1000 at level 2 gives 5 × 2 =
    // 10, so 10 becomes 20, and 95 stops at 100. Sales give no favour.
    for (const Case& c : std::vector<Case>{{399, 0, 0, 10, 11}, {199, 0, 0, 10, 10}, {0, 900, 0, 10, 10}, {1000, 0, 2, 10, 20},
                                           {1000, 0, 2, 95, 100}}) {
        SCOPED_TRACE(std::to_string(c.购入) + " / " + std::to_string(c.技能));
        Lord->全局开关["莫里茨好感度"] = c.之前;
        Lord->全局开关["旧金山_繁荣度"] = 0;
        领队()->数据["技能"] = Dict{{static_cast<int>(skills::技能编号::最佳顾客), c.技能}};
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始("莫里茨", "交谈");
        播完({"交易", "离开"});
        EXPECT_EQ(开关值("莫里茨好感度").f(), c.之后);
        // Prosperity counts both sides, each cut on its own: 399 bought gives 2 and 900 sold gives
        // 3. The skill plays no part, so 1000 bought gives 6 at level 2.
        EXPECT_EQ(开关值("旧金山_繁荣度").i(), static_cast<int64_t>(c.卖出 / 300) + static_cast<int64_t>(c.购入 / 150));
    }
}

}  // namespace

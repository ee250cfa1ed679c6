// The forging chain 铸造: whole runs from the smithy's first window to the sword over
// many seeds, the enhancement and incident rules on a payload of our own, and the
// reward of the smith's task.
#include <set>

#include <gtest/gtest.h>

#include "content/events/Casting.h"
#include "events_fixture.h"
#include "items/AttributeCodes.h"
#include "items/ItemCodes.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/TaskClass.h"

using namespace eventtest;

namespace {
namespace 属 = 属性代码;

class 铸造 : public 事件测试 {
protected:
    void SetUp() override {
        事件测试::SetUp();
        // The forging hub reseeds from the clock; here the "clock" counts up.
        eng::Random::set_entropy_source([n = uint64_t{0}]() mutable { return 9000 + n++; });
    }
    void 备料(int 铁锭) {
        for (Var& s : Lord->背包) s = Var();
        for (int i = 0; i < 2; ++i) 放入(物品(物品代码::木炭));
        for (int i = 0; i < 铁锭; ++i) 放入(物品(物品代码::铁锭));
        放入(物品(物品代码::木炭));
        放入(物品(物品代码::铜锭));
        放入(物品(物品代码::巧克力));
    }
    测试::答法 取答法(const std::string& 名) {
        for (const auto& r : 测试::标准答法())
            if (r.名 == 名) return r;
        return {};
    }
    std::shared_ptr<背包_道具基类> 找剑() {
        for (const Var& v : Lord->背包)
            if (auto it = v.as<背包_道具基类>(); it && it->数据.get("编号", -1).ii(-1) == 物品代码::锻造剑) return it;
        return nullptr;
    }
    // A forging in progress, as the chain hands it on after the direction was chosen.
    Dict 进行中(Dict attrs, int 词条 = 词条代码::刀剑) {
        return Dict{{"投入材料", 0},
                    {"投入材料计数", 0},
                    {"武器类型", 词条},
                    {"铸造数据", Dict{{"耐久度上限", 100},
                                      {"属性", attrs},
                                      {"词条", Array{词条代码::自制装备, 词条代码::近战武器, 词条}},
                                      {"能力", Array{}}}}};
    }
    Dict 属性(const Dict& p) { return p.get("铸造数据", {}).get("属性", Dict{}).dict(); }
};

TEST_F(铸造, 从打造武器到拿到剑_多个种子) {
    const std::set<int> swords{1940, 1941, 1942, 1943, 1944, 1945, 1946, 1957, 1962, 1963,
                               1964, 1965, 1967, 1968, 1970, 1971, 1972, 1973, 1975};
    std::set<std::string> incidents;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::set_entropy_source([n = uint64_t(seed * 1000)]() mutable { return n++; });
        备料(3);
        Lord->全局开关["打造兵器"] = 0;
        const auto r = player.播放(逐步播放器::事件("铸造", "开始铸造"), 取答法("选中物品"), 2000);
        ASSERT_TRUE(r.好()) << r.说明();
        ASSERT_FALSE(r.事件窗口.empty());
        EXPECT_EQ(r.事件窗口.front().标题, "铸剑:开始");
        EXPECT_EQ(r.事件窗口.back().按下, "终于...");
        int enhancements = 0;
        for (const auto& w : r.事件窗口) {
            enhancements += w.图像 == 146;
            if (w.标题 != "铸剑:开始" && w.标题 != "铸剑:选择方向" && w.标题 != "铸剑:方向") incidents.insert(w.标题);
        }
        EXPECT_GE(enhancements, 1);
        auto sword = 找剑();
        ASSERT_TRUE(sword) << "the sword was taken from the supply window";
        const Var& rec = sword->数据;
        EXPECT_EQ(rec.get("名称", "").str(), "锻造剑");
        EXPECT_EQ(rec.get("耐久度", 0), rec.get("耐久度上限", 1));
        EXPECT_LE(rec.get("质量", 0).ii(), 100);
        EXPECT_GE(rec.get("质量", 0).ii(), 13);
        EXPECT_TRUE(swords.count(rec.get("图片", 0).ii())) << "a blade's frame";
        bool blade = false;
        for (const Var& w : rec.get("词条", Array{}).arr()) blade = blade || w.ii(-1) == 词条代码::刀剑;
        EXPECT_TRUE(blade);
        EXPECT_EQ(Lord->全局开关.get("打造兵器", 0).ii(), 1);
        EXPECT_EQ(Lord->全局开关.get("兵器价格", 0).i(), sword->取属性().get("价值", 0).i());
        EXPECT_EQ(数量(物品代码::铁锭), 0);
        Lord->背包[0] = Var();
        for (Var& s : Lord->背包)
            if (s.as<背包_道具基类>() == sword) s = Var();
    }
    EXPECT_FALSE(incidents.empty()) << "incidents come between the enhancements";
    bool first = false;
    for (const Var& a : Lord->全局开关.get("成就", Array{}).arr()) first = first || a.ii(-1) == 成就编号::铁匠入门;
    EXPECT_TRUE(first);
}

TEST_F(铸造, 强化与事件的规则) {
    auto& rnd = eng::Random::game();
    // 统一形制 turns [3, 8] into 5; a later 磨砺刀刃 adds only its low draw.
    {
        Dict a;
        a[属::锋锐伤害] = Array{3, 8};
        Dict p = 进行中(a);
        开("铸造", "铸剑_随机事件_统一形制", p);
        EXPECT_EQ(属性(p).get(属::锋锐伤害, {}), Var(5));
        EXPECT_TRUE(p.get("铸造数据", {}).get("统一形制", false).truthy());
        关闭事件窗口();
        开("铸造", "铸剑_随机事件_磨砺刀刃", p);
        const Var sharp = 属性(p).get(属::锋锐伤害, {});
        EXPECT_TRUE(sharp.is_int());
        EXPECT_GE(sharp.i(), 5);
        EXPECT_LE(sharp.i(), 7);
        关闭事件窗口();
    }
    // 平衡重心 cuts a blunt damage of 9 to 1..3 and never takes 累赘度 below 0.
    for (int i = 0; i < 20; ++i) {
        rnd.seed_with(static_cast<uint64_t>(i));
        Dict a;
        a[属::钝击伤害] = 9;
        a[属::累赘度] = 1;
        Dict p = 进行中(a);
        开("铸造", "铸剑_随机事件_平衡重心", p);
        EXPECT_GE(属性(p).get(属::钝击伤害, 0).i(), 1);
        EXPECT_LE(属性(p).get(属::钝击伤害, 0).i(), 3);
        EXPECT_EQ(属性(p).get(属::累赘度, -1).i(), 0);
        关闭事件窗口();
    }
    // 重剑之威 on 钝击伤害 5: 8, 累赘度 + 3; a dagger turns two-handed blade and
    // keeps its dagger picture list.
    {
        Dict a;
        a[属::钝击伤害] = 5;
        a[属::累赘度] = 6;
        Dict p = 进行中(a, 词条代码::匕首);
        开("铸造", "重剑之威", p);
        EXPECT_EQ(p.get("重剑之威", false), Var(true));
        EXPECT_EQ(选项()[0], "就这么做");
        按(0);
        EXPECT_EQ(属性(p).get(属::钝击伤害, 0).i(), 8);
        EXPECT_EQ(属性(p).get(属::累赘度, 0).i(), 9);
        EXPECT_EQ(p.get("铸造数据", {}).get("词条", {}),
                  Var(Array{词条代码::自制装备, 词条代码::近战武器, 词条代码::双手武器, 词条代码::刀剑}));
        EXPECT_EQ(p.get("武器类型", 0).ii(), 词条代码::匕首);
        关闭事件窗口();
    }
    // 加大投入 with 2 ingots while 3 chances are left: 5 left, and the quality rolls grow by 5.
    {
        备料(2);
        Dict a;
        a[属::锋锐伤害] = Array{1, 2};
        Dict p = 进行中(a);
        p["投入材料"] = 3;
        p["投入材料计数"] = 4;
        Array picks;
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (auto it = Lord->背包[i].as<背包_道具基类>(); it && it->数据.get("编号", -1).ii() == 物品代码::铁锭)
                picks.push_back(引用(static_cast<int>(i)));
        ASSERT_EQ(picks.size(), 2u);
        p["选择物品"] = picks;
        开("铸造", "加大投入_后续", p);
        EXPECT_EQ(数量(物品代码::铁锭), 0);
        EXPECT_FALSE(p.has("选择物品"));
        // The hub took one chance for the window it showed, or none for an incident.
        EXPECT_GE(p.get("投入材料", 0).i(), 4);
        EXPECT_EQ(p.get("投入材料计数", 0).i(), 9);
        关闭事件窗口();
    }
    // The ability cap: raised past its level count, an ability stays at it.
    Array abilities{Dict{{"编号", 能力代码::流血}, {"等级", 9}}};
    abilities = 提升等级(abilities, 能力代码::流血, 2);
    abilities = 提升等级(abilities, 能力代码::捶打, 14);
    EXPECT_EQ(abilities, Var(Array{Dict{{"编号", 能力代码::流血}, {"等级", 10}}, Dict{{"编号", 能力代码::捶打}, {"等级", 10}}}));
}

TEST_F(铸造, 铁匠的技术多给强化机会) {
    struct 例 {
        int 技能;
        int 最少, 最多;
    };
    for (const 例& c : {例{0, 4, 4}, 例{5, 4, 8}}) {
        SCOPED_TRACE(c.技能);
        领队()->数据["技能"][技能号::铁匠的技术] = c.技能;
        std::set<int64_t> seen;
        for (int i = 0; i < 40; ++i) {
            eng::Random::game().seed_with(static_cast<uint64_t>(i));
            备料(3);
            Array picks;
            for (size_t s = 0; s < Lord->背包.size(); ++s)
                if (auto it = Lord->背包[s].as<背包_道具基类>(); it && it->数据.get("编号", -1).ii() == 物品代码::铁锭)
                    picks.push_back(引用(static_cast<int>(s)));
            Dict p{{"选择物品", picks}};
            开("铸造", "铸剑_开始随机事件", p);
            EXPECT_EQ(p.get("投入材料", 0), p.get("投入材料计数", 1));
            seen.insert(p.get("投入材料", 0).i());
            EXPECT_EQ(标题(), "铸剑:选择方向");
            关闭事件窗口();
        }
        // Each level gives one more chance with 70 %: from 4 (3 ingots + 1) up to 4 + level.
        EXPECT_GE(*seen.begin(), 4);
        EXPECT_LE(*seen.rbegin(), 4 + c.技能);
        EXPECT_GE(*seen.rbegin(), c.最多);
    }
}

// The sword left in the supply window still counts, still ends the smith's task and
// still pays: a level of 铁匠的技术 below its top, else 200 experience for everyone.
TEST_F(铸造, 剑留在窗口里也算_林克莱特的任务) {
    for (int skill : {2, 5}) {
        SCOPED_TRACE(skill);
        领队()->数据["技能"][技能号::铁匠的技术] = skill;
        Lord->全局开关["林克莱特任务"] = 3;
        Lord->全局开关["打造兵器"] = 4;
        TaskClass->添加任务(任务代码::铁匠的生活_林克莱特);
        Dict a;
        a[属::锋锐伤害] = Array{1, 2};
        Dict p = 进行中(a);
        p["投入材料计数"] = 20;
        开("铸造", "铸剑_完成铸造_后续", p);
        EXPECT_FALSE(找剑()) << "left in the supply window";
        const Var shown = 答复.最后输入("WZSJ").get("道具", {});
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.get(0, {}).as<背包_道具基类>()->数据.get("质量", 0).i(), 100) << "quality is capped";
        EXPECT_EQ(Lord->全局开关.get("打造兵器", 0).i(), 5);
        EXPECT_TRUE(Lord->全局开关.get("林克莱特任务", 0).is_null());
        bool done = false;
        for (const Var& t : TaskClass->任务历史) done = done || t.get("编号", -1).ii(-1) == 任务代码::铁匠的生活_林克莱特;
        EXPECT_TRUE(done);
        const int now = 领队()->数据.get("技能", Dict{}).get(技能号::铁匠的技术, 0).ii();
        if (skill < 5) {
            EXPECT_EQ(now, skill + 1);
            bool toast = false;
            for (const std::string& t : 提示文本()) toast = toast || t == "测试者的技能【铁匠的技术】升级了。";
            EXPECT_TRUE(toast);
        } else {
            EXPECT_EQ(now, 5);
            bool toast = false;
            for (const std::string& t : 提示文本()) toast = toast || t == "每名英雄获得了 200 的经验。";
            EXPECT_TRUE(toast);
        }
    }
}

// Fired from the console without a forging in progress (no 铸造数据) or without the
// items a step spends, a code logs and does nothing: no window, nothing spent.
TEST_F(铸造, 控制台缺少输入时什么也不做) {
    备料(3);
    const Array before = Lord->背包.duplicate();
    auto* set = dynamic_cast<事件集*>(内容集::事件集("Casting").get());
    ASSERT_TRUE(set);
    for (const std::string& code : set->全部代码()) {
        if (code == "开始铸造") continue;
        SCOPED_TRACE(code);
        开("铸造", code);
        EXPECT_TRUE(事件窗口().empty());
        EXPECT_EQ(答复.次数("WZSJ"), 0);
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Lord->背包[i], before[i]);
    EXPECT_EQ(Lord->全局开关.get("打造兵器", 0).i(), 0);
}

}  // namespace

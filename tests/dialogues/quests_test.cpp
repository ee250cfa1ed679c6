// The sets with quests: the chamber of commerce (bank, rings, quests, licence,
// coupons), 巴克利's quests and the soda-factory chain.
#include "dialogue_fixture.h"
#include "state/CampData.h"
#include "state/TaskClass.h"

using namespace dlgtest;

namespace {

using 任务 = 对话测试;

std::vector<int> 编号们(const Var& items) {
    std::vector<int> out;
    for (const Var& it : items.arr())
        if (auto obj = it.as<背包_道具基类>()) out.push_back(obj->编号());
    return out;
}

TEST_F(任务, 商会存钱_两枚戒指只在存钱时给一次) {
    struct Case {
        int64_t 现金;
        int64_t 存款之前;
        std::vector<int> 戒指;
        int 阶段之后;
    };
    const std::vector<Case> cases = {
        {30000, 0, {物品代码::金戒指, 物品代码::商会戒指}, 2},
        {500, 40000, {}, 2},         // a later deposit gives nothing more
        {1, 10000, {物品代码::金戒指}, 1},  // interest lifted it past 9999: the next deposit, even of 1
    };
    int stage = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.现金);
        Lord->全局开关["旧金山商会存款"] = c.存款之前;
        if (c.戒指.size() == 1) stage = 0;
        Lord->全局开关["旧金山商会存款奖励"] = stage;
        设资金(c.现金);
        清空记录();
        开始("大湾区商会总部", "商会交互");
        播完({"存钱"});
        EXPECT_EQ(资金(), 0);
        EXPECT_EQ(开关值("旧金山商会存款").i(), c.存款之前 + c.现金);
        EXPECT_EQ(编号们(最后输入("WZSJ").get("道具", Array{})), c.戒指);
        stage = static_cast<int>(开关值("旧金山商会存款奖励").i());
        EXPECT_EQ(stage, c.阶段之后);
    }
    // The whole balance out: the next menu has no "取钱".
    设资金(0);
    开始("大湾区商会总部", "商会交互");
    播完({"取钱"});
    EXPECT_EQ(资金(), 10001);
    EXPECT_EQ(开关值("旧金山商会存款").i(), 0);
    开始("大湾区商会总部", "商会交互");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("取钱"), nullptr);
    播完();
    // Amount 0 in the number window is no deposit: the rebuke, nothing changes.
    设资金(800);
    应答("SZXZ", 回答::最小数值());
    开始("大湾区商会总部", "商会交互");
    播完({"存钱"});
    EXPECT_EQ(资金(), 800);
    EXPECT_TRUE(看到("浪费时间"));
}

TEST_F(任务, 商会任务的递交) {
    // Raiders: the hand-in is there at 5 kills; 1000 once the thanks line is past.
    Lord->全局开关["旧金山商会任务"] = 1;
    Lord->全局开关["旧金山商会任务_荒野掠夺者"] = 4;
    开始("大湾区商会总部", "商会交互");
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("递交任务")->可选());
    播完();
    Lord->全局开关["旧金山商会任务_荒野掠夺者"] = 6;
    设资金(0);
    开始("大湾区商会总部", "商会交互");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("递交任务"));
    步(2);
    EXPECT_EQ(资金(), 0) << "paid after the line";
    播完();
    EXPECT_EQ(资金(), 1000);
    EXPECT_TRUE(开关值("旧金山商会任务").is_null());
    EXPECT_EQ(开关值("旧金山商会任务_荒野掠夺者").i(), 0);

    // Precious metals over two visits: 2, then 4; paid 3 × the summed value.
    Lord->全局开关["旧金山商会任务"] = 2;
    清空背包();
    放入(物品代码::金锭, 2, 50);
    double value = 0;
    for (const Var& it : Lord->背包)
        if (auto o = it.as<背包_道具基类>()) value += o->取属性().get("价值", 0).f();
    开始("大湾区商会总部", "商会交互");
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("旧金山商会任务_贵金属").i(), 2);
    放入(物品代码::银锭, 5, 50);
    const double silver = Item->创建物品(物品代码::银锭, 50)->取属性().get("价值", 0).f();
    设资金(0);
    开始("大湾区商会总部", "商会交互");
    播完({"递交任务物品"});
    EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), 4) << "no more than the ingots still missing";
    EXPECT_EQ(件数(物品代码::银锭), 1);
    EXPECT_EQ(资金(), static_cast<int64_t>(3 * (value + 4 * silver)));
    EXPECT_TRUE(开关值("旧金山商会任务").is_null());
    EXPECT_EQ(开关值("旧金山商会任务_贵金属").i(), 0);
}

TEST_F(任务, 乌图姆的货只收带特殊词条的) {
    Lord->全局开关["乌图姆任务"] = 3;
    Lord->全局开关["乌图姆好感度"] = 97;
    清空背包();
    放入(物品代码::撬棍, 2, 50);  // ordinary crowbars: not offered
    开始("大湾区商会总部", "商会交互");
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("乌图姆任务_物资").i(), 0);
    EXPECT_EQ(件数(物品代码::撬棍), 2);
    for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::电池组, 物品代码::冲击钻})
        放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
    设资金(0);
    开始("大湾区商会总部", "商会交互");
    播完({"递交任务物品"});
    EXPECT_EQ(资金(), 300);
    EXPECT_TRUE(开关值("乌图姆任务").is_null());
    EXPECT_DOUBLE_EQ(开关值("乌图姆好感度").f(), 100);
    EXPECT_EQ(件数(物品代码::撬棍), 2);
}

TEST_F(任务, 许可证_买来没拿走的留在地上_优惠券) {
    设资金(4999);
    开始("大湾区商会总部", "商会交互");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("购买贸易许可证"));
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("购买")->可选());
    EXPECT_EQ(选项("购买")->数据.get("提示", "").str(), "花费5000美元(持有的资金不足)");
    播完({"放弃购买"});

    设资金(5000);
    const int before = CampData->取阵营好感度(阵营编号::大湾区商会);
    应答("WZSJ", 回答::固定({}));
    Global->地图资源 = Dict{};
    开始("大湾区商会总部", "商会交互");
    播完({"购买贸易许可证", "购买"});
    EXPECT_EQ(资金(), 0);
    EXPECT_EQ(CampData->取阵营好感度(阵营编号::大湾区商会), before + 10);
    const Var pile = Global->取地面堆(Global->主数据.get("位置", {}));
    ASSERT_FALSE(pile.is_null());
    EXPECT_EQ(编号们(pile.get("物品", Array{})), std::vector<int>{物品代码::旧金山贸易许可证});

    // Coupons for a licence shown from the bag: 1 to 4, codes 159 to 164; the licence stays.
    应答("WZSJ", 回答::全部收下());
    放入(物品代码::旧金山贸易许可证, 70);
    开始("大湾区商会总部", "商会交互");
    播完({"获取优惠券"});
    const auto coupons = 编号们(最后输入("WZSJ").get("道具", Array{}));
    EXPECT_GE(coupons.size(), 1u);
    EXPECT_LE(coupons.size(), 4u);
    for (int c : coupons) {
        EXPECT_GE(c, 159);
        EXPECT_LE(c, 164);
    }
    EXPECT_EQ(件数(物品代码::旧金山贸易许可证), 1);
    EXPECT_EQ(Lord->探索冷却.get("对话_旧金山_获取优惠券", 0).i(), 90);
    开始("大湾区商会总部", "商会交互");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("获取优惠券"), nullptr) << "hidden while the cooldown runs";
    播完();
}

TEST_F(任务, 巴克利的任务) {
    // Branches over two visits: 10, then 5.
    Lord->全局开关["巴克利任务"] = 1;
    Lord->全局开关["巴克利好感度"] = 98;
    清空背包();
    放入(物品代码::树枝, 10, 50);
    开始("巴克利", "巴克利_普通交流");
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("巴克利任务_树枝").i(), 10);
    放入(物品代码::树枝, 7, 50);
    设资金(0);
    开始("巴克利", "巴克利_普通交流");
    播完({"递交任务物品"});
    EXPECT_EQ(件数(物品代码::树枝), 2);
    EXPECT_EQ(资金(), 200);
    EXPECT_DOUBLE_EQ(开关值("巴克利好感度").f(), 100);
    EXPECT_TRUE(开关值("巴克利任务").is_null());
    EXPECT_EQ(开关值("巴克利任务_树枝").i(), 0);

    // Cultists: paid once the thanks line is past.
    Lord->全局开关["巴克利任务"] = 2.0;  // as a loaded save gives it
    Lord->全局开关["巴克利任务_邪教徒"] = 5;
    设资金(0);
    开始("巴克利", "巴克利_普通交流");
    ASSERT_TRUE(推进到选项());
    ASSERT_TRUE(选("递交任务"));
    步(2);
    EXPECT_EQ(资金(), 0);
    播完();
    EXPECT_EQ(资金(), 550);
    EXPECT_TRUE(开关值("巴克利任务").is_null());

    // The letter stands after "离开" and is there whatever quest is held.
    Lord->全局开关["伊藤雄一任务"] = 2;
    Lord->全局开关["巴克利任务"] = 3;
    开始("巴克利", "巴克利_普通交流");
    ASSERT_TRUE(推进到选项());
    const auto labels = 标签();
    ASSERT_GE(labels.size(), 2u);
    EXPECT_EQ(labels.back(), "递交信件");
    EXPECT_EQ(labels[labels.size() - 2], "离开");
    ASSERT_TRUE(选("递交信件"));
    播完();
    EXPECT_TRUE(开关值("伊藤雄一任务").is_null());
    EXPECT_DOUBLE_EQ(开关值("伊藤雄一好感度").f(), 5);
}

TEST_F(任务, 接取任务后冷却九十小时_拒绝也一样) {
    for (const char* answer : {"接受", "拒绝"}) {
        SCOPED_TRACE(answer);
        Lord->全局开关["巴克利任务"] = Var();
        Lord->探索冷却 = Dict{};
        开始("巴克利", "巴克利_普通交流");
        播完({"接取任务", answer});
        EXPECT_EQ(Lord->探索冷却.get("巴克利_接取任务", 0).i(), 90);
        EXPECT_EQ(开关值("巴克利任务").is_null(), std::string(answer) == "拒绝");
    }
}

TEST_F(任务, 汽水厂的递交调色和免费汽水) {
    Lord->全局开关["曙光汽水_修复工厂"] = 1;
    清空背包();
    放入(物品代码::铁锭, 3, 50);
    开始("埃里克", "交谈");
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("埃里克_铁锭").i(), 3);
    开始("埃里克", "交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(选项("递交任务物品")->数据.get("提示", "").str(), "任务:收集材料【铁锭】 3/5");
    播完();
    // The last ingots while the boards are short: no stage, no money.
    放入(物品代码::铁锭, 2, 50);
    设资金(0);
    开始("埃里克", "交谈");
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("曙光汽水_修复工厂").i(), 1);
    EXPECT_EQ(资金(), 0);
    放入(物品代码::主板, 3, 50);
    开始("埃里克", "交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(标签(), (std::vector<std::string>{"递交任务物品", "离开"})) << "the ingot option is gone";
    播完({"递交任务物品"});
    EXPECT_EQ(开关值("曙光汽水_修复工厂").i(), 2);
    EXPECT_EQ(资金(), 2000);
    EXPECT_EQ(Global->主数据.get("位置", {}), Var(Array{38, 41, 7}));

    // The colour game: the stage is 5 from the start; three stars give the 3-star beat.
    for (int stars : {1, 3}) {
        Lord->全局开关["曙光汽水_修复工厂"] = 4;
        应答("GZJD", 回答::固定(stars));
        开始("埃里克", "交谈");
        播完({"修复工厂 3/3"});
        EXPECT_EQ(开关值("曙光汽水_修复工厂").i(), 5);
        EXPECT_EQ(看到("比我原来的配方还要好喝"), stars == 3);
    }

    // The free soda: three tins of two portions, then hidden for 168 hours.
    开始("埃里克", "交谈");
    播完({"领取汽水"});
    const Var tins = 最后输入("WZSJ").get("道具", Array{});
    ASSERT_EQ(tins.size(), 3u);
    for (const Var& t : tins.arr()) {
        auto tin = t.as<背包_道具基类>();
        EXPECT_EQ(tin->编号(), 物品代码::饮料锡罐);
        int portions = 0;
        for (const Var& c : tin->数据.get("储存内容", Array{}).arr()) portions += !c.is_null();
        EXPECT_EQ(portions, 2);
    }
    EXPECT_EQ(Lord->探索冷却.get("埃里克_领取免费汽水", 0).i(), 168);
}

TEST_F(任务, 兰斯_说服成功不打_失败多两个人) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        清空记录();
        应答("NJNJD", 回答::检定(ok ? "成功" : "失败"));
        开始("埃里克", "兰斯剧情");
        播完({"尝试说服"});
        int battles = 0;
        size_t foes = 0;
        for (const auto& [name, in] : 玩家.答复.记录)
            if (name == "NNZD") {
                ++battles;
                foes = in.get("敌方英雄", Array{}).size();
            }
        EXPECT_EQ(battles, ok ? 0 : 1);
        if (!ok) {
            EXPECT_EQ(foes, 5u);
        }
    }
    开始("埃里克", "兰斯剧情");
    播完({"挑衅他"});
    EXPECT_EQ(最后输入("NNZD").get("敌方英雄", Array{}).size(), 3u);
}

}  // namespace

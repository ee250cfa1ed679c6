// The arms the city sets share, played through a small set of their own: the first
// meeting (its flag set before any line, then the menu at once), the chat (+3 to at
// most 100, its cooldown), the trade arm (favour by whole 200s, prosperity, the
// empty-visit line), the lesson (fee, disabled hint, the group drawn among those
// with recipes left, no charge and the cooldown all the same with none left) and a
// fetch quest closed at its goal.
#include "dialogue_fixture.h"
#include "main/ContentSets.h"
#include "state/TaskClass.h"

using namespace dlgtest;
using namespace 对话件;

namespace {

const 角色 摊主{"摊主", 14};

// Borrows the flags of 洛奇's stall and the stem of a set nobody reaches.
struct 试验城集 : 对话集 {
    std::vector<int> 话题, 组;
    试验城集() : 对话集("苏珊") {
        静默 = true;
        登记("交谈", [this](步参 p) {
            初次见面("洛奇初次登场", 名称(), "菜单", {旁白("初次见面。"), 说(摊主, "我是摊主。")}, p.内置数据);
        });
        登记("菜单", [this](步参) {
            排(Array{说(摊主, "菜单。"), 选项条({项("闲聊", "闲聊").冷却(城市冷却::洛奇_闲聊), 项("交易", "交易"),
                                               学配方项(名称(), "上课", 城市冷却::一柳_学习配方), 项("离开", "离开")})});
        });
        登记("闲聊", [this](步参) {
            话题.push_back(闲聊话题("洛奇好感度", 4));
            排(Array{说(摊主, "聊天。"), 接续("菜单", {}, false)});
        });
        登记交易("交易", {.角色 = 7, .类型 = false, .好感键 = "洛奇好感度", .据点 = "盐湖城"}, {说(摊主, "空手而归。")},
                 {说(摊主, "多谢惠顾。")}, 接续("菜单", {}, false));
        登记("上课", [this](步参) {
            if (!配方课({4, 5}, {说(摊主, "上课。")}, 名称(), "解锁")) 排(Array{说(摊主, "没得教了。"), 接续("菜单")});
        });
        登记等待("解锁", [this](步参 p) -> eng::Task<> {
            组.push_back(p.附加数据.get("配方组", 0).ii());
            co_await 学配方(组.back());
            排(Array{接续("菜单")});
        });
    }
};

class 城市分支 : public 对话测试 {
protected:
    std::shared_ptr<试验城集> 集 = std::make_shared<试验城集>();
    void SetUp() override {
        对话测试::SetUp();
        应答("PFZJS", 回答::学会配方());
        内容集::注册对话集("Susan", 集);
    }
    static void 学完(int 组) {
        for (const Var& r : Global->取配方组可用配方(组)) Global->解锁配方(r.get("编号", 0).ii(), r.get("配方编号", 0).ii(), false);
    }
};

TEST_F(城市分支, 初次见面先立旗_以后直接进菜单) {
    Lord->全局开关["洛奇初次登场"] = false;
    开始("苏珊", "交谈");
    EXPECT_TRUE(开关值("洛奇初次登场").truthy()) << "set before the first line is read";
    播完({"离开"});
    EXPECT_TRUE(看到("初次见面。"));
    EXPECT_TRUE(看到("菜单。"));
    开始("苏珊", "交谈");
    播完({"离开"});
    EXPECT_FALSE(看到("初次见面。"));
    ASSERT_FALSE(结局.台词.empty());
    EXPECT_EQ(结局.台词.front(), "菜单。");
}

TEST_F(城市分支, 闲聊加三封顶一百_之后九十小时不见) {
    Lord->全局开关["洛奇初次登场"] = true;
    for (double before : {0.0, 98.0, 100.0}) {
        SCOPED_TRACE(before);
        Lord->全局开关["洛奇好感度"] = before;
        Lord->探索冷却 = Dict{};
        开始("苏珊", "交谈");
        播完({"闲聊", "离开"});
        EXPECT_DOUBLE_EQ(开关值("洛奇好感度").f(), std::min(100.0, before + 3));
        EXPECT_EQ(Lord->探索冷却.get("对话_洛奇_普通闲聊", 0).i(), 90);
        ASSERT_FALSE(集->话题.empty());
        EXPECT_GE(集->话题.back(), 0);
        EXPECT_LT(集->话题.back(), 4);
        开始("苏珊", "交谈");
        ASSERT_TRUE(推进到选项());
        EXPECT_EQ(选项("闲聊"), nullptr) << "hidden while its cooldown runs";
        播完({"离开"});
    }
}

TEST_F(城市分支, 交易分支的好感繁荣和两句话) {
    struct Case {
        double 购入, 卖出;
        double 好感;
        int64_t 繁荣;
        const char* 台词;
    };
    const std::vector<Case> cases = {
        {0, 0, 10, 0, "空手而归。"}, {450, 600, 12, 5, "多谢惠顾。"}, {199, 0, 10, 1, "多谢惠顾。"}, {0, 300, 10, 1, "多谢惠顾。"}};
    Lord->全局开关["洛奇初次登场"] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.购入);
        Lord->全局开关["洛奇好感度"] = 10;
        Lord->全局开关["盐湖城_繁荣度"] = 0;
        应答("JYJM", 回答::交易(c.购入, c.卖出));
        开始("苏珊", "交谈");
        播完({"交易", "离开"});
        EXPECT_DOUBLE_EQ(开关值("洛奇好感度").f(), c.好感);
        EXPECT_EQ(开关值("盐湖城_繁荣度").i(), c.繁荣);
        EXPECT_EQ(std::count(结局.台词.begin(), 结局.台词.end(), std::string(c.台词)), 1) << "one line, visit after visit";
        EXPECT_FALSE(最后输入("JYJM").get("数据", {}).get("类型", true).truthy());
    }
}

TEST_F(城市分支, 学配方的价钱禁用和冷却) {
    Lord->全局开关["洛奇初次登场"] = true;
    // Short of the fee: greyed, the hint saying why.
    设资金(199);
    开始("苏珊", "交谈");
    ASSERT_TRUE(推进到选项());
    ASSERT_NE(选项("学习配方"), nullptr);
    EXPECT_FALSE(选项("学习配方")->可选());
    EXPECT_EQ(选项("学习配方")->数据.get("提示", "").str(), "花费200资金(资金不足)");
    播完({"离开"});

    // Exactly the fee, group 4 known: always group 5, and the funds go to 0.
    学完(4);
    ASSERT_FALSE(Global->取配方组可用配方(5).empty());
    设资金(200);
    开始("苏珊", "交谈");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 0);
    EXPECT_EQ(集->组, (std::vector<int>{5}));
    EXPECT_EQ(窗口次数("PFZJS"), 1);
    EXPECT_EQ(Lord->探索冷却.get("一柳_学习制作配方", 0).i(), 96);

    // Nothing left: no charge, no unlock, and the cooldown all the same.
    学完(5);
    Lord->探索冷却 = Dict{};
    设资金(500);
    开始("苏珊", "交谈");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 500);
    EXPECT_TRUE(看到("没得教了。"));
    EXPECT_EQ(集->组.size(), 1u);
    EXPECT_EQ(Lord->探索冷却.get("一柳_学习制作配方", 0).i(), 96);
}

TEST_F(城市分支, 任务结清时计数清零好感封顶) {
    for (double before : {20.0, 98.0}) {
        SCOPED_TRACE(before);
        auto& f = Lord->全局开关;
        f["林克莱特任务"] = 1;
        f["林克莱特任务_收集树墩"] = 8;
        f["林克莱特好感度"] = before;
        TaskClass->添加任务(任务代码::收集树墩_林克莱特);
        结清任务(任务代码::收集树墩_林克莱特, "林克莱特任务", {"林克莱特任务_收集树墩"}, "林克莱特好感度", "林克莱特");
        EXPECT_TRUE(f.get("林克莱特任务", 1).is_null());
        EXPECT_EQ(f.get("林克莱特任务_收集树墩", -1).i(), 0);
        EXPECT_DOUBLE_EQ(f.get("林克莱特好感度", 0).f(), std::min(100.0, before + 5));
        EXPECT_TRUE(TaskClass->任务.empty());
        EXPECT_TRUE(有提示("林克莱特的好感度上升了。"));
    }
}

}  // namespace

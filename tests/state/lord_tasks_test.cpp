// Tasks: starting, handing in, the hourly countdown and settlement.
#include <gtest/gtest.h>

#include "lord_fixture.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

namespace {

// The toasts and refreshes compared below come from the LordTest base and pile up through a test,
// so a test that wants one step's output clears them first.
class LordTasks : public LordTest {
protected:
    // Cuts the history down to its ids in the order they were written, so a test can check which
    // tasks ended, and in what sequence, without spelling out whole records.
    eng::Array history_ids() const {
        eng::Array ids;
        for (const auto& h : TaskClass->任务历史) ids.push_back(h.get("编号").i());
        return ids;
    }
};

// The return value tells whether the task was already held: false on the first start, true on the
// second. The first call uses the named constant and the second the number 11, and the single
// record shows that they are the same id.
TEST_F(LordTasks, StartingTwiceKeepsOneRecordAndToastsTwice) {
    EXPECT_FALSE(TaskClass->添加任务(任务代码::收集树枝_巴克利));
    EXPECT_TRUE(TaskClass->添加任务(11));
    ASSERT_EQ(TaskClass->任务.size(), 1u);
    // The whole record is compared, so a stray extra key fails too. With one taken off per hour,
    // 336 lasts 14 days.
    EXPECT_EQ(TaskClass->任务[0], (eng::Var(eng::Dict{{"编号", 11}, {"时限", 336}})));
    EXPECT_EQ(toasts, (std::vector<std::string>(2, "接受了新的任务【收集树枝】。")));
    EXPECT_EQ(refreshes, 2);
    // A task without a limit carries no 时限.
    TaskClass->添加任务(12);
    EXPECT_FALSE(TaskClass->任务[1].has("时限"));
}

TEST_F(LordTasks, UnknownIdsAndPositionsDoNothing) {
    EXPECT_FALSE(TaskClass->添加任务(0));
    EXPECT_FALSE(TaskClass->添加任务(300));
    // Not being held does not keep 完成任务 from writing history, as task 7 shows further down. It is
    // the unknown id that must stop it here. The list is empty, so the ids and positions in the
    // next three calls miss as well.
    TaskClass->完成任务(-5);
    TaskClass->结束任务(3);
    TaskClass->结算任务(0);
    TaskClass->删除任务(77);
    EXPECT_TRUE(TaskClass->任务.empty());
    EXPECT_TRUE(TaskClass->任务历史.empty());
    EXPECT_TRUE(toasts.empty());
    // An unknown id still yields both keys, so a caller can read the answer without checking the
    // id first.
    EXPECT_EQ(TaskClass->任务要求(0), (eng::Var(eng::Dict{{"达成", false}, {"内容", "错误"}})));
    EXPECT_EQ(TaskClass->任务要求(33).get("内容", "").s(), "错误");
}

TEST_F(LordTasks, RequirementsJudgedByFlags) {
    EXPECT_FALSE(TaskClass->任务要求(1).get("达成").b());
    EXPECT_TRUE(TaskClass->任务要求(2).get("达成").b());
    EXPECT_FALSE(TaskClass->任务要求(23).get("达成").b());
    // The flag is stored as 5.0 on purpose: the count must be accepted as a floating number as
    // well as an integer.
    Lord->全局开关["旧金山商会任务_荒野掠夺者"] = 5.0;
    EXPECT_TRUE(TaskClass->任务要求(23).get("达成").b());
    // One short of the five that the requirement text asks for, so the judgement must stay false.
    Lord->全局开关["巴克利任务_邪教徒"] = 4;
    EXPECT_FALSE(TaskClass->任务要求(19).get("达成").b());
    EXPECT_EQ(TaskClass->任务要求(19).get("内容").s(), "杀死5个【邪教信徒】或者【邪教祭司】。");
}

TEST_F(LordTasks, HandingInRecordsEveryRequirementMet) {
    TaskClass->添加任务(28);
    TaskClass->添加任务(28);  // never two records, but removal must not skip either
    // Pushed straight into the list because 添加任务 would refuse a second record. The two are
    // neighbours, so a removal that steps forward after erasing would leave one behind.
    TaskClass->任务.push_back(eng::Dict{{"编号", 28}});
    TaskClass->完成任务(28);
    EXPECT_TRUE(TaskClass->任务.empty());
    ASSERT_EQ(TaskClass->任务历史.size(), 1u);
    // Two entries for the task's two requirements. This test sets no flag, so the trues come from
    // handing in and not from judging.
    EXPECT_EQ(TaskClass->任务历史[0],
              (eng::Var(eng::Dict{{"编号", 28}, {"结束方式", true}, {"完成要求", eng::Array{true, true}}})));
    // Not held: still recorded; one content path ends task 7 as failed.
    TaskClass->完成任务(7, false);
    EXPECT_EQ(TaskClass->任务历史[1].get("结束方式").b(), false);
}

TEST_F(LordTasks, CountdownSettlesEveryExpiredRecordAndStillCountsTheRest) {
    // Two neighbours expire in the same hour, one with an integer limit and one with 1.0. Task 12
    // has no limit and must be passed over, and task 20 goes from 3 to 2 in the same walk.
    TaskClass->任务 = eng::Array{eng::Dict{{"编号", 22}, {"时限", 1}}, eng::Dict{{"编号", 24}, {"时限", 1.0}},
                                eng::Dict{{"编号", 12}}, eng::Dict{{"编号", 20}, {"时限", 3}}};
    TaskClass->任务时间减少();
    ASSERT_EQ(TaskClass->任务.size(), 2u);
    EXPECT_EQ(TaskClass->任务[0].get("编号").i(), 12);
    EXPECT_EQ(TaskClass->任务[1].get("时限").i(), 2);
    EXPECT_EQ(history_ids(), (eng::Array{22, 24}));
    // Task 20 goes 2, 1, 0 and is settled on reaching 0, which leaves only the task without a
    // limit.
    TaskClass->任务时间减少();
    TaskClass->任务时间减少();
    EXPECT_EQ(history_ids(), (eng::Array{22, 24, 20}));
    EXPECT_EQ(TaskClass->任务.size(), 1u);
}

TEST_F(LordTasks, FailureCostsFavourByGiver) {
    struct Case {
        int task;
        const char* favour;
        int64_t before, after;
        const char* toast;
    };
    // The loss stops at 0: 3 − 5 gives 0 and not −2, and a favour already at −4 ends at 0. Tasks
    // 5, 8 and 20 cost 5 where task 10 costs 20.
    std::vector<Case> cases = {
        {5, "伊藤雄一好感度", 12, 7, "因为任务失败，伊藤雄一的好感度下降了。"},
        {5, "伊藤雄一好感度", 3, 0, "因为任务失败，伊藤雄一的好感度下降了。"},
        {21, "伊藤雄一好感度", 0, 0, "因为任务失败，伊藤雄一的好感度下降了。"},
        {8, "乌图姆好感度", 30, 25, "因为任务失败，乌图姆的好感度下降了。"},
        {10, "乌图姆好感度", 30, 10, "因为任务失败，乌图姆的好感度下降了。"},
        {19, "巴克利好感度", -4, 0, "因为任务失败，巴克利的好感度下降了。"},
        {20, "红蜘蛛酒馆好感度", 50, 45, "因为任务失败，伊万的好感度下降了。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Flags, tasks and history are all reset, since an entry left from the case before would
        // break the size check and the reads at index 0.
        Lord.reset();
        TaskClass->清空任务();
        toasts.clear();
        Lord->全局开关[c.favour] = c.before;
        TaskClass->添加任务(c.task);
        // Drops the toast from starting the task, so that the comparison below sees the failure
        // toast alone.
        toasts.clear();
        TaskClass->任务[0]["时限"] = 1;
        TaskClass->任务时间减少();
        EXPECT_EQ(Lord->全局开关.get(c.favour, -1).i(), c.after);
        EXPECT_EQ(toasts, (std::vector<std::string>{c.toast}));
        ASSERT_EQ(TaskClass->任务历史.size(), 1u);
        EXPECT_FALSE(TaskClass->任务历史[0].get("结束方式").b());
    }
}

TEST_F(LordTasks, SettlementClearsTheErrandFlags) {
    auto& f = Lord->全局开关;
    f["伊藤雄一任务"] = 1;
    f["伊藤雄一任务_净水"] = 6;
    f["伊藤雄一任务_子弹"] = 2;
    TaskClass->添加任务(5);
    TaskClass->任务[0]["时限"] = 1;
    TaskClass->任务时间减少();
    // The default of 1 tells null from absent: a removed key would read as 1, so the flag must
    // exist and hold null. The −1 defaults below do the same for counters that must be 0.
    EXPECT_TRUE(f.get("伊藤雄一任务", 1).is_null());
    EXPECT_EQ(f.get("伊藤雄一任务_净水", -1).i(), 0);
    EXPECT_EQ(f.get("伊藤雄一任务_子弹", -1).i(), 0);
    EXPECT_EQ(TaskClass->任务历史[0].get("完成要求"), (eng::Var(eng::Array{false})));

    // A met task ends well, costs nothing and pays nothing.
    toasts.clear();
    f["旧金山商会任务"] = 1;
    f["旧金山商会任务_荒野掠夺者"] = 5;
    f["旧金山商会任务_贵金属价值"] = 900;
    TaskClass->添加任务(22);
    toasts.clear();
    TaskClass->任务[0]["时限"] = 1;
    TaskClass->任务时间减少();
    EXPECT_TRUE(TaskClass->任务历史[1].get("结束方式").b());
    // The requirement was met by a count of 5 that reads 0 after settling, so judging has to come
    // before the counters are cleared.
    EXPECT_EQ(TaskClass->任务历史[1].get("完成要求"), (eng::Var(eng::Array{true})));
    EXPECT_TRUE(f.get("旧金山商会任务", 1).is_null());
    EXPECT_EQ(f.get("旧金山商会任务_荒野掠夺者", -1).i(), 0);
    EXPECT_EQ(f.get("旧金山商会任务_贵金属价值", -1).i(), 0);
    EXPECT_TRUE(toasts.empty());
}

// The fruit quest running out clears the summed value too, so the next quest pays
// only for its own fruit; the blacksmith's three quests clear all three counters.
TEST_F(LordTasks, SettlementClearsEveryCounterOfTheFruitAndSmithyQuests) {
    struct Case {
        int task;
        const char* quest;
        std::vector<const char*> counters;
    };
    const std::vector<Case> cases = {
        {20, "伊万任务", {"伊万任务_水果", "伊万任务_水果价值"}},
        {25, "林克莱特任务", {"林克莱特任务_收集树墩", "林克莱特任务_铸剑为犁", "林克莱特任务_铸剑为犁数量"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // Flags are not reset between the cases. That works because the two quests share no flag,
        // and because the settled task has left the list, so index 0 is the new one.
        auto& f = Lord->全局开关;
        f[c.quest] = 1;
        for (const char* k : c.counters) f[k] = 7.5;
        TaskClass->添加任务(c.task);
        TaskClass->任务[0]["时限"] = 1;
        TaskClass->任务时间减少();
        EXPECT_TRUE(f.get(c.quest, 1).is_null());
        for (const char* k : c.counters) EXPECT_EQ(f.get(k, -1).f(), 0) << k;
    }
}

}  // namespace

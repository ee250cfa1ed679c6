// The Desert Station inn (prices per head, tea, meal and room, the recipe, quests and
// the ambush), the settings character, the Scrap Terminal's gate, the hospital's
// 内拉 and 斯派克, the opening story and tutorial, and every shop's way back to its
// menu: scenarios of state, choices and state after.
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "items/ItemStacks.h"
#include "state/CampData.h"
#include "state/Statuses.h"
#include "state/TaskClass.h"

using namespace dlgtest;

namespace {

using 驿站 = 对话测试;

void 加队员(int n) {
    for (int i = 0; i < n; ++i) Global->英雄数组.push_back(Var(ClassHero->创建英雄(英雄编号::卢卡斯)));
}
int64_t 分钟() {
    const Var& d = Global->主数据;
    return (((d.get("月", 1).i() * 30 + d.get("日", 1).i()) * 24 + d.get("时", 0).i()) * 60) + d.get("分", 0).i();
}
std::string 输入提示(const DHX* o) { return o ? o->数据.get("提示", "").str() : std::string(); }

// A shop's trade comes back to its menu with the options up (and the window open).
TEST_F(驿站, 每个商店交易后都回到菜单) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"欧文", "欧文_对话选项"},       {"萨特", "萨特_对话选项"},     {"泰斯特", "泰斯特_对话选项"},
        {"伍德", "伍德_对话选项"},       {"乌图姆", "乌图姆_普通交谈"}, {"伊藤雄一", "伊藤雄一_交谈"},
        {"雷明顿", "雷明顿_交谈"},       {"拾荒帮", "初始对话"},
    };
    for (auto [set, entry] : cases) {
        for (double bought : {0.0, 450.0}) {
            SCOPED_TRACE(std::string(set) + " " + std::to_string(bought));
            应答("JYJM", 回答::交易(bought, 0));
            开始(set, entry);
            ASSERT_TRUE(推进到选项());
            ASSERT_TRUE(选("交易"));
            ASSERT_TRUE(推进到选项()) << "back at the menu";
            EXPECT_NE(选项("交易"), nullptr);
            播完({"离开"});
        }
    }
    // The settings character's trade only the console reaches; the town of Salt Lake
    // City gains by it.
    const double before = 开关值("盐湖城_繁荣度").f();
    应答("JYJM", 回答::交易(300, 600));
    开始("西岭墨舟", "西岭墨舟_交易");
    ASSERT_TRUE(推进到选项());
    EXPECT_NE(选项("修改头像"), nullptr);
    播完({"离开"});
    EXPECT_EQ(最后输入("JYJM").get("数据", {}).get("角色", 0).i(), 17);
    EXPECT_DOUBLE_EQ(开关值("盐湖城_繁荣度").f(), before + 2 + 2);
}

TEST_F(驿站, 价格按全队人数_钱不够时住店不可选) {
    加队员(2);
    for (int64_t money : {149, 150}) {
        SCOPED_TRACE(money);
        设资金(money);
        开始("伊藤雄一", "伊藤雄一_交谈");
        ASSERT_TRUE(推进到选项());
        EXPECT_EQ(输入提示(选项("喝草药凉茶")), "花费105资金");
        EXPECT_EQ(输入提示(选项("吃点东西")), "花费150资金");
        EXPECT_EQ(输入提示(选项("住店")), "花费150资金");
        EXPECT_EQ(选项("住店")->可选(), money >= 150);
        EXPECT_TRUE(选项("喝草药凉茶")->可选());
        播完({"离开"});
    }
}

// Tea and meal for every hero: one before-and-after entry each, the effect, the price.
TEST_F(驿站, 凉茶和饭菜给每个人) {
    加队员(2);
    for (const Var& v : Global->英雄数组) {
        auto h = v.as<英雄_数据基类>();
        h->数据["饮水"] = 50;
        h->数据["饱腹"] = 30;
        h->损伤变更(Dict{{损伤代码::中毒, 20}});
    }
    设资金(1000);
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"喝草药凉茶", "吃点东西", "离开"});
    EXPECT_EQ(资金(), 1000 - 105 - 150);
    for (const Var& v : Global->英雄数组) {
        auto h = v.as<英雄_数据基类>();
        EXPECT_DOUBLE_EQ(h->数据.get("饮水", 0).f(), 50 + 35 + 8);
        EXPECT_DOUBLE_EQ(h->数据.get("饱腹", 0).f(), 30 + 50);
        EXPECT_DOUBLE_EQ(h->数据.get("损伤", {}).get("中毒", {}).get("数值", 0).f(), 15);
        EXPECT_EQ(h->取状态层数_直接(状态编号::饱餐), 2);
        EXPECT_EQ(h->取状态时间(状态编号::饱餐), 1);
    }
    EXPECT_TRUE(看到("好苦"));
}

// Eight hours pass before the rest: a night that crosses midnight leaves the rest at
// its two days (given first, the day's status update would have taken one).
TEST_F(驿站, 住店先过八小时再休息) {
    Global->主数据["时"] = 20;
    Global->主数据["分"] = 0;
    设资金(50);
    const int64_t day = Global->主数据.get("日", 1).i();
    const int64_t before = 分钟();
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"住店", "离开"});
    EXPECT_EQ(分钟() - before, 480);
    EXPECT_NE(Global->主数据.get("日", 1).i(), day);
    EXPECT_EQ(领队()->取状态时间(状态编号::休息), 2);
    EXPECT_EQ(领队()->取状态层数_直接(状态编号::休息), 3);
    EXPECT_EQ(资金(), 0);
}

TEST_F(驿站, 学配方_学完了不收钱_冷却九十小时) {
    设资金(500);
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"学习配方", "离开"});
    EXPECT_EQ(资金(), 300);
    EXPECT_EQ(窗口次数("PFZJS"), 1);
    EXPECT_EQ(Lord->探索冷却.get("伊藤雄一_学习配方", 0).i(), 90);
    // Every recipe of group 8 learnt: nothing is taken, the toast says so.
    while (对话件::配方组有余(8)) {
        const Array left = Global->取配方组可用配方(8);
        Global->解锁配方(left[0].get("编号", 0).ii(), left[0].get("配方编号", 0).ii(), false);
    }
    Lord->探索冷却 = Dict{};
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"学习配方", "离开"});
    步(2);
    EXPECT_EQ(资金(), 300);
    EXPECT_TRUE(有提示("该配方组已无可解锁配方。"));
    EXPECT_TRUE(看到("你懂得可比我还多"));
}

// The four offers: the quest and its task held; the letter also reveals Salt Lake City.
TEST_F(驿站, 接取任务_送信任务揭开盐湖城) {
    struct Case {
        const char* 步骤;
        int 号;
        int 任务;
    };
    const std::vector<Case> cases = {
        {"伊藤雄一_接取任务_1", 1, 任务代码::提供干净的水},
        {"伊藤雄一_接取任务_2", 2, 任务代码::送信_伊藤雄一},
        {"伊藤雄一_接取任务_3", 3, 任务代码::伏击沙漠掠夺者_伊藤雄一},
        {"伊藤雄一_接取任务_4", 4, 任务代码::提供子弹_伊藤雄一},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.步骤);
        Lord->全局开关["伊藤雄一任务"] = Var();
        Lord->地图探索数据[19].arr()[31]["据点解锁"] = false;
        Lord->地图探索数据[19].arr()[31]["迷雾"] = true;
        世界地图->格子.同步();
        清空记录();
        开始("伊藤雄一", c.步骤);
        播完({"接受", "离开"});
        EXPECT_EQ(开关值("伊藤雄一任务").i(), c.号);
        EXPECT_TRUE(TaskClass->拥有任务(c.任务));
        EXPECT_EQ(世界地图->格子.据点解锁(31, 19), c.号 == 2);
        EXPECT_EQ(世界地图->格子.迷雾(31, 19), c.号 != 2);
        EXPECT_EQ(窗口次数("FXJD"), c.号 == 2 ? 1 : 0) << "the discovery popup";
        TaskClass->删除任务(c.任务);
    }
    // Refusing keeps the offer's cooldown.
    Lord->全局开关["伊藤雄一任务"] = Var();
    Lord->探索冷却 = Dict{};
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"接取任务", "拒绝", "离开"});
    EXPECT_TRUE(开关值("伊藤雄一任务").is_null());
    EXPECT_EQ(Lord->探索冷却.get("伊藤雄一_接取任务", 0).i(), 90);
}

// Water in two visits: the count carries over and the picker allows what is missing.
TEST_F(驿站, 分两次交水_第二次最多五份) {
    Lord->全局开关["伊藤雄一任务"] = 1;
    TaskClass->添加任务(任务代码::提供干净的水);
    放入(物品代码::净水, 3, 60);
    设资金(0);
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(开关值("伊藤雄一任务_净水").i(), 3);
    EXPECT_EQ(开关值("伊藤雄一任务").i(), 1);
    放入(物品代码::净水, 6, 60);
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"递交任务物品", "离开"});
    EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), 5);
    EXPECT_EQ(件数(物品代码::净水), 1);
    EXPECT_TRUE(开关值("伊藤雄一任务").is_null());
    EXPECT_EQ(开关值("伊藤雄一任务_净水").i(), 0);
    EXPECT_EQ(资金(), 120);
    EXPECT_DOUBLE_EQ(开关值("伊藤雄一好感度").f(), 5);
    EXPECT_FALSE(TaskClass->拥有任务(任务代码::提供干净的水));
    EXPECT_TRUE(有提示("伊藤雄一的好感度上升了。"));
}

// A lost ambush keeps the quest and its task; a later win completes it, once.
TEST_F(驿站, 伏击失败任务仍在_之后获胜完成一次) {
    Lord->全局开关["伊藤雄一任务"] = 3;
    TaskClass->添加任务(任务代码::伏击沙漠掠夺者_伊藤雄一);
    设资金(0);
    应答("NNZD", 回答::战败());
    开始("伊藤雄一", "伊藤雄一_交谈");
    播完({"准备伏击", "准备好了", "离开"});
    const Var in = 最后输入("NNZD");
    std::vector<int64_t> kinds;
    for (const Var& e : in.get("敌方英雄", Array{}).arr()) kinds.push_back(e.as<英雄_数据基类>()->数据.get("编号", -1).i());
    EXPECT_EQ(kinds, (std::vector<int64_t>{英雄编号::荒野掠夺者小队长, 英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者士兵}));
    EXPECT_EQ(in.get("战场数据", {}).get("阵营", 0).i(), 阵营编号::荒野掠夺者);
    EXPECT_EQ(in.get("战场数据", {}).get("敌方物资", Array{}).arr().size(), 2u);
    EXPECT_EQ(开关值("伊藤雄一任务").i(), 3);
    EXPECT_TRUE(TaskClass->拥有任务(任务代码::伏击沙漠掠夺者_伊藤雄一));
    EXPECT_TRUE(TaskClass->任务历史.empty());
    EXPECT_TRUE(看到("这不怪你"));

    应答("NNZD", 回答::战胜());
    开始("伊藤雄一", "伊藤雄一_交谈");
    ASSERT_TRUE(推进到选项());
    EXPECT_NE(选项("准备伏击"), nullptr);
    播完({"准备伏击", "准备好了", "离开"});
    EXPECT_EQ(资金(), 400);
    EXPECT_TRUE(开关值("伊藤雄一任务").is_null());
    EXPECT_FALSE(TaskClass->拥有任务(任务代码::伏击沙漠掠夺者_伊藤雄一));
    EXPECT_EQ(TaskClass->任务历史.size(), 1u);
    EXPECT_TRUE(TaskClass->任务历史[0].get("结束方式", false).truthy());
    // The win step again (the console) pays nothing more.
    开始("伊藤雄一", "伊藤雄一_处理任务_3_战斗胜利");
    步(3);
    EXPECT_EQ(资金(), 400);
}

// End to end: a game begun as the young mercenary meets the innkeeper at the station's
// page, drinks tea, takes a room and accepts a quest.
TEST_F(驿站, 新手佣兵开局_喝茶住店接任务) {
    Achieve->难度设定["职业"] = 2;
    重开();
    ASSERT_FALSE(开关值("沙漠驿站_新手佣兵初始剧情").truthy()) << "the mercenary origin's new game";
    Global->主数据["资金"] = 1000;
    Lord->探索冷却 = Dict{};
    const int64_t before = 分钟();
    答.对话脚本 = {"喝草药凉茶", "住店", "接取任务", "接受", "离开"};
    装答复();
    结局 = 玩家.播放(测试::逐步播放器::地点行动(44, 10, 1, "沙漠驿站_和伊藤雄一交谈"), 答);
    EXPECT_TRUE(结局.好()) << 结局.说明();
    EXPECT_EQ(玩家.脚本位置, 答.对话脚本.size());
    EXPECT_TRUE(开关值("沙漠驿站_新手佣兵初始剧情").truthy());
    EXPECT_TRUE(看到("没有一个活着回来"));
    EXPECT_EQ(结局.对话.front().second, "伊藤雄一_新手佣兵特殊剧情");
    EXPECT_EQ(分钟() - before, 480);
    EXPECT_EQ(资金(), 1000 - 35 - 50);
    EXPECT_EQ(领队()->取状态时间(状态编号::休息), 2);
    const auto quest = 对话件::任务号("伊藤雄一任务", 1, 4);
    ASSERT_TRUE(quest.has_value());
    const int tasks[] = {0, 任务代码::提供干净的水, 任务代码::送信_伊藤雄一, 任务代码::伏击沙漠掠夺者_伊藤雄一, 任务代码::提供子弹_伊藤雄一};
    EXPECT_TRUE(TaskClass->拥有任务(tasks[*quest]));
    // The welcome plays once: the next talk is the menu.
    结局 = 玩家.播放(测试::逐步播放器::地点行动(44, 10, 1, "沙漠驿站_和伊藤雄一交谈"), 答);
    EXPECT_EQ(结局.对话.front().second, "伊藤雄一_交谈");
}

// ------------------------------------------------------------ 西岭墨舟

using 设定 = 对话测试;

TEST_F(设定, 变异度模式_数值窗口的范围和起点) {
    struct Case {
        const char* 标签;
        int 模式;
        double 之前;
        int64_t 上限, 起点;
        bool 有窗口;
    };
    const std::vector<Case> cases = {
        {"变异度:修改为直面地狱", 5, 500, 900, 500, true}, {"变异度:修改为正常速度", 1, 500, 300, 300, true},
        {"变异度:修改为停滞", 0, 120, 300, 120, true},     {"变异度:修改为加快速度", 2, 0, 300, 0, true},
        {"变异度:修改为基于等级", 3, 80, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.标签);
        Lord->全局开关["变异类型"] = 4;
        Lord->全局开关["变异度"] = c.之前;
        int64_t mode_at_window = -1;
        应答("SZXZ", [&](const Var& in) -> Var {
            mode_at_window = Lord->全局开关.get("变异类型", -1).i();
            return in.get("最大值", 0);
        });
        清空记录();
        开始("西岭墨舟", "西岭墨舟_对话选项");
        播完({"修改游戏变异度", c.标签, "离开"});
        EXPECT_EQ(开关值("变异类型").i(), c.模式);
        EXPECT_EQ(窗口次数("SZXZ"), c.有窗口 ? 1 : 0);
        if (!c.有窗口) {
            EXPECT_DOUBLE_EQ(开关值("变异度").f(), c.之前);
            continue;
        }
        const Var in = 最后输入("SZXZ");
        EXPECT_EQ(in.get("最小值", -1).i(), 0);
        EXPECT_EQ(in.get("最大值", 0).i(), c.上限);
        EXPECT_EQ(in.get("初始值", -1).i(), c.起点);
        EXPECT_EQ(mode_at_window, c.模式) << "the mode is written before the number window";
        EXPECT_EQ(开关值("变异度").i(), c.上限);
        EXPECT_TRUE(有提示("已将变异度切换至" + std::to_string(c.上限) + "。"));
    }
}

TEST_F(设定, 食物需求_头像_还是算了) {
    for (int n = 0; n <= 4; ++n) {
        static const char* 标签[] = {"食物需求:100%", "食物需求:75%", "食物需求:50%", "食物需求:25%", "食物需求:0%"};
        开始("西岭墨舟", "西岭墨舟_对话选项");
        播完({"修改队友的食物和饮水需求", 标签[n], "离开"});
        EXPECT_EQ(开关值("队友食物消耗").i(), n);
    }
    // A portrait not in the list starts the window at its first place.
    领队()->数据["头像"] = 55;
    应答("SZXZ", 回答::最大数值());
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"修改头像", "离开"});
    EXPECT_EQ(最后输入("SZXZ").get("初始值", -1).i(), 0);
    EXPECT_EQ(最后输入("SZXZ").get("最大值", -1).i(), 3);
    EXPECT_EQ(领队()->数据.get("头像", 0).i(), 76);
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"修改头像", "离开"});
    EXPECT_EQ(最后输入("SZXZ").get("初始值", -1).i(), 3);
    // Every "还是算了..." goes back without a change.
    const Var flags = Lord->全局开关.duplicate(true);
    for (const char* menu : {"修改游戏变异度", "修改队友的食物和饮水需求", "卸载身上的生化插件"}) {
        开始("西岭墨舟", "西岭墨舟_对话选项");
        播完({menu, "“还是算了...”", "离开"});
    }
    EXPECT_EQ(Lord->全局开关, flags);
}

TEST_F(设定, 生化插件_清空_保留前几个_合并带上各自的堆叠) {
    auto plug = [](int code, int n = 0) {
        auto it = Item->创建物品(code, 60);
        if (n) it->数据["堆叠数量"] = n;
        return Var(it);
    };
    const int A = 物品代码::液压肌肉纤维, B = 物品代码::电子义眼;
    auto shape = [&] {
        std::vector<std::pair<int, int64_t>> out;
        for (const Var& v : 领队()->数据.get("生化插件", Array{}).arr())
            out.emplace_back(v.as<背包_道具基类>()->编号(), 物品堆叠::数量(v));
        return out;
    };
    using Shape = std::vector<std::pair<int, int64_t>>;
    领队()->数据["生化插件"] = Array{plug(A), plug(B), plug(A), plug(A)};
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"卸载身上的生化插件", "合并所有插件", "离开"});
    EXPECT_EQ(shape(), (Shape{{A, 3}, {B, 1}}));
    // A later duplicate brings its own stack along.
    领队()->数据["生化插件"] = Array{plug(A, 2), plug(B), plug(A, 3)};
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"卸载身上的生化插件", "合并所有插件", "离开"});
    EXPECT_EQ(shape(), (Shape{{A, 5}, {B, 1}}));
    // Keep the first N: the window runs 0..n from n.
    领队()->数据["生化插件"] = Array{plug(A), plug(B), plug(A)};
    应答("SZXZ", [](const Var&) -> Var { return 1; });
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"卸载身上的生化插件", "保留指定数量", "离开"});
    EXPECT_EQ(最后输入("SZXZ").get("初始值", -1).i(), 3);
    EXPECT_EQ(shape(), (Shape{{A, 1}}));
    开始("西岭墨舟", "西岭墨舟_对话选项");
    播完({"卸载身上的生化插件", "清空所有插件", "离开"});
    EXPECT_TRUE(shape().empty());
}

// ------------------------------------------------------------ the Scrap Terminal

using 废品站 = 对话测试;

TEST_F(废品站, 门口的三个问题) {
    struct Case {
        const char* 名;
        std::vector<std::string> 脚本;
        bool 通过;
        bool 问了第二题, 问了第三题;
    };
    const std::vector<Case> cases = {
        {"离开", {"离开"}, false, false, false},
        {"给以太公司干过活", {"我可没有那种东西。", "询问获得身份证明的方式", "干过。"}, false, false, false},
        {"政府雇员", {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "是的。"}, false, true, false},
        {"没带酒", {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "不是。", "我没带酒。"}, false, true, true},
        {"递上酒", {"我可没有那种东西。", "询问获得身份证明的方式", "没有。", "不是。", "我带了一些。"}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        Lord->全局开关["废品终点站_初始剧情"] = false;
        清空背包();
        const Var bottle = 放入(物品代码::朗姆酒瓶);  // empty, which serves
        Global->主数据["位置"] = Array{37, 23, 1};
        开始("泰斯特", "泰斯特_对话");
        播完(c.脚本);
        EXPECT_EQ(开关值("废品终点站_初始剧情").truthy(), c.通过);
        EXPECT_EQ(Global->主数据.get("位置", {}), c.通过 ? Var(Array{37, 23, 1}) : Var(Array{37, 23, 0}));
        EXPECT_EQ(件数(物品代码::朗姆酒瓶), c.通过 ? 0 : 1);
        EXPECT_EQ(看到("第二个问题"), c.问了第二题);
        EXPECT_EQ(看到("最后一个问题"), c.问了第三题);
    }
    // Once passed, the talk menu has its five options.
    开始("泰斯特", "泰斯特_对话选项");
    ASSERT_TRUE(推进到选项());
    EXPECT_EQ(标签(), (std::vector<std::string>{"交易", "你是谁？", "你是做什么用的？", "你为什么总是喊程序出错？", "离开"}));
    播完({"你是谁？", "你为什么总是喊程序出错？", "离开"});
}

// ------------------------------------------------------------ the hospital

using 医院 = 对话测试;

TEST_F(医院, 内拉的任务_分次递交_完成得五点) {
    struct Case {
        int 任务;
        int 物品;
        int 交几次;  // items in the bag at each visit
        int64_t 数量;
    };
    // Task 15 asks for 3 mushrooms, as its text says.
    const std::vector<Case> cases = {{12, 物品代码::苹果, 2, 3}, {15, 物品代码::白蘑菇, 2, 3}, {13, 物品代码::西瓜, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.任务);
        Lord->全局开关["内拉_点数"] = 0;
        Lord->探索冷却 = Dict{};
        开始("内拉", "内拉_接取任务_后续", Dict{{"编号", c.任务}});
        播完({"接受", "离开"});
        EXPECT_EQ(开关值("内拉_任务").i(), c.任务);
        EXPECT_EQ(开关值("内拉任务_数量").i(), c.数量);
        EXPECT_TRUE(TaskClass->拥有任务(c.任务));
        清空背包();
        放入(c.物品, c.交几次, 60);
        开始("内拉", "内拉_对话");
        播完({"递交任务物品", "离开"});
        EXPECT_EQ(开关值("内拉任务_数量").i(), c.数量 - c.交几次);
        放入(c.物品, 5, 60);
        开始("内拉", "内拉_对话");
        播完({"递交任务物品", "离开"});
        EXPECT_EQ(最后输入("WPXZ").get("属性", {}).get("多选数量", 0).i(), c.数量 - c.交几次);
        EXPECT_TRUE(开关值("内拉_任务").is_null());
        EXPECT_EQ(开关值("内拉_点数").i(), 5);
        EXPECT_EQ(件数(c.物品), 5 - (c.数量 - c.交几次));
        EXPECT_FALSE(TaskClass->拥有任务(c.任务));
    }
    // Mixed mushrooms count for task 15.
    清空背包();
    放入(物品代码::白蘑菇, 2, 60);
    放入(物品代码::棕蘑菇, 1, 60);
    Lord->全局开关["内拉_任务"] = 15;
    Lord->全局开关["内拉任务_数量"] = 3;
    开始("内拉", "内拉_对话");
    播完({"递交任务物品", "离开"});
    EXPECT_TRUE(开关值("内拉_任务").is_null());
}

TEST_F(医院, 内拉的奖励花掉最多六十点_坏掉的任务号读作没有任务) {
    for (auto [points, left] : {std::pair{65, 5}, {5, 0}, {60, 0}}) {
        SCOPED_TRACE(points);
        Lord->全局开关["内拉_点数"] = points;
        开始("内拉", "内拉_对话");
        播完({"兑换奖励", "离开"});
        EXPECT_EQ(开关值("内拉_点数").i(), left);
        EXPECT_FALSE(最后输入("WZSJ").get("道具", Array{}).arr().empty());
    }
    Lord->全局开关["内拉_点数"] = 4;
    开始("内拉", "内拉_对话");
    ASSERT_TRUE(推进到选项());
    EXPECT_FALSE(选项("兑换奖励")->可选());
    EXPECT_EQ(输入提示(选项("兑换奖励")), "奖励点数:4 需要至少5点来兑换");
    播完({"离开"});
    // A saved task id that names no task: "接取任务" is offered again.
    Lord->全局开关["内拉_任务"] = 99;
    Lord->探索冷却 = Dict{};
    开始("内拉", "内拉_对话");
    ASSERT_TRUE(推进到选项());
    EXPECT_NE(选项("接取任务"), nullptr);
    EXPECT_FALSE(选项("递交任务物品") && 选项("递交任务物品")->is_visible_in_tree());
    播完({"离开"});
}

TEST_F(医院, 斯派克的锻炼按力量检定) {
    struct Case {
        double 力量;
        const char* 结果;
        double 权重;
    };
    const std::vector<Case> cases = {{5, "成功", 15}, {30, "失败", 3}, {17, "成功", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.力量);
        领队()->数据["力量"] = c.力量;
        Lord->探索冷却 = Dict{};
        设资金(150);
        清空背包();
        应答("NJNJD", 回答::检定(c.结果));
        开始("斯派克", "斯派克_对话选项");
        播完({"锻炼", "离开"});
        const Var rows = 最后输入("NJNJD").get("数据", {}).get("概率", Array{});
        EXPECT_DOUBLE_EQ(rows.get(0, {}).get("概率", 0).f(), c.权重);
        EXPECT_DOUBLE_EQ(rows.get(1, {}).get("概率", 0).f(), 100);
        const bool ok = std::string(c.结果) == "成功";
        EXPECT_EQ(资金(), ok ? 150 : 50);
        EXPECT_EQ(件数(物品代码::龙药), ok ? 1 : 0);
        EXPECT_EQ(Lord->探索冷却.get("斯派克_锻炼", 0).i(), 336);
    }
}

// ------------------------------------------------------------ the opening story

using 开场 = 对话测试;

TEST_F(开场, 开场剧情走到醒来) {
    开始("特殊", "开场剧情");
    播完({"质疑", "敲舱门", "敲舱门", "敲舱门", "撞开舱门"});
    EXPECT_TRUE(看到("带着甜味的气体"));
    EXPECT_TRUE(看到("先想办法离开这里"));
    EXPECT_EQ(std::count(结局.对话.begin(), 结局.对话.end(), std::pair<std::string, std::string>{"特殊", "开场剧情2_分支1_1"}), 3);
    开始("特殊", "蜘蛛洞穴");
    播完({"装作不知道", "撞开舱门"});
    EXPECT_TRUE(看到("我还买过一台"));
}

TEST_F(开场, 新手教程给面包_指针出来) {
    Lord->全局开关["新手教程步骤"] = 0;
    清空背包();
    开始("特殊", "新手教程_1");
    播完();
    EXPECT_EQ(窗口次数("CSJCTS"), 1);
    const Var tip = 最后输入("CSJCTS");
    EXPECT_EQ(tip.get("视频", "").str(), "gfx/avi/2.webm");
    EXPECT_EQ(tip.get("标题", "").str(), "帮助");
    EXPECT_EQ(tip.get("介绍", "").str(), "通过拖动将物品收集到背包里");
    EXPECT_EQ(件数(物品代码::发霉的面包), 1);
    EXPECT_EQ(开关值("新手教程步骤").i(), 1);
    // Opening the hero window moves the pointer on, as at the tutorial's start.
    hub->打开探索英雄界面();
    EXPECT_EQ(开关值("新手教程步骤").i(), 2);
}

}  // namespace

// Action resolution: every one of the 48 actions through 新处理行动 (what takes
// effect pays its cost, what has none pays nothing), the target and reach checks
// with their toasts, the costs of moving, stances, reloading and shooting with an
// empty magazine.
#include "grid_fixture.h"

namespace gridtest {
namespace {

// A small staged battle shared by the tests. The pointers are borrowed from the window and are
// replaced by each call of 布置(), so none may be kept from one setup to the next.
class 行动测试 : public 网格夹具 {
public:
    NewZDJD* w = nullptr;
    ZD_YX* 我 = nullptr;
    ZD_YX* 敌 = nullptr;
    ZD_YX* 友 = nullptr;

    // Builds the same board each time: the actor at (3, 3), an enemy next to it, a friend far off
    // in the corner. Slot 4 holds a blade and slot 5 a pistol loaded with 6 rounds, the numbers
    // the requests use as 装备编号. The 10 action points are the base for the costs checked later.
    void 布置() {
        w = 开窗();
        清场(w);
        auto me = 木桩();
        装备(me, 物品代码::黑色片刀, 4);
        auto pistol = 装备(me, 物品代码::土制小手枪, 5);
        pistol.as<背包_道具基类>()->置物品装填弹药(6);
        我 = 放(w, me, false, {3, 3});
        敌 = 放(w, 木桩(英雄编号::普通丧尸), true, {4, 3});
        友 = 放(w, 木桩(), false, {0, 0});
        放(w, 木桩(英雄编号::普通丧尸), true, {7, 7});  // keeps the battle going when 敌 falls
        置行动力(我, 10);
        // Comes last, once both sides are placed and the points set, as the battle starts from
        // this board.
        w->战斗按钮();
    }
    // A request of 我 of its own kind; 目标 null aims at 位置.
    void 请(int id, 网格::目标类型 kind, ZD_YX* target, 格 cell, int slot, bool ignore = true) {
        Dict entry{{"编号", id}};
        // A negative slot leaves 装备编号 out of the entry altogether, which is how an action without
        // a weapon is asked for.
        if (slot >= 0) entry.set("装备编号", slot);
        网格::行动请求 q;
        q.卡牌 = w->计算技能数据(entry);
        q.卡牌["使用者编号"] = 我->编号;
        q.来源 = 我;
        q.类型 = kind;
        q.单位 = target;
        // A unit's own cell wins over the cell passed in, so callers aiming at a unit can pass an
        // empty one.
        q.位置 = target ? target->位置 : cell;
        q.无视范围 = ignore;
        // The request is moved into the coroutine, which is run to its end here; q must not be
        // read afterwards.
        跑完(w->新处理行动(std::move(q)));
        tree.step(0.6);
    }
    bool 有行动记录(int id) const {
        // The closing space keeps one number from matching a longer one: looking for 4 must not
        // find a line for 41.
        const std::string needle = "行动 我0 " + std::to_string(id) + " ";
        for (const std::string& l : w->战斗日志)
            if (l.rfind(needle, 0) == 0) return true;
        return false;
    }
};

TEST_F(行动测试, 四十八个行动都经新处理行动_有效果的付费无效果的不付) {
    using K = 网格::目标类型;
    struct Case {
        int id;
        K kind;
        char 目标;  // 'e' the enemy, 's' itself, 'g' a cell
        格 cell;
        int slot;
        double 花费;
    };
    // 花费 is the exact number of points taken from 10. A 0 has two meanings: most such actions have
    // no effect here, but 秋风扫落叶 and 蓄力一击_结算 do take effect, for free.
    const std::vector<Case> cases = {
        {行::正拳, K::单位, 'e', {}, -1, 3},        {行::猛击, K::单位, 'e', {}, -1, 4},
        {行::踩脚指, K::单位, 'e', {}, -1, 4},      {行::喘息, K::地面, 'g', {3, 4}, -1, 0},
        {行::胡乱挥舞, K::单位, 'e', {}, -1, 0},    {行::射击, K::单位, 'e', {}, 5, 3},
        {行::瞄准射击, K::单位, 'e', {}, 5, 3},     {行::装填弹药, K::单位, 's', {}, 5, 4},
        {行::轻刺, K::单位, 'e', {}, 4, 4},         {行::突刺, K::单位, 'e', {}, 4, 4},
        {行::轻斩, K::单位, 'e', {}, 4, 4},         {行::招架, K::单位, 's', {}, -1, 4},
        {行::重斩, K::单位, 'e', {}, 4, 4},         {行::横扫, K::单位, 'e', {}, 4, 4},
        {行::劈碎, K::单位, 'e', {}, 4, 4},         {行::斩杀, K::单位, 'e', {}, 4, 4},
        {行::盾击, K::单位, 'e', {}, 4, 2},         {行::架盾, K::单位, 's', {}, -1, 4},
        {行::挥舞, K::单位, 'e', {}, 4, 4},         {行::劈砍, K::单位, 'e', {}, 4, 4},
        {行::重捶, K::单位, 'e', {}, 4, 4},         {行::喷火, K::单位, 'e', {}, 4, 4},
        {行::啃咬, K::单位, 'e', {}, -1, 4},        {行::撞击, K::单位, 'e', {}, -1, 4},
        {行::移动, K::地面, 'g', {3, 4}, -1, 2},    {行::纵跃步, K::地面, 'g', {5, 5}, -1, 2},
        {行::攻击, K::单位, 'e', {}, 4, 2},         {行::蜂袭, K::单位, 'e', {}, 4, 3},
        {行::恩赐解脱, K::单位, 'e', {}, 4, 3},     {行::缴械斩, K::单位, 'e', {}, 4, 3},
        {行::破甲斩, K::单位, 'e', {}, 4, 3},       {行::投掷, K::单位, 'e', {}, 4, 3},
        {行::伺机而动, K::单位, 's', {}, -1, 0},    {行::刺穿, K::单位, 'e', {}, 4, 3},
        {行::举盾, K::单位, 's', {}, -1, 3},        {行::坚决之心, K::单位, 's', {}, -1, 3},
        {行::立于大地之上, K::单位, 's', {}, -1, 0}, {行::当头一棒, K::单位, 'e', {}, 4, 3},
        {行::秋风扫落叶, K::单位, 'e', {}, 4, 0},   {行::旋风斩, K::地面, 'g', {3, 4}, 4, 3},
        {行::处决, K::单位, 'e', {}, 4, 10},        {行::重锤, K::单位, 'e', {}, 4, 3},
        {行::蓄力一击, K::地面, 'g', {3, 4}, 4, 3}, {行::蓄力一击_结算, K::目标, 'e', {}, 4, 0},
        {行::倾泻子弹, K::单位, 'e', {}, 5, 3},     {行::喷吐毒液, K::单位, 'e', {}, -1, 3},
        {行::闪烁, K::地面, 'g', {5, 3}, -1, 2},    {行::投石, K::单位, 'e', {}, -1, 0},
    };
    // Ties the table to the action list, so an action added there without a case here fails at
    // once.
    ASSERT_EQ(cases.size(), ClassBattleSkill->行动列表().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every action gets a fresh battle, so no wound, cooldown, state or spent point carries
        // over from the one before.
        布置();
        if (c.id == 行::装填弹药) {
            // An empty magazine and a round in the bag.
            装备(我->单位, 物品代码::土制小手枪, 5);
            // Reloading needs both room in the magazine and a round to take; without them it would
            // cost nothing and the 4 points expected would not be spent.
            Lord->背包[0] = Var(Item->创建物品(物品代码::小型子弹, 100));
        }
        ZD_YX* target = c.目标 == 'e' ? 敌 : c.目标 == 's' ? 我 : nullptr;
        请(c.id, c.kind, target, c.cell, c.slot);
        EXPECT_DOUBLE_EQ(10 - 行动力(我), c.花费);
        // The log line is written for actions that take effect, so it follows the cost except for
        // the two free ones, which are named here.
        EXPECT_EQ(有行动记录(c.id), c.花费 > 0 || c.id == 行::秋风扫落叶 || c.id == 行::蓄力一击_结算);
        // Leaves this battle before the next case opens its own window.
        w->退出战斗();
        tree.step(0.05);
    }
}

TEST_F(行动测试, 目标与距离的检查各有提示_失败的请求不付费) {
    using K = 网格::目标类型;
    struct Case {
        const char* 说明;
        int id;
        K kind;
        char 目标;  // 'e' enemy, 'a' ally, 's' self, 'g' cell (3, 4)
        bool 无视范围;
        std::vector<std::string> 提示;
    };
    // The first case expects two toasts, reach before target, so a failed reach check does not cut
    // the target check short. With reach ignored only the target check can speak.
    const std::vector<Case> cases = {
        {"out of reach on a friend", 行::正拳, K::单位, 'a', false, {"超出适用范围。", "无法对友方单位使用。"}},
        {"a move on a token", 行::移动, K::单位, 'e', true, {"无法如此使用。"}},
        {"a stance on another", 行::举盾, K::单位, 'e', true, {"无法对自身之外的单位使用。"}},
        {"a friends' action on an enemy", 行::立于大地之上, K::单位, 'e', true, {"无法对敌方单位使用。"}},
        {"a strike on the ground", 行::正拳, K::地面, 'g', true, {"无法如此使用。"}},
        {"a move onto a dark cell", 行::移动, K::地面, 'g', false, {"超出适用范围。"}},
        {"reach skipped, target still tested", 行::正拳, K::单位, 'e', true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.说明);
        布置();
        ZD_YX* target = c.目标 == 'e' ? 敌 : c.目标 == 'a' ? 友 : c.目标 == 's' ? 我 : nullptr;
        请(c.id, c.kind, target, {3, 4}, -1, c.无视范围);
        EXPECT_EQ(w->提示记录, c.提示);
        // Only the last case goes through, and 正拳 costs 3, so 7 are left. Every refused request
        // leaves all 10.
        EXPECT_DOUBLE_EQ(行动力(我), c.提示.empty() ? 7 : 10);
        w->退出战斗();
        tree.step(0.05);
    }
}

TEST_F(行动测试, 疾驰狂奔移动只花一点_架势给状态) {
    布置();
    // With this skill a move takes 1 point instead of the usual 2, so 9 of 10 remain.
    我->单位->数据["技能"][技能号::疾驰狂奔] = 1;
    请(行::移动, 网格::目标类型::地面, nullptr, {3, 4}, -1);
    EXPECT_EQ(我->位置, (格{3, 4}));
    EXPECT_DOUBLE_EQ(行动力(我), 9);
    我->单位->数据["技能"][技能号::坚决之心] = 2;
    // The stances cost 3 each, so the 9 points left cover both this one and the shield without a
    // refill.
    请(行::坚决之心, 网格::目标类型::单位, 我, {}, -1);
    // Skill level 2 yields 6 layers; the level was set just above because the layers are read from
    // the skill.
    EXPECT_EQ(我->单位->取状态层数(状态号::坚决之心), 6);
    请(行::举盾, 网格::目标类型::单位, 我, {}, -1);
    EXPECT_TRUE(我->单位->是否有状态(状态号::举盾));
    EXPECT_EQ(我->单位->取状态时间(状态号::举盾), 2);
}

TEST_F(行动测试, 装填弹药_缺弹时提示_满弹时无效_不需弹药的武器直接装满) {
    布置();
    // Equipping again replaces the loaded pistol from the setup with a new one whose magazine is
    // empty, as the count of 0 below confirms.
    auto pistol = 装备(我->单位, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    // The bag belongs to Lord and not to the battle window, so it is cleared by hand to be sure
    // that no round can be found.
    for (auto& slot : Lord->背包) slot = Var();
    // No round in the bag: the toast, nothing spent.
    请(行::装填弹药, 网格::目标类型::单位, 我, {}, 5);
    EXPECT_EQ(w->提示记录, std::vector<std::string>{"缺乏装填所需的弹药，无法装填。"});
    EXPECT_EQ(pistol->取物品弹药数(), 0);
    EXPECT_DOUBLE_EQ(行动力(我), 10);
    // One round in the bag: taken out, the magazine filled, 4 spent, the welcome shot armed.
    我->单位->数据["技能"][技能号::见面礼] = 1;
    Lord->背包[3] = Var(Item->创建物品(物品代码::小型子弹, 100));
    // Takes the points from 10 to 6. The refused request before it left the full 10, so the whole
    // difference belongs to this reload.
    请(行::装填弹药, 网格::目标类型::单位, 我, {}, 5);
    EXPECT_TRUE(Lord->背包[3].is_null());
    EXPECT_EQ(pistol->取物品弹药数(), 6);
    EXPECT_DOUBLE_EQ(行动力(我), 6);
    EXPECT_TRUE(我->单位->战斗数据.get("见面礼", false).truthy());
    // A full magazine takes nothing and costs nothing.
    Lord->背包[3] = Var(Item->创建物品(物品代码::小型子弹, 100));
    // The round in the bag proves the point: it is still there because a full magazine is turned
    // away before any ammunition is taken.
    请(行::装填弹药, 网格::目标类型::单位, 我, {}, 5);
    EXPECT_FALSE(Lord->背包[3].is_null());
    EXPECT_DOUBLE_EQ(行动力(我), 6);
    // The enemy reloads from its own supplies.
    auto foe_gun = 装备(敌->单位, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    // The empty first slot makes the search pass over a gap before it finds the round at index 1.
    w->敌方物资 = Array{Var(), Var(Item->创建物品(物品代码::小型子弹, 100))};
    // Built by hand because 请() always acts as 我, and here the enemy has to be the source.
    网格::行动请求 q;
    q.卡牌 = w->计算技能数据(Dict{{"编号", 行::装填弹药}, {"装备编号", 5}});
    q.来源 = 敌;
    q.类型 = 网格::目标类型::单位;
    q.单位 = 敌;
    q.位置 = 敌->位置;
    q.无视范围 = true;
    跑完(w->新处理行动(std::move(q)));
    EXPECT_EQ(foe_gun->取物品弹药数(), 6);
    EXPECT_TRUE(w->敌方物资[1].is_null());
    // The player's round stays put, so each side draws only on its own store.
    EXPECT_FALSE(Lord->背包[3].is_null());
}

TEST_F(行动测试, 空弹匣的射击不出一发但照样付费磨损_弹药不会少于零) {
    布置();
    auto pistol = 装备(我->单位, 物品代码::土制小手枪, 5).as<背包_道具基类>();
    const double durability = pistol->取物品耐久度().get("耐久度", 0).f();
    const double life = 生命(敌);
    // All three kinds of shot must treat an empty magazine alike: 3 points paid, no blow logged,
    // and the count kept at 0 instead of going below it.
    for (int id : {行::射击, 行::瞄准射击, 行::倾泻子弹}) {
        SCOPED_TRACE(id);
        置行动力(我, 10);
        // Cleared together with the points, so a cooldown from the shot before can't block the
        // next one.
        我->技能冷却 = Dict{};
        // Marks the end of the log so that only lines added by this shot are searched.
        const size_t lines = w->战斗日志.size();
        请(id, 网格::目标类型::单位, 敌, {}, 5);
        EXPECT_DOUBLE_EQ(行动力(我), 7);
        EXPECT_EQ(pistol->取物品弹药数(), 0);
        for (size_t i = lines; i < w->战斗日志.size(); ++i) {
            EXPECT_EQ(w->战斗日志[i].rfind("命中", 0), std::string::npos) << w->战斗日志[i];
            EXPECT_EQ(w->战斗日志[i].rfind("未命中", 0), std::string::npos) << w->战斗日志[i];
        }
    }
    // Checked after all three shots, so the enemy's life must have come through every one of them,
    // while the pistol has worn.
    EXPECT_DOUBLE_EQ(生命(敌), life);
    EXPECT_LT(pistol->取物品耐久度().get("耐久度", 0).f(), durability);
    // Two rounds and agility 30: a burst of two, both rounds spent.
    pistol->数据["弹药"] = 2;
    // Agility is raised so that the burst asks for more than one shot; the two rounds loaded then
    // give exactly two blows.
    我->单位->数据["敏捷"] = 30;
    const size_t lines = w->战斗日志.size();
    请(行::倾泻子弹, 网格::目标类型::单位, 敌, {}, 5);
    EXPECT_EQ(pistol->取物品弹药数(), 0);
    // A miss spends a round as well, so hits and misses both count. The two prefixes can't match
    // the same line, since 未命中 does not begin with 命中.
    int blows = 0;
    for (size_t i = lines; i < w->战斗日志.size(); ++i)
        blows += w->战斗日志[i].rfind("命中", 0) == 0 || w->战斗日志[i].rfind("未命中", 0) == 0;
    EXPECT_EQ(blows, 2);
}

TEST_F(行动测试, 有冷却的行动之后技能栏上该按钮不可用) {
    布置();
    // Selecting the unit puts its actions on the skill bar, which has to be there before a
    // cooldown can show on a button.
    我->选中英雄();
    tree.step(0.05);
    // A cooldown stored by an action disables its button at the next rebuild.
    我->技能冷却.set(行::攻击, 2);
    // The move is only a means to get the bar rebuilt; 攻击 itself is never used in this test.
    请(行::移动, 网格::目标类型::地面, nullptr, {3, 4}, -1);
    bool found = false;
    for (ZDJN* b : w->技能节点数组)
        if (b->数据.get("编号", 0).ii() == 行::攻击) {
            found = true;
            EXPECT_TRUE(b->禁用);
            EXPECT_FALSE(b->使用);
        }
    // Without this the loop would pass even if the bar held no button for 攻击.
    EXPECT_TRUE(found);
    // The cooldown runs out at the side's turn start, and the next rebuild enables it.
    我->减少技能冷却(-1, 2);
    我->选中英雄();
    for (ZDJN* b : w->技能节点数组)
        if (b->数据.get("编号", 0).ii() == 行::攻击) {
            EXPECT_TRUE(b->使用);
        }
}

}  // namespace
}  // namespace gridtest

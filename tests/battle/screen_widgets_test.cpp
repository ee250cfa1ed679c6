// The battle's display widgets: tossed numbers, floating names, one-shot
// effects, the background's scroll speed, and the four widgets both battles
// make by name through CL with nothing but their shared members.
#include "battle/BattleBackground.h"
#include "battle/EffectWidgets.h"
#include "engine/Label.h"
#include "screen_fixture.h"
#include "skills/BattleSkillTables.h"
#include "state/Registry.h"

namespace battletest {
namespace {

// Drives the small display widgets one at a time and checks what they show, how they move and that
// they remove themselves. Most tests share one open window with a single enemy unit, trigger a
// widget through the unit or the window, and then look it up among a parent's children by type.
// Steps of zero length separate a widget's starting state from its motion, and life tokens tell
// when it has gone. The last test makes the shared widgets through CL and adds them straight to
// the root, without a battle window.
template <class T>
std::vector<T*> 找(eng::Node* parent) {
    std::vector<T*> out;
    // Looks at direct children only and skips those queued for deletion, so a widget that is
    // leaving already counts as gone.
    for (const auto& c : parent->children())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->is_queued_for_deletion()) out.push_back(t);
    return out;
}

class 部件测试 : public 画面夹具 {
public:
    战斗界面* w = nullptr;
    NEWZDYX* u = nullptr;
    // The base set-up runs first because 开窗 relies on the fixture. If the assertion fails,
    // GoogleTest skips the test body, so w is not used as null there.
    void SetUp() override {
        画面夹具::SetUp();
        w = dynamic_cast<战斗界面*>(开窗(4));
        ASSERT_TRUE(w);
        u = 放(w, 造(英雄编号::普通丧尸), 敌方, {1, 0});
    }
};

TEST_F(部件测试, 伤害治疗与未命中的跳字_抛起后落下离开) {
    struct Case {
        const char* 名;
        std::function<void(NEWZDYX*)> 显示;
        std::string 文字;
        eng::Color 颜色;
        bool 暴击;
    };
    const eng::Color red{1.0f, 0.36f, 0.3f}, green{0.45f, 1.0f, 0.55f}, grey{0.75f, 0.8f, 0.9f};
    // The number shown has the opposite sign of the argument: 7 damage reads -7, -3 is healing and
    // reads +3, and 0 carries no sign.
    const std::vector<Case> cases = {
        {"damage", [](NEWZDYX* x) { x->显示伤害(7); }, "-7", red, false},
        {"zero with a critical mark", [](NEWZDYX* x) { x->显示伤害(0, true); }, "0", red, true},
        {"healing", [](NEWZDYX* x) { x->显示伤害(-3); }, "+3", green, false},
        {"miss", [](NEWZDYX* x) { x->显示未命中效果(); }, "未命中", grey, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.名);
        c.显示(u);
        // No time passes in this step, so the position and velocity read below are still those of
        // the launch.
        tree.step(0);
        auto tossed = 找<跳字>(u->parent());
        ASSERT_EQ(tossed.size(), 1u);
        跳字* n = tossed[0];
        EXPECT_EQ(n->数字->text(), c.文字);
        EXPECT_EQ(n->数字->color, c.颜色);
        EXPECT_EQ(n->暴击标记->is_visible(), c.暴击);
        EXPECT_EQ(n->z_index(), 2);
        // The launch velocity varies, so only its range is checked: up to 40 to either side and 20
        // to 60 upward, which is negative y, with 1 to spare at the fast end.
        EXPECT_GE(n->velocity.x, -40.f);
        EXPECT_LE(n->velocity.x, 40.f);
        EXPECT_LE(n->velocity.y, -20.f);
        EXPECT_GE(n->velocity.y, -60.f - 1);
        EXPECT_EQ(n->position(), u->position() + u->size() * 0.5f);
        // It arcs up, comes down again and leaves before it falls far below its unit
        // (under a party card lies the hand).
        const float start = n->position().y;
        float lowest = start;
        // The lookup comes before every read of n, since the pointer must not be used once the
        // number has left. The limit of 200 steps, or 2 s, keeps a number that never leaves from
        // hanging the test.
        for (int i = 0; i < 200 && !找<跳字>(u->parent()).empty(); ++i) {
            lowest = std::max(lowest, n->position().y);
            tree.step(0.01);
        }
        EXPECT_GT(lowest, start) << "it never came down";
        EXPECT_LE(lowest, start + 跳字::落下余量 + 2) << "it fell over what lies under its unit";
        EXPECT_TRUE(找<跳字>(u->parent()).empty());
    }
}

TEST_F(部件测试, 同时的两个技能名_第一个正上方第二个偏开且压在下面) {
    w->技能提示(u, 技能号::蜂袭);
    w->技能提示(u, 技能号::处决);
    tree.step(0);
    auto names = 找<技能飘字>(w->画面);
    // The window's own skill icon is also a 技能飘字 under the same parent, so it is taken out before
    // counting. It must outlive the floating names, as the last check confirms.
    names.erase(std::remove(names.begin(), names.end(), w->技能图标), names.end());
    ASSERT_EQ(names.size(), 2u);
    eng::Vec2 at = w->单位位置(u) + eng::Vec2{50, 0};
    EXPECT_EQ(names[0]->锚点(), at);
    EXPECT_EQ(names[0]->z_index(), 100);
    EXPECT_EQ(names[0]->名称->text(), ClassBattleSkill->名称(技能号::蜂袭));
    EXPECT_EQ(names[1]->z_index(), 99);
    EXPECT_NEAR(names[1]->锚点().y, at.y, 0.001);
    EXPECT_LE(std::abs(names[1]->锚点().x - at.x), 5.f);
    tree.step(技能飘字::滑动时长 + 0.01);
    for (技能飘字* n : names) {
        EXPECT_LE(std::abs(n->滑移().x), 40.f);
        EXPECT_LE(std::abs(n->滑移().y), 40.f);
        EXPECT_GT(n->上升(), 0.f);
    }
    // The permanent icon is not in this group, otherwise the count would be 3.
    EXPECT_EQ(tree.nodes_in_group("技能动画").size(), 2u);
    tree.step(1.0);
    EXPECT_TRUE(tree.nodes_in_group("技能动画").empty());
    EXPECT_FALSE(w->技能图标->is_queued_for_deletion());
}

TEST_F(部件测试, 效果按播放次数播放后离开_未知编号用通用占位) {
    struct Case {
        Var 数据;
        bool 专用;
        double 仍在, 已走;
    };
    // One play lasts about 0.4 s, so a single run is still there at 0.35 and gone by 0.45, while
    // three plays take 1.2 s and are checked at 1.15 and 1.25.
    const std::vector<Case> cases = {
        {Dict{{"动画", "15"}}, true, 0.35, 0.45},
        {Dict{{"动画", "19"}, {"播放次数", 3}}, true, 1.15, 1.25},
        {Dict{{"动画", "99"}}, false, 0.35, 0.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.数据.str());
        std::unique_ptr<Effects> made = CL->Effects();
        ASSERT_TRUE(made);
        // The data is set before the effect enters the tree, so it is there when the effect
        // starts.
        made->播放数据 = c.数据;
        auto* fx = static_cast<效果动画*>(w->画面->add_child(std::move(made)));
        std::weak_ptr<void> alive = fx->life();
        tree.step(0);
        EXPECT_EQ(fx->有专用动画(), c.专用);
        tree.step(c.仍在);
        EXPECT_FALSE(alive.expired());
        tree.step(c.已走 - c.仍在);
        tree.step(0);
        EXPECT_TRUE(alive.expired());
    }
    w->创建动画(u, "17");
    tree.step(0);
    auto fx = 找<效果动画>(w->画面);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0]->position(), (w->单位位置(u) + eng::Vec2{50, 30}));
}

TEST_F(部件测试, 移动后背景先以八的速度跑一秒_再每刻减百分之三到零点五) {
    ASSERT_TRUE(w->背景->场景());
    w->另起(w->地图移动(我方));
    EXPECT_EQ(w->地图滚动速度, 8);
    double before = w->背景->场景()->滚动;
    tree.step(0.5);
    EXPECT_EQ(w->地图滚动速度, 8);
    // Half a second must hold more than 20 scroll ticks at speed 8, a distance above 160.
    EXPECT_GT(w->背景->场景()->滚动, before + 8 * 20);
    ASSERT_TRUE(步进直到([&] { return !w->地图加速; }, 2, 背景场景::刻间隔));
    double speed = w->地图滚动速度;
    uint64_t tick = w->窗口刻;
    int ticks = 0;
    while (speed > 0.5 && ticks < 400) {
        tree.step(战斗界面::窗口间隔);
        // Replays the slowdown once for each window tick that really ran, since a step need not
        // equal one tick. From 8 the speed goes to 7.76, then 7.5272, and so on.
        for (; tick < w->窗口刻; ++tick, ++ticks) speed = std::max(0.5, speed * 0.97);
        EXPECT_NEAR(w->地图滚动速度, speed, 1e-9) << "tick " << ticks;
    }
    // Exact equality works because the speed is clamped to 0.5 and does not merely approach it.
    EXPECT_EQ(w->地图滚动速度, 0.5);
    EXPECT_GT(ticks, 60);  // 8 × 0.97^k reaches 0.5 after about 91 ticks
    tree.step(1);
    EXPECT_EQ(w->地图滚动速度, 0.5);
}

// Records the group calls a battle widget makes.
struct 组记录 : eng::Node {
    std::vector<std::string>* 记录;
    组记录(const char* group, std::vector<std::string>* log, std::initializer_list<const char*> methods)
        : eng::Node(group), 记录(log) {
        add_to_group(group);
        for (const char* m : methods) {
            // The text is built here and copied into the handler, so a call reads like
            // 英雄节点.面板隐显(true). Only the first argument is recorded.
            std::string call = std::string(group) + "." + m;
            bind_method(m, [this, call](const Array& a) {
                记录->push_back(a.empty() ? call : call + "(" + a[0].str() + ")");
                return Var();
            });
        }
    }
};

TEST_F(战斗夹具, 共享部件由CL按名字制作_只用共有成员) {
    eng::Node* root = tree.root();
    std::unique_ptr<SSSZ> number = CL->SSSZ();
    ASSERT_TRUE(number);
    number->内容 = "12";
    number->字体 = 2;
    number->显示暴击 = true;
    number->set_position({100, 100});
    SSSZ* n = root->add_child(std::move(number));
    std::weak_ptr<void> n_alive = n->life();
    tree.step(0.2);
    EXPECT_NE(n->position(), (eng::Vec2{100, 100}));
    std::unique_ptr<SSSZ> debris = CL->SSSZ();
    debris->图像 = 3;
    SSSZ* d = root->add_child(std::move(debris));
    tree.step(0.1);
    EXPECT_NE(d->rotation(), 0.f);

    std::unique_ptr<Effects> fx = CL->Effects();
    ASSERT_TRUE(fx);
    fx->播放数据 = Dict{{"动画", "16"}, {"播放次数", 2}};
    std::weak_ptr<void> fx_alive = root->add_child(std::move(fx))->life();

    std::unique_ptr<Skill_xs> name = CL->Skill_xs();
    ASSERT_TRUE(name);
    Skill_xs* s = root->add_child(std::move(name));
    std::weak_ptr<void> s_alive = s->life();
    // With 动画 set the name plays and then removes itself, which the life token shows after the 2 s
    // step.
    s->刷新(Dict{{"名称", "冲锋"}, {"图标", 3}, {"动画", true}});
    tree.step(2.0);
    EXPECT_TRUE(n_alive.expired());
    EXPECT_TRUE(fx_alive.expired());
    EXPECT_TRUE(s_alive.expired());

    // The preview tells the groups, in this order, and groups without members are no fault.
    std::unique_ptr<KSJ> lone = CL->KSJ();
    ASSERT_TRUE(lone);
    root->add_child(std::move(lone))->free();
    std::vector<std::string> calls;
    root->add<组记录>("英雄节点", &calls,
                      std::initializer_list<const char*>{"面板隐显", "隐藏选中动画", "隐显距离", "隐藏不可用理由"});
    root->add<组记录>("战斗节点", &calls, std::initializer_list<const char*>{"隐显指针"});
    std::unique_ptr<KSJ> preview = CL->KSJ();
    preview->附加数据 = Dict{{"数据", Dict{{"名称", "攻击"}}}};
    KSJ* p = root->add_child(std::move(preview));
    EXPECT_EQ(calls, (std::vector<std::string>{"英雄节点.面板隐显(true)"}));
    // Clears the call made on entering, so the list below holds only what leaving the tree causes,
    // in its exact order.
    calls.clear();
    p->free();
    EXPECT_EQ(calls, (std::vector<std::string>{"战斗节点.隐显指针(false)", "英雄节点.隐藏选中动画", "英雄节点.面板隐显(false)",
                                               "英雄节点.隐显距离(false)", "英雄节点.隐藏不可用理由"}));
}

}  // namespace
}  // namespace battletest

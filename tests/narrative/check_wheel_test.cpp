// The skill-check wheel: cells from the weights, spins and rerolls, the
// landing, the result before any spin, and the hub's 技能检定 around it.
#include <gtest/gtest.h>

#include <set>

#include "engine/Button.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Random.h"
#include "narrative/CheckWheel.h"
#include "narrative/Portrait.h"
#include "narrative_fixture.h"

using namespace narrtest;

namespace {

Array 权重(int 成功, int 中立, int 失败) {
    return Array{Dict{{"概率", 成功}, {"内容", "成功"}}, Dict{{"概率", 中立}, {"内容", "中立"}},
                 Dict{{"概率", 失败}, {"内容", "失败"}}};
}

class 转盘检定 : public 叙事 {
protected:
    NJNJD* 打开(Dict 数据) {
        auto made = std::make_unique<NJNJD>();
        made->数据 = std::move(数据);
        auto* raw = static_cast<NJNJD*>(hub->加入窗口(std::move(made)));
        tree.step(0);
        return raw;
    }
    // A seed whose first draw in 48..95 is n.
    static uint64_t 抽到(int n) {
        for (uint64_t s = 1;; ++s) {
            eng::RandomGen g(s);
            if (g.range(48, 95) == n) return s;
        }
    }
};

TEST_F(转盘检定, 格子按权重填入并按结果着色) {
    struct Case {
        Array 概率;
        std::set<int> 可有;
    };
    const std::vector<Case> cases = {
        {Array{Dict{{"概率", 5}, {"内容", "失败"}}}, {2}},
        {权重(10, 0, 0), {0}},
        {权重(0, 10, 0), {0, 1}},  // a first row of weight 0 still wins a draw of 0
        {权重(3, 3, 3), {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.概率.size());
        NJNJD* w = 打开(Dict{{"概率", c.概率}, {"修正", Array{"智慧", "幸运"}}});
        for (int i = 0; i < NJNJD::格数; ++i) EXPECT_TRUE(c.可有.count(w->格(i))) << i;
        EXPECT_EQ(w->修正文字(), (std::vector<std::string>{"智慧", "幸运"}));
        w->free();
    }
    EXPECT_EQ(NJNJD::颜色(0), eng::Color(97 / 255.f, 166 / 255.f, 147 / 255.f, 1));
    EXPECT_EQ(NJNJD::颜色(1), eng::Color(238 / 255.f, 153 / 255.f, 53 / 255.f, 1));
    EXPECT_EQ(NJNJD::颜色(2), eng::Color(213 / 255.f, 79 / 255.f, 79 / 255.f, 1));
}

// Each cell is drawn over its whole sector of the ring, outer and inner edge alike, in its
// outcome's colour.
TEST_F(转盘检定, 每格画满它那一段环) {
    转盘 ring;
    ring.set_size({250, 250});
    for (int i = 0; i < NJNJD::格数; ++i) ring.格子[static_cast<size_t>(i)] = i % 3;
    eng::HeadlessRenderer r;
    r.begin_frame();
    ring.draw(r);
    std::vector<eng::DrawCommand> wedges;
    for (const auto& c : r.commands())  // the fills, not the outlines round them or the pointer
        if (c.kind == eng::DrawCommand::Kind::Polygon &&
            (c.color == NJNJD::颜色(0) || c.color == NJNJD::颜色(1) || c.color == NJNJD::颜色(2)))
            wedges.push_back(c);
    ASSERT_EQ(wedges.size(), static_cast<size_t>(NJNJD::格数));
    const double outer = 125 - 4, inner = outer * 0.55, pi = 3.14159265358979323846;
    for (int i = 0; i < NJNJD::格数; ++i) {
        SCOPED_TRACE(i);
        const eng::Rect2 box = wedges[static_cast<size_t>(i)].bounds;
        EXPECT_EQ(wedges[static_cast<size_t>(i)].color, NJNJD::颜色(i % 3));
        for (int edge : {i, i + 1})
            for (double radius : {outer, inner}) {
                const double a = edge * static_cast<double>(NJNJD::格宽) / NJNJD::一圈 * 2 * pi - pi / 2;
                const float x = static_cast<float>(125 + std::cos(a) * radius), y = static_cast<float>(125 + std::sin(a) * radius);
                EXPECT_TRUE(x > box.pos.x - 0.5f && x < box.end().x + 0.5f && y > box.pos.y - 0.5f && y < box.end().y + 0.5f)
                    << "corner at cell edge " << edge << ", radius " << radius;
            }
    }
}

TEST_F(转盘检定, 抽到50时指针停在第2格的29) {
    NJNJD* w = 打开(Dict{{"概率", 权重(1, 1, 1)}});
    EXPECT_DOUBLE_EQ(w->指针(), 5);
    eng::Random::game().seed_with(抽到(50));
    w->重摇();
    EXPECT_TRUE(w->确认按钮()->disabled());
    EXPECT_TRUE(w->重摇按钮()->disabled());
    for (int i = 0; i < 110; ++i) tree.step(0.02);  // 2.2 s: the wheel has stopped, not landed
    EXPECT_DOUBLE_EQ(w->指针(), 29);
    EXPECT_EQ(w->高亮格(), -1);
    EXPECT_TRUE(w->确认按钮()->disabled());
    for (int i = 0; i < 6; ++i) tree.step(0.02);
    EXPECT_EQ(w->高亮格(), 2);
    EXPECT_FALSE(w->确认按钮()->disabled());
    EXPECT_EQ(w->返回检定数据().get("结果编号", -1).ii(), w->格(2));
    EXPECT_EQ(w->返回检定数据().get("结果", "").s(), NJNJD::结果名(w->格(2)));
    EXPECT_DOUBLE_EQ(w->转值(), 29) << "the next spin starts inside the ring";
    EXPECT_GT(w->跳格次数(), 48);
    EXPECT_TRUE(听到(NJNJD::跳格音效));
}

TEST_F(转盘检定, 重摇次数标签与用完后关闭) {
    NJNJD* w = 打开(Dict{{"概率", 权重(1, 1, 1)}, {"剩余次数", 3}});
    std::vector<std::string> labels{w->重摇按钮()->text()};
    for (int spin = 0; spin < 3; ++spin) {
        单击(w->重摇按钮());
        tree.step(2.4);
        tree.step(0.01);
        labels.push_back(w->重摇按钮()->text());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"重摇(3)", "重摇(2)", "重摇(1)", "重摇(0)"}));
    EXPECT_TRUE(w->重摇按钮()->disabled());

    NJNJD* none = 打开(Dict{{"概率", 权重(1, 1, 1)}, {"剩余次数", 0}});
    EXPECT_TRUE(none->重摇按钮()->disabled());
    none->重摇();  // a call past the button spins nothing either
    tree.step(2.4);
    EXPECT_DOUBLE_EQ(none->指针(), 5);
    EXPECT_EQ(none->重摇按钮()->text(), "重摇(0)");
    NJNJD* unset = 打开(Dict{{"概率", 权重(1, 1, 1)}});
    EXPECT_EQ(unset->重摇按钮()->text(), "重摇(1)") << "one spin when the request names none";
    NJNJD* twice = 打开(Dict{{"概率", 权重(1, 1, 1)}, {"剩余次数", 2}});
    eng::Random::game().seed_with(抽到(50));
    twice->重摇();
    tree.step(1);
    twice->重摇();  // while the wheel turns a further spin is refused
    EXPECT_EQ(twice->重摇按钮()->text(), "重摇(1)");
    tree.step(1.4);
    EXPECT_DOUBLE_EQ(twice->指针(), 29);
    NJNJD* many = 打开(Dict{{"概率", 权重(1, 0, 30)}, {"剩余次数", 999}});
    int spins = 0;
    while (many->返回检定数据().get("结果", "").s() != "成功" && spins < 200) {
        many->重摇();
        tree.step(2.4);
        ++spins;
    }
    EXPECT_EQ(many->返回检定数据().get("结果", "").s(), "成功") << "enough spins reach any outcome on the wheel";
}

TEST_F(转盘检定, 经由中枢的技能检定暂停并返回结果) {
    Var got;
    auto check = [&]() -> eng::Task<> {
        Dict req{{"概率", 权重(0, 0, 1)}, {"修正", Array{"力量"}}};
        got = co_await hub->技能检定(req);
    };
    EXPECT_TRUE(hub->时钟运行());
    auto t = check();
    tree.step(0);
    auto* w = hub->浮动节点->find_as<NJNJD>("NJNJD");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(听到(NJNJD::打开音效));
    EXPECT_FALSE(hub->时钟运行());
    EXPECT_FALSE(w->头像()->问号可见()) << "the leader's face";
    // Confirming before any spin gives the cell under the start, cell 0.
    Var expect = w->返回检定数据();
    EXPECT_EQ(expect.get("结果编号", -1).ii(), w->格(0));
    单击(w->确认按钮());
    tree.step(0.01);
    EXPECT_EQ(got, expect);
    EXPECT_TRUE(听到(NJNJD::确认音效));
    tree.step(0.1);
    EXPECT_TRUE(hub->时钟运行());
}

}  // namespace

// The tick sounds on frames that stand on a cell's edge, as the wheel passes one: a fast spin
// passes several cells a frame and ticks now and then, never on every frame.
TEST_F(转盘检定, 跳格声只在指针停在格边的帧响) {
    NJNJD* w = 打开(Dict{{"概率", 权重(1, 1, 1)}});
    eng::Random::game().seed_with(抽到(95));
    w->重摇();
    const 跳格 t = 数跳格(NJNJD::跳格音效, 130, [] { return true; }, [&] {
        if (w->转值() != w->指针()) {  // still spinning: the landing resets the value
            EXPECT_EQ(static_cast<int>(w->转值()) % NJNJD::格宽, 0) << w->转值();
        }
    });
    EXPECT_GT(t.响, 5) << "the slowing wheel clicks";
    EXPECT_LT(t.响, 95) << "one tick for each cell at most";
    EXPECT_LT(t.最长连响, 8) << "no tick on every frame of the fast part";

    // Frames far finer than a cell: each edge the pointer crosses ticks once, however many
    // frames stand on it, so a spin of 95 cells from cell 0 ticks 95 times.
    NJNJD* fine = 打开(Dict{{"概率", 权重(1, 1, 1)}});
    eng::Random::game().seed_with(抽到(95));
    fine->重摇();
    const auto heard = [&] { return std::count_if(音效.begin(), 音效.end(), [](const auto& s) { return s.first == NJNJD::跳格音效; }); };
    const auto before = heard();
    for (int i = 0; i < 4800; ++i) tree.step(1.0 / 2000);
    EXPECT_EQ(fine->高亮格(), 95 % NJNJD::格数);
    EXPECT_EQ(heard() - before, 95);
}

// One frame of the battle screen at its busiest: twelve unit cards, a hand of
// fourteen cards (the thinking skill at level 2), ten tossed numbers in the
// air and the scrolling background, stepped one frame and drawn through the
// headless renderer. The frame counts only when everything it should show was
// drawn.
#include <benchmark/benchmark.h>

#include "LivingWorld.h"
#include "battle/BattleBackground.h"
#include "battle/BattleScreen.h"
#include "battle/EffectWidgets.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "engine/CanvasDraw.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "heroes/HeroTables.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "skills/SkillIds.h"
#include "state/WindowTable.h"

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;

struct 画面 {
    基准::活着的世界 world{基准::世界设定{.队友 = {}, .杂物格 = 0}};
    eng::SceneTree& tree = world.tree;
    主界面* hub = world.hub;
    战斗界面* w = nullptr;

    画面() {
        eng::Random::game().seed_with(7);
        std::unique_ptr<eng::Node> made = 窗口表::创建("NNZD");
        w = dynamic_cast<战斗界面*>(made.get());
        Dict field{{"回合", 1}, {"距离", 3}, {"开始战斗", false}, {"额外数据", Dict{}}};
        w->设置输入(Dict{{"战场数据", field}, {"我方英雄", Array{}}, {"敌方英雄", Array{}}, {"雇佣兵", Array{}}});
        w->记录显示 = false;
        hub->加入窗口(std::move(made));
        tree.step(0.01);
        w->开始战斗();
        tree.step(0.01);
        int n = 0;
        NEWZDYX* thinker = nullptr;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                auto hero = ClassHero->创建英雄(英雄编号::卢卡斯);
                hero->数据["技能"] = Dict{{技能号::战斗思维, 2}};
                NEWZDYX* u = w->放置单位(hero, 战斗::我方, {x, y}, n);
                w->放置单位(ClassHero->创建英雄(英雄编号::普通丧尸), 战斗::敌方, {x, y}, n++);
                if (!thinker) thinker = u;
            }
        // The turn start reads the thinking skill: fourteen cards show.
        auto start = w->回合开始英雄结算(thinker);
        for (int i = 0; i < 600 && !start.done(); ++i) tree.step(1.0 / 60);
        w->移除所有牌();
        const int cards[] = {卡牌号::轻拳, 卡牌号::重拳, 卡牌号::移动, 卡牌号::思考, 卡牌号::防御, 卡牌号::硬碰硬, 卡牌号::撞击};
        for (int i = 0; i < 14; ++i)
            w->加入卡牌(ClassBattleSkill->补全卡牌(Var(Dict{{"编号", cards[i % 7]}})), 战斗::我方);
        tree.step(0.5);
    }
    int 飞字() const {
        int n = 0;
        for (战斗::阵营 side : {战斗::我方, 战斗::敌方})
            for (const auto& c : w->场上(side).front()->parent()->children())
                if (auto* t = dynamic_cast<跳字*>(c.get()); t && !t->is_queued_for_deletion()) ++n;
        return n;
    }
    // Tops the numbers in the air up to ten.
    void 补飞字() {
        auto units = w->场上(战斗::敌方);
        for (int i = 飞字(); i < 10; ++i) units[static_cast<size_t>(i) % units.size()]->显示伤害(i + 1);
    }
};

__attribute__((noinline)) int battle_screen_frame(画面& s, eng::HeadlessRenderer& r) {
    s.tree.step(1.0 / 60);
    r.begin_frame();
    eng::CanvasDraw::draw(s.tree.root(), r);
    r.end_frame();
    return r.draw_calls();
}

void BM_战斗画面一帧(benchmark::State& state) {
    画面 s;
    eng::HeadlessRenderer r;
    r.record = false;
    int calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.补飞字();
        state.ResumeTiming();
        calls = battle_screen_frame(s, r);
    }
    int units = 0, shown = 0;
    for (战斗::阵营 side : {战斗::我方, 战斗::敌方})
        for (NEWZDYX* u : s.w->场上(side)) units += u->is_visible_in_tree();
    for (Card* c : s.w->卡牌数组) shown += c->is_visible_in_tree();
    if (units != 12 || shown != 14 || s.飞字() < 9 || calls == 0 || s.w->背景->已绘帧() == 0)
        state.SkipWithError("the frame did not show the twelve units, fourteen cards and ten numbers");
    state.counters["draw_calls"] = calls;
    state.counters["numbers"] = s.飞字();
}
BENCHMARK(BM_战斗画面一帧)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The card battle headless: one seeded six-against-six battle played by the
// enemy logic on both sides, from the start button to the settlement, with the
// tree stepped as the game steps it; and one choice of the enemy logic (its
// rows and its pick) for a unit with ten cards facing six enemies.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GameSetup.h"
#include "battle/BattleWindow.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "heroes/HeroTables.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/WindowTable.h"

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;

// A fresh game on its main screen with a user folder of its own. Keep one alive at a time: the
// folder name is fixed and the services are global, so building a second would wipe the first
// one's state.
struct 世界 {
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string dir;

    世界() {
        dir = (std::filesystem::temp_directory_path() / "bench_card_battle").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The user folder is set before the services are reset and the game installed, so what
        // they read or write through Files from here on is in the emptied folder.
        eng::Files::set_user_dir(dir);
        eng::Services::reset_all();
        app::安装游戏();
        eng::Random::set_entropy_source([] { return uint64_t{1}; });
        Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 1}, {"名称", "基准"}, {"变异模式", 2}};
        新局准备();
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
        hub->主界面处理(true, true);
    }
    // An empty scene takes the main screen's place and the tree steps once before the folder is
    // deleted, while tree itself is still whole.
    ~世界() {
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(dir);
    }
    static Array 造(std::initializer_list<int> ids) {
        Array out;
        for (int id : ids) out.push_back(Var(ClassHero->创建英雄(id)));
        return out;
    }
    NNZD* 开窗(int 距离, Array 我方, Array 敌方, Array 雇佣兵) {
        std::unique_ptr<eng::Node> made = 窗口表::创建("NNZD");
        // The raw pointer is taken before ownership moves to the hub, so it holds only as long as
        // the window lives there. The input is set before the window joins the tree.
        auto* w = dynamic_cast<NNZD*>(made.get());
        Dict field{{"回合", 1}, {"距离", 距离}, {"开始战斗", false}, {"允许逃跑", true}, {"掉落装备", true},
                   {"掉落道具", true}, {"额外数据", Dict{}}};
        w->设置输入(Dict{{"战场数据", field}, {"我方英雄", 我方}, {"敌方英雄", 敌方}, {"雇佣兵", 雇佣兵}});
        w->记录显示 = false;
        hub->加入窗口(std::move(made));
        tree.step(0.01);
        return w;
    }
};

void BM_六对六一场战斗(benchmark::State& state) {
    int64_t plays = 0, rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        世界 world;
        // Seeded after the world is built, so that random draws during the set-up don't shift the
        // battle. Each iteration starts again from the same seed.
        eng::Random::game().seed_with(7);
        // The party is empty: the six mercenaries stand against the six enemies.
        NNZD* w = world.开窗(6, Array{},
                             世界::造({英雄编号::普通丧尸, 英雄编号::强壮丧尸, 英雄编号::毒素丧尸, 英雄编号::爆炸丧尸,
                                       英雄编号::疾行丧尸, 英雄编号::大嘴丧尸}),
                             世界::造({英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长, 英雄编号::西奥多, 英雄编号::波奇,
                                       英雄编号::邪教信徒, 英雄编号::工人民兵}));
        state.ResumeTiming();
        w->开始战斗();
        // The limit stops a battle that never settles: 200000 steps of 1/60 s are about 3333 s of
        // game time. 部署完毕 is called before each step, so the loop need not know when deployment
        // begins.
        for (int i = 0; i < 200000 && !w->结算完成; ++i) {
            w->部署完毕();
            world.tree.step(1.0 / 60);
        }
        state.PauseTiming();
        if (!w->结算完成 || !w->战斗结果.has("胜负")) state.SkipWithError("the battle did not reach its result");
        plays += w->出牌次数;
        rounds += w->回合();
        state.ResumeTiming();
    }
    // The totals are divided by the iterations: 90 plays over 3 battles would show as 30.
    state.counters["plays"] = benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kAvgIterations);
    state.counters["rounds"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_六对六一场战斗)->Unit(benchmark::kMillisecond)->Iterations(3);

// The world, the units and the hand are built once, and the loop then repeats the choice on them.
void BM_敌方逻辑一次选择(benchmark::State& state) {
    世界 world;
    eng::Random::game().seed_with(7);
    NNZD* w = world.开窗(1, Array{}, Array{}, Array{});
    auto self = ClassHero->创建英雄(英雄编号::荒野掠夺者士兵);
    NEWZDYX* u = w->放置单位(self, 战斗::敌方, {1, 0}, 0);
    int n = 0;
    // The six opponents fill columns 0 to 2 and rows 0 to 1, numbered 0 to 5 in that order.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) w->放置单位(ClassHero->创建英雄(英雄编号::卢卡斯), 战斗::我方, {x, y}, n++);
    w->行动英雄 = u;
    self->战斗数据["行动力"] = 10;
    const int cards[] = {卡牌号::攻击, 卡牌号::轻拳, 卡牌号::移动, 卡牌号::思考, 卡牌号::防御,
                         卡牌号::硬碰硬, 卡牌号::啃咬, 卡牌号::撞击, 卡牌号::喷吐毒液, 卡牌号::不计代价};
    // Every card gets the same equipment number and distance, whatever its kind, before 补全卡牌 fills
    // in the rest.
    for (int id : cards)
        w->加入卡牌(ClassBattleSkill->补全卡牌(Var(Dict{{"编号", id}, {"装备编号", 4}, {"装备距离", 3}})), 战斗::敌方);
    Var tags = self->取数据(Dict{{"战斗", true}}).get("词条", Array{});
    size_t rows = 0;
    for (auto _ : state) {
        // The weights keep the order of the rows, one entry for each. The random state runs on
        // between iterations, so picks may differ from one to the next.
        auto r = w->AI候选(u, tags);
        Array weighted;
        for (const auto& row : r) weighted.push_back(Dict{{"概率", row.概率}});
        Var pick = Lord->权重随机(weighted);
        rows = r.size();
        // Without this the compiler could drop the unused pick and the work behind it.
        benchmark::DoNotOptimize(pick);
    }
    // An empty choice would give a fast but meaningless figure, so it is reported as an error.
    if (rows == 0) state.SkipWithError("no rows for the unit");
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_敌方逻辑一次选择)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

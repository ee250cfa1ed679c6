// The grid battle headless: one seeded enemy turn of six against six (and the
// path search it leans on), one battle with both sides on the computer from the
// start button to its settlement, and a long soak of such battles over many seeds
// checked at every step (no token on an obstacle or another's cell, no magazine
// below 0, one settlement each, every hero back out of battle).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <set>

#include "GameSetup.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/WindowTable.h"

namespace {

using eng::Array;
using eng::Dict;
using eng::Var;
using 网格::格;

// Holds one running game for a benchmark. The constructor resets the process-wide services and
// empties a fixed temp folder, so two of these must not be alive together; the members below drive
// battles through the hub and the tree.
struct 世界 {
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string dir;

    世界() {
        dir = (std::filesystem::temp_directory_path() / "bench_grid_battle").string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        eng::Files::set_user_dir(dir);
        eng::Services::reset_all();
        app::安装游戏();
        // Fixed before 新局准备, so whatever the new game draws from the entropy source is the same on
        // every run.
        eng::Random::set_entropy_source([] { return uint64_t{1}; });
        Achieve->难度设定 = Dict{{"难度", 1}, {"职业", 1}, {"名称", "基准"}, {"变异模式", 2}};
        新局准备();
        // The tree owns the main screen; hub only borrows it and is valid until the destructor
        // changes the scene.
        hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
        tree.step(0.001);
    }
    ~世界() {
        // Swapping in an empty node and stepping once lets the main screen go while its user
        // folder still exists.
        tree.change_scene(std::make_unique<eng::Node>());
        tree.step(0.001);
        std::filesystem::remove_all(dir);
    }
    NewZDJD* 开窗(Array 我方, Array 敌方, Dict 数据 = {}) {
        std::unique_ptr<eng::Node> made = 窗口表::创建("战斗_新战场类");
        // A borrowed pointer, taken before made is moved into the hub, which leaves made empty.
        auto* w = dynamic_cast<NewZDJD*>(made.get());
        w->设置输入(Dict{{"数据", 数据}, {"我方", 我方}, {"敌方", 敌方}});
        hub->主界面处理(true, false);
        hub->加入窗口(std::move(made), "NewZDJD", true);
        tree.step(0.02);
        tree.step(0.02);
        return w;
    }
    static 英雄指针 武装(int 模板, int 物品) {
        英雄指针 h = ClassHero->创建英雄(模板);
        // A negative item code leaves the hero with the equipment it was created with; otherwise
        // the item replaces whatever slot 4 held.
        if (物品 >= 0) h->装备列表()[4] = Var(Item->创建物品(物品, 60, Dict{{"无随机能力", true}}));
        return h;
    }
    // Six of each side on fixed cells of a board without obstacles.
    NewZDJD* 六对六() {
        NewZDJD* w = 开窗({}, {});
        w->场.清除障碍();
        w->场.划分区域();
        for (int i = 0; i < 6; ++i) {
            // The two sides face each other in columns 1 and 6, rows 1 to 6; on the enemy side odd
            // i gives a zombie and even i a raider, three of each.
            w->创建单位(false, 武装(英雄编号::卢卡斯, 物品代码::黑色片刀), {i + 1, 1});
            w->创建单位(true, 武装(i % 2 ? 英雄编号::普通丧尸 : 英雄编号::荒野掠夺者士兵, -1), {i + 1, 6});
        }
        w->战斗按钮();
        tree.step(0.02);
        return w;
    }
    // The party of two against three raiders through the hub, both sides on the
    // computer, stepped to the result; false when a step broke a rule of the board.
    bool 自动一场(uint64_t seed, int& 行动数) {
        eng::Random::set_entropy_source([seed] { return seed; });
        eng::Random::game().seed_with(seed);
        // A fresh party for each battle, so wounds and spent gear from the previous seed cannot
        // carry over.
        Global->英雄数组 = Array{Var(武装(英雄编号::卢卡斯, 物品代码::黑色片刀)), Var(武装(英雄编号::卢卡斯, 物品代码::钢管))};
        Array foes;
        for (int i = 0; i < 3; ++i) foes.push_back(Var(ClassHero->创建英雄(英雄编号::荒野掠夺者士兵)));
        auto task = hub->新生成战斗(Array{0, 1}, foes,
                                    Dict{{"敌方物资", Array{Var(Item->创建物品(物品代码::小型子弹, 100))}}});
        tree.step(0.05);
        auto* w = hub->浮动节点->find_as<NewZDJD>("NewZDJD");
        if (!w) return false;
        w->双方自动 = true;
        w->战斗按钮();
        bool ok = true;
        // The cap, about 55 minutes of game time at 60 steps a second, turns a stuck battle into a
        // failure: the loop ends without 胜负 and the check after it returns false.
        for (int i = 0; i < 200000 && !w->战斗结果.has("胜负") && ok; ++i) {
            if (!w->回合进行中() && !w->战斗结束挂起) w->结束回合();
            tree.step(1.0 / 60);
            // Rebuilt at every step, since tokens move; insert reports false when a second token
            // stands on a cell already taken.
            std::set<int> taken;
            for (const auto* side : {&w->我方, &w->敌方})
                for (ZD_YX* t : *side) {
                    if (!t) continue;
                    ok &= !w->场.at(t->位置).障碍 && taken.insert(t->位置.点()).second;
                    for (const Var& item : t->单位->数据.get("装备", Array{}).arr())
                        if (auto it = 物品对象(item)) ok &= it->数据.get("弹药", 0).f() >= 0;
                }
        }
        int settlements = 0;
        for (const std::string& l : w->战斗日志) {
            // rfind with position 0 matches only at the start of the line, so this counts lines
            // that begin with the word.
            settlements += l.rfind("结算", 0) == 0;
            // Added to the caller's total and never reset here, so the count runs on over several
            // battles.
            行动数 += l.rfind("行动", 0) == 0;
        }
        ok &= settlements == 1 && w->战斗结果.has("胜负");
        w->退出战斗();
        tree.step(0.1);
        tree.step(0.1);
        // The battle's task can finish only once the window has been left and the tree stepped, so
        // this comes last.
        ok &= task.done() && task.result().has("胜负");
        for (const Var& h : Global->英雄数组) ok &= h.as<英雄_数据基类>()->战斗数据.size() == 0;
        return ok;
    }
};

void BM_敌方回合_六对六(benchmark::State& state) {
    世界 world;
    // Seeded once outside the loop: the iterations differ from each other, but the whole series
    // repeats from run to run.
    eng::Random::game().seed_with(7);
    int64_t frames = 0, acts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewZDJD* w = world.六对六();
        // Setting up may already have logged lines; counting starts here so that only the timed
        // turn's actions are included.
        const size_t lines = w->战斗日志.size();
        state.ResumeTiming();
        auto turn = w->敌方回合();
        for (int i = 0; i < 100000 && !turn.done(); ++i, ++frames) world.tree.step(1.0 / 60);
        state.PauseTiming();
        if (!turn.done()) state.SkipWithError("the enemy turn did not end");
        for (size_t i = lines; i < w->战斗日志.size(); ++i) acts += w->战斗日志[i].rfind("行动", 0) == 0;
        w->退出战斗();
        world.tree.step(0.02);
        state.ResumeTiming();
    }
    if (acts == 0) state.SkipWithError("nobody acted");
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["actions"] = benchmark::Counter(static_cast<double>(acts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_敌方回合_六对六)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_寻路_六对六(benchmark::State& state) {
    世界 world;
    NewZDJD* w = world.六对六();
    size_t found = 0;
    for (auto _ : state) {
        // From the cell where the first own unit was placed to that of the last enemy, corner to
        // corner across the two lines.
        const std::vector<格> path = w->寻路({1, 1}, {6, 6});
        found = path.size();
        benchmark::DoNotOptimize(path);
    }
    if (found == 0) state.SkipWithError("no path");
    state.counters["cells"] = static_cast<double>(found);
}
BENCHMARK(BM_寻路_六对六)->Unit(benchmark::kMicrosecond);

void BM_自动对战到结算(benchmark::State& state) {
    世界 world;
    int acts = 0;
    for (auto _ : state)
        if (!world.自动一场(4242, acts)) state.SkipWithError("the battle broke a rule or did not settle");
    // acts sums over all iterations and kAvgIterations divides it, giving actions per battle.
    state.counters["actions"] = benchmark::Counter(static_cast<double>(acts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_自动对战到结算)->Unit(benchmark::kMillisecond)->Iterations(3);

// The long soak: two hundred seeds, every one checked.
void BM_自动对战浸泡(benchmark::State& state) {
    世界 world;
    int acts = 0, battles = 0;
    // One iteration is the whole run of 200 battles in a single world, so state left behind by one
    // battle would show in the next. The first failing seed is named and ends the run.
    for (auto _ : state)
        for (uint64_t seed = 1; seed <= 200; ++seed, ++battles)
            if (!world.自动一场(seed, acts)) {
                state.SkipWithError(("seed " + std::to_string(seed) + " broke a rule or did not settle").c_str());
                return;
            }
    state.counters["battles"] = battles;
    state.counters["actions"] = acts;
}
BENCHMARK(BM_自动对战浸泡)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

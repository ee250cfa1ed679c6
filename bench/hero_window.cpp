// The hero window redraws all its pages on every refresh broadcast (after each drop
// between cells, item use, experience change): the derived record, the equipment
// grid, the needs and injuries, the knowledge rows, the statuses, the plug-ins and
// the 32 data rows. This measures one redraw of a fully equipped hero with plug-ins
// and statuses, and the bag page redraw; it checks the window shows that hero.
#include <benchmark/benchmark.h>

#include "GameSetup.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "heroes/HeroTables.h"
#include "party/HeroWindow.h"
#include "items/ItemCatalogue.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/Window.h"

namespace {

eng::Var 造(int code) { return eng::Var(Item->创建物品(code, 70, eng::Dict{{"无随机能力", true}})); }

struct 世界 {
    eng::SceneTree tree;
    NYXJD* w = nullptr;
    英雄指针 hero;
    世界() {
        eng::Services::reset_all();
        app::安装游戏();
        hero = ClassHero->创建英雄(0);
        Global->英雄数组.push_back(eng::Var(hero));
        Global->主数据["位置"] = eng::Array{3, 4, 0};
        eng::Array worn = hero->装备列表();
        const int kit[12] = {物品代码::轻型凯夫拉头盔, 物品代码::眼镜1,         物品代码::轻型凯夫拉军靴,
                             物品代码::轻型凯夫拉盔甲, 物品代码::武士刀,       物品代码::斯巴达盾,
                             物品代码::美工刀,         物品代码::打火机,       物品代码::绳索,
                             物品代码::财运手环,       物品代码::轻型凯夫拉腿甲, 物品代码::轻型凯夫拉手套};
        for (size_t i = 0; i < 12; ++i) worn[i] = 造(kit[i]);
        eng::Array plugs;
        for (int i = 0; i < 6; ++i) plugs.push_back(造(物品代码::液压肌肉纤维));
        hero->数据["生化插件"] = plugs;
        for (int st : {1, 2, 3, 6}) hero->新增状态(st, 30);
        Lord->背包.resize(60);
        for (size_t i = 0; i < 60; ++i) Lord->背包[i] = 造(static_cast<int>(i % 200));
        w = static_cast<NYXJD*>(放上窗口(tree.root(), "NYXJD", eng::Dict{{"类型", false}, {"播放动画", false}}, "", false));
        tree.step(0.01);
    }
};

void BM_HeroWindowRedraw(benchmark::State& st) {
    世界 world;
    for (auto _ : st) world.w->刷新页面();
    if (world.w->状态图标().size() != 4 || world.w->插件格().size() != 6 || world.w->数据行().size() != 32)
        st.SkipWithError("the redraw did not show the equipped hero");
}
BENCHMARK(BM_HeroWindowRedraw)->Unit(benchmark::kMicrosecond);

void BM_HeroBagPageRedraw(benchmark::State& st) {
    世界 world;
    for (auto _ : st) world.w->新刷新仓库();
    if (world.w->背包格().size() != 30) st.SkipWithError("the bag page has no cells");
}
BENCHMARK(BM_HeroBagPageRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Builds the fresh world a grid-battle test runs in and drives a battle through it. Units come
 * from templates with their data overwritten, go onto cells through the window's own factory, and
 * act through requests run to their end. The helpers step the tree themselves, so a test reads the
 * state after the work and not before it. They rely on the hub and directory made in SetUp.
 */
#include "grid_fixture.h"

namespace gridtest {

void 网格夹具::SetUp() {
    目录 = 测试::临时目录("grid_test", "w");
    测试::开始新局(目录);
    hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
    tree.step(0.001);
    测试::关闭开场故事(*hub);
    tree.step(0.001);
    Lord->设置数据["待机时"] = 0;
    eng::Gui::of(&tree);
    eng::Random::game().seed_with(11);
}

void 网格夹具::TearDown() {
    tree.change_scene(std::make_unique<eng::Node>());
    tree.step(0.001);
    std::filesystem::remove_all(目录);
}

英雄指针 网格夹具::造(int 模板, const Dict& 属性, const Dict& 技能) {
    英雄指针 h = ClassHero->创建英雄(模板);
    EXPECT_TRUE(h) << "template " << 模板;
    if (!h) return h;
    for (const auto& [k, v] : 属性) h->数据[k] = v;
    if (!技能.empty()) {
        Var& s = h->数据["技能"];
        if (!s.is_dict()) s = Dict{};
        for (const auto& [k, v] : 技能) s[k] = v;
    }
    return h;
}

Var 网格夹具::装备(const 英雄指针& h, int 物品, int 槽, int 质量) {
    auto item = Item->创建物品(物品, 质量, Dict{{"无随机能力", true}});
    EXPECT_TRUE(item) << "item " << 物品;
    Var v = item ? Var(item) : Var();
    h->装备列表()[static_cast<size_t>(槽)] = v;
    return v;
}

英雄指针 网格夹具::木桩(int 模板) {
    return 造(模板, Dict{{"生命", 500}, {"生命上限", 500}, {"敏捷", 0}, {"幸运", 0}, {"力量", 10}});
}

NewZDJD* 网格夹具::开窗(Array 我方, Array 敌方, Dict 数据) {
    std::unique_ptr<eng::Node> made = 窗口表::创建("战斗_新战场类");
    // The raw pointer is taken before ownership moves to the hub below, and stays usable only
    // while the hub keeps the window.
    auto* w = dynamic_cast<NewZDJD*>(made.get());
    EXPECT_TRUE(w) << "the window table's 战斗_新战场类 is not the grid battle";
    if (!w) return nullptr;
    w->设置输入(Dict{{"数据", 数据}, {"我方", 我方}, {"敌方", 敌方}});
    hub->主界面处理(true, false);
    hub->加入窗口(std::move(made), "NewZDJD", true);
    tree.step(0.02);
    tree.step(0.02);
    return w;
}

eng::Task<Var> 网格夹具::请求(Array 我方, Array 敌方, Dict 数据) {
    Var r = co_await hub->新生成战斗(std::move(我方), std::move(敌方), std::move(数据));
    co_return r;
}

NewZDJD* 网格夹具::当前窗口() const { return hub->浮动节点->find_as<NewZDJD>("NewZDJD"); }

void 网格夹具::清场(NewZDJD* w) {
    w->场.清除障碍();
    w->场.划分区域();
}

void 网格夹具::放障碍(NewZDJD* w, std::initializer_list<格> cells) {
    for (格 c : cells) {
        w->场.at(c).障碍 = true;
        w->场.at(c).内容 = 40;
    }
    w->场.划分区域();
}

ZD_YX* 网格夹具::放(NewZDJD* w, const 英雄指针& h, bool side, 格 c) {
    ZD_YX* t = w->创建单位(side, h, c);
    tree.step(0);
    return t;
}

void 网格夹具::行动(NewZDJD* w, ZD_YX* 来源, int 编号, ZD_YX* 目标, std::optional<格> 位置, Dict 覆盖, bool 无视范围) {
    Dict entry{{"编号", 编号}};
    // Overrides go in before the skill data is computed, so the result is worked out from them.
    for (const auto& [k, v] : 覆盖) entry.set(k, v);
    网格::行动请求 q;
    q.卡牌 = w->计算技能数据(entry);
    q.卡牌["使用者编号"] = 来源->编号;
    q.来源 = 来源;
    q.单位 = 目标;
    q.类型 = 目标 ? 网格::目标类型::单位 : 网格::目标类型::地面;
    // An explicit cell wins, then the target's cell, then the source's own.
    q.位置 = 位置 ? *位置 : (目标 ? 目标->位置 : 来源->位置);
    q.无视范围 = 无视范围;
    跑完(w->新处理行动(std::move(q)));
    tree.step(0.5);  // the blows of the attack play out
}

bool 网格夹具::步进直到(const std::function<bool()>& 条件, double 秒, double 步长) {
    // The condition is tested before each step and once after the last, so one that already holds
    // costs no time.
    for (double t = 0; t < 秒; t += 步长) {
        if (条件()) return true;
        tree.step(步长);
    }
    return 条件();
}

}  // namespace gridtest

/*
 * Builds a disposable game for each test and drives its scene tree by hand. SetUp makes a scratch
 * directory, starts a new game in it and shows the main screen; a test then opens a battle window
 * under that screen, puts heroes on the field and cards in the hand, and steps the tree while the
 * game's routines run. Results are read back from the window's display log and from the heroes'
 * own data.
 */
#include "battle_fixture.h"

#include "skills/BattleSkillTables.h"

namespace battletest {

namespace {
std::string 临时目录() {
    // The process id keeps parallel test processes apart, the counter keeps calls within one
    // process apart: the first directory of a process ends in _1.
    static int n = 0;
    auto p = std::filesystem::temp_directory_path() /
             ("battle_test_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p.string();
}
}  // namespace

void 战斗夹具::SetUp() {
    目录 = 临时目录();
    测试::开始新局(目录);
    内容集::注册事件集("Special", 特殊);
    hub = static_cast<主界面*>(tree.change_scene(std::make_unique<主界面>()));
    tree.step(0.001);
    Lord->设置数据["待机时"] = 0;
    // Seeded last, so draws made while the world starts do not shift those of the test.
    eng::Random::game().seed_with(11);
}

void 战斗夹具::TearDown() {
    // The scene is swapped for an empty node and stepped before its directory is deleted.
    tree.change_scene(std::make_unique<eng::Node>());
    tree.step(0.001);
    std::filesystem::remove_all(目录);
}

英雄指针 战斗夹具::造(int 模板, const Dict& 属性, const Dict& 技能) {
    英雄指针 h = ClassHero->创建英雄(模板);
    EXPECT_TRUE(h) << "template " << 模板;
    if (!h) return h;
    for (const auto& [k, v] : 属性) h->数据[k] = v;
    if (!技能.empty()) {
        // Skills are merged by id: those of the template stay unless the test names the same id.
        Var& s = h->数据["技能"];
        if (!s.is_dict()) s = Dict{};
        for (const auto& [k, v] : 技能) s[k] = v;
    }
    return h;
}

Var 战斗夹具::装备(英雄指针 h, int 物品, int 槽, int 质量) {
    auto item = Item->创建物品(物品, 质量, Dict{{"无随机能力", true}});
    EXPECT_TRUE(item) << "item " << 物品;
    // A failed creation is reported above without stopping the test; the slot then holds an empty
    // value.
    Var v = item ? Var(item) : Var();
    h->装备列表()[static_cast<size_t>(槽)] = v;
    return v;
}

NNZD* 战斗夹具::开窗(int 距离, Dict 额外, Array 我方英雄, Array 敌方英雄, Array 雇佣兵) {
    std::unique_ptr<eng::Node> made = 窗口表::创建("NNZD");
    EXPECT_TRUE(made);
    // Taken before the move below hands over ownership; callers go on using this plain pointer.
    auto* w = dynamic_cast<NNZD*>(made.get());
    Dict field{{"回合", 1}, {"距离", 距离}, {"开始战斗", false}, {"允许逃跑", true}, {"掉落装备", true},
               {"掉落道具", true}, {"额外数据", 额外}};
    w->设置输入(Dict{{"战场数据", field}, {"我方英雄", 我方英雄}, {"敌方英雄", 敌方英雄}, {"雇佣兵", 雇佣兵}});
    w->记录明细 = true;
    // As the battle request does: the clock stands while the battle is open.
    hub->主界面处理(true, true);
    hub->加入窗口(std::move(made));
    tree.step(0.01);
    return w;
}

NEWZDYX* 战斗夹具::放(NNZD* w, 英雄指针 h, bool side, 槽位 s) {
    // Counts the units already on this side, so the first one placed gets 0 and the third gets 2.
    int n = 0;
    for (NEWZDYX* u : w->全部单位())
        if (u->阵营 == side) ++n;
    NEWZDYX* u = w->放置单位(h, side, s, n);
    tree.step(0);
    return u;
}

Var 战斗夹具::卡(int 编号, const Dict& 覆盖) {
    Dict entry{{"编号", 编号}, {"概率", 100}};
    for (const auto& [k, v] : 覆盖) entry.set(k, v);
    return ClassBattleSkill->补全卡牌(Var(entry));
}

Card* 战斗夹具::手牌(NNZD* w, int 编号, bool side, const Dict& 覆盖) { return w->加入卡牌(卡(编号, 覆盖), side); }

bool 战斗夹具::步进直到(const std::function<bool()>& 条件, double 秒, double 步长) {
    for (double t = 0; t < 秒; t += 步长) {
        if (条件()) return true;
        tree.step(步长);
    }
    // One more look, since the last step may have met the condition.
    return 条件();
}

战斗夹具::打击结果 战斗夹具::打(NNZD* w, NEWZDYX* 来源, NEWZDYX* 目标, Dict 伤害, Dict 额外, Dict 卡牌) {
    // Entries before this index belong to earlier blows and must not be counted.
    size_t from = w->显示日志.size();
    Var record = Dict{{"伤害", 伤害}, {"卡牌", 卡牌}, {"额外数据", 额外}};
    打击结果 r;
    r.结果 = 跑完(w->攻击(来源, 目标, record, Dict{}));
    for (size_t i = from; i < w->显示日志.size(); ++i) {
        const auto& e = w->显示日志[i];
        if (e.操作 == "攻击明细" && e.单位 == 来源) {
            if (r.明细.empty()) r.明细 = e.参数.dict();
            ++r.明细数;
        }
        if (e.操作 == "显示伤害" && e.单位 == 目标 && r.显示 < 0) r.显示 = e.参数.get("伤害", 0).ii();
    }
    return r;
}

std::vector<std::string> 战斗夹具::提示文本(NNZD* w) const {
    std::vector<std::string> out;
    for (const auto& e : w->显示日志) {
        if (e.操作 == "提示") out.push_back(e.参数.s());
        if (e.操作 == "英雄提示") out.push_back(e.参数.get("文本", "").s());
    }
    return out;
}

std::vector<Var> 战斗夹具::日志(NNZD* w, const std::string& 操作, const NEWZDYX* 单位) const {
    std::vector<Var> out;
    for (const auto& e : w->显示日志)
        if (e.操作 == 操作 && (!单位 || e.单位 == 单位)) out.push_back(e.参数);
    return out;
}

bool 战斗夹具::打到结束(NNZD* w, double 秒) {
    // The window may be gone before its result is seen; the weak handle tells that without
    // touching w.
    std::weak_ptr<void> alive = w->life();
    w->开始战斗();
    return 步进直到(
        [&] {
            if (alive.expired()) return true;
            w->部署完毕();
            return w->已结束() && w->结算完成;
        },
        秒, 0.05);
}

void 单挑夹具::布置(int 距离, Dict 我属性, 槽位 我位, 槽位 敌位) {
    w = 开窗(距离);
    我属性.set("幸运", 我属性.get("幸运", 0));
    我 = 放(w, 造(英雄编号::卢卡斯, 我属性), 我方, 我位);
    敌 = 放(w, 造(英雄编号::普通丧尸, Dict{{"敏捷", 0}}), 敌方, 敌位);
    for (NEWZDYX* u : {我, 敌}) u->英雄->战斗数据["生命"] = 1000000;
}

Dict 单挑夹具::中(Dict extra) {
    Dict d{{"必定命中", true}, {"无法暴击", true}, {"无法流血", true}};
    for (const auto& [k, v] : extra) d.set(k, v);
    return d;
}

}  // namespace battletest

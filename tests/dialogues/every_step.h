// The every-step walk over the dialogue sets, shared by the files that each cover a
// group of sets: every way into a set is played to its end from a new game and from
// the flag states the sets turn on, under each row of answers (trade nothing, or 450
// bought and 600 sold; picker none, one or full; number window at each bound; check
// 成功 or 失败; battle won, fled, lost or the enemy fled, and where asked won with a high
// score;
// loot taken or left; colour game 1 or 3 stars; the recipe popup learnt), with the
// choices rotating through the options and the timed bars left to run out. Each play
// fails on what the player checks (a throw, a window left open, a caller never
// resumed, an error log, a target no set answers, a built set logged as not built);
// and the plays must reach every step id of the covered sets but the few only the
// console reaches.
#pragma once

#include <algorithm>
#include <functional>
#include <set>

#include "content/dialogues/DialogueInstall.h"
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"
#include "world/LocationPage.h"
#include "world/MapView.h"

namespace dlgtest {

using 测试::逐步播放器;

// A way in: a dialogue step started as its caller does (a merchant map event, an
// item use, an entry event), a roaming unit's contact (the raiders, or the group
// 单位组), or the action 编号 of the page at
// [x, y, 层] pressed as the player does, which must lead into the set 集. 脚本: labels
// chosen first wherever they are offered (a way through that the rows' rotation
// would not take), then the row's rule.
struct 入口 {
    const char* 集;
    const char* 编号;
    enum { 普通, 招工, 接触, 地点 } 种 = 普通;
    int x = 0, y = 0, 层 = 0;
    std::vector<std::string> 脚本 = {};
    int 单位组 = 单位组编号::荒野掠夺者;
    // The record the caller hands (a head count, a mode, a task id); a way in of a set
    // played in every state that is played from a new game only.
    Dict 附加 = {};
    bool 只在新游戏 = false;
};

// Flags to set over a new game, and what else the state needs (recipes forgotten ...).
struct 状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
    std::function<void()> 另外 = {};
};

// One group of sets: its ways in, the flag states its steps read, the sets played in
// every state (the others from a new game only), the steps only the console reaches
// ("集/编号") and the bag the player carries.
struct 走法 {
    std::vector<入口> 入口表;
    std::vector<状态> 状态表;
    std::set<std::string> 多状态集;
    std::set<std::string> 仅控制台;
    std::vector<std::pair<int, int>> 背包;  // item code, count (quality 60)
    std::vector<int> 特殊物品;               // one each, marked 特殊
    bool 高分 = false;  // also a row of battles won with a high score (the arena's tips)
    // What a state needs once the bag is filled (the party, stolen goods, relations ...).
    std::function<void(const 状态&)> 布置 = {};
    // Sets no way in reaches whose steps are covered too (their ids all console-only).
    std::set<std::string> 另外的集 = {};
};

class 每一步 : public 对话测试 {
protected:
    Dict 新局开关;
    Var 新局主数据;
    const 走法* 法 = nullptr;

    void SetUp() override {
        对话测试::SetUp();
        // The window reseeds the game's draws at each step: a new seed each time, so
        // the draws (task offers, greetings) vary from play to play, reproducibly.
        eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
        应答("PFZJS", 回答::学会配方());
        Lord->背包.resize(100);
        新局开关 = Lord->全局开关.duplicate(true);
        新局主数据 = Global->主数据.duplicate(true);
    }

    void 进入(const 状态& s) {
        Lord->全局开关 = 新局开关.duplicate(true);
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        Global->主数据 = 新局主数据.duplicate(true);
        if (s.另外) s.另外();
        Global->主数据["资金"] = 100000;
        Lord->探索冷却 = Dict{};
        Lord->背包.resize(100);
        清空背包();
        if (!法) return;
        for (auto [code, n] : 法->背包) 放入(code, n, 60);
        for (int code : 法->特殊物品) 放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
        if (法->布置) 法->布置(s);
    }

    逐步播放器::入口 门(const 入口& e) {
        if (e.种 == 入口::招工) return 逐步播放器::对话(e.集, e.编号, Dict{{"招募人数", 7}});
        if (e.种 == 入口::普通) return 逐步播放器::对话(e.集, e.编号, e.附加.duplicate(true));
        if (e.种 == 入口::地点) return 逐步播放器::地点行动(e.x, e.y, e.层, e.编号);
        const int group = e.单位组;
        return {"a roaming unit's contact", [group](逐步播放器&) {
                    Array units{英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长};
                    if (group != 单位组编号::荒野掠夺者) {
                        units = Array{};
                        for (const Var& u : ClassHero->单位组.get(group, Dict{}).get("单位", Array{}).arr())
                            units.push_back(u.get("编号", 0));
                    }
                    Global->地图单位.push_back(Dict{{"x", 30}, {"y", 30}, {"单位编号", group}, {"单位", units},
                                                     {"强度", 3}, {"形象", 7}, {"移动时间", 3}, {"消失倒计时", 60}});
                    世界地图->刷新地图单位();
                    世界地图->接触事件(世界地图->地图单位数组.back()).detach();
                }};
    }

    // The rows of answers; the row's option rotates the choices from there.
    std::vector<测试::答法> 行() const {
        auto row = [this](const char* name, int option, std::vector<std::pair<const char*, 测试::应答>> over = {}) {
            测试::答法 r = 答;
            r.名 = name;
            r.选项 = option;
            for (auto& [k, v] : over) r.答[k] = v;
            return r;
        };
        std::vector<测试::答法> rows = {
            row("全拿", 0),
            row("一件下限超时", 0, {{"JYJM", 回答::交易(450, 600)}, {"WPXZ", 回答::选中一件()}, {"SZXZ", 回答::最小数值()},
                                   {"NJNJD", 回答::检定("失败")}, {"WZSJ", 回答::固定({})}, {"GZJD", 回答::固定(1)}}),
            row("第二项起", 1),
            row("不选物品", 2, {{"WPXZ", 回答::固定({})}}),
            row("检定失败", 3, {{"NJNJD", 回答::检定("失败")}}),
            row("最后一项", -1),
            row("第五项起", 4),
            row("逃跑", 1, {{"NNZD", 回答::逃跑()}}),
            row("战败", 0, {{"NNZD", 回答::战败()}}),
            row("敌人逃跑", 1, {{"NNZD", 回答::敌人逃跑()}, {"NJNJD", 回答::检定("失败")}}),
        };
        if (法 && 法->高分) rows.push_back(row("高分胜利", 0, {{"NNZD", 回答::战胜(80)}, {"JYJM", 回答::交易(450, 600)}}));
        rows[1].让计时走完 = true;
        return rows;
    }

    // The page at [x, y, 层] lists the action 键 in the state entered (actions that
    // a stage or a flag lists are played where they are listed).
    bool 列出(int x, int y, int 层, const std::string& 键) {
        hub->移动位置(Array{x, y, 层});
        步(3);
        行动页面* page = 世界地图->视图 ? 世界地图->视图->页面() : nullptr;
        return page && page->按钮(键);
    }

    // The play's steps go into 走过; true when it started a step of the set 集.
    bool 播(const 逐步播放器::入口& e, const 测试::答法& row, std::set<std::string>& 走过, const std::string& 集 = {}) {
        // The row's answers before the entry: a step may open a window at once.
        for (const auto& [k, v] : row.答) 玩家.答复.设(k, v);
        const auto r = 玩家.播放(e, row);
        EXPECT_TRUE(r.好()) << r.说明();
        EXPECT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
        对话件::内容错误().clear();
        bool entered = false;
        for (const auto& [set, step] : r.对话) {
            走过.insert(set + "/" + step);
            entered = entered || set == 集;
        }
        if (r.回到标题) 重开();
        return entered;
    }

    // Plays every way in of 走 into the set 只走 in every state and row; then every page
    // action must have led into its set, and every step of the set must have been
    // reached (or be one only the console reaches). An empty 只走 covers the group's
    // sets no way in reaches.
    void 走遍(const 走法& 走, const std::string& 只走) {
        法 = &走;
        std::set<std::string> 走过, sets, 进了;
        if (只走.empty())
            sets = 走.另外的集;
        else
            sets.insert(只走);
        for (const 状态& st : 走.状态表)
            for (const 入口& e : 走.入口表) {
                if (e.集 != 只走) continue;
                if (&st != &走.状态表.front() && (!走.多状态集.count(e.集) || e.只在新游戏)) continue;
                for (测试::答法 row : 行()) {
                    if (!e.脚本.empty()) row.对话脚本 = e.脚本;
                    SCOPED_TRACE(std::string(st.名) + " / " + e.集 + " / " + e.编号 + " / " + row.名 +
                                 (e.脚本.empty() ? "" : " / " + e.脚本.back()));
                    进入(st);
                    if (e.种 == 入口::地点 && !列出(e.x, e.y, e.层, e.编号)) continue;
                    if (播(门(e), row, 走过, e.集)) 进了.insert(e.编号);
                    if (::testing::Test::HasFailure()) return;
                }
            }
        for (const 入口& e : 走.入口表)
            if (e.种 == 入口::地点 && e.集 == 只走) {
                EXPECT_TRUE(进了.count(e.编号)) << e.编号 << " never led into " << e.集;
            }
        std::set<std::string> missing;
        for (const auto& s : 已安装对话集()) {
            if (!sets.count(s->名称())) continue;
            for (const std::string& id : s->全部步骤()) {
                const std::string key = s->名称() + "/" + id;
                if (!走过.count(key) && !走.仅控制台.count(key)) missing.insert(key);
            }
        }
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    }
};

// One case per set of a group, so that no case walks a whole group: the group's table
// and the set (empty for the group's sets that no way in reaches).
struct 一集 {
    const 走法& (*组)();
    std::string 集;
    friend void PrintTo(const 一集& c, std::ostream* os) { *os << (c.集.empty() ? "(sets no way in reaches)" : c.集); }
};

// The sets of the group's ways in, in their order, and a last case for the sets no way
// in reaches where the group has some.
inline std::vector<一集> 每集(const 走法& (*组)()) {
    std::vector<一集> out;
    for (const 入口& e : 组().入口表)
        if (std::none_of(out.begin(), out.end(), [&](const 一集& c) { return c.集 == e.集; })) out.push_back({组, e.集});
    if (!组().另外的集.empty()) out.push_back({组, ""});
    return out;
}

class 每集一步 : public 每一步, public ::testing::WithParamInterface<一集> {};

}  // namespace dlgtest

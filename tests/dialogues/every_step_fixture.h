// The every-step walk's fixture, shared by the walks over each group of sets: a new
// game's flags and record kept to start every play from, a state entered by its
// flags (with the bag of things the sets ask for), the ways in (a dialogue step as
// a page or an event starts it, the lane's hire with its head count, a roaming unit's
// contact) and the rows of answers (trade nothing, or 450 bought and 600 sold;
// picker none, one or full; number window at each bound; check 成功 or 失败; battle
// won, fled, lost or the enemy fled; loot taken or left; colour game 1 or 3 stars).
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/dialogues/DialogueInstall.h"
#include "dialogue_fixture.h"
#include "heroes/HeroTables.h"

namespace dlgtest {

using 测试::逐步播放器;

// A way into a set.
struct 步入口 {
    const char* 集;
    const char* 编号;
    enum 种类 { 普通, 招工, 接触 } 种 = 普通;
    int 单位组 = 单位组编号::荒野掠夺者;  // 接触: the roaming group met on the map
};

struct 开关状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
};

class 每一步 : public 对话测试 {
protected:
    Dict 新局开关;
    Var 新局主数据;

    void SetUp() override {
        对话测试::SetUp();
        // The window reseeds the game's draws at each step: a new seed each time, so
        // the draws (task offers, greetings) vary from play to play, reproducibly.
        eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
        Lord->背包.resize(100);
        新局开关 = Lord->全局开关.duplicate(true);
        新局主数据 = Global->主数据.duplicate(true);
    }

    // A walk's own things beside the common bag (worn items, injuries, relations).
    virtual void 布置(const 开关状态&) {}

    void 进入(const 开关状态& s) {
        Lord->全局开关 = 新局开关.duplicate(true);
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        Global->主数据 = 新局主数据.duplicate(true);
        Global->主数据["资金"] = 100000;
        Lord->探索冷却 = Dict{};
        Lord->背包.resize(100);
        清空背包();
        for (auto [code, n] : {std::pair{物品代码::树枝, 15}, {物品代码::金锭, 3}, {物品代码::银锭, 3}, {物品代码::香烟蜜蜂牌, 8},
                               {物品代码::猫粮, 4}, {物品代码::大口黑鲈, 2}, {物品代码::铁锭, 5}, {物品代码::主板, 3},
                               {物品代码::苹果, 8}, {物品代码::梨, 4}, {物品代码::巧克力, 8}, {物品代码::妖刀村正, 1},
                               {物品代码::武士刀, 1}, {物品代码::旧金山贸易许可证, 1}})
            放入(code, n, 60);
        for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::LCD屏幕, 物品代码::冲击钻})
            放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
        布置(s);
    }

    逐步播放器::入口 门(const 步入口& e) {
        if (e.种 == 步入口::招工) return 逐步播放器::对话(e.集, e.编号, Dict{{"招募人数", 7}});
        if (e.种 == 步入口::普通) return 逐步播放器::对话(e.集, e.编号);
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
        rows[1].让计时走完 = true;
        return rows;
    }

    void 播(const 逐步播放器::入口& e, const 测试::答法& row, std::set<std::string>& 走过) {
        // The row's answers before the entry: a step may open a window at once.
        for (const auto& [k, v] : row.答) 玩家.答复.设(k, v);
        const auto r = 玩家.播放(e, row);
        EXPECT_TRUE(r.好()) << r.说明();
        EXPECT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
        对话件::内容错误().clear();
        for (const auto& [set, step] : r.对话) 走过.insert(set + "/" + step);
        if (r.回到标题) 重开();
    }

    // The step ids of the named sets that no play reached, but for those only the
    // console reaches.
    static std::set<std::string> 未走到(const std::set<std::string>& 走过, const std::set<std::string>& 集,
                                     const std::set<std::string>& 仅控制台) {
        std::set<std::string> missing;
        for (const auto& s : 已安装对话集()) {
            if (!集.count(s->名称())) continue;
            for (const std::string& id : s->全部步骤()) {
                const std::string key = s->名称() + "/" + id;
                if (!走过.count(key) && !仅控制台.count(key)) missing.insert(key);
            }
        }
        return missing;
    }
};

}  // namespace dlgtest

// The every-step walk's shared ground: the flag states a walk starts from, the ways
// into a set (with the record the caller hands and an optional script of labels),
// the bag every walk starts with (what the sets ask for), the rows of answers, and
// one play that checks what the player checks and records the steps it reached.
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

struct 状态 {
    const char* 名;
    std::vector<std::pair<const char*, Var>> 开关;
};

// A way in: a page's action or entry event, a map event, an item use, the console;
// 附加 is the record the caller hands (a head count, a mode, a task id); 脚本, when
// given, is played once more with these labels chosen first.
struct 入口 {
    const char* 集;
    const char* 编号;
    enum { 普通, 招工, 接触 } 种 = 普通;
    Dict 附加 = {};
    std::vector<std::string> 脚本 = {};
};

class 每一步夹具 : public 对话测试 {
protected:
    Dict 新局开关;
    Var 新局主数据;

    void SetUp() override {
        对话测试::SetUp();
        // The window reseeds the game's draws at each step: a new seed each time, so
        // the draws (task offers, greetings) vary from play to play, reproducibly.
        eng::Random::set_entropy_source([n = uint64_t{1}]() mutable { return n++; });
        Lord->背包.resize(160);
        新局开关 = Lord->全局开关.duplicate(true);
        新局主数据 = Global->主数据.duplicate(true);
    }

    // 驿站物品: the bag also holds what the outposts ask for.
    void 进入(const 状态& s, bool 驿站物品 = false) {
        Lord->全局开关 = 新局开关.duplicate(true);
        for (const auto& [k, v] : s.开关) Lord->全局开关[k] = v;
        Global->主数据 = 新局主数据.duplicate(true);
        Global->主数据["资金"] = 100000;
        Lord->探索冷却 = Dict{};
        Lord->背包.resize(160);
        清空背包();
        for (auto [code, n] : {std::pair{物品代码::树枝, 15}, {物品代码::金锭, 3}, {物品代码::银锭, 3}, {物品代码::香烟蜜蜂牌, 8},
                               {物品代码::猫粮, 4}, {物品代码::大口黑鲈, 2}, {物品代码::铁锭, 5}, {物品代码::主板, 3},
                               {物品代码::苹果, 8}, {物品代码::梨, 4}, {物品代码::巧克力, 8}, {物品代码::妖刀村正, 1},
                               {物品代码::武士刀, 1}, {物品代码::旧金山贸易许可证, 1}})
            放入(code, n, 60);
        for (int code : {物品代码::撬棍, 物品代码::强酸, 物品代码::LCD屏幕, 物品代码::冲击钻})
            放入(code, 50, Dict{{"增加词条", Array{词条代码::特殊}}});
        if (!驿站物品) return;
        // The outposts: water and bullets, a fire and a bomb, a bottle, 内拉's produce,
        // ores and wine, and plug-ins to merge.
        for (auto [code, n] : {std::pair{物品代码::净水, 8}, {物品代码::小型子弹, 3}, {物品代码::中型子弹, 2}, {物品代码::篝火, 1},
                               {物品代码::朗姆酒瓶, 1}, {物品代码::西瓜, 2}, {物品代码::蒲公英, 3}, {物品代码::白蘑菇, 2},
                               {物品代码::棕蘑菇, 1}, {物品代码::土豆, 3}, {物品代码::卷心菜, 3}, {物品代码::铁矿石, 5},
                               {物品代码::葡萄酒液, 5}})
            放入(code, n, 60);
        // No catalogue item blasts at level 3; this one is given the ability.
        auto bomb = 放入(物品代码::土制炸弹).as<背包_道具基类>();
        bomb->数据["能力"] = Array{Dict{{"编号", 能力代码::爆破}, {"等级", 3}}};
        领队()->数据["生化插件"] = Array{Var(Item->创建物品(物品代码::液压肌肉纤维, 60)), Var(Item->创建物品(物品代码::电子义眼, 60)),
                                         Var(Item->创建物品(物品代码::液压肌肉纤维, 60))};
    }

    逐步播放器::入口 门(const 入口& e) {
        if (e.种 == 入口::招工) return 逐步播放器::对话(e.集, e.编号, Dict{{"招募人数", 7}});
        if (e.种 == 入口::普通) return 逐步播放器::对话(e.集, e.编号, e.附加.duplicate(true));
        return {"a raider's contact", [](逐步播放器&) {
                    Global->地图单位.push_back(Dict{{"x", 30}, {"y", 30}, {"单位编号", 单位组编号::荒野掠夺者},
                                                     {"单位", Array{英雄编号::荒野掠夺者士兵, 英雄编号::荒野掠夺者小队长}},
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

    // One way in under every row of answers, then its script (if any) once.
    void 播全部(const 状态& st, const 入口& e, std::set<std::string>& 走过, bool 驿站物品 = false) {
        for (const 测试::答法& row : 行()) {
            SCOPED_TRACE(std::string(st.名) + " / " + e.集 + " / " + e.编号 + " / " + row.名);
            进入(st, 驿站物品);
            播(门(e), row, 走过);
            if (::testing::Test::HasFailure()) return;
        }
        if (e.脚本.empty()) return;
        SCOPED_TRACE(std::string(st.名) + " / " + e.集 + " / " + e.编号 + " / " + e.脚本.back());
        测试::答法 scripted = 答;
        scripted.名 = "脚本";
        scripted.对话脚本 = e.脚本;
        进入(st, 驿站物品);
        播(门(e), scripted, 走过);
    }

    // The steps of the sets the entries name that no play reached, but those listed.
    static std::set<std::string> 未走到(const std::vector<入口>& 入口们, const std::set<std::string>& 走过,
                                      const std::set<std::string>& 除外) {
        std::set<std::string> named, missing;
        for (const 入口& e : 入口们) named.insert(e.集);
        for (const auto& s : 已安装对话集()) {
            if (!named.count(s->名称())) continue;
            for (const std::string& id : s->全部步骤()) {
                const std::string key = s->名称() + "/" + id;
                if (!走过.count(key) && !除外.count(key)) missing.insert(key);
            }
        }
        return missing;
    }
};

}  // namespace dlgtest

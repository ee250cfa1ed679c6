// A fresh world, a main screen and the card battle installed, in a headless
// scene tree for every test; helpers to make units from the game's templates,
// arm them from the game's catalogue, put them straight on a field, and step
// the tree until a routine or a whole battle has run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/BattleInstall.h"
#include "battle/BattleWindow.h"
#include "battle/CardPlay.h"
#include "battle/CardView.h"
#include "battle/UnitCard.h"
#include "engine/Files.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "state/SaveFormat.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/WindowTable.h"

namespace battletest {

using eng::Array;
using eng::Dict;
using eng::Var;
using 战斗::槽位;
using 战斗::我方;
using 战斗::敌方;

// The special event set, recording the codes it was asked for.
struct 记录事件集 : 事件集基类 {
    std::vector<std::string> 代码;
    void 触发事件(const std::string& c, const Dict&) override { 代码.push_back(c); }
};

class 战斗夹具 : public ::testing::Test {
public:
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string 目录;
    std::shared_ptr<记录事件集> 特殊 = std::make_shared<记录事件集>();

    void SetUp() override;
    void TearDown() override;

    // A unit from a template, with its attributes and skills set as the test wants.
    英雄指针 造(int 模板, const Dict& 属性 = {}, const Dict& 技能 = {});
    // An item from the catalogue into an equipment slot of a hero.
    eng::Var 装备(英雄指针 h, int 物品, int 槽 = 4, int 质量 = 50);
    // An open battle window whose start-up waits for its start button; with no lists
    // nobody is deployed, and units can be put on the field by hand.
    NNZD* 开窗(int 距离 = 4, Dict 额外 = {}, Array 我方英雄 = {}, Array 敌方英雄 = {}, Array 雇佣兵 = {});
    // A unit straight onto a slot of the field, outside the turn flow.
    NEWZDYX* 放(NNZD* w, 英雄指针 h, bool side, 槽位 s);
    // A card record of the card table, as a hand would hold it.
    Var 卡(int 编号, const Dict& 覆盖 = {});
    Card* 手牌(NNZD* w, int 编号, bool side = false, const Dict& 覆盖 = {});

    // Steps the tree until the predicate holds; false when the limit passed.
    bool 步进直到(const std::function<bool()>& 条件, double 秒 = 120, double 步长 = 0.05);
    template <class T>
    T 跑完(eng::Task<T> t, double 秒 = 60) {
        步进直到([&] { return t.done(); }, 秒, 0.02);
        EXPECT_TRUE(t.done()) << "routine did not finish";
        if constexpr (!std::is_void_v<T>) {
            if (!t.done()) return T{};
            return t.result();
        } else {
            if (t.done()) t.result();
        }
    }
    // One attack with a record built from its parts; the pipeline's working values and
    // the number shown on the target come back with the result.
    struct 打击结果 {
        Var 结果;
        Dict 明细;       // the first 攻击明细 of this attacker: the attack itself
        int 显示 = -1;   // the last damage number shown on the target, -1 when none
        int 明细数 = 0;  // attacks this attacker made in it (extra attacks included)
    };
    打击结果 打(NNZD* w, NEWZDYX* 来源, NEWZDYX* 目标, Dict 伤害, Dict 额外 = {}, Dict 卡牌 = {});
    // The texts of the toasts a battle showed, in order (hero toasts included).
    std::vector<std::string> 提示文本(NNZD* w) const;
    // Log entries of one operation, optionally on one unit.
    std::vector<Var> 日志(NNZD* w, const std::string& 操作, const NEWZDYX* 单位 = nullptr) const;

    // Presses the start button, ends the swap phase when asked, and steps to the result.
    bool 打到结束(NNZD* w, double 秒 = 600);
};

// One attacker and one target, both hard to bring down, for the rules of a single blow.
class 单挑夹具 : public 战斗夹具 {
public:
    NNZD* w = nullptr;
    NEWZDYX* 我 = nullptr;  // a player's hero with no luck (no critical chance of its own)
    NEWZDYX* 敌 = nullptr;  // an ordinary zombie with no agility
    void 布置(int 距离, Dict 我属性 = {}, 槽位 我位 = {0, 0}, 槽位 敌位 = {0, 0});
    void 技(int id, int lv) { 我->英雄->数据["技能"][id] = lv; }
    // A sure hit without critical or bleed rolls; a sure miss.
    static Dict 中(Dict extra = {});
    static Dict 空() { return Dict{{"命中率修正", -100000}, {"无法暴击", true}}; }
    static Dict 武器卡(int id = 卡牌号::攻击, int slot = 4) { return Dict{{"编号", id}, {"装备编号", slot}}; }
};

}  // namespace battletest

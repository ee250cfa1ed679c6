// A fresh world and a main screen in a headless scene tree for every grid-battle
// test, with seeded draws; the battle window the game's table makes for
// "战斗_新战场类", opened through the hub or straight onto the popup layer, on a
// board the test can clear of obstacles; units made from the game's templates
// and armed from its catalogue, put on chosen cells.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Files.h"
#include "engine/Gui.h"
#include "engine/Random.h"
#include "engine/SceneTree.h"
#include "engine/Service.h"
#include "fixtures/GameWorld.h"
#include "grid_battle/ActionButton.h"
#include "grid_battle/GridWindow.h"
#include "grid_battle/UnitToken.h"
#include "heroes/HeroIds.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "skills/BattleSkillTables.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/NewGame.h"
#include "state/WindowTable.h"

namespace gridtest {

using eng::Array;
using eng::Dict;
using eng::Var;
using 网格::格;
namespace 行 = 网格::行动号;

class 网格夹具 : public ::testing::Test {
public:
    eng::SceneTree tree;
    主界面* hub = nullptr;
    std::string 目录;

    void SetUp() override;
    void TearDown() override;

    // A unit from a template with attributes and skills set as the test wants.
    英雄指针 造(int 模板, const Dict& 属性 = {}, const Dict& 技能 = {});
    // An item of the catalogue into an equipment slot (no random abilities).
    Var 装备(const 英雄指针& h, int 物品, int 槽 = 4, int 质量 = 60);
    // A window straight onto the popup layer with these inputs, set up.
    NewZDJD* 开窗(Array 我方 = {}, Array 敌方 = {}, Dict 数据 = {});
    // The battle through the hub's request; the task answers when it closes.
    eng::Task<Var> 请求(Array 我方, Array 敌方, Dict 数据 = {});
    NewZDJD* 当前窗口() const;
    // The board without obstacles, every cell in one region.
    static void 清场(NewZDJD* w);
    static void 放障碍(NewZDJD* w, std::initializer_list<格> cells);
    // A unit onto a cell (the battle's own factory), tree stepped.
    ZD_YX* 放(NewZDJD* w, const 英雄指针& h, bool side, 格 c);
    // A sturdy unit: high life, no agility, no luck, as the rules of one blow want.
    英雄指针 木桩(int 模板 = 英雄编号::卢卡斯);

    // One request through 新处理行动, stepped to its end.
    void 行动(NewZDJD* w, ZD_YX* 来源, int 编号, ZD_YX* 目标, std::optional<格> 位置 = {}, Dict 覆盖 = {},
              bool 无视范围 = true);
    bool 步进直到(const std::function<bool()>& 条件, double 秒 = 60, double 步长 = 0.05);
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
    static double 行动力(const ZD_YX* t) { return t->单位->战斗数据.get("行动力", 0).f(); }
    static void 置行动力(ZD_YX* t, double n) { t->单位->战斗数据["行动力"] = n; }
    static double 生命(const ZD_YX* t) { return t->单位->战斗数据.get("生命", 0).f(); }
};

}  // namespace gridtest

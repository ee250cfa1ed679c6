#include "GameSetup.h"

#include <spdlog/spdlog.h>

#include "battle/BattleInstall.h"
#include "frontend/Frontend.h"
#include "heroes/HeroSetup.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemSetup.h"
#include "main/HubSetup.h"
#include "skills/BattleSkillTables.h"
#include "narrative/NarrativeInstall.h"
#include "state/StateSetup.h"
#include "trade/TradeInstall.h"
#include "world/WorldInstall.h"

namespace app {

namespace {

// Every table service built now, so a broken table stops the start and is not
// found by a player halfway through a game.
bool 载入表格() {
    bool ok = Item->已载入();
    for (const std::string& e : ClassBattleSkill->加载错误()) {
        spdlog::error("tables: {}", e);
        ok = false;
    }
    ok &= !ClassHero->英雄数据.empty();
    return ok;
}

template <void (*F)()>
bool 步() {
    F();
    return true;
}

const 安装步骤 kSteps[] = {
    {"tables", 载入表格},
    {"game state", 步<安装游戏状态>},
    {"heroes", 步<安装英雄>},
    {"items", 步<安装物品界面>},
    {"hub", 步<安装中枢>},
    {"dialogue and events", 步<安装对话与事件>},
    {"world map", 安装世界地图},
    {"trade", 步<安装交易>},
    {"card battle", 步<安装卡牌战斗>},
    {"front end", 步<前端::安装>},
};

}  // namespace

std::span<const 安装步骤> 安装步骤表() { return kSteps; }

bool 安装游戏() {
    bool ok = true;
    for (const 安装步骤& s : kSteps) {
        bool done = false;
        try {
            done = s.运行();
        } catch (const std::exception& e) {
            spdlog::error("install {}: {}", s.名称, e.what());
        }
        if (!done) spdlog::error("install {} failed", s.名称);
        ok &= done;
    }
    return ok;
}

}  // namespace app

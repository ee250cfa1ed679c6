/*
 * Sets up the game by walking one ordered list of steps, and holds two smaller start-up helpers
 * for random seeding and key bindings. 安装游戏 points 表格_ at the caller's table set, runs the list
 * and clears the pointer again. The first step builds the table services from that set, so they
 * are in place before the later steps run. A failed step does not stop the walk; it only turns the
 * final answer false.
 */
#include "GameSetup.h"

#include <SDL2/SDL_keycode.h>
#include <spdlog/spdlog.h>

#include "battle/BattleInstall.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "frontend/Frontend.h"
#include "grid_battle/GridInstall.h"
#include "heroes/HeroSetup.h"
#include "heroes/HeroTables.h"
#include "items/ItemCatalogue.h"
#include "items/ItemSetup.h"
#include "main/HubSetup.h"
#include "main/HubTables.h"
#include "skills/BattleSkillTables.h"
#include "narrative/NarrativeInstall.h"
#include "party/PartyInstall.h"
#include "state/CampData.h"
#include "state/Flags.h"
#include "state/Registry.h"
#include "state/StateSetup.h"
#include "state/Statuses.h"
#include "state/Strongholds.h"
#include "state/TaskClass.h"
#include "trade/TradeInstall.h"
#include "world/WorldInstall.h"
#include "world/WorldTables.h"
#include "content/events/EventSets.h"
#include "content/events/EventTables.h"
#include "content/events/ExplorationTables.h"
#include "content/places/PlaceTables.h"
#include "content/places/SceneInstall.h"
#include "content/dialogues/DialogueInstall.h"
#include "content/dialogues/DialogueTables.h"

namespace app {

namespace {

// The tables the running install reads (the packaged ones where it holds none).
const eng::TableSet* 表格_ = nullptr;

// Needs 表格_ to be set, which holds only while 安装游戏 runs. The new service replaces the old one even
// when its tables have errors.
template <class T>
bool 建(const char* 名称, eng::Service<T>& 服务) {
    服务.replace(std::make_unique<T>(*表格_));
    for (const std::string& e : 服务->加载错误()) spdlog::error("tables ({}): {}", 名称, e);
    return 服务->加载错误().empty();
}

// Every table service built now from the set, each after the tables it refers to,
// so a broken table stops the start and is not found by a player halfway through a
// game.
bool 载入表格() {
    bool ok = true;
    // &= does not short-circuit as && would, so one start reports the errors of all the tables,
    // not just the first broken one.
    ok &= 建("skills and cards", ClassBattleSkill);
    ok &= 建("items", Item);
    ok &= 建("statuses", 状态表::服务());
    ok &= 建("flags", 开关表::服务());
    ok &= 建("heroes", ClassHero);
    ok &= 建("world constants", 世界常量::服务());
    ok &= 建("factions", 阵营表::服务());
    ok &= 建("tasks", 任务表::服务());
    ok &= 建("buildings", 营地表::服务());
    ok &= 建("hub", 中枢表::服务());
    ok &= 建("world map", 世界表::服务());
    ok &= 建("places", 地点表::服务());
    ok &= 建("events", 事件表::服务());
    ok &= 建("exploration", 探索表::服务());
    ok &= 建("dialogues", 对话表::服务());
    return ok;
}

// Gives a void installer the bool signature 安装步骤 wants. Such a step can fail only by throwing.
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
    {"hero screens", 步<安装队伍界面>},
    {"hub", 步<安装中枢>},
    {"dialogue and events", 步<安装对话与事件>},
    {"world map", 安装世界地图},
    {"places", 安装地点脚本},
    {"event sets", 安装事件集},
    {"dialogues", 安装对话集},
    {"trade", 步<安装交易>},
    {"card battle", 步<安装卡牌战斗>},
    {"grid battle", 步<安装网格战斗>},
    {"front end", 步<前端::安装>},
};

}  // namespace

std::span<const 安装步骤> 安装步骤表() { return kSteps; }

bool 安装游戏(const eng::TableSet& 表格) {
    表格_ = &表格;
    bool ok = true;
    for (const 安装步骤& s : kSteps) {
        // Stays false when the step throws, so an exception logs its own text and then the general
        // failure line.
        bool done = false;
        try {
            done = s.运行();
        } catch (const std::exception& e) {
            spdlog::error("install {}: {}", s.名称, e.what());
        }
        if (!done) spdlog::error("install {} failed", s.名称);
        ok &= done;
    }
    // The set may be a temporary from the default argument, gone once the call ends, so the
    // pointer must not outlive it.
    表格_ = nullptr;
    return ok;
}

void 播种随机数(uint64_t 固定种子, uint64_t 熵) {
    if (固定种子 == 0) {
        eng::Random::game().seed_with(熵);
        return;
    }
    // The lambda keeps its own state, and unsigned overflow wraps. With seed 1 the first draw is
    // 6364136223846793005 + 1442695040888963407 = 7806831264735756412, and the next draw starts
    // from that.
    eng::Random::set_entropy_source([n = 固定种子]() mutable {
        return n = n * 6364136223846793005ULL + 1442695040888963407ULL;
    });
    eng::Random::game().seed_with(固定种子);
}

void 绑定按键(eng::InputMap& 按键表) {
    按键表.bind("cmd", SDLK_BACKQUOTE);
    按键表.bind("ui_accept", SDLK_RETURN);
    按键表.bind("ui_accept", SDLK_KP_ENTER);
    按键表.bind("ui_cancel", SDLK_ESCAPE);
}

}  // namespace app

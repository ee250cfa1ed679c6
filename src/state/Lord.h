// Lord: the tables object of a game. It holds the flags record, the settings and
// run-time values, the live containers of a game (bag, chests, supply lists, the
// world map, exploration grid, cooldowns, delayed events ...) and reaches the
// constant tables of strongholds, resources, constants and statuses.
// Every subsystem reads and changes these members directly. The loading screen
// re-creates Lord whole (Lord.reset()), which discards every trace of a game.
#pragma once

#include <map>
#include <string>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"
#include "state/Flags.h"
#include "state/Settings.h"
#include "state/Statuses.h"
#include "state/Strongholds.h"

class LordData {
public:
    LordData();

    // Story progress and counters (155 keys); saved whole under "全局开关".
    eng::Dict 全局开关;
    // Player settings from the settings file; 临时数据 lives for one game only.
    eng::Dict 设置数据;
    eng::Dict 临时数据;

    // Live containers; the save key of each is noted.
    eng::Array 背包;           // "背包": item objects or null slots; length = capacity
    eng::Array 挂起物品;       // items waiting for bag room; not saved
    eng::Dict 物品储存变量;    // "物品储存": {"黑鸟镇_房屋": [...], "旧金山_房屋": [...]}
    eng::Dict 可收集物资;      // {"道具": [...], "物资": [...]}: the supply window's lists
    eng::Array 地图数据;       // gfx/map.json, [y][x]; not saved; the rows are shared: never write a cell
    eng::Array 地图探索数据;   // "地图探索": 48 × 48 {勘探进度, 迷雾, 冷却, 据点解锁?}
    eng::Dict 探索冷却;        // "探索冷却": key → whole hours left
    eng::Array 延迟事件;       // "延迟事件": {编号: {事件集, 编号}, 信息, 时间}
    eng::Array 制造清单解锁;   // "配方": one flag per older workshop entry
    eng::Dict 制作相关数据;    // "制造数据": the workshop job
    eng::Dict 英雄_经验要求;   // {"技能": [21], "等级": [501]}, filled at main-scene start
    eng::Dict 行动数据;        // "行动": the timed map action
    eng::Dict 事件冷却;        // "事件", written only
    eng::Array 社区buff;       // "社区buff", written only
    eng::Dict 开关;            // "开关", written only

    // Names of the hero post codes, keyed by the code's text ("101", ..., "Null").
    eng::Dict 显示职位;

    // Constant tables (shared by every Lord; never written).
    const std::map<int, 状态行>& buff数据;
    const std::vector<资源行>& 资源数据;
    const 常量表& 常量数值;
    const std::array<int, 5>& 确定速度;
    const double 版本号;

    // The status row of an id (a whole number or a real from a save); null when unknown.
    const 状态行* 取状态(int 编号) const;
    const 状态行* 取状态(const eng::Var& 编号) const;
    // The stronghold on a cell; null when the cell has none.
    const 据点行* 取据点(int x, int y) const;
    const 据点行* 取据点(const eng::Var& 位置) const;
    const std::vector<据点行>& 据点数据() const;
    // A help entry as the information popup takes it ({名称, 内容, 类型: "长文本"}); null when absent.
    eng::Var 取详解(const std::string& 词) const;

    // The hourly pass over action cooldowns: each loses an hour; a key below 1 leaves.
    void 冷却计时();
    // The hourly pass over delayed events: each loses an hour; those below 1 leave the
    // queue and come back in queue order, for the hub to dispatch with their 信息.
    eng::Array 延迟事件计时();
    // Builds the exploration grid from the map (main-scene start).
    void 生成地图探索数据();
    // Fill factor of a hold-to-confirm control at the current 选择速度 setting.
    int 当前确定速度() const;

    // --- the shared helpers every subsystem calls on Lord
    // The weighted pick of loot, events, encounters, card draws and trader stock: rows
    // with a whole-number weight 概率, a draw N in 0..total, the first row whose running
    // sum reaches N. Writes each row's index into 序号, so callers find the picked row
    // in their own list. The picked row itself (not a copy); null (logged) for an empty
    // list. 随机 null draws from the game generator.
    eng::Var 权重随机(const eng::Array& 项目, eng::RandomGen* 随机 = nullptr) const;
    // Story text with the party's names and forms of address put in (Pronouns.h).
    std::string 替换代词(const std::string& 内容) const;
    // Sizes the bag by what the party carries; cut items go onto the party's ground pile.
    void 运算背包数量();
    // The holder of a post. No hero holds a post, so the leader stands for every one: 0.
    int 查询职位(int 职位) const;
    // The heroes away on an outside post (社区 false) or at home; nobody holds such a
    // post, so the list is always empty.
    eng::Array 取英雄数组(bool 社区 = true) const;

    // Registers its members of the save file (the game state's install step).
    static void 注册存档成员();
};

inline eng::Service<LordData> Lord;

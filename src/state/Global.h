// Global: the live state of one running game that the save file carries — the
// game-state record 主数据, the party 英雄数组, map events and roaming units,
// ground piles, the camp and the stock market — and the rules that act on them:
// bag and ground piles, item queries, the hourly needs and item passes, money,
// morale, experience, recipes, achievements and a few shared helpers.
// Every subsystem reads and writes the members directly. The loading screen
// re-creates Global whole (Global.reset()), which discards every trace of a game.
#pragma once

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Var.h"
#include "state/ItemSlotRef.h"

class GlobalData {
public:
    GlobalData();

    // --- members (save keys in brackets)
    eng::Var 主数据;        // the game-state record ["主数据"]; initial values in 初始主数据()
    eng::Array 英雄数组;    // the party, index 0 the leader ["英雄"]
    eng::Array 地图事件;    // map events {x, y, 事件, 时间, 类型} ["地图事件"]
    eng::Array 地图单位;    // roaming units queued for the world map
    eng::Dict 地图资源;     // ground piles by 地面键(x, y): {时间, 物品} ["地面物品"]
    eng::Dict 营地;         // camp records by [y, x] ["营地"]
    eng::Dict 股票;         // stock states by id text
    eng::Dict 载具;         // vehicles by "x_y"; not saved
    std::vector<std::string> 敏感词;  // banned words for names, read at creation
    std::vector<int64_t> 资源, 资源上限;  // material counters of the older colony design
    bool 游戏已结束 = false;  // the leader's death event has been started

    static eng::Var 初始主数据();

    // --- party queries
    eng::Array 取可战斗英雄数组() const;
    eng::Var 取职位英雄(int 职位编号) const;  // index, or null when nobody holds it
    void 变更光线可见(bool 可见 = true);

    // --- map events and roaming units
    bool 格子空闲(int x, int y) const;
    void 生成随机事件(const eng::Var& 数据 = {});
    void 随机事件计算();
    // The addresses a new map event draws from by weight, rows {地址, 概率}, frozen:
    // the travelling traders (total 460), the scavenging places (total 228) and the
    // wilderness events (total 1240).
    static const eng::Array& 商人事件表();
    static const eng::Array& 搜刮地点表();
    static const eng::Array& 随机事件表();
    void 生成单位(const eng::Var& 数据);
    double 计算威胁度(int 单位编号) const;

    // --- bag, ground piles and item queries
    // The ground pile of a cell; created with age 0 when 创建 and absent, else null.
    eng::Var 取地面堆(int x, int y, bool 创建 = false);
    eng::Var 取地面堆(const eng::Var& 位置, bool 创建 = false);
    // The piles as the save writes them: copies without the empty slots.
    eng::Dict 地面堆存档() const;
    // Puts items (null slots skipped) onto the pile of the party's cell: every
    // "no room" path goes through here.
    void 放到地面(const eng::Array& 物品);
    void 新增物品(const eng::Var& 物品, bool 提示 = false);
    void 移除物品(int 编号, bool 提示 = false);
    void 整理背包(const eng::Var& 数据 = {});
    void 清理损坏物品(bool 提示 = true);
    物品数量结果 取物品数量(const eng::Var& 数据 = {});
    bool 物品鉴定(const eng::Var& 数据);
    eng::Array 取可用工具() const;

    // --- hourly passes
    // True when the leader died: the death event has started and the caller
    // stops the rest of its time advance. The leader stays in the list, so the
    // party is never empty and the death window can name it.
    bool 生理需求运算();
    void 物品运算(bool 每时 = false);

    // --- money, morale, experience, recipes, achievements
    void 变更资金(int64_t 资金);
    void 变更士气(int64_t 士气, bool 显示消息 = true);
    void 变更资源(int 资源代码, int64_t 数量, bool 显示消息 = true);
    void 获得经验(int 经验);
    void 解锁配方(int 物品编号, int 配方编号, bool 显示消息 = true);
    eng::Array 取配方组可用配方(int 配方组) const;
    void 解锁成就(int 成就编号);
    bool 检测敏感(const std::string& 文本) const;
    // Calls the hub operation of that name with the leading arguments that are not
    // null; a name the hub does not offer logs and does nothing.
    void 呼叫(const std::string& 方法名称, const eng::Var& a = {}, const eng::Var& b = {},
              const eng::Var& c = {}, const eng::Var& d = {});
    void 呼叫测试();
    static double 曲线计算(double 原始值, double 基础增益, double 最小增益, double 衰减速率);

    // --- party data for texts (替换代词 of Lord reads it)
    eng::Array 探索_队伍英雄数据() const;

    // Registers its members of the save file (the game state's install step).
    static void 注册存档成员();

private:
    void 读取敏感词();
};

inline eng::Service<GlobalData> Global;

// The key of a ground pile: whole x and y joined by ",". Reals from a save
// (26.0) give the same key as whole numbers.
std::string 地面键(const eng::Var& x, const eng::Var& y);
std::string 地面键(int x, int y);

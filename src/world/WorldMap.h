// 世界地图: the rules of the world map, one service object usable before the map
// screen exists (a new game moves the party while the hub starts). It plans routes
// with A* under fog, runs the travel check the clock makes once per call, lifts fog,
// discovers strongholds, fires map events, keeps the roaming units and starts their
// contacts, and moves the party at once to any position. The screen New_Map
// (MapView.h) draws what these rules decide; every redraw call below is skipped
// while no screen is attached.
// The hub reaches it only through MapHooks (filled by 安装世界地图).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/AStarGrid.h"
#include "engine/Service.h"
#include "engine/Task.h"
#include "engine/Var.h"
#include "world/WorldGrid.h"

class New_Map;

// A cell (x, y).
struct 格 {
    int x = 0, y = 0;
    bool operator==(const 格&) const = default;
};

// One roaming unit on the map. Its record 数据 is what the save carries and what
// content may read; the typed fields mirror it for the hourly pass and every
// redraw. Contact payloads hand the unit itself as 单位编号: whoever ends the unit
// calls 移除 (or MapHooks->移除地图单位), and a removed unit stays in the list,
// skipped by everything.
class 地图单位 : public eng::Object {
public:
    explicit 地图单位(eng::Var 记录);
    std::string type_name() const override { return "地图单位"; }

    eng::Var 数据;
    int x = 0, y = 0;
    int 组 = 0;                  // key of ClassHero->单位组 (the record's 单位编号)
    int 形象 = 24;
    double 强度 = 0;
    int 移动时间 = 3;
    std::optional<格> 目标位置;
    double 移动进度 = 0;
    std::optional<int> 消失倒计时;
    bool 存活() const { return 存活_; }
    void 移除();
    // Writes the typed fields back into 数据 (only those that moved since the last time).
    void 写回();

private:
    // The typed fields as 写回 last wrote them.
    struct 写回值 {
        int x = 0, y = 0, 移动时间 = 0;
        std::optional<格> 目标位置;
        double 移动进度 = 0;
        std::optional<int> 消失倒计时;
        bool operator==(const 写回值&) const = default;
    };
    bool 存活_ = true;
    std::optional<写回值> 已写_;
};

// How a unit marker shows, decided from fog and the party's distance.
struct 单位外观 {
    bool 图标可见 = false;
    int 图标 = 24;
    float 透明度 = 1;
    bool 文字可见 = false;
    std::string 威胁文字;
    int 箭头 = -1;          // 0..7 (row by row from north-west), −1 none
    double 箭头进度 = 0;
    bool operator==(const 单位外观&) const = default;
};

// What the cell box shows for the party's cell.
struct 格子框状态 {
    std::string 标题;       // with 『』
    bool 进入 = false, 搜刮 = false, 搜刮中 = false, 会面 = false, 地面 = false, 产物 = false;
    bool 搜刮中保持 = false;  // at a camp or stronghold the scavenging button keeps its state
    double 搜刮进度条 = 0;   // 30 − 搜刮进度
    double 冷却 = 0;
};

class 世界地图服务 {
public:
    世界地图服务();
    ~世界地图服务();
    // A new game or a load: the units, selection and cached cells of the last go.
    void 重置();

    格子缓存 格子;
    New_Map* 视图 = nullptr;                 // the screen, while one is attached
    格 当前选中位置{0, 0};
    bool 显示进入窗口 = true;
    std::vector<std::shared_ptr<地图单位>> 地图单位数组;  // creation order; removed ones stay
    eng::Dict 旧资源权重;   // the older scavenge's category weights, drawn once per game

    // --- the party
    格 队伍格() const;
    int 队伍层() const;
    bool 旅行中() const;
    std::vector<格> 移动路径() const;
    void 置移动路径(const std::vector<格>& 路径);  // empty: [null]

    // --- travel
    void 选中(int 像素x, int 像素y);          // a map tap at map pixels; off the map: nothing
    void 移动至此();
    void 创建寻路系统();
    const eng::AStarGrid& 寻路图() const { return A星_; }
    void 设定移动目标();
    void 大地图队伍移动();                    // one travel check (the clock's, once per call)
    void 停止移动();
    void 移动位置(eng::Var 位置, bool 触发进入事件 = false);
    void 发现据点(int x, int y, bool 提示 = true);
    void 解除迷雾(int x, int y);
    bool 步骤等待中() const { return 步骤等待中_; }

    // --- the screen
    void 地图初始化();                        // builds the screen under the hub's 地图节点
    void 优化();                              // the plain look for slow machines, now or when the screen is built

    // --- the location page (drawn by the screen)
    void 载入据点(bool 初次进入 = false);
    void 进入据点();
    void 刷新可执行项目();
    bool 页面可见() const;

    // --- map events and contacts
    void 触发地图事件(int x, int y);
    eng::Task<> 接触事件(std::shared_ptr<地图单位> 单位);
    void 会面();                              // the cell box's meet button
    void 触发探索事件();

    // --- roaming units
    void 刷新地图单位();                      // queued records become units
    void 单位随机移动();                      // one hourly pass (queued behind a waiting one)
    void 刷新所有单位();
    bool 单位在格(int x, int y) const;
    std::shared_ptr<地图单位> 格上单位(int x, int y) const;
    eng::Array 活动单位数据();
    单位外观 计算外观(const 地图单位& u) const;
    bool 小时进行中() const { return 小时进行中_; }

    // --- the cell box
    格子框状态 计算格子框() const;
    void 刷新界面();
    void 地面资源();                          // the ground-pile button

    // --- wild scavenging
    void 开始搜刮();
    void 终止搜刮();
    eng::Task<> 新搜刮();

    // Things the screen asks to redraw after rules changed state.
    void 刷新迷雾();
    void 刷新产物();

private:
    eng::Task<> 完成一步(格 下一格);
    eng::Task<> 小时循环();
    eng::Task<> 一次小时();
    void 留下不可携带物品(格 旧格);
    void 运行(eng::Task<> t);

    eng::AStarGrid A星_;
    bool 步骤等待中_ = false;
    bool 低配_ = false;
    bool 小时进行中_ = false;
    int 待办小时_ = 0;
};

inline eng::Service<世界地图服务> 世界地图;

// Removes a unit given as a contact payload's 单位编号; anything else is ignored.
void 移除地图单位(const eng::Var& 单位编号);
// The roaming group's row of ClassHero->单位组; null when unknown.
eng::Var 单位组行(int 组);

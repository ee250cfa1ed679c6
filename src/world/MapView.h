// New_Map: the world-map screen, under the hub's 地图节点 and in the group 地图节点.
// It draws what the rules of 世界地图 (WorldMap.h) decide: terrain, overlay and fog
// tiles, two drifting fog veils, stronghold and camp markers, roaming-unit and
// map-event markers, the party marker, the route line, the selection frame with
// its move button, the edge markers (the party's, and pointers towards map events
// out of sight), the day-and-night tint, the cell box with
// the product strip, and the location page (LocationPage.h) over the map.
// The map scrolls by drag and wheel; a tap without a drag selects a cell.
// Built by 地图初始化; the rules attach it and drop it when it goes.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Control.h"
#include "engine/Signal.h"
#include "world/WorldMap.h"

namespace eng {
class Button;
class Label;
class Panel;
class ProgressBar;
class Scroll;
class TileMap;
class HBox;
}
class JP;
class 行动页面;
class NDW;
class SJ;
class Place;
class 雾层;

// Where the move button goes for the selected cell: under it, else over it, to its
// right or to its left. The place must lie on the map of side 地图边长; it is seen when
// it lies wholly in 可见, the part of the view the player sees the map in, and off
// everything in 挡住 (the screen's own buttons), all in map coordinates. Of the places
// seen, the first that covers none of 占用 (what the markers and the party marker take
// up), else the first. When none is seen (a cell cut by the view's edge or corner),
// 位置 is the first place on the map free of 占用 (else the first on the map) and
// 视角 the least the view must scroll for it to be seen whole; 视角 is zero otherwise.
struct 移动按钮落点 {
    eng::Vec2 位置;
    eng::Vec2 视角;
    bool operator==(const 移动按钮落点&) const = default;
};
移动按钮落点 移动按钮位置(格 选中, eng::Vec2 按钮, const std::vector<eng::Rect2>& 占用, const eng::Rect2& 可见,
                        const std::vector<eng::Rect2>& 挡住, float 格边, float 地图边长);

// The pointer at the view's edge towards a map event out of sight: an arrow turned
// towards the event, fading with the distance.
class 事件指针 : public eng::Control {
public:
    事件指针();
    float 角度 = 0;  // radians, 0 pointing east, growing clockwise (y runs down)
    static constexpr float 边 = 24;
};

class New_Map : public eng::Control {
public:
    New_Map();
    ~New_Map() override;

    // --- set-up (the eight steps) and drawing
    void 地图初始化();
    void 载入地图();          // stronghold markers
    void 载入营地();          // camp markers, rebuilt whole
    void 刷新地图();          // terrain and overlay of every cell, fog ignored
    void 刷新迷雾();          // every cell with its fog; stronghold markers shown or hidden
    void 移动视角(格 c);
    void 显示线段(const std::vector<格>& 点);
    void 清除线段();
    void 显示标记();          // the edge markers
    // The part of the screen the map is seen in, in this screen's coordinates: under the
    // top bar, over the bottom bar, and over the cell box and the product strip when
    // they show.
    eng::Rect2 可见区() const;
    void 昼夜循环();
    void 优化();              // plain look for slow machines
    void 刷新移动进度();      // the party marker

    // --- selection
    void 显示选中();
    void 隐藏移动按钮();

    // --- markers
    void 新增单位标记(std::shared_ptr<地图单位> u);
    void 刷新单位标记(const 地图单位& u);
    void 移除单位标记(const 地图单位& u);
    void 刷新地图事件();

    // --- the cell box and products
    void 刷新格子框(const 格子框状态& s);
    void 格子框动画(bool 显示);
    // Brings the party into view when the cell box or the product strip lies over it.
    void 露出队伍();
    void 刷新产物();

    // --- the location page
    行动页面* 页面() const { return 页面_; }
    void 载入据点(bool 初次进入);
    void 清空行动按钮();
    void 隐藏行动页面();
    bool 页面可见() const;

    // --- developer controls
    void 拉斯维加斯循环();     // the looping casino trip; a second press stops it
    void 随机进入拉斯维加斯();

    // What the screen shows, for tests and screenshots.
    eng::TileMap* 瓦片() const { return 地图_; }
    eng::Scroll* 滚动() const { return 滚动_; }
    eng::Control* 地图区() const { return 地图区_; }
    eng::Control* 移动按钮() const;
    eng::Control* 回到队伍按钮() const { return 回到队伍_; }
    eng::Control* 格子框() const { return 格子框_; }
    eng::Button* 框按钮(const char* 名称) const;
    const std::string& 框标题() const;
    const std::vector<格>& 线段() const { return 线段_; }
    Place* 据点标记(int x, int y) const;
    size_t 营地标记数() const { return 营地标记_.size(); }
    NDW* 单位标记(const 地图单位& u) const;
    const std::vector<SJ*>& 事件标记() const { return 事件标记_; }
    eng::Control* 队伍边缘标记() const { return 队伍边缘_; }
    const std::vector<事件指针*>& 边缘事件标记() const { return 边缘事件_; }
    eng::Panel* 昼夜层() const { return 昼夜_; }
    eng::Control* 队伍标记() const { return 队伍_; }
    const std::vector<JP*>& 产物格() const { return 产物格_; }
    bool 产物条可见() const;
    eng::ProgressBar* 冷却条() const { return 冷却_; }
    eng::ProgressBar* 搜刮条() const { return 搜刮条_; }
    bool 已优化() const { return 已优化_; }

    // The terrain tile of a terrain code, and the colour placeholder tiles take.
    static int 地形图块(int 土地类型);
    static eng::Color 地形颜色(int 土地类型);

    // Screen point of the map area's origin for a scroll: (150 − scroll).
    static constexpr float 边距 = 150;

protected:
    void _ready() override;
    void _exit_tree() override;

private:
    void 搭建地图();
    void 搭建格子框();
    void 搭建控件();
    void 设置格(int x, int y, bool 显示地形);
    eng::Task<> 初始化后续();
    eng::Task<> 拉斯维加斯任务();

    eng::Scroll* 滚动_ = nullptr;
    eng::Control* 内容_ = nullptr;
    eng::Control* 地图区_ = nullptr;
    eng::Panel* 背景_ = nullptr;
    eng::TileMap* 地图_ = nullptr;
    雾层* 雾_[2] = {nullptr, nullptr};
    eng::Control* 标记层_ = nullptr;
    eng::Control* 队伍_ = nullptr;
    eng::Control* 路线_ = nullptr;
    eng::Control* 选中框_ = nullptr;
    eng::Button* 移动按钮_ = nullptr;
    eng::Control* 覆盖层_ = nullptr;
    eng::Control* 队伍边缘_ = nullptr;
    eng::Control* 回到队伍_ = nullptr;
    eng::Panel* 昼夜_ = nullptr;
    eng::Control* 格子框_ = nullptr;
    eng::Label* 框标题_ = nullptr;
    std::map<std::string, eng::Button*> 框按钮_;
    eng::ProgressBar* 冷却_ = nullptr;
    eng::ProgressBar* 搜刮条_ = nullptr;
    eng::Control* 产物条_ = nullptr;
    eng::Scroll* 产物滚动_ = nullptr;
    eng::HBox* 产物行_ = nullptr;
    std::vector<JP*> 产物格_;
    行动页面* 页面_ = nullptr;
    std::vector<格> 线段_;
    std::map<std::pair<int, int>, Place*> 地点标记_;
    std::vector<Place*> 营地标记_;
    std::map<const 地图单位*, NDW*> 单位标记_;
    std::vector<SJ*> 事件标记_;
    std::vector<事件指针*> 边缘事件_;
    // The hub's bars over the map, when the screen stands in a hub.
    eng::Control* 顶栏_ = nullptr;
    eng::Control* 底栏_ = nullptr;
    bool 已优化_ = false;
    // The hub's news: units changed, the map to redraw, the party moved.
    std::vector<eng::ScopedConnection> 消息_;
    bool 拉斯维加斯中_ = false;
    int 拉斯维加斯代_ = 0;
};

// The stronghold and camp marker: a picture frame and a name.
class Place : public eng::Control {
public:
    Place(std::string 名称, int 图像);
    std::string 名称;
    int 图像 = 0;
};

// A roaming unit's marker: its icon, the threat text and eight direction arrows.
class NDW : public eng::Control {
public:
    explicit NDW(std::shared_ptr<地图单位> u);
    std::shared_ptr<地图单位> 单位;
    void 刷新位置(const 单位外观& a);
    const 单位外观& 外观() const { return 外观_; }
    eng::Control* 图标() const { return 图标_; }

private:
    单位外观 外观_;
    bool 已显示_ = false;
    格 显示格_;
    eng::Control* 图标_;
    eng::Label* 文字_;
    eng::ProgressBar* 箭头_[8];
};

// A map event's marker, with a short highlight when it appears.
class SJ : public eng::Control {
public:
    SJ();
    void 高亮();
    double 高亮剩余() const { return 高亮_; }

protected:
    void _process(double dt) override;

private:
    double 高亮_ = 0;
};

// Travel: the party's route under fog, the travel check of every clock call, what a
// completed step sets off, the stop at the sea, direct moves and discovery.
#include <cmath>

#include <spdlog/spdlog.h>

#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "main/HubMusic.h"
#include "main/Main.h"
#include "state/Window.h"
#include "state/WindowTable.h"
#include "skills/SkillIds.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/MapView.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// A path counts as empty when it is no array, has no entries, or is the single null that 置移动路径
// stores for no journey.
bool 空路径(const Var& p) { return !p.is_array() || p.size() == 0 || (p.size() == 1 && p.get(0, {}).is_null()); }

void 播放(const char* 音效, int 音量) {
    if (Main && Main->tree()) 音乐服务::播放音效(Main->tree(), 音效, 音量);
}

void 选择速度(int 速度) {
    if (Main) Main->选择速度(速度);
}

int 移动加速() { return static_cast<int>(Lord->设置数据.get("移动加速", 3).i()); }

// A bool of a guard that is cleared when the coroutine holding it ends or is destroyed.
struct 标志守卫 {
    bool& f;
    explicit 标志守卫(bool& flag) : f(flag) { f = true; }
    ~标志守卫() { f = false; }
};
}  // namespace

世界地图服务::世界地图服务() = default;
世界地图服务::~世界地图服务() = default;

// Without a main scene to own the task, it is detached and runs on by itself.
void 世界地图服务::运行(eng::Task<> t) {
    if (Main) Main->运行(std::move(t));
    else t.detach();
}

格 世界地图服务::队伍格() const {
    const Var p = Global->主数据.get("位置", Array{});
    return {p.get(0, 0).ii(), p.get(1, 0).ii()};
}

int 世界地图服务::队伍层() const { return Global->主数据.get("位置", Array{}).get(2, 0).ii(); }

bool 世界地图服务::旅行中() const { return !空路径(Global->主数据.get("移动路径", {})); }

std::vector<格> 世界地图服务::移动路径() const {
    std::vector<格> out;
    const Var p = Global->主数据.get("移动路径", {});
    if (空路径(p)) return out;
    for (const Var& c : p.arr()) {
        // A cell may be stored as [x, y] or as a dictionary with x and y; entries of another kind,
        // null included, are skipped.
        if (c.is_array()) out.push_back({c.get(0, 0).ii(), c.get(1, 0).ii()});
        else if (c.is_dict()) out.push_back({c.get("x", 0).ii(), c.get("y", 0).ii()});
    }
    return out;
}

void 世界地图服务::置移动路径(const std::vector<格>& 路径) {
    if (路径.empty()) {
        Global->主数据["移动路径"] = Array{Var()};
        return;
    }
    Array a;
    for (const 格& c : 路径) a.push_back(Array{c.x, c.y});
    Global->主数据["移动路径"] = a;
}

// --- selection and planning

void 世界地图服务::选中(int 像素x, int 像素y) {
    // Needed before the division, which rounds towards zero: a pixel just left of the map would
    // otherwise become column 0 and pass the bounds test.
    if (像素x < 0 || 像素y < 0) return;
    const int x = 像素x / 地图格::瓦片, y = 像素y / 地图格::瓦片;
    if (!地图格::在图内(x, y)) return;
    当前选中位置 = {x, y};
    if (视图) 视图->显示选中();
}

void 世界地图服务::移动至此() {
    播放("bgm/anniu15.wav", 100);
    if (视图) 视图->隐藏移动按钮();
    设定移动目标();
    终止搜刮();
}

// Rebuilds the whole graph for each plan, since lifted fog changes the costs. A cell's id is x *
// side + y, so with a side of 100 the cell (3, 7) is 307, and 设定移动目标 gets it back by division and
// remainder.
void 世界地图服务::创建寻路系统() {
    if (!格子.已同步()) 格子.同步();
    A星_.clear();
    for (int x = 0; x < 地图格::边长; ++x)
        for (int y = 0; y < 地图格::边长; ++y) {
            // All fogged cells cost the same, so a route does not give away hidden terrain. It may
            // therefore lead into sea, which 大地图队伍移动 handles on arrival.
            const double w = 格子.迷雾(x, y) ? 1.0 : 地形数据(格子.土地类型(x, y)).移动花费;
            A星_.add_point(x * 地图格::边长 + y, {static_cast<float>(x), static_cast<float>(y)}, w);
        }
    for (int x = 0; x < 地图格::边长; ++x)
        for (int y = 0; y < 地图格::边长; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if (dx == 0 && dy == 0) continue;
                    const int nx = x + dx, ny = y + dy;
                    // Each pair once, both ways: only links towards a later id.
                    if (!地图格::在图内(nx, ny) || nx * 地图格::边长 + ny < x * 地图格::边长 + y) continue;
                    A星_.connect_points(x * 地图格::边长 + y, nx * 地图格::边长 + ny);
                }
}

void 世界地图服务::设定移动目标() {
    创建寻路系统();
    const 格 from = 队伍格();
    const auto ids = A星_.id_path(from.x * 地图格::边长 + from.y, 当前选中位置.x * 地图格::边长 + 当前选中位置.y);
    // The ids include the starting cell, so one id or none means the party's own cell was chosen
    // or no route exists; the code after this block then cancels the journey.
    if (ids.size() > 1) {
        std::vector<格> pts;
        for (auto id : ids) pts.push_back({static_cast<int>(id / 地图格::边长), static_cast<int>(id % 地图格::边长)});
        if (视图) 视图->显示线段(pts);
        // The line is drawn from the party's cell, but the stored path holds only the cells still
        // to enter.
        pts.erase(pts.begin());
        const auto old = 移动路径();
        // Progress towards the next cell is kept when the new route begins with the same step and
        // lost when it sets off another way.
        if (!old.empty() && !(old.front() == pts.front())) Global->主数据["进度"] = 0;
        spdlog::info("map: a route of {} cells from ({}, {}) to ({}, {})", pts.size(), from.x, from.y, pts.back().x,
                     pts.back().y);
        置移动路径(pts);
        if (显示进入窗口) {
            if (视图) 视图->格子框动画(false);
            显示进入窗口 = false;
        }
        return;
    }
    置移动路径({});
    Global->主数据["进度"] = 0;
    if (视图) {
        视图->清除线段();
        视图->刷新移动进度();
    }
    刷新界面();
    if (!显示进入窗口) {
        if (视图) 视图->格子框动画(true);
        显示进入窗口 = true;
    }
}

// --- the travel check

void 世界地图服务::大地图队伍移动() {
    if (步骤等待中_) return;  // a completed step still waits on its contact battle
    if (!旅行中()) return;
    // While this value is above zero the party makes no progress, but its route is kept.
    if (Global->主数据.get("停滞", 0).f() > 0) return;
    if (视图) 视图->刷新移动进度();
    // A setting of 0 leaves the clock speed alone; the default of 3 selects speed 4. 停止移动 goes
    // back to speed 1 under the same condition.
    if (移动加速() != 0) 选择速度(移动加速() + 1);
    const 格 next = 移动路径().front();
    // Tested before progress is added, so the party stays on its old cell. Lifting the fog here
    // makes the next plan use the sea's real cost.
    if (格子.土地类型(next.x, next.y) == 地图格::海洋) {
        解除迷雾(next.x, next.y);
        停止移动();
        刷新产物();
        刷新所有单位();
        if (Main) Main->新增提示("因为无法跨越海洋，探索队暂停移动。");
        刷新迷雾();
        return;
    }
    Var& 进度 = Global->主数据["进度"];
    // Each check adds 15 at difficulty 0 and 10 otherwise.
    进度 = 进度.f(0) + (Global->主数据.get("难度", 1).i() == 0 ? 15 : 10);
    if (进度.f() == std::trunc(进度.f())) 进度 = static_cast<int64_t>(进度.f());
    // The limit must be passed, not just reached: at a cost of 1 it is 200, so steps of 10 finish
    // on the 21st check and steps of 15 on the 14th.
    if (进度.f() > 200 * 地形数据(格子.土地类型(next.x, next.y)).移动花费) 运行(完成一步(next));
}

// Moves each bag item that carries this word onto the ground pile of the cell being left, starting
// a pile where there is none. It takes the old cell as an argument and runs before the position
// changes.
void 世界地图服务::留下不可携带物品(格 旧格) {
    const int 词条 = Item->词条编号("不可携带");
    if (词条 < 0) return;  // no item of the catalogue carries it
    Array& bag = Lord->背包;
    for (size_t i = 0; i < bag.size(); ++i) {
        auto it = 物品对象(bag[i]);
        if (!it || !it->取词条(词条)) continue;
        Var pile = Global->取地面堆(旧格.x, 旧格.y, false);
        if (pile.is_null()) {
            Global->地图资源.set(地面键(旧格.x, 旧格.y), Dict{{"时间", 0}, {"物品", Array{bag[i]}}});
        } else {
            pile["物品"].arr().push_back(bag[i]);
            // Adding an item takes 20 off the pile's time, never below 0: 50 becomes 30 and 15
            // becomes 0.
            pile["时间"] = std::max<int64_t>(0, pile.get("时间", 0).i() - 20);
        }
        // The slot is emptied, not erased, so the bag keeps its size and the loop's index stays
        // right.
        bag[i] = Var();
    }
}

eng::Task<> 世界地图服务::完成一步(格 next) {
    // Held across every wait below, so clock checks that arrive during a contact battle return at
    // once and cannot start a second step.
    标志守卫 waiting(步骤等待中_);
    播放("bgm/footstep.wav", 90);
    const 格 old = 队伍格();
    留下不可携带物品(old);
    Global->主数据["进度"] = 0;
    // Written before the events and contacts below, so they find the party on its new cell; layer
    // 0 is the open map.
    Global->主数据["位置"] = Array{next.x, next.y, 0};
    刷新所有单位();

    // Fog lifts around the new cell, row by row; every visited cell may hold a stronghold.
    double exp = 0;
    Dict& flags = Lord->全局开关;
    for (int y = next.y - 1; y <= next.y + 1; ++y)
        for (int x = next.x - 1; x <= next.x + 1; ++x) {
            if (!地图格::在图内(x, y)) continue;
            if (格子.迷雾(x, y)) {
                格子.置迷雾(x, y, false);
                exp += 5;
                const int64_t n = flags.get("探索地图", 0).i() + 1;
                flags["探索地图"] = n;
                if (n > 50) Global->解锁成就(成就编号::旅人);
                if (n > 500) Global->解锁成就(成就编号::探险者);
                if (n > 3000) Global->解锁成就(成就编号::探索精神的化身);
            } else {
                exp += 0.15;
            }
            发现据点(x, y, true);
        }
    // Nine newly seen cells give 45 experience and nine known ones 1.35, cut to 1. Three new and
    // six known give 15.9, cut to 15.
    const int gained = static_cast<int>(std::trunc(exp));
    if (gained > 0)
        for (const Var& h : Global->英雄数组.duplicate()) {
            auto hero = h.as<英雄_数据基类>();
            if (!hero) continue;
            int n = gained;
            const Var view = hero->优先取临时数据();
            // This skill adds a quarter, cut to a whole number: 15 becomes 15 + 3 = 18.
            if (view.get("技能", {}).get(static_cast<int>(skills::技能编号::探路者), 0).i() >= 1)
                n += static_cast<int>(gained * 0.25);
            hero->获得经验(n);
        }

    触发地图事件(next.x, next.y);
    // Meet every live unit on the cell whose group starts contacts, one after another.
    for (size_t i = 0; i < 地图单位数组.size(); ++i) {
        // The copied pointer keeps the unit alive across the wait, and the loop reads the array's
        // size anew each time because a contact may change it.
        std::shared_ptr<地图单位> u = 地图单位数组[i];
        if (!u->存活() || u->x != next.x || u->y != next.y) continue;
        const Var group = 单位组行(u->组);
        if (!group.get("接触交互", false).truthy()) continue;
        co_await 接触事件(u);
    }
    刷新迷雾();
    if (视图) 视图->刷新地图事件();

    // Read again here because the waits above may have changed the route. Its first cell is the
    // one just reached, so the line is drawn before that cell is dropped: [A, B, C] is drawn whole
    // and stored as [B, C].
    std::vector<格> path = 移动路径();
    if (视图 && !path.empty()) 视图->显示线段(path);
    if (!path.empty()) path.erase(path.begin());
    if (path.empty()) {
        spdlog::info("map: the party is at its route's end ({}, {})", 队伍格().x, 队伍格().y);
        置移动路径({});
        停止移动();
    } else {
        置移动路径(path);
    }
}

void 世界地图服务::停止移动() {
    // Reads the stored position, so callers that move the party must write the new one first; the
    // cell frame appears only on layer 0.
    if (队伍层() == 0 && !显示进入窗口) {
        if (视图) 视图->格子框动画(true);
        显示进入窗口 = true;
    }
    置移动路径({});
    Global->主数据["进度"] = 0;
    if (视图) 视图->清除线段();
    if (移动加速() != 0) 选择速度(1);
    刷新界面();
    刷新产物();
}

// --- moving at once

void 世界地图服务::移动位置(Var 位置, bool 触发进入事件) {
    if (!位置.is_array() || 位置.size() < 3) {
        spdlog::error("移动位置: {} is not [x, y, layer]", 位置.str());
        return;
    }
    Array p;
    // Fractions are cut off, and entries after the third are ignored.
    for (size_t i = 0; i < 3; ++i) p.push_back(static_cast<int64_t>(std::trunc(位置.get(static_cast<int64_t>(i), 0).f())));
    Global->主数据["位置"] = p;
    if (!格子.已同步()) 格子.同步();
    if (视图) 视图->清空行动按钮();
    const int x = p.get(0, 0).ii(), y = p.get(1, 0).ii(), layer = p.get(2, 0).ii();
    解除迷雾(x, y);
    发现据点(x, y, true);
    停止移动();
    if (layer != 0) {
        载入据点(触发进入事件);
    } else if (视图 && 视图->页面可见()) {
        // Out of a place: the page goes and the clock may run again. A move that
        // starts on the map leaves the clock as it is.
        视图->隐藏行动页面();
        if (Main) Main->主界面处理(false);
    }
    刷新界面();
    刷新迷雾();
    刷新产物();
}

void 世界地图服务::解除迷雾(int x, int y) {
    if (!格子.已同步()) 格子.同步();
    格子.置迷雾(x, y, false);
}

// Counts a visible stronghold once: the unlock mark is set before anything else happens, so later
// visits return early. The achievements come at 2, 4 and 8 finds. The tutorial holds back only the
// window; the count and the faction's discovery still go ahead.
void 世界地图服务::发现据点(int x, int y, bool 提示) {
    const 据点行* s = Lord->取据点(x, y);
    if (!s || !s->可视) return;
    if (!格子.已同步()) 格子.同步();
    if (格子.据点解锁(x, y)) return;
    格子.置据点解锁(x, y);
    Dict& flags = Lord->全局开关;
    const int64_t n = flags.get("发现据点数", 0).i() + 1;
    flags["发现据点数"] = n;
    if (n >= 2) Global->解锁成就(成就编号::一个据点);
    if (n >= 4) Global->解锁成就(成就编号::又一个据点);
    if (n >= 8) Global->解锁成就(成就编号::据点收藏家);
    if (提示 && !flags.get("新手教程", false).truthy() && Main) {
        Dict in{{"名称", s->名称}, {"介绍", s->介绍}, {"图片", s->事件图像}};
        放上窗口(Main->浮动节点, "FXJD", in, "", true);
    }
    if (s->阵营) CampData->发现阵营(*s->阵营);
}

// --- map events

void 世界地图服务::触发地图事件(int x, int y) {
    Array& events = Global->地图事件;
    for (size_t i = 0; i < events.size(); ++i) {
        const Var e = events[i];
        // An event without coordinates reads as -1 and so matches no cell of the map.
        if (e.get("x", -1).i() != x || e.get("y", -1).i() != y) continue;
        const Var a = e.get("事件", Dict{});
        // Removed before it is triggered, so it cannot fire twice and the list may change while it
        // runs. At most one event goes per call, and it is used up even when it names neither kind
        // of set.
        events.erase(i);
        if (!Main) return;
        if (a.has("事件集")) {
            Main->触发事件(a.get("事件集", "").str(), a.get("编号", "").str());
        } else if (a.has("对话集")) {
            auto t = Main->对话_触发对话(a.get("对话集", "").str(), a.get("编号", "").str());
            t.detach();
        }
        return;
    }
}

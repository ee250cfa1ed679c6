// Roaming units: records become units, the hourly pass moves and ages them, each
// shows by fog and distance, and contacts with the party run one after another.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/MapView.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Holds a flag true for as long as the guard lives. The destructor clears it even when an
// exception leaves the scope, so the flag must outlive the guard.
struct 标志守卫 {
    bool& f;
    explicit 标志守卫(bool& flag) : f(flag) { f = true; }
    ~标志守卫() { f = false; }
};

const std::string k未知 = "?";

// Neighbour directions, row by row from the north-west: the arrows' order.
constexpr int kDir[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
}  // namespace

Var 单位组行(int 组) { return ClassHero->单位组.get(组, {}); }

地图单位::地图单位(Var 记录) : 数据(std::move(记录)) {
    x = 数据.get("x", 0).ii();
    y = 数据.get("y", 0).ii();
    组 = 数据.get("单位编号", 0).ii();
    形象 = 数据.get("形象", 24).ii(24);
    强度 = 数据.get("强度", 0).f();
    移动时间 = 数据.get("移动时间", 3).ii(3);
    const Var t = 数据.get("目标位置", {});
    if (t.is_dict()) 目标位置 = 格{t.get("x", 0).ii(), t.get("y", 0).ii()};
    移动进度 = 数据.get("移动进度", 0).f();
    if (数据.has("消失倒计时")) 消失倒计时 = 数据.get("消失倒计时", 0).ii();
    // Nothing has been written yet, so this first call puts the defaults into the record too: one
    // without 移动时间 gets 3.
    写回();
}

void 地图单位::写回() {
    if (!数据.is_dict()) {
        数据 = Dict{};
        已写_.reset();
    }
    const 写回值 now{x, y, 移动时间, 目标位置, 移动进度, 消失倒计时};
    const 写回值* was = 已写_ ? &*已写_ : nullptr;
    if (was && *was == now) return;
    Dict d = 数据.dict();
    if (!was || was->x != x) d["x"] = x;
    if (!was || was->y != y) d["y"] = y;
    if (!was || was->移动时间 != 移动时间) d["移动时间"] = 移动时间;
    if (目标位置) {
        if (!was || was->目标位置 != 目标位置) d["目标位置"] = Dict{{"x", 目标位置->x}, {"y", 目标位置->y}};
        // Losing a target erases the progress key as well, so a new target must write it even when
        // the number is unchanged: 0 on arrival and 0 again at the next choice would otherwise
        // leave it out.
        if (!was || !was->目标位置 || was->移动进度 != 移动进度)
            d["移动进度"] = 移动进度 == std::trunc(移动进度) ? Var(static_cast<int64_t>(移动进度)) : Var(移动进度);
    } else if (!was || was->目标位置) {
        d.erase("目标位置");
        d.erase("移动进度");
    }
    if (消失倒计时 && (!was || was->消失倒计时 != 消失倒计时)) d["消失倒计时"] = *消失倒计时;
    已写_ = now;
}

// The unit is only marked as gone here, so a loop walking the list is not disturbed. A second call
// does nothing.
void 地图单位::移除() {
    if (!存活_) return;
    存活_ = false;
    if (世界地图->视图) 世界地图->视图->移除单位标记(*this);
}

void 移除地图单位(const Var& 单位编号) {
    if (auto u = 单位编号.as<地图单位>()) u->移除();
}

void 世界地图服务::刷新地图单位() {
    Array& queue = Global->地图单位;
    while (!queue.empty()) {
        Var rec = queue.pop_front();
        if (!rec.is_dict()) continue;
        auto u = std::make_shared<地图单位>(rec);
        地图单位数组.push_back(u);
        if (视图) 视图->新增单位标记(u);
    }
}

bool 世界地图服务::单位在格(int x, int y) const { return 格上单位(x, y) != nullptr; }

std::shared_ptr<地图单位> 世界地图服务::格上单位(int x, int y) const {
    for (const auto& u : 地图单位数组)
        if (u->存活() && u->x == x && u->y == y) return u;
    return nullptr;
}

Array 世界地图服务::活动单位数据() {
    Array out;
    for (const auto& u : 地图单位数组)
        if (u->存活()) {
            u->写回();
            out.push_back(u->数据);
        }
    // Records not yet taken from the queue are units all the same.
    for (const Var& r : Global->地图单位) out.push_back(r);
    return out;
}

void 世界地图服务::刷新所有单位() {
    if (!视图) return;
    for (const auto& u : 地图单位数组)
        if (u->存活()) 视图->刷新单位标记(*u);
}

单位外观 世界地图服务::计算外观(const 地图单位& u) const {
    单位外观 a;
    const bool 雾中 = 格子.迷雾(u.x, u.y);
    // Bands by fog of the unit's own cell: near, middle, far (inclusive ends).
    const int 近 = 雾中 ? 1 : 2, 中 = 雾中 ? 3 : 5, 远 = 雾中 ? 5 : 9;
    const int best = 格子.最近明格距离(u.x, u.y);
    const 格 party = 队伍格();
    const int p = 地图格::切比雪夫(party.x, party.y, u.x, u.y);
    // The nearer of the clear cell and the party counts; best is −1 when the window is all fog,
    // and then the party's distance stands. A fogged unit with a clear cell 2 away and the party 4
    // away gets d = 2, the middle band, and opacity 0.8 / 3 + 0.2, about 0.47.
    const int d = (best < 0 || p < best) ? p : best;
    auto threat = [&u] {
        if (u.强度 == 0) return k未知;
        const double 变异度 = Lord->全局开关.get("变异度", 0).f();
        // 变异度 works as a percentage on top, and the fraction is cut off: strength 50 at 25 gives
        // 62.5, shown as 62.
        return std::to_string(static_cast<int64_t>(std::trunc(u.强度 * (1 + 变异度 / 100))));
    };
    bool arrows = false;
    if (d <= 近 || Global->主数据.get("解锁地图", false).truthy()) {
        a.图标可见 = a.文字可见 = true;
        a.图标 = u.形象;
        a.透明度 = 1;
        a.威胁文字 = threat();
        arrows = true;
    } else if (d <= 中) {
        a.图标可见 = a.文字可见 = true;
        a.图标 = u.形象;
        a.透明度 = static_cast<float>(0.8 / (d + 1) + 0.2);
        a.威胁文字 = threat();
        arrows = true;
    } else if (d <= 远) {
        a.图标可见 = a.文字可见 = true;
        a.图标 = 24;
        a.威胁文字 = k未知;
    }
    if (arrows && u.目标位置) {
        // Reduced to signs, the way to the target picks a row of kDir: one cell east and one north
        // is (1, −1), arrow 2. A target on the unit's own cell matches no row and leaves −1.
        const int dx = std::clamp(u.目标位置->x - u.x, -1, 1), dy = std::clamp(u.目标位置->y - u.y, -1, 1);
        for (int k = 0; k < 8; ++k)
            if (kDir[k][0] == dx && kDir[k][1] == dy) a.箭头 = k;
        a.箭头进度 = u.移动进度;
    }
    return a;
}

// --- the hourly pass

void 世界地图服务::单位随机移动() {
    // A pass can stop at a contact, and calls made meanwhile just raise the count. The loop
    // already running works them off in turn, which keeps two passes from overlapping.
    ++待办小时_;
    if (!小时进行中_) 运行(小时循环());
}

eng::Task<> 世界地图服务::小时循环() {
    标志守卫 running(小时进行中_);
    while (待办小时_ > 0) {
        --待办小时_;
        // The units gone from the map leave the list, so a long game's pass walks only
        // the live ones; not while a travel step waits on a contact, as it walks it too.
        if (!步骤等待中_) std::erase_if(地图单位数组, [](const auto& u) { return !u->存活(); });
        co_await 一次小时();
    }
}

eng::Task<> 世界地图服务::一次小时() {
    auto& rnd = eng::Random::game();
    // Cells held before anybody moves in this pass: every unit's cell and target.
    std::vector<bool> occupied(地图格::边长 * 地图格::边长, false);
    for (const auto& u : 地图单位数组) {
        if (!u->存活()) continue;
        if (地图格::在图内(u->x, u->y)) occupied[地图格::序号(u->x, u->y)] = true;
        if (u->目标位置 && 地图格::在图内(u->目标位置->x, u->目标位置->y))
            occupied[地图格::序号(u->目标位置->x, u->目标位置->y)] = true;
    }
    // The count is taken before the first wait, so units that join during a contact start with the
    // next pass. The second test covers a list that got shorter meanwhile.
    const size_t count = 地图单位数组.size();
    for (size_t i = 0; i < count && i < 地图单位数组.size(); ++i) {
        // An owning copy, since the list may change while a contact is awaited and a reference
        // into it could dangle.
        std::shared_ptr<地图单位> u = 地图单位数组[i];
        if (!u->存活()) continue;  // liveness at its turn: an earlier contact may have ended it
        if (!u->目标位置) {
            u->移动时间 -= 1;
            if (u->移动时间 < 1) {
                // The wait is drawn anew even when no neighbouring cell is free, so a hemmed-in
                // unit tries again some passes later.
                u->移动时间 = static_cast<int>(rnd.range(1, 3));
                std::vector<格> cands;
                for (const auto& d : kDir) {
                    const int nx = u->x + d[0], ny = u->y + d[1];
                    if (!地图格::在图内(nx, ny) || occupied[地图格::序号(nx, ny)]) continue;
                    if (格子.土地类型(nx, ny) == 地图格::海洋) continue;
                    cands.push_back({nx, ny});
                }
                if (!cands.empty()) u->目标位置 = cands[static_cast<size_t>(rnd.range(0, static_cast<int64_t>(cands.size()) - 1))];
                u->移动进度 = 0;
            }
            u->写回();
        } else {
            // The unit stays on its old cell until progress passes 100: 12 passes reach 96, the
            // 13th reaches 104 and moves it.
            u->移动进度 += 8;
            if (u->移动进度 > 100) {
                u->x = u->目标位置->x;
                u->y = u->目标位置->y;
                u->目标位置.reset();
                u->移动进度 = 0;
                // Written before the contact, so the record already holds the new cell while the
                // pass waits.
                u->写回();
                const 格 party = 队伍格();
                if (party.x == u->x && party.y == u->y && 单位组行(u->组).get("接触交互", false).truthy())
                    co_await 接触事件(u);
            } else {
                u->写回();
            }
            if (视图 && u->存活()) 视图->刷新单位标记(*u);
        }
        // Ageing.
        if (u->存活() && u->消失倒计时) {
            *u->消失倒计时 -= 1;
            u->写回();
            // The countdown runs for standing and moving units alike; from 1 it falls to 0 and the
            // unit goes in this same pass.
            if (*u->消失倒计时 < 1) u->移除();
        }
    }
}

// --- contacts

eng::Task<> 世界地图服务::接触事件(std::shared_ptr<地图单位> u) {
    if (!u || !u->存活()) co_return;
    const Var group = 单位组行(u->组);
    const Array rows = group.get("接触事件", Array{}).arr();
    if (rows.empty()) co_return;
    const Var row = Lord->权重随机(rows);
    Array enemies;
    for (const Var& code : u->数据.get("单位", Array{}).arr()) {
        auto h = ClassHero->创建英雄(code.ii());
        if (h) enemies.push_back(Var(h));
    }
    Dict payload{{"单位", enemies}, {"单位编号", Var(std::static_pointer_cast<eng::Object>(u))}};
    const std::string kind = row.get("类型", "").str();
    const Var content = row.get("内容", {});
    // A fight can do without 内容, as its enemies come from the unit's own record; an event or a
    // dialogue needs it to know what to start.
    if (content.is_null() && kind != "战斗") co_return;
    if (!Main) co_return;
    if (kind == "事件") {
        Main->触发事件(content.get("事件集", "").str(), content.get("编号", "").str(), payload);
    } else if (kind == "对话") {
        auto t = Main->对话_触发对话(content.get("对话集", "").str(), content.get("编号", "").str(), payload);
        // Let go to run by itself: the contact does not wait for the dialogue, whereas a fight
        // holds up the hourly pass until it has a result.
        t.detach();
    } else if (kind == "战斗") {
        Dict options{{"失败结束", true}, {"额外数据", row.get("额外数据", Dict{})}};
        if (group.has("阵营")) options["阵营"] = group.get("阵营");
        Array party = Global->取可战斗英雄数组();
        Var result = co_await Main->生成战斗(party, enemies, options);
        if (result.get("胜负", false).truthy()) u->移除();
    }
}

void 世界地图服务::会面() {
    const 格 p = 队伍格();
    // 接触交互 is not asked for here, unlike on arrival in the hourly pass, so a group without it can
    // still be met this way.
    if (auto u = 格上单位(p.x, p.y)) 运行(接触事件(u));
}

void 世界地图服务::触发探索事件() {
    Array rows{Dict{{"概率", 100}, {"对话集", "史莱姆"}, {"编号", "史莱姆_交谈"}},
               Dict{{"概率", 100}, {"对话集", "史塔克"}, {"编号", "史塔克_交谈"}},
               Dict{{"概率", 100}, {"对话集", "探索"}, {"编号", "探索对话1"}}};
    const Var pick = Lord->权重随机(rows);
    if (!Main) return;
    auto t = Main->对话_触发对话(pick.get("对话集", "").str(), pick.get("编号", "").str());
    t.detach();
}

// The minute clock: one advance runs the minute stage once, the hour stage once per
// whole hour, then the day, month and year folds, in that order.
#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "heroes/HeroTables.h"
#include "main/HubTables.h"
#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "state/CampData.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "state/TaskClass.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
std::shared_ptr<英雄_数据基类> 英雄(const Var& v) { return v.as<英雄_数据基类>(); }

bool 空闲路径(const Var& p) { return !p.is_array() || (p.size() == 1 && p.get(0).is_null()) || p.size() == 0; }
}  // namespace

void 主界面::触发时间流逝() {
    const Var& d = Global->主数据;
    if (Lord->设置数据.get("待机时", 0).i() == 1) {
        bool busy = !d.get("搜刮进度").is_null() || !空闲路径(d.get("移动路径"));
        if (!busy) return;
    }
    时间流逝(1);
}

void 主界面::时间流逝(int n) {
    if (n < 1) return;  // nothing to advance; a negative block would run the clock backwards
    Var& d = Global->主数据;

    // Minute stage. (The top bar is drawn once, at the end: no frame shows it between.)
    d["分"] = d.get("分", 0).i() + n;
    调用(MapHooks->大地图队伍移动);
    if (!d.get("搜刮进度").is_null()) {
        d["搜刮进度"] = d.get("搜刮进度").f() - n;
        int k = static_cast<int>(Lord->设置数据.get("移动加速", 0).i());
        if (k != 0) 选择速度(k + 1);
        if (d.get("搜刮进度").f() <= 0) {
            d["搜刮进度"] = Var();
            调用(MapHooks->新搜刮);
        }
    }

    // Hour stage.
    bool hours = false;
    while (d.get("分", 0).i() > 59) {
        d["时"] = d.get("时", 0).i() + 1;
        d["分"] = d.get("分", 0).i() - 60;
        hours = true;
        TaskClass->任务时间减少();
        if (eng::Random::game().range_f(0, 100) > 70) 刷新地图单位();
        if (d.get("时", 0).i() % 6 == 0) Global->生成随机事件(Dict{{"次数", 1}});
        Global->随机事件计算();
        if (Global->生理需求运算()) {
            // The leader died: the death event takes over and the clock stops at this
            // hour. The minutes not yet spent are dropped, so every field is in range
            // and a save made from here on is one the game accepts.
            d["分"] = 0;
            break;
        }
        探索冷却时间();
        Global->物品运算(true);
        延迟事件更新();
        中枢表::执行(中枢表::取().每时, Lord->全局开关, eng::Random::game());
        调用(MapHooks->刷新地图单位);
        调用(MapHooks->单位随机移动);
        单位变化.emit();
    }

    // After the hours.
    调用(MapHooks->刷新界面);
    if (Lord->全局开关.get("变异类型", 0).i() == 5) Lord->全局开关["等级上限"] = 500;
    if (hours) {
        英雄升级判断();
        运算仓库();
        加入挂起物品();
        英雄升级判断();
    }

    // Day stage.
    while (d.get("时", 0).i() > 23) {
        减少收集物资冷却();
        d["时"] = d.get("时", 0).i() - 24;
        d["日"] = d.get("日", 0).i() + 1;
        Dict& f = Lord->全局开关;
        auto 变异 = [&](double v, double hi) { f["变异度"] = std::clamp(v, 0.0, hi); };
        double m = f.get("变异度", 0).f();
        switch (f.get("变异类型", 0).ii()) {
            case 1: 变异(m + 1, 300); break;
            case 2: 变异(m + 2, 300); break;
            case 3: {
                double sum = 0;
                for (const Var& h : Global->英雄数组)
                    if (auto p = 英雄(h)) sum += p->数据.get("等级", 1).f();
                变异(sum / 2, 300);
                break;
            }
            case 5: 变异(m + 1, 900); break;
            default: break;
        }
        if (f.get("变异度", 0).is_real() && f.get("变异度", 0).f() == std::floor(f.get("变异度", 0).f()))
            f["变异度"] = static_cast<int64_t>(f.get("变异度", 0).f());
        for (const Var& h : Global->英雄数组.duplicate())
            if (auto p = 英雄(h)) {
                p->每日恢复();
                p->新更新状态();
            }
        d["存活时间"] = d.get("存活时间", 1).i() + 1;
        股票每日更新();
        Global->物品运算(false);
        调用(TradeHooks->价格变化);
        for (const Var& h : Global->英雄数组.duplicate())
            if (auto p = 英雄(h)) p->装备效果();
        中枢表::执行(中枢表::取().每日, f, eng::Random::game());
        if (中枢表::取().是补货日(d.get("日", 0).i())) {
            调用(TradeHooks->刷新交易者库存);
            中枢表::执行(中枢表::取().补货日开关, f, eng::Random::game());
        }
        新刷新仓库();
    }

    // Month and year folds.
    while (d.get("日", 0).i() > 29) {
        d["日"] = d.get("日", 0).i() - 30;
        d["月"] = d.get("月", 1).i() + 1;
        中枢表::执行(中枢表::取().每月, Lord->全局开关, eng::Random::game());
    }
    while (d.get("月", 1).i() > 12) {
        d["月"] = 1;
        d["年"] = d.get("年", 1).i() + 1;
    }

    // The bar shows where this advance ended, not where the previous one did.
    刷新其余窗口数据();
}

void 主界面::刷新地图单位() {
    const 中枢表& t = 中枢表::取();
    Var pick = Lord->权重随机(t.生成权重);
    if (pick.is_null()) return;
    const 生成行* row = nullptr;
    for (const auto& r : t.生成表)
        if (r.组 == pick.get("组", -1).ii(-1)) row = &r;
    if (!row) return;
    const 阵营行* faction = CampData->取阵营(row->阵营);
    Global->生成单位(Dict{{"编号", row->组},
                          {"x范围", Array{row->x0, row->x1}},
                          {"y范围", Array{row->y0, row->y1}},
                          {"形象", faction ? faction->标志 : 0}});
}

void 主界面::探索冷却时间() { Lord->冷却计时(); }

void 主界面::减少收集物资冷却() {
    for (Var& row : Lord->地图探索数据)
        for (Var& cell : row.arr()) {
            double c = cell.get("冷却", 0).f();
            c -= std::max(c / 5.0, 20.0);
            cell["冷却"] = std::clamp(c, 0.0, 9999.0);
        }
    调用(MapHooks->刷新界面);
}

void 主界面::英雄数据限制刷新() {
    for (const Var& h : Global->英雄数组.duplicate()) {
        auto p = 英雄(h);
        if (!p) continue;
        Var view = p->取数据();
        p->数据["生命"] = std::min(view.get("生命上限", 0).f(), p->数据.get("生命", 0).f());
        p->数据["体力"] = std::min(view.get("体力上限", 0).f(), p->数据.get("体力", 0).f());
    }
    刷新所有英雄相关界面();
}

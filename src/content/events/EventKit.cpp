// What the event sets share beyond the code table: chaining, loot, fights, checks,
// accidents, party effects, time and flags.
#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/EventSet.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "main/Main.h"
#include "state/Flags.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Collect.h"

using eng::Array;
using eng::Dict;
using eng::Var;

// ------------------------------------------------------------------ the hub

void 事件集::接续(const std::string& 集, const std::string& 编号, const Dict& 附加数据) {
    if (Main) Main->触发事件(集, 编号, 附加数据);
}

void 事件集::提示(const std::string& 文本) { Hub->新增提示(文本); }

// Zero or negative minutes are ignored, so the clock is never asked to stand still or run back.
void 事件集::流逝(int 分钟) {
    if (分钟 > 0) Hub->时间流逝(分钟);
}

// ------------------------------------------------------------------ draws

int 事件集::整数(double a, double b) { return static_cast<int>(std::floor(eng::Random::game().range_f(a, b))); }
// The upper bound is open, hence b + 1: 整数含(1, 3) draws a real from 1 up to but not including 4
// and floors it to 1, 2 or 3.
int 事件集::整数含(int a, int b) { return 整数(a, b + 1); }
double 事件集::实数(double a, double b) { return eng::Random::game().range_f(a, b); }
Var 事件集::权重(const Array& 行) { return Lord->权重随机(行); }

// ------------------------------------------------------------------ loot

Dict 事件集::掉落::请求(bool 直接生成) const {
    Dict r;
    if (!已有道具.empty()) r["已有道具"] = 已有道具;
    // Without rows the request carries no draw keys at all, so it can only hand over 已有道具.
    if (!行.empty()) {
        r["总生成次数"] = 次数;
        r["道具列表"] = 行;
        r["额外收集效率"] = 幸运 ? 幸运收集效率() : 0.0;
    }
    r["直接生成"] = 直接生成;
    return r;
}

eng::Task<> 事件集::收集(掉落 d) {
    // The roll comes before the screen check, so it happens even when there is no main screen to
    // show the result.
    Var items = Collect->新生成可收集物资(d.请求(false));
    if (!Main) co_return;
    Array none, list = items.is_array() ? items.arr() : Array{};
    co_await Main->呼出物资收集界面(none, list, true);
}

void 事件集::交出(掉落 d) { Collect->新生成可收集物资(d.请求(true)); }

// ------------------------------------------------------------------ fights

eng::Task<Var> 事件集::战斗(Array 敌人, Dict 选项) {
    // A missing screen counts as a win with score 0, so a branch that tests 胜利 goes down its
    // winning path.
    if (!Main) co_return Var(Dict{{"胜负", true}, {"得分", 0}});
    Array party = Global->取可战斗英雄数组();
    Var r = co_await Main->生成战斗(party, 敌人, 选项);
    co_return r;
}

// Only the draw is floored: 4.7 with three heroes gives 4 + 4.5 = 8.5, so the budget can end in a
// half.
double 事件集::强度预算() { return std::floor(实数(2, 5.99)) + 1.5 * static_cast<double>(队伍人数()); }

eng::Task<Var> 事件集::强度战斗(int 阵营, Dict 额外) {
    // The three keys below go into a shallow copy, which keeps them out of the caller's record.
    // They are written last, so they win over the same keys in 额外.
    Dict options = 额外.duplicate(false);
    options["阵营"] = 阵营;
    options["强度"] = 强度预算();
    options["最高强度"] = 4;
    Array none;
    Var r = co_await 战斗(none, options);
    co_return r;
}

bool 事件集::胜利(const Var& r) { return r.get("胜负", false).truthy(); }
bool 事件集::逃跑(const Var& r) { return r.get("我方逃跑", false).truthy(); }

// ------------------------------------------------------------------ the check wheel

eng::Task<std::string> 事件集::检定(Array 概率, Array 修正, int 次数) {
    // Unlike 战斗, a check without a main screen counts as failed.
    if (!Main) co_return std::string("失败");
    Dict request{{"概率", 概率}, {"修正", 修正}, {"剩余次数", 次数}};
    Var r = co_await Main->技能检定(request);
    co_return r.get("结果", "失败").s("失败");
}

eng::Task<bool> 事件集::检定成功(double w, Array 修正) {
    // w is a weight set against a fixed 100, not a percentage. Any result other than "成功" reads as
    // false.
    Array rows{Dict{{"概率", w}, {"内容", "成功"}}, Dict{{"概率", 100}, {"内容", "失败"}}};
    std::string r = co_await 检定(rows, 修正);
    co_return r == "成功";
}

// ------------------------------------------------------------------ the party

std::shared_ptr<英雄_数据基类> 事件集::队员(int k) {
    if (k < 0) return nullptr;
    // An index past the end falls back to an empty value, which converts to null, so callers test
    // the pointer instead of the range.
    return Global->英雄数组.get(k, {}).as<英雄_数据基类>();
}

Var 事件集::领队数据() {
    auto leader = 队员(0);
    return leader ? leader->取数据() : Var(Dict{});
}

int 事件集::队伍人数() { return static_cast<int>(Global->英雄数组.size()); }

int 事件集::选出受害者(Dict& 附加数据) {
    const int n = 队伍人数();
    // With three members the draw lies in 0 to 2.99, so index 2 gets 0.99 of the range and the
    // others 1 each. An empty party yields 0 without a draw; 队员(0) is then null and 钝击 does
    // nothing.
    const int k = n > 0 ? std::clamp(整数(0, n - 0.01), 0, n - 1) : 0;
    附加数据["选择编号"] = k;
    return k;
}

std::string 事件集::指向队员(const std::string& 文本, int k) {
    static const std::string from = "[^队伍:0:";
    const std::string to = "[^队伍:" + std::to_string(k) + ":";
    std::string out = 文本;
    // The search resumes behind the tag just written. For k = 0 the new tag equals the old one,
    // and searching again from the same place would never end.
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

void 事件集::钝击(int k, double D) {
    if (auto h = 队员(k)) h->承受伤害_战斗(Dict{{"钝击伤害", D}}, Dict{{"提示", true}});
}

void 事件集::全队需求(const Dict& 变化) {
    const Array party = Global->英雄数组;
    for (const Var& v : party)
        if (auto h = v.as<英雄_数据基类>()) h->使用食物(变化, true, Dict{{"显示信息", true}, {"可用", true}});
}

void 事件集::全队损伤(const Dict& 变化) {
    const Array party = Global->英雄数组;
    for (const Var& v : party)
        if (auto h = v.as<英雄_数据基类>()) h->损伤变更(变化, Dict{{"显示信息", true}});
}

void 事件集::队员损伤(int k, const Dict& 变化) {
    if (auto h = 队员(k)) h->损伤变更(变化, Dict{{"显示信息", true}});
}

// ------------------------------------------------------------------ flags and money

Var 事件集::开关(const std::string& 名称) {
    if (!开关表::取().有(名称)) spdlog::error("event sets: unknown flag {}", 名称);
    return Lord->全局开关.get(名称, {});
}

void 事件集::设开关(const std::string& 名称, Var 值) {
    // An unknown name is only logged; the value is stored all the same.
    if (!开关表::取().有(名称)) spdlog::error("event sets: unknown flag {}", 名称);
    Lord->全局开关[名称] = std::move(值);
}

int64_t 事件集::资金() { return Global->主数据.get("资金", 0).i(0); }

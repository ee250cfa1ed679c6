#include "content/events/ExplorationKit.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "content/events/ExplorationTables.h"
#include "engine/Random.h"
#include "heroes/Hero.h"
#include "items/ItemObject.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/Collect.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 探索 {

void 显示(场景& s, const char* 标题, int 图像, std::string 内容) {
    s.标题 = 标题;
    s.图像 = 图像;
    s.内容 = std::move(内容);
}

void 选项(场景& s, std::string 文本, const std::string& 编号, std::optional<Dict> 数据, std::optional<std::string> 提示,
          bool 禁用) {
    s.加按钮(std::move(文本), 集, 编号, std::move(数据), std::move(提示));
    if (禁用) s.按钮[s.按钮.size() - 1]["禁用"] = true;
}

bool 缺钱(int64_t 资金) { return Global->主数据.get("资金", 0).f() < static_cast<double>(资金); }

void 接着(const std::string& 编号, const Dict& 附加数据) {
    if (Main) Main->触发事件(集, 编号, 附加数据);
}

int 取整(double a, double b) {
    if (b <= a) return static_cast<int>(std::floor(a));
    return static_cast<int>(std::floor(eng::Random::game().range_f(a, b)));
}

std::string 抽取(const Array& 行) { return Lord->权重随机(行).get("编号", "").str(); }

eng::Task<> 物资(std::string 代码, bool 等待, std::optional<int> N) {
    const 探索表::物资行* loot = 探索表::取().物资(代码);
    if (!loot) {
        spdlog::error("{}: no loot rows in the exploration tables", 代码);
        co_return;
    }
    int n = N.value_or(0);
    if (!N && loot->次数) n = 取整(loot->次数->first, loot->次数->second);
    Dict req{{"总生成次数", n}, {"额外收集效率", loot->幸运 ? 幸运收集效率() : 0.0}, {"道具列表", loot->行}};
    if (!等待) {
        Collect->新生成可收集物资(req);
        co_return;
    }
    req["直接生成"] = false;
    Var items = Collect->新生成可收集物资(req);
    if (!Main) co_return;
    Array none;
    Array got = items.is_array() ? items.arr() : Array{};
    co_await Main->呼出物资收集界面(none, got, true);
}

eng::Task<> 物资后推进(std::string 代码, Dict 附加数据) {
    co_await 物资(std::move(代码), true);
    接着(推进码, 附加数据);
}

英雄_数据基类* 首领() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>().get(); }

int 抽伤者() {
    const double n = static_cast<double>(Global->英雄数组.size());
    return n < 1 ? 0 : 取整(0, n - 0.01);
}

英雄_数据基类* 伤者(const Dict& 附加数据, const std::string& 代码) {
    const Var k = 附加数据.get("选择编号", {});
    auto* hero = k.is_number() ? Global->英雄数组.get(k.i(), {}).as<英雄_数据基类>().get() : nullptr;
    if (!hero) spdlog::warn("{}: 选择编号 names no hero of the party", 代码);
    return hero;
}

void 砸伤(英雄_数据基类& 英雄, int D) { 英雄.承受伤害_战斗(Dict{{"钝击伤害", D}}, Dict{{"提示", true}}); }

void 全队需求(const Dict& 变化) {
    for (const Var& h : Global->英雄数组)
        if (auto hero = h.as<英雄_数据基类>()) hero->使用食物(变化, true, Dict{{"显示信息", true}, {"可用", true}});
}

void 全队损伤(const Dict& 变化) {
    for (const Var& h : Global->英雄数组)
        if (auto hero = h.as<英雄_数据基类>()) hero->损伤变更(变化, Dict{{"显示信息", true}});
}

Dict 物品请求(const Dict& 附加数据, const char* 提示, Dict 要求, Dict 其他, bool 社区) {
    Dict copy = 附加数据.duplicate(true);
    copy.erase("选择物品");
    Dict ask{{"选择物品提示", 提示}, {"要求", std::move(要求)}};
    if (社区) ask["选择物品_社区"] = true;
    for (const auto& [k, v] : 其他) ask[k] = v;
    copy["选择要求"] = ask;
    return copy;
}

std::vector<std::shared_ptr<背包_道具基类>> 所选物品(const Dict& 附加数据) {
    std::vector<std::shared_ptr<背包_道具基类>> out;
    const Var picks = 附加数据.get("选择物品", {});
    for (const Var& ref : picks.is_array() ? picks.arr() : Array{})
        if (auto item = ref.get("物品", {}).as<背包_道具基类>()) out.push_back(item);
    return out;
}

void 磨损(const Dict& 附加数据) {
    for (const auto& item : 所选物品(附加数据)) item->置物品耐久度(-1, false, false);
}

eng::Task<Var> 强度战(int 阵营, Dict 额外) {
    const double n = static_cast<double>(Global->英雄数组.size());
    Dict options{{"阵营", 阵营}, {"强度", 取整(2, 5.99) + 1.5 * n}, {"最高强度", 4}};
    for (const auto& [k, v] : 额外) options[k] = v;
    if (!Main) co_return Dict{{"胜负", false}};
    Array party = Global->取可战斗英雄数组();
    Array none;
    co_return co_await Main->生成战斗(party, none, options);
}

eng::Task<std::string> 检定(Array 概率, Array 修正) {
    if (!Main) co_return "失败";
    Dict req{{"概率", std::move(概率)}, {"修正", std::move(修正)}, {"剩余次数", 3}};
    const Var r = co_await Main->技能检定(req);
    co_return r.get("结果", "失败").str();
}

eng::Task<bool> 成败检定(double w, Array 修正) {
    Array rows{Dict{{"概率", w}, {"内容", "成功"}}, Dict{{"概率", 100}, {"内容", "失败"}}};
    const std::string r = co_await 检定(std::move(rows), std::move(修正));
    co_return r == "成功";
}

}  // namespace 探索

/*
 * Wraps the global flags and the calls on Main for the stronghold pages. Flag reads all pass
 * through 开关, which notes an unknown name and yields null, so 开关数 gives 0 and 开关真 gives false.
 * Calls that need Main do nothing when there is none.
 */
#include "content/places/PlaceKit.h"

#include <spdlog/spdlog.h>

#include "engine/Random.h"
#include "heroes/Hero.h"
#include "main/ContentSets.h"
#include "main/Main.h"
#include "state/Global.h"
#include "state/Lord.h"
#include "world/SupplyWindow.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace 地点 {
namespace {
// Notes each message once, so a page that keeps asking for the same unknown name does not flood
// the log.
void 记错(const std::string& what) {
    auto& e = 内容错误();
    for (const std::string& s : e)
        if (s == what) return;
    spdlog::error("places: {}", what);
    e.push_back(what);
}
}  // namespace

std::vector<std::string>& 内容错误() {
    static std::vector<std::string> e;
    return e;
}

Var 开关(const std::string& 名称) {
    const Var* v = Lord->全局开关.find(名称.c_str());
    if (!v) {
        记错("unknown flag " + 名称);
        return {};
    }
    return *v;
}

int64_t 开关数(const std::string& 名称) { return 开关(名称).i(0); }
bool 开关真(const std::string& 名称) { return 开关(名称).truthy(); }

void 设开关(const std::string& 名称, Var 值) {
    // An unknown name is noted but still written, so later reads find it and report nothing.
    if (!Lord->全局开关.has(名称)) 记错("unknown flag " + 名称);
    Lord->全局开关[名称] = std::move(值);
}

void 对话(const std::string& 集, const std::string& 编号, Dict 附加数据) {
    // Checked before Main, so a wrong set name is noted even when no Main exists.
    if (内容集::对话集词干(集).empty()) 记错("unknown dialogue set " + 集);
    if (!Main) return;
    auto t = Main->对话_触发对话(集, 编号, std::move(附加数据));
    t.detach();
}

void 事件(const std::string& 集, const std::string& 编号, Dict 附加数据) {
    if (内容集::事件集词干(集).empty()) 记错("unknown event set " + 集);
    if (Main) Main->触发事件(集, 编号, 附加数据);
}

void 移动(int x, int y, int 层) {
    if (Main) Main->移动位置(Array{x, y, 层});
}

void 刷新() {
    if (Main) Main->刷新可执行项目();
}

bool 领队有状态(int 状态) {
    auto leader = Global->英雄数组.get(0, {}).as<英雄_数据基类>();
    return leader && leader->是否有状态(状态);
}

double 随机(double 下限, double 上限) { return eng::Random::game().range_f(下限, 上限); }

可行动项 项(std::string 事件, std::string 名称, int 时间, std::optional<std::string> 介绍) {
    可行动项 e;
    e.名称 = std::move(名称);
    e.介绍 = std::move(介绍);
    e.时间 = 时间;
    e.事件 = std::move(事件);
    return e;
}

可行动项 离开据点项(bool 无介绍) {
    return 项("离开据点", "离开据点", 10, 无介绍 ? std::nullopt : std::optional<std::string>(离开介绍));
}

void 离开据点(int x, int y) {
    移动(x, y, 0);
    if (Main) Main->停止城市主题曲();
}

void 城市事件(const std::string& 城市) {
    // A countdown of 60 gives a chance of (60 - 20) / 80, one half; at 20 or below the event never
    // fires.
    if (随机(20, 100) < static_cast<double>(开关数("随机城市事件倒计时"))) 事件("城市", "随机城市事件", Dict{{"城市", 城市}});
}

eng::Task<> 打开房屋箱子(std::string 键, int 容量) {
    Var& slot = Lord->物品储存变量[键];
    // The first opening finds no array under the key and starts an empty box.
    if (!slot.is_array()) slot = Array{};
    Array box = slot.arr();
    co_await 打开储存箱(box, 容量);
}

}  // namespace 地点

/*
 * Wires the world map into the rest of the game: it fills the hub's hooks with calls on the one
 * map service and registers the save check, the load step, the camp save and the windows. The
 * hooks mostly just forward, some with a test for a missing screen or Main. Scene names and the
 * special scene check both go through Dispatch, which turns a position or scene into a script
 * name.
 */
#include "world/WorldInstall.h"

#include <spdlog/spdlog.h>

#include "main/Main.h"
#include "state/NeighbourHooks.h"
#include "state/SaveFormat.h"
#include "state/WindowTable.h"
#include "world/BuildingWindow.h"
#include "world/CampSave.h"
#include "world/DiscoveryPopup.h"
#include "world/MapEditor.h"
#include "world/OldCampWindow.h"
#include "world/SupplyWindow.h"
#include "world/WorldTables.h"
#include "world/Dispatch.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world/WorldMap.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// A saved special scene must still name a place, with what it needs in the same file.
std::string 检查特殊场景(const Var& 存档) {
    const Var 主 = 存档.get("主数据", Dict{});
    const Var 场景 = 主.get("特殊场景", {});
    if (场景.is_null()) return "";
    const Var 位置 = 主.get("位置", Array{});
    const Dict 营地 = 存档.get("营地", Dict{}).dict();
    // Camp keys must be turned back into a row and column pair before they can be compared, hence
    // the walk over the camps. No match gives null.
    auto 取营地 = [&营地](int y, int x) {
        for (const auto& [k, camp] : 营地) {
            const Var key = 营地键读回(k);
            if (key.size() == 2 && key.get(0, -1).ii() == y && key.get(1, -1).ii() == x) return camp;
        }
        return Var();
    };
    const std::string name = Dispatch::特殊场景脚本(场景, 位置.get(0, 0).ii(), 位置.get(1, 0).ii(),
                                                    主.get("特殊场景内容", {}), 取营地);
    if (name.empty()) return "主数据.特殊场景 " + 场景.str() + " names no place";
    // An empty string means the check passed; text is the complaint.
    return "";
}

std::string 场景名称(const Var& 位置) {
    // A deep copy, so that choosing a script cannot change the caller's position through this
    // record.
    Var 数据 = Dict{{"位置", 位置.duplicate(true)}};
    const std::string name = Dispatch::取合适脚本(数据);
    if (name.empty()) return "";
    auto script = 地点脚本::创建(name);
    return script ? script->场景数据().名称 : "";
}
}  // namespace

// Every hook the hub calls on the world map.
void 地图接口(世界地图接口& h) {
    // The hooks outlive this call, yet capturing by reference holds: m refers to the global
    // service, not to a local object.
    auto& m = 世界地图;
    h.大地图队伍移动 = [&m] { m->大地图队伍移动(); };
    h.新搜刮 = [&m] {
        // The call only makes the task. Main takes it over when there is one; otherwise it is
        // detached, so that it does not end with this local variable.
        auto t = m->新搜刮();
        if (Main) Main->运行(std::move(t));
        else t.detach();
    };
    h.刷新界面 = [&m] { m->刷新界面(); };
    h.刷新地图单位 = [&m] { m->刷新地图单位(); };
    h.单位在格 = [&m](int x, int y) { return m->单位在格(x, y); };
    h.单位随机移动 = [&m] { m->单位随机移动(); };
    h.昼夜循环 = [&m] {
        if (m->视图) m->视图->昼夜循环();
    };
    // With false, a move made through the hub does not ask for the entry event.
    h.移动位置 = [&m](const Var& p) { m->移动位置(p, false); };
    h.刷新可执行项目 = [&m] { m->刷新可执行项目(); };
    h.地图初始化 = [&m] { m->地图初始化(); };
    h.进入据点 = [&m] { m->进入据点(); };
    h.进入特殊场景 = [&m] { m->进入据点(); };
    h.载入据点 = [&m](bool first) { m->载入据点(first); };
    h.地点页面可见 = [&m] { return m->页面可见(); };
    h.优化 = [&m] { m->优化(); };
    h.刷新所有单位 = [&m] { m->刷新所有单位(); };
    h.刷新产物 = [&m] {
        m->刷新产物();
        if (m->视图) m->视图->载入营地();
    };
    h.活动单位数据 = [&m] { return m->活动单位数据(); };
    h.重置 = [&m] { m->重置(); };
}

bool 安装世界地图() {
    MapHooks->场景名称 = 场景名称;
    地图接口(*MapHooks);

    存档格式::注册整体检查("特殊场景", 检查特殊场景);
    // Whatever road a save comes in by, the map first lets the game it replaces go
    // (its units above all: the save brings its own), as the start of a game does.
    存档格式::注册载入步骤("the map lets the replaced game go", 0, [] { 世界地图->重置(); });
    注册营地存档();
    // What is registered is a maker, so each call of it builds a new window.
    窗口表::注册("FXJD", [] { return std::make_unique<FXJD>(); });
    窗口表::注册("WZSJ", [] { return std::make_unique<WZSJ>(); });
    窗口表::注册("YDSS", [] { return std::make_unique<YDSS>(); });
    窗口表::注册("YDJM", [] { return std::make_unique<YDJM>(); });
    窗口表::注册("BJQ", [] { return std::make_unique<BJQ>(); });
    return true;
}

#include "world/WorldInstall.h"

#include <spdlog/spdlog.h>

#include "state/NeighbourHooks.h"
#include "state/SaveFormat.h"
#include "world/Dispatch.h"
#include "world/ScriptRegistry.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// The save writes a camp key [y, x] as its text "[y, x]".
bool 营地键(const Var& k, int& y, int& x) {
    if (k.is_array()) {
        if (k.size() != 2) return false;
        y = k.get(0, 0).ii();
        x = k.get(1, 0).ii();
        return true;
    }
    int v[2] = {0, 0}, n = 0;
    std::string digits;
    auto flush = [&] {
        if (digits.empty()) return true;
        if (n >= 2) return false;
        v[n++] = std::stoi(digits.substr(0, 9));
        digits.clear();
        return true;
    };
    for (char c : k.str()) {
        if (c >= '0' && c <= '9') digits += c;
        else if (!flush()) return false;
    }
    if (!flush() || n != 2) return false;
    y = v[0];
    x = v[1];
    return true;
}

// A saved special scene must still name a place, with what it needs in the same file.
std::string 检查特殊场景(const Var& 存档) {
    const Var 主 = 存档.get("主数据", Dict{});
    const Var 场景 = 主.get("特殊场景", {});
    if (场景.is_null()) return "";
    const Var 位置 = 主.get("位置", Array{});
    const Dict 营地 = 存档.get("营地", Dict{}).dict();
    auto 取营地 = [&营地](int y, int x) {
        for (const auto& [k, camp] : 营地) {
            int ky = -1, kx = -1;
            if (营地键(k, ky, kx) && ky == y && kx == x) return camp;
        }
        return Var();
    };
    const std::string name = Dispatch::特殊场景脚本(场景, 位置.get(0, 0).ii(), 位置.get(1, 0).ii(),
                                                    主.get("特殊场景内容", {}), 取营地);
    if (name.empty()) return "主数据.特殊场景 " + 场景.str() + " names no place";
    return "";
}

std::string 场景名称(const Var& 位置) {
    Var 数据 = Dict{{"位置", 位置.duplicate(true)}};
    const std::string name = Dispatch::取合适脚本(数据);
    if (name.empty()) return "";
    auto script = 地点脚本::创建(name);
    return script ? script->场景数据().名称 : "";
}
}  // namespace

bool 安装世界地图() {
    bool ok = true;
    for (const std::string& e : 地点脚本::载入错误()) {
        spdlog::error("world map: {}", e);
        ok = false;
    }
    MapHooks->场景名称 = 场景名称;
    存档格式::注册整体检查("特殊场景", 检查特殊场景);
    return ok;
}

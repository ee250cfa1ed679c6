/*
 * Finds the name of the script that fits where the party is. A special scene, when set, decides
 * alone: camp, dungeon room or one of a few fixed scenes. Otherwise the position's x, y and layer
 * are looked up in a fixed table. Numbers may come from a save as 26.0, so they are made whole
 * before they are compared, and whatever does not fit ends in an empty name.
 */
#include "world/Dispatch.h"

#include <cmath>
#include <map>
#include <tuple>

#include "state/Global.h"

using eng::Array;
using eng::Var;

namespace Dispatch {
namespace {
using 位置键 = std::tuple<int, int, int>;

// Built once, on the first call. The layer and the number in the name need not agree: layer 1 of
// (26, 25) is LaboratoryRuins_2 and layer 2 is LaboratoryRuins_1.
const std::map<位置键, std::string>& 位置表() {
    static const std::map<位置键, std::string> t = [] {
        std::map<位置键, std::string> m;
        auto row = [&m](int x, int y, int layer, std::string name) { m[{x, y, layer}] = std::move(name); };
        row(20, 20, 1, "GroveTown_1");
        row(26, 25, 1, "LaboratoryRuins_2");
        row(26, 25, 2, "LaboratoryRuins_1");
        for (int l = 1; l <= 8; ++l) row(38, 41, l, "LasVegas_" + std::to_string(l));
        row(37, 23, 1, "ScrapTterminal_1");
        for (int l = 1; l <= 4; ++l) row(31, 19, l, "SaltLakeCity_" + std::to_string(l));
        row(31, 19, 5, "Beginner_Tutorial_1");
        row(31, 19, 11, "SaltLakeCity_11");
        for (int l : {1, 2, 3, 4, 5, 6, 8, 11, 12, 13, 14, 30, 40}) row(4, 33, l, "SanFrancisco_" + std::to_string(l));
        row(7, 20, 1, "SweetCherryMentalHospital_1");
        row(7, 20, 2, "SweetCherryMentalHospital_2");
        row(44, 10, 1, "DesertStation_1");
        row(16, 15, 1, "Blackbird_Town_1");
        row(16, 15, 99, "Blackbird_Town_99");
        row(30, 47, 1, "FalconFortress_1");
        row(25, 4, 1, "MoonVillage_1");
        row(28, 33, 1, "Abyss_1");
        return m;
    }();
    return t;
}

// A whole number from a position element (26.0 from a save reads 26); false for
// anything that is not a finite number.
bool 取整(const Var& v, int& out) {
    // The limit of 1e9 keeps the cast within int. On false, out keeps its old value, so callers
    // set a default first.
    if (!v.is_number() || !std::isfinite(v.f()) || std::fabs(v.f()) > 1e9) return false;
    out = static_cast<int>(std::trunc(v.f()));
    return true;
}

// A storehouse of the live camp shape: a type the camp treats as a storehouse,
// with its box.
bool 活仓库(const Var& 建筑) {
    const int 编号 = 建筑.get("编号", -1).ii(-1);
    return (编号 == 9 || 编号 == 2) && 建筑.get("储存", {}).is_array();
}

bool 房间种类有效(const Var& 种类) {
    int k = 0;
    if (种类.is_text()) {
        const std::string& t = 种类.text_ref();
        // At most two characters, digits only, means stoi can neither throw nor overflow.
        if (t.empty() || t.size() > 2 || t.find_first_not_of("0123456789") != std::string::npos) return false;
        k = std::stoi(t);
        // Turning the number back into text rejects a leading zero: "07" gives "7" and fails, "7"
        // passes.
        if (std::to_string(k) != t) return false;
    } else if (!取整(种类, k) || 种类.f() != k) {
        return false;
    }
    return k >= 1 && k <= 16;
}
}  // namespace

// Gives one spelling for a room number however it was stored: 7, 7.0 and "7" all become "7", the
// form used as the key of the room record.
std::string 房间编号文本(const Var& 编号) {
    if (编号.is_text()) return 编号.s();
    if (编号.is_number() && std::isfinite(编号.f()) && 编号.f() == std::trunc(编号.f()))
        return std::to_string(static_cast<int64_t>(编号.f()));
    return 编号.str();
}

std::string 特殊场景脚本(const Var& 场景, int x, int y, const Var& 场景内容, const 营地查询& 取营地) {
    if (!场景.is_array() || 场景.size() < 2) return "";
    int 种类 = 0;
    if (!取整(场景.get(0, {}), 种类)) return "";
    const Var 序号 = 场景.get(1, {});
    if (种类 == 0) {
        int k = 0;
        if (!取整(序号, k) || k < 0) return "";
        // The lookup takes row before column, hence y first. Without a lookup function the camp is
        // null and no script is found.
        const Var 营地 = 取营地 ? 取营地(y, x) : Var();
        if (!营地.is_dict()) return "";
        // 0 is the camp itself; from 1 on the number means building k - 1, so with three buildings
        // 3 is the last that counts.
        if (k == 0) return "Community_1";
        const Var 建筑 = 营地.get("建筑", {}).get(static_cast<int64_t>(k - 1), {});
        if (static_cast<size_t>(k) > 营地.get("建筑", {}).size()) return "";
        return 活仓库(建筑) ? "Community_2" : "";
    }
    if (种类 == 99) {
        const Var 房间 = 场景内容.get("房间", {}).get(房间编号文本(序号), {});
        if (!房间.is_dict()) return "";
        // The room's own kind picks the script, not the number it is filed under: room 4 of kind 7
        // gives RD_Laboratory_7.
        const Var 房间种类 = 房间.get("房间编号", {});
        if (!房间种类有效(房间种类)) return "";
        return "RD_Laboratory_" + 房间编号文本(房间种类);
    }
    int k = 0;
    if (!取整(序号, k)) return "";
    if (种类 == 1 && k == 1) return "SpiderCave_1";
    if (种类 == 1 && k == 2) return "SpiderCave_2";
    if (种类 == 2 && k == 1) return "VoidWorld_1";
    return "";
}

std::string 取合适脚本(Var& 数据) {
    Var& 主 = Global->主数据;
    Var 场景 = 主.get("特殊场景", {});
    const Var 位置 = 主.get("位置", Array{});
    if (!场景.is_null()) {
        // Positions of the special scene's own cell decide the camp only.
        int x = 0, y = 0;
        // An unreadable coordinate stays 0.
        取整(位置.get(0, 0), x);
        取整(位置.get(1, 0), y);
        const int kind = 场景.get(0, -1).ii(-1);
        if (kind != 0 && kind != 99 && 场景.is_array()) {
            // Scenes other than the camp and the dungeon are whole-numbered in place.
            for (size_t i = 0; i < 场景.size() && i < 2; ++i) {
                int v = 0;
                if (取整(场景.arr()[i], v)) 场景.arr()[i] = v;
            }
        }
        // The search ends here for any special scene: one without a script gives an empty name and
        // does not fall back to the position table.
        return 特殊场景脚本(场景, x, y, 主.get("特殊场景内容", {}), [](int cy, int cx) {
            return Global->营地.get(Array{cy, cx}, {});
        });
    }
    Var p = 数据.get("位置", {});
    if (!p.is_array() || p.size() < 3) return "";
    int xyz[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        // All three elements must be numbers; one that is not ends the search.
        if (!取整(p.arr()[i], xyz[i])) return "";
        p.arr()[i] = xyz[i];
    }
    auto it = 位置表().find({xyz[0], xyz[1], xyz[2]});
    return it == 位置表().end() ? std::string() : it->second;
}
}  // namespace Dispatch

// The camp's two pages: the main page (build, walk into a storehouse, leave) and
// one storehouse page per storehouse building, whose box opens in the supply window.
#include "content/places/Camp.h"

#include <spdlog/spdlog.h>

#include "engine/SceneTree.h"
#include "main/Main.h"
#include "state/Global.h"
#include "world/SupplyWindow.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {
// Shows the camp standing at the party's map position and changes it through the actions the
// player presses. Each page reads the state afresh through this lookup, whose key has the
// coordinates swapped: position [3, 7] looks up [7, 3]. Callers write into the result without
// storing it back, so it must stay a handle on the stored camp. The second entry of 特殊场景 links the
// pages: 0 is the main page and a higher number is a building, counted from 1.
Var 营地() {
    const Var p = Global->主数据.get("位置", Array{});
    return Global->营地.get(Array{p.get(1, 0).ii(), p.get(0, 0).ii()}, {});
}

// Level 0 allows 1 building, level 1 allows 3 and level 4 allows 9.
int 上限(const Var& camp) { return static_cast<int>(camp.get("等级", 0).i()) * 2 + 1; }

// A storehouse of the live camp: types 9 and 2 with their box.
bool 是仓库(const Var& b) {
    const int code = b.get("编号", -1).ii(-1);
    return (code == 9 || code == 2) && b.get("储存", {}).is_array();
}

void 重新载入() {
    if (!Main || !Main->tree()) return;
    Main->tree()->call_group("地图节点", "刷新可执行项目");
    Main->tree()->call_group("地图节点", "载入据点", Array{false});
}

const char* const 简陋介绍 = "几顶歪斜的帐篷围着一堆篝火，火光勉强照亮了四周。这里还称不上是家，但至少是你们在废土上的第一个落脚点。";
const char* const 营地介绍 =
    "营地渐渐有了模样：搭好的棚屋、码放整齐的物资，还有一圈用废料垒起的简易防线。夜里终于可以轮流睡个安稳觉了。";
}  // namespace

场景描述 Community_1::场景数据() const {
    const Var camp = 营地();
    const int64_t level = camp.get("等级", 0).i();
    场景描述 d;
    if (level == 0) d = {"简陋露营地", 简陋介绍, 70};
    else if (level == 1) d = {"露营地", 营地介绍, 224};
    else d = {"露营地", "", 70};
    d.介绍 += "\n\n当前营地建筑数量:" + std::to_string(camp.get("建筑", Array{}).size()) + "/" + std::to_string(上限(camp)) +
              "，通过升级营地来解锁更多建筑数量。\n";
    return d;
}

std::vector<可行动项> Community_1::取可执行项目() {
    const Var camp = 营地();
    std::vector<可行动项> out;
    if (camp.get("等级", 0).i() < 4)
        out.push_back({"升级营地", std::string("升级后能建造更多种类的建筑，数量上限也会提高。"), 0, "升级营地", {}, false, {}});
    const Array buildings = camp.get("建筑", Array{}).arr();
    // The number is the place among all buildings, not among storehouses: if only the third
    // building is one, it reads #3 and carries 3, which the storehouse page turns back into index
    // 2.
    for (size_t i = 0; i < buildings.size(); ++i)
        if (是仓库(buildings[i]))
            out.push_back({"#" + std::to_string(i + 1) + " 进入仓库", {}, 0, "进入建筑", {}, false,
                           Dict{{"位置", Array{0, static_cast<int64_t>(i + 1)}}}});
    if (static_cast<int>(buildings.size()) < 上限(camp)) out.push_back({"建造建筑", {}, 0, "建造建筑", {}, false, {}});
    out.push_back({"离开营地", {}, 10, "离开", {}, false, {}});
    return out;
}

eng::Task<> Community_1::执行项目(std::string 编号, Dict 附加数据) {
    Var& d = Global->主数据;
    if (编号 == "升级营地" || 编号 == "建造建筑") {
        if (!Main) co_return;
        Dict in{{"升级", false}, {"当前页面", 0}};
        Var none = Dict{{"确认", false}};
        Var r = co_await Main->等待窗口("YDSS", in, "建筑窗口", false, true, none);
        if (!r.get("确认", false).truthy()) co_return;
        // Every confirmed build stands in the camp; the storehouse types get a box.
        Var camp = 营地();
        // Looked up after the window closes, so the build goes into the camp as it is now; without
        // a camp nothing is added.
        if (camp.is_dict()) {
            Array list = camp.get("建筑", Array{}).arr();
            list.push_back(Dict{{"编号", r.get("编号", 9).ii()}, {"等级", 1}, {"储存", Array{}}});
            // Stored back explicitly, because a camp without 建筑 gave a fresh list that belongs to
            // nothing yet.
            camp["建筑"] = list;
        }
        重新载入();
    } else if (编号 == "进入建筑") {
        Var scene = d.get("特殊场景", Array{0, 0});
        // The default above covers only a missing key; leaving the camp stores a null under it,
        // which is replaced here before the index is written.
        if (!scene.is_array()) scene = Array{0, 0};
        scene.arr()[1] = 附加数据.get("位置", Array{}).get(1, 0);
        d["特殊场景"] = scene;
        重新载入();
    } else if (编号 == "离开") {
        d["特殊场景"] = Var();
        // Worked on as a copy, so the stored position is not altered ahead of 移动位置.
        Array p = d.get("位置", Array{}).arr().duplicate();
        if (p.size() >= 3) p[2] = 0;
        if (Main) Main->移动位置(p);
    } else {
        空项目(编号);
    }
}

场景描述 Community_2::场景数据() const { return {"仓库", "用木板和铁皮搭起来的简易仓库，暂时用不上的物资可以存放在这里。", 227}; }

std::vector<可行动项> Community_2::取可执行项目() {
    return {{"打开储存箱", {}, 0, "打开储存箱", {}, false, {}}, {"离开仓库", {}, 10, "离开", {}, false, {}}};
}

eng::Task<> Community_2::执行项目(std::string 编号, Dict) {
    Var& d = Global->主数据;
    if (编号 == "打开储存箱") {
        const int k = d.get("特殊场景", {}).get(1, 0).ii();
        Var building = 营地().get("建筑", Array{}).get(k - 1, {});
        if (!是仓库(building)) {
            spdlog::error("storehouse page: building {} is not a storehouse", k);
            co_return;
        }
        Array box = building.get("储存", Array{}).arr();
        co_await 打开储存箱(box, 30);
        // The box is written back once the window has closed, so what the player moved stays with
        // the building.
        building["储存"] = box;
    } else if (编号 == "离开") {
        d["特殊场景"] = Array{0, 0};
        if (Main) Main->移动位置(d.get("位置", Array{}));
    } else {
        空项目(编号);
    }
}

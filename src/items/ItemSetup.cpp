/*
 * Registers a factory for each item window, cell, row and icon, so that other code can create them
 * by name or through CL without including their headers. It also replaces how the ground piles are
 * written to the save, and hands over the factory of the item object in a callback.
 */
#include "items/ItemSetup.h"

#include "items/CraftingWindow.h"
#include "items/RecipeReveal.h"
#include "items/VehicleAssembly.h"
#include "items/DetailWidgets.h"
#include "items/ItemObject.h"
#include "items/InventoryCell.h"
#include "items/ItemInfoWindow.h"
#include "items/StatusPopup.h"
#include "items/Pickers.h"
#include "items/SmallWindows.h"
#include "state/SaveFormat.h"
#include "state/WindowTable.h"
#include "state/Registry.h"

using eng::Array;
using eng::Dict;
using eng::Var;

namespace {

// Returns the base node pointer, so the lambdas below all have the same return type whatever
// widget they build.
template <class W>
std::unique_ptr<eng::Node> 造() {
    return std::make_unique<W>();
}

}  // namespace

void 安装物品界面() {
    窗口表::注册("WPXZ", [] { return 造<WPXZ>(); });
    窗口表::注册("SZXZ", [] { return 造<SZXZ>(); });
    窗口表::注册("QRJM", [] { return 造<QRJM>(); });
    窗口表::注册("MZSR", [] { return 造<MZSR>(); });
    窗口表::注册("NZZJM", [] { return 造<NZZJM>(); });
    窗口表::注册("ZJJM", [] { return 造<ZJJM>(); });
    窗口表::注册("PFZJS", [] { return 造<PFZJS>(); });
    const 类注册表& cl = *CL;
    cl.英雄_选择窗体.注册([] { return 造<YXXZ>(); });
    cl.背包_存储单元类.注册([] { return 造<背包_存储单元类>(); });
    cl.选择_英雄选择列表类.注册([] { return 造<HEROS>(); });
    cl.英雄_状态类.注册([] { return 造<英雄_状态类>(); });
    cl.英雄_技能类.注册([] { return 造<英雄_技能类>(); });
    cl.词条类.注册([] { return 造<词条类>(); });
    cl.词条_属性类.注册([] { return 造<词条_属性类>(); });
    cl.背包_道具信息类.注册([] { return 造<WPXX>(); });
    cl.英雄_状态信息类.注册([] { return 造<BFXX>(); });
    // The ground piles of the save carry the vehicles' items, since vehicles are not saved.
    const 存档成员 piles = 存档格式::成员("地面物品");
    // Only the first function, which produces the saved text, is new. The existing 检查 and 读 are
    // carried over from the copy taken above, so that copy must be taken before this call.
    存档格式::注册成员("地面物品", {[] { return 存档格式::美化文本(载具规则::存档地面物品()); }, piles.检查, piles.读});
    类注册表::安装([](类注册表& c) {
        // Items are made as shared objects, unlike the widgets above, because 物品指针 and the Vars in
        // item lists share ownership of them.
        c.背包_道具基类.注册([]() -> std::shared_ptr<eng::Object> { return std::make_shared<背包_道具基类>(); });
    });
}

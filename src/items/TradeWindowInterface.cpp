/*
 * Scans the group with dynamic_cast; a null tree gives null as well.
 */
#include "items/TradeWindowInterface.h"

#include "engine/SceneTree.h"

交易窗口接口* 查找交易窗口(eng::SceneTree* tree) {
    if (!tree) return nullptr;
    for (eng::Node* n : tree->nodes_in_group("交易界面"))
        if (auto* w = dynamic_cast<交易窗口接口*>(n)) return w;
    return nullptr;
}

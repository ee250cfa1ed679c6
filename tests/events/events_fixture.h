// A game world with the main screen and the world map (as the world tests have it)
// and the every-step player over it, for the tests of the event sets.
#pragma once

#include <string>

#include "content/events/EventSet.h"
#include "fixtures/StepPlayer.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "narrative/EventWindow.h"
#include "state/WindowTable.h"
#include "world/world_fixture.h"

namespace eventtest {

using namespace worldtest;
using 测试::逐步播放器;

class 事件测试 : public 世界 {
protected:
    逐步播放器 player{tree};

    std::shared_ptr<英雄_数据基类> 领队() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    Var 物品(int 编号, double 质量 = 50) { return Var(Item->创建物品(编号, 质量)); }
    // Puts the item into the first empty bag slot; its slot.
    int 放入(const Var& item) {
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (Lord->背包[i].is_null()) {
                Lord->背包[i] = item;
                return static_cast<int>(i);
            }
        Lord->背包.push_back(item);
        return static_cast<int>(Lord->背包.size()) - 1;
    }
    int 数量(int 编号) const {
        int n = 0;
        for (const Var& v : Lord->背包)
            if (auto it = v.as<背包_道具基类>(); it && it->数据.get("编号", -1).ii(-1) == 编号) ++n;
        return n;
    }
    std::vector<EVENT*> 事件窗口() {
        std::vector<EVENT*> out;
        for (auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<EVENT*>(c.get()); w && !w->is_queued_for_deletion()) out.push_back(w);
        return out;
    }
    void 关闭事件窗口() {
        for (EVENT* w : 事件窗口()) w->关闭();
        步(2);
    }
    // A slot reference of the bag, as the picker hands it.
    Var 引用(int slot) {
        return Dict{{"类型", "背包"}, {"编号", slot}, {"物品", Lord->背包[static_cast<size_t>(slot)]}, {"数组", Lord->背包}};
    }
};

}  // namespace eventtest

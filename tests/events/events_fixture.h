// A game world with the main screen and the world map (as the world tests have it)
// and the every-step player over it, for the tests of the event sets.
#pragma once

#include <string>

#include "content/events/EventSet.h"
#include "fixtures/StepPlayer.h"
#include "main/ContentSets.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemObject.h"
#include "narrative/EventWindow.h"
#include "narrative/ItemSlot.h"
#include "state/WindowTable.h"
#include "world/world_fixture.h"

namespace eventtest {

using namespace worldtest;
using 测试::逐步播放器;

class 事件测试 : public 世界 {
protected:
    逐步播放器 player{tree};
    测试::答复表& 答复 = player.答复;

    // The waiting windows answer from the player's table from the start.
    void SetUp() override {
        世界::SetUp();
        答复.安装();
    }
    // Fires a code as its callers do and lets the frames run.
    void 开(const std::string& 集, const std::string& 代码, const Dict& 附加数据 = {}) {
        hub->触发事件(集, 代码, 附加数据);
        步(3);
    }
    // The event window on top, or null.
    EVENT* 顶窗() {
        auto open = 事件窗口();
        return open.empty() ? nullptr : open.back();
    }
    std::string 标题() {
        EVENT* w = 顶窗();
        return w ? w->事件文本.get("标题", "").str() : "";
    }
    std::vector<std::string> 选项() {
        std::vector<std::string> out;
        if (EVENT* w = 顶窗())
            for (const Var& b : w->按钮选项) out.push_back(b.get("文本", "").str());
        return out;
    }
    Var 选项记录(size_t i) {
        EVENT* w = 顶窗();
        return w ? w->按钮选项.get(static_cast<int64_t>(i), {}) : Var();
    }
    // Holds option i of the top window (its item slot filled through the picker first
    // when 选 is set) and lets the frames run.
    void 按(size_t i, bool 选 = false) {
        EVENT* w = 顶窗();
        ASSERT_TRUE(w) << "no event window";
        auto buttons = w->按钮();
        ASSERT_LT(i, buttons.size());
        if (选) {
            buttons[i]->槽()->pressed.emit();
            步(3);
        }
        buttons[i]->计时进度();
        步(3);
    }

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
    std::vector<EVENT*> 事件窗口() { return 测试::打开的事件窗口(*hub); }
    void 关闭事件窗口() {
        for (EVENT* w : 事件窗口()) w->关闭();
        步(2);
    }
    // The built event sets of the game by set word (副本 aside, it is the places'), each
    // with its codes.
    std::vector<事件集*> 事件集列表() {
        std::vector<事件集*> out;
        for (const auto& [name, stem] : 内容集::事件集表())
            if (name != "副本")
                if (auto* set = dynamic_cast<事件集*>(内容集::事件集(stem).get())) out.push_back(set);
        return out;
    }
    // A fresh game after the last one went back to the title.
    void 重开() {
        TearDown();
        SetUp();
    }
    // A slot reference of the bag, as the picker hands it.
    Var 引用(int slot) {
        return Dict{{"类型", "背包"}, {"编号", slot}, {"物品", Lord->背包[static_cast<size_t>(slot)]}, {"数组", Lord->背包}};
    }
};

}  // namespace eventtest

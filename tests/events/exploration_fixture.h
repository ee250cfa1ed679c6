// The events fixture for the exploration set, step by step: the windows that wait for
// the player answer at once from the step player's table and record what they were
// opened with; the open event windows can be read and an option chosen as the player
// would, with a pick where the option asks one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/events/EventSet.h"
#include "items/ItemCatalogue.h"
#include "main/ContentSets.h"
#include "narrative/EventWindow.h"
#include "state/WindowTable.h"
#include "events/events_fixture.h"

namespace exploretest {

using namespace eventtest;

class 探索测试 : public eventtest::事件测试 {
protected:
    void SetUp() override {
        事件测试::SetUp();
        player.答复.安装();
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
    }
    void 答(const std::string& name, Var v) { player.答复.设(name, std::move(v)); }
    std::shared_ptr<事件集> 探索集() const {
        return std::dynamic_pointer_cast<事件集>(内容集::事件集(内容集::事件集词干("探索")));
    }
    void 触发(const std::string& 编号, const Dict& 数据 = {}) {
        hub->触发事件("探索", 编号, 数据);
        步(2);
    }
    // The event windows open now, oldest first.
    std::vector<EVENT*> 窗口们() const {
        std::vector<EVENT*> out;
        for (const auto& c : hub->浮动节点->children())
            if (auto* w = dynamic_cast<EVENT*>(c.get()); w && !w->is_queued_for_deletion()) out.push_back(w);
        return out;
    }
    EVENT* 窗() const {
        auto all = 窗口们();
        return all.empty() ? nullptr : all.back();
    }
    std::string 标题() const {
        EVENT* w = 窗();
        return w ? w->事件文本.get("标题", "").str() : std::string();
    }
    std::vector<std::string> 选项() const {
        std::vector<std::string> out;
        if (EVENT* w = 窗())
            for (const Var& b : w->按钮选项) out.push_back(b.get("文本", "").str());
        return out;
    }
    Var 按钮(const std::string& 文本) const {
        if (EVENT* w = 窗())
            for (const Var& b : w->按钮选项)
                if (b.get("文本", "").str() == 文本) return b;
        return {};
    }
    // Confirms an option as its button does: the pick goes into its payload, the
    // request keys come out, the next code runs, the window closes.
    void 选(const std::string& 文本, Var 选择 = {}) {
        EVENT* w = 窗();
        ASSERT_NE(w, nullptr) << "no event window for " << 文本;
        const Var b = 按钮(文本);
        ASSERT_TRUE(b.is_dict()) << 文本 << " is not an option of " << 标题();
        ASSERT_FALSE(b.get("禁用", false).truthy()) << 文本 << " is disabled";
        Var extra = b.get("附加数据", {});
        Dict payload = extra.is_dict() ? extra.dict() : Dict{};
        if (!选择.is_null()) payload["选择物品"] = 选择;
        for (const char* k : {"选择要求", "选择物品_社区", "选择物品提示"}) payload.erase(k);
        const Var to = b.get("事件", Dict{});
        hub->触发事件(to.get("事件集", "").str(), to.get("编号", "").str(), payload);
        w->关闭();
        步(2);
    }
    // A bag slot holding a new item, as the picker would hand it back.
    Var 放入背包(int 物品, int 槽 = 0, double 质量 = 50) {
        auto item = Item->创建物品(物品, 质量);
        Lord->背包[static_cast<size_t>(槽)] = Var(item);
        return Array{Dict{{"类型", "背包"}, {"编号", 槽}, {"物品", Var(item)}, {"数组", Var(Lord->背包)}}};
    }
    void 关闭全部() {
        for (EVENT* w : 窗口们()) w->关闭();
        步(2);
    }
    // What the last window of that name was opened with; the supply window's items.
    Var 最后(const std::string& name) const { return player.答复.最后输入(name); }
    Var 物资窗口() const { return 最后("WZSJ").get("道具", Array{}); }
};

}  // namespace exploretest

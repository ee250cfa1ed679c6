// A game world with the main screen for the exploration set: the windows that wait
// for the player (battle, check wheel, supply window, item picker) answer at once from
// one table and record what they were opened with; the open event windows can be read
// and an option chosen as the player would, with a pick where the option asks one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/events/EventSet.h"
#include "items/ItemCatalogue.h"
#include "main/ContentSets.h"
#include "narrative/EventWindow.h"
#include "state/WindowTable.h"
#include "world/world_fixture.h"

namespace exploretest {

using namespace worldtest;

// A window that records its input and answers at once.
class 即答窗口 : public 窗口 {
public:
    即答窗口(std::string 名, Var 答, std::vector<std::pair<std::string, Var>>* 去处)
        : 窗口(名), 名_(std::move(名)), 答_(std::move(答)), 去处_(去处) {}
    // The supply window's record is the item list it was opened on, as it stood then.
    void 设置输入(const Var& in) override {
        去处_->push_back({名_, 名_ == "WZSJ" ? Var(Lord->可收集物资.get("道具", Array{}).arr().duplicate()) : in});
    }
    Var 取结果() const override { return 答_; }
    void _ready() override { queue_free(); }

private:
    std::string 名_;
    Var 答_;
    std::vector<std::pair<std::string, Var>>* 去处_;
};

class 探索测试 : public 世界 {
protected:
    std::vector<std::pair<std::string, Var>> 窗口记录;
    std::map<std::string, Var> 答复{
        {"NJNJD", Dict{{"结果编号", 0}, {"结果", "成功"}}},
        {"NNZD", Dict{{"胜负", true}, {"得分", 0}}},
        {"WZSJ", Var()},
        {"WPXZ", Var()},
    };

    void SetUp() override {
        世界::SetUp();
        for (const auto& [name, v] : 答复) 答(name, v);
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
    }
    void 答(const std::string& name, Var v) {
        答复[name] = v;
        窗口表::注册(name, [this, name] { return std::make_unique<即答窗口>(name, 答复[name], &窗口记录); });
    }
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
    int 次数(const std::string& name) const {
        int n = 0;
        for (const auto& [w, in] : 窗口记录) n += w == name;
        return n;
    }
    Var 最后(const std::string& name) const {
        for (auto it = 窗口记录.rbegin(); it != 窗口记录.rend(); ++it)
            if (it->first == name) return it->second;
        return {};
    }
};

}  // namespace exploretest

// A game world with the main screen, the world map and the game's own dialogue
// sets and dialogue window, where the windows a step waits on answer from one table
// (fixtures/DialogueDriver.h) and a driver plays the window as a player would.
// Helpers put items into the bag, start a step as an outside caller does and play
// it to the end with a script of choices.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/dialogues/DialogueKit.h"
#include "content/dialogues/DialogueSet.h"
#include "fixtures/DialogueDriver.h"
#include "heroes/Hero.h"
#include "items/ItemCatalogue.h"
#include "items/ItemCodes.h"
#include "items/ItemObject.h"
#include "engine/Button.h"
#include "narrative/DialogueWindow.h"
#include "narrative/OptionViews.h"
#include "world/world_fixture.h"

namespace dlgtest {

using namespace worldtest;

class 对话测试 : public 世界 {
protected:
    测试::对话答复 答复;
    std::vector<测试::窗口记录> 窗口们;
    std::unique_ptr<测试::对话驾驶> 驾驶;
    eng::Task<bool> 调用者;  // the outside caller of the last 开始

    void SetUp() override {
        世界::SetUp();
        测试::安装答复(&答复, &窗口们);
        驾驶 = std::make_unique<测试::对话驾驶>(tree);
        对话件::内容错误().clear();
        对话集::故障次数() = 0;
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
        Lord->背包.resize(60);
        for (auto [x, y] : {std::pair{4, 33}, {38, 41}, {25, 4}, {28, 33}, {31, 19}, {20, 20}, {26, 25}})
            世界地图->发现据点(x, y, false);
        步(3);
    }
    void TearDown() override {
        驾驶.reset();
        世界::TearDown();
    }

    // Starts a step as a page, a map event or the console does.
    void 开始(const std::string& 集, const std::string& 编号, Dict 附加 = {}) {
        驾驶->清空记录();
        调用者 = hub->对话_触发对话(集, 编号, std::move(附加));
        步(2);
    }
    // Plays to the end: the labels in 脚本 are chosen in order wherever they are
    // offered; past the script, "离开" when offered, else the first option.
    测试::对话驾驶::结果 走完(std::vector<std::string> 脚本 = {}, int 上限 = 800) {
        size_t next = 0;
        auto r = 驾驶->走完(
            [&](const std::vector<DHX*>& opts) -> std::optional<size_t> {
                auto label = [](DHX* o) { return o->数据.get("文本", "").str(); };
                if (next < 脚本.size()) {
                    if (脚本[next] == "超时") {
                        ++next;
                        return std::nullopt;
                    }
                    for (size_t i = 0; i < opts.size(); ++i)
                        if (label(opts[i]) == 脚本[next]) {
                            ++next;
                            return i;
                        }
                }
                for (size_t i = 0; i < opts.size(); ++i)
                    if (label(opts[i]) == "离开") return i;
                return 0;
            },
            上限);
        EXPECT_EQ(next, 脚本.size()) << "the script was not played to its end";
        return r;
    }
    // Plays to the end and checks the common failures.
    void 播完(std::vector<std::string> 脚本 = {}) {
        auto r = 走完(std::move(脚本));
        EXPECT_TRUE(r.关闭) << r.问题;
        EXPECT_TRUE(调用者.done()) << "the caller never resumed";
        EXPECT_EQ(对话集::故障次数(), 0);
        EXPECT_TRUE(驾驶->无主目标().empty()) << ::testing::PrintToString(驾驶->无主目标());
        EXPECT_TRUE(对话件::内容错误().empty()) << ::testing::PrintToString(对话件::内容错误());
    }
    // Presses the step button until options can be chosen (true) or the window
    // closes (false).
    bool 推进到选项(int 上限 = 200) {
        for (int i = 0; i < 上限; ++i) {
            步(1);
            驾驶->查看();
            if (!驾驶->窗口()) return false;
            if (!驾驶->可选项().empty() && 驾驶->窗口()->步进按钮()->disabled()) return true;
            驾驶->步进();
        }
        return false;
    }
    // The labels of the options shown now, in order.
    std::vector<std::string> 标签() const {
        std::vector<std::string> out;
        for (DHX* o : 驾驶->选项()) out.push_back(o->数据.get("文本", "").str());
        return out;
    }
    DHX* 选项(const std::string& 文本, int 第几个 = 0) const {
        for (DHX* o : 驾驶->选项())
            if (o->数据.get("文本", "").str() == 文本 && 第几个-- == 0) return o;
        return nullptr;
    }
    bool 看到(const std::string& 片段) const {
        for (const std::string& t : 驾驶->台词())
            if (t.find(片段) != std::string::npos) return true;
        return false;
    }

    // --- the party
    Var 放入(int 编号, double 质量 = 50, const Var& 附加 = {}) {
        Var item = Var(Item->创建物品(编号, 质量, 附加));
        for (size_t i = 0; i < Lord->背包.size(); ++i)
            if (Lord->背包[i].is_null()) {
                Lord->背包[i] = item;
                return item;
            }
        ADD_FAILURE() << "the bag is full";
        return item;
    }
    void 放入(int 编号, int 件数, double 质量) {
        for (int i = 0; i < 件数; ++i) 放入(编号, 质量);
    }
    int 件数(int 编号) const {
        int n = 0;
        for (const Var& it : Lord->背包) {
            auto obj = it.as<背包_道具基类>();
            if (obj && obj->编号() == 编号) ++n;
        }
        return n;
    }
    void 清空背包() {
        for (Var& it : Lord->背包) it = Var();
    }
    int64_t 资金() const { return Global->主数据.get("资金", 0).i(); }
    void 设资金(int64_t n) { Global->主数据["资金"] = n; }
    Var 开关值(const std::string& k) const { return Lord->全局开关.get(k, {}); }
    std::shared_ptr<英雄_数据基类> 领队() const { return Global->英雄数组.get(0, {}).as<英雄_数据基类>(); }
    int 窗口次数(const std::string& 名) const {
        int n = 0;
        for (const auto& w : 窗口们) n += w.名称 == 名;
        return n;
    }
    Var 最后输入(const std::string& 名) const {
        for (auto it = 窗口们.rbegin(); it != 窗口们.rend(); ++it)
            if (it->名称 == 名) return it->输入;
        return {};
    }
};

}  // namespace dlgtest

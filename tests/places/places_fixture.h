// A game world with the main screen and the world map, as the world tests have it,
// plus what the places talk to: every dialogue set records what it was asked, and
// the event sets other than 副本 record it on its way to the set (which plays when
// it is built), through the shared stand-in sets; windows that wait for the player
// (the check wheel, the battle, the supply window, the building window, pickers)
// answer at once from the step player's answer table and record their input (both
// tests/fixtures/StepPlayer.h).
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/events/LabDungeon.h"
#include "content/places/PlaceKit.h"
#include "narrative/EventWindow.h"
#include "fixtures/StepPlayer.h"
#include "state/WindowTable.h"
#include "world/LocationPage.h"
#include "world/MapView.h"
#include "world/ScriptRegistry.h"
#include "world/world_fixture.h"

namespace placetest {

using namespace worldtest;

struct 调用 {
    std::string 集, 编号;
    Dict 数据;
};

// One row of a place's rules: the state it starts in, the buttons pressed in order,
// and what must hold after.
struct 例 {
    const char* 名;
    std::array<int, 3> 页;  // the page the row starts on
    std::vector<std::pair<const char*, Var>> 开关;
    std::vector<const char*> 按;  // action keys pressed in order
    std::array<int, 3> 到;          // where the party stands after
    std::vector<std::pair<const char*, const char*>> 对话 = {};  // dialogues started, in order
    std::vector<std::pair<const char*, const char*>> 事件 = {};  // event addresses fired, in order
    std::vector<std::pair<const char*, Var>> 开关后 = {};
    int 分钟 = -1;  // minutes spent, when it matters
};

class 地点测试 : public 世界 {
protected:
    std::vector<调用> 对话记录, 事件记录;
    // The answers of the windows that wait for the player; a test may change them.
    测试::答复表 答复;
    std::vector<std::pair<std::string, Var>>& 窗口记录 = 答复.记录;

    void SetUp() override {
        世界::SetUp();
        地点::内容错误().clear();
        // Dialogues are recorded, not played; the event sets other than 副本 are recorded
        // on their way to the set (which plays when it is built).
        for (const auto& [name, stem] : 内容集::对话集表()) {
            auto s = std::make_shared<测试::记录对话集>();
            s->名 = name;
            s->去处 = [this](const std::string& 集, const std::string& 编号, const Dict& d) { 对话记录.push_back({集, 编号, d}); };
            内容集::注册对话集(stem, s);
        }
        for (const auto& [name, stem] : 内容集::事件集表()) {
            if (name == "副本") continue;
            auto s = std::make_shared<测试::记录事件集>();
            s->名 = name;
            s->真 = 内容集::事件集(stem);
            s->静默 = true;
            s->去处 = [this](const std::string& 集, const std::string& 编号, const Dict& d) { 事件记录.push_back({集, 编号, d}); };
            内容集::注册事件集(stem, s);
        }
        答复.安装();
        for (auto& u : 世界地图->地图单位数组) u->移除();
        Global->地图事件.clear();
        // Known strongholds: no discovery popup stands in the clock's way.
        for (auto [x, y] : {std::pair{20, 20}, {26, 25}, {38, 41}, {37, 23}, {31, 19}, {4, 33}, {7, 20}, {44, 10}, {16, 15},
                            {30, 47}, {25, 4}, {28, 33}})
            世界地图->发现据点(x, y, false);
    }
    void 答(const std::string& name, Var v) { 答复.设(name, std::move(v)); }

    行动页面* page() { return 世界地图->视图->页面(); }
    // Loads the page of a position as a move between scenes does (no entry event).
    void 到(int x, int y, int layer) {
        hub->移动位置(Array{x, y, layer});
        步(3);
    }
    // Comes in from the map onto the cell's first page, entry event and all.
    void 进城(int x, int y) {
        站在(x, y);
        世界地图->进入据点();
        步(3);
    }
    std::vector<std::string> 键() {
        std::vector<std::string> out;
        for (tsxd* b : page()->行动数组()) out.push_back(b->数据().事件);
        return out;
    }
    std::vector<std::string> 标签() {
        std::vector<std::string> out;
        for (tsxd* b : page()->行动数组()) out.push_back(b->数据().名称);
        return out;
    }
    tsxd* 钮(const std::string& 事件) { return page()->按钮(事件); }
    // Presses the button of 事件 (the first with that key) and lets the frame run.
    void 按(const std::string& 事件) {
        tsxd* b = 钮(事件);
        ASSERT_NE(b, nullptr) << 事件 << " is not on the page " << page()->名称文字();
        b->press();
        步(3);
    }
    Var 位置() const { return Global->主数据.get("位置", {}); }
    int 层() const { return static_cast<int>(位置().get(2, -1).i()); }
    int64_t 分钟() const {
        const Var& d = Global->主数据;
        return ((d.get("年", 0).i() * 12 + d.get("月", 0).i()) * 30 + d.get("日", 0).i()) * 1440 + d.get("时", 0).i() * 60 +
               d.get("分", 0).i();
    }
    void 开关(const std::string& k, Var v) { Lord->全局开关[k] = std::move(v); }
    bool 对话过(const std::string& 集, const std::string& 编号) const {
        for (const 调用& c : 对话记录)
            if (c.集 == 集 && c.编号 == 编号) return true;
        return false;
    }
    bool 事件过(const std::string& 集, const std::string& 编号) const {
        for (const 调用& c : 事件记录)
            if (c.集 == 集 && c.编号 == 编号) return true;
        return false;
    }
    int 窗口次数(const std::string& name) const { return 答复.次数(name); }
    Var 最后输入(const std::string& name) const { return 答复.最后输入(name); }
    void 跑(const 例& c) {
        SCOPED_TRACE(c.名);
        for (const auto& [k, v] : c.开关) 开关(k, v);
        到(c.页[0], c.页[1], c.页[2]);
        对话记录.clear();
        事件记录.clear();
        const int64_t t0 = 分钟();
        for (const char* k : c.按) {
            按(k);
            if (::testing::Test::HasFatalFailure()) return;
        }
        EXPECT_EQ(位置(), Var(Array{c.到[0], c.到[1], c.到[2]}));
        std::vector<std::pair<std::string, std::string>> want, got;
        for (const auto& [a, b] : c.对话) want.emplace_back(a, b);
        for (const 调用& d : 对话记录) got.emplace_back(d.集, d.编号);
        EXPECT_EQ(got, want);
        want.clear();
        got.clear();
        for (const auto& [a, b] : c.事件) want.emplace_back(a, b);
        for (const 调用& d : 事件记录) got.emplace_back(d.集, d.编号);
        EXPECT_EQ(got, want);
        for (const auto& [k, v] : c.开关后) {
            EXPECT_EQ(Lord->全局开关.get(k, {}), v) << k;
        }
        if (c.分钟 >= 0) {
            EXPECT_EQ(分钟() - t0, c.分钟);
        }
    }
    // The event windows open on the popup layer (the sets that are built show theirs).
    std::vector<EVENT*> 事件窗口() { return 测试::打开的事件窗口(*hub); }
    void 关闭事件窗口() {
        for (EVENT* w : 事件窗口()) w->关闭();
        步();
    }
    // Every hourly rule for n hours, as the clock runs them.
    void 过小时(int n) {
        for (int i = 0; i < n; ++i) hub->时间流逝(60);
    }
};

}  // namespace placetest

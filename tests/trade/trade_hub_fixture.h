// The trade window on the main screen of a fresh new game: the hub fixture of the
// main-screen tests with trade installed as the game installs it and every trader
// restocked, plus helpers to open the window, drag between its cells and read toasts.
#pragma once

#include "engine/gui_helpers.h"
#include "heroes/Hero.h"
#include "items/DetailWidgets.h"
#include "items/InventoryCell.h"
#include "state/NeighbourHooks.h"
#include "main/Notices.h"
#include "main/hub_fixture.h"
#include "trade/TradeWindow.h"
#include "trade_fixture.h"

namespace tradetest {

class 交易中枢 : public hubtest::中枢 {
protected:
    void SetUp() override {
        hubtest::中枢::SetUp();
        TradeHooks->刷新交易者库存 = [] { Trade->刷新交易者库存(); };  // the hub fixture records restocks
        eng::Random::game().seed_with(5);
        Trade->刷新交易者库存();
        Global->主数据["资金"] = 5000;
        for (Var& s : Lord->背包) s = Var();
    }
    英雄_数据基类* 主角() { return Global->英雄数组.get(0, {}).as<英雄_数据基类>().get(); }
    void 置技能(int 技能, int 等级) {
        Var& s = 主角()->数据["技能"];
        if (!s.is_dict()) s = Dict{};
        s[技能] = 等级;
    }
    // Opens the trade window with a trader, as the trader dialogues do.
    JYJM* 打开(const char* 角色) {
        任务 = std::make_unique<eng::Task<Var>>(hub->呼出交易窗口(Dict{{"角色", 角色}, {"类型", true}}));
        tree.step(0.02);
        tree.step(0.02);
        return 窗口();
    }
    JYJM* 窗口() const { return hub->浮动节点->find_as<JYJM>("交易界面"); }
    Var 结果() const { return 任务 && 任务->done() ? 任务->result() : Var(); }
    void 拖(eng::Control* from, eng::Control* to) {
        tree.step(0);
        const eng::Rect2 a = from->global_rect(), b = to->global_rect();
        guitest::drag(tree, a.pos + a.size * 0.5f, b.pos + b.size * 0.5f);
        tree.step(0.01);
    }
    std::vector<std::string> 提示们() const {
        std::vector<std::string> out;
        for (const auto& c : hub->排序框->children())
            if (auto* t = dynamic_cast<提示基类*>(c.get())) out.push_back(t->文本);
        return out;
    }
    bool 有提示(const std::string& text) const {
        for (const std::string& t : 提示们())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    void 清提示() {
        for (const auto& c : hub->排序框->children()) c->queue_free();
        tree.step(0.001);
    }
    // The first trader-page cell that shows a good.
    背包_存储单元类* 有货格(JYJM* w, size_t skip = 0) {
        for (背包_存储单元类* c : w->对方格子())
            if (物品对象(Trade->道具(w->角色()).get(c->编号, {})) && skip-- == 0) return c;
        return nullptr;
    }

    std::unique_ptr<eng::Task<Var>> 任务;
};

}  // namespace tradetest

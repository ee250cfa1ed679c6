/*
 * Gathers the rows of the six group functions into one table, draws a button for each and runs
 * their actions. The table is built on first use and then kept, so a press and a direct call of 执行
 * reach the same action. Rows of one group must stand together, and node names must differ, as 执行
 * stops at the first match.
 */
#include "frontend/TestPanel.h"

#include <spdlog/spdlog.h>

#include "engine/Button.h"
#include "engine/Container.h"
#include "engine/Label.h"
#include "engine/Scroll.h"
#include "frontend/Console.h"

namespace 测试面板 {

const std::vector<测试按钮>& 按钮表() {
    static const std::vector<测试按钮> all = [] {
        std::vector<测试按钮> t;
        for (auto part : {指令与资金按钮, 物品与战利品按钮, 战斗按钮, 英雄按钮, 世界与检定按钮, 诊断按钮})
            for (测试按钮& b : part()) t.push_back(std::move(b));
        return t;
    }();
    return all;
}

eng::Task<> 执行(KZT& 控制台, const std::string& 名称) {
    for (const 测试按钮& b : 按钮表())
        if (b.名称 == 名称) {
            co_await b.动作(控制台);
            co_return;
        }
    spdlog::warn("test panel: no button {}", 名称);
}

eng::Control* 搭建(KZT& 控制台) {
    auto* scroll = 控制台.add<eng::Scroll>("测试面板");
    auto* col = scroll->add<eng::VBox>("分组");
    col->separation = 6;
    std::string group;
    eng::Grid* grid = nullptr;
    for (const 测试按钮& b : 按钮表()) {
        // A new section opens whenever the group differs from that of the row before.
        if (b.组 != group) {
            group = b.组;
            auto* title = col->add<eng::Label>(group, group);
            title->set_font_size(13);
            title->color = eng::Color::hex("#e8c48a");
            grid = col->add<eng::Grid>(group + "按钮");
            grid->set_columns(3);
        }
        auto* button = grid->add<eng::Button>(b.名称, b.标题);
        button->set_font_size(11);
        button->padding = 3;
        button->set_custom_minimum_size({104, 26});
        button->size_flags_h = eng::Control::ExpandFill;
        // The name is copied for the press, while 控制台 is held by reference and must outlive the
        // button, which sits beneath it.
        const std::string name = b.名称;
        button->pressed.connect([&控制台, name] { 控制台.start(执行(控制台, name)); });
    }
    return scroll;
}

}  // namespace 测试面板

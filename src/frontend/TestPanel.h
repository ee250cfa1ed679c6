// The developer test panel on the console: rows of buttons in twelve groups,
// each running one fixed action on the running game (fill the input line, money
// and resources, items, loot, storage, battles with fixed line-ups, heroes, map
// and events, pickers and checks, diagnostic listings, the store's ad calls,
// the exported save). The table names each button by its node name with its
// caption; an action whose hero, slot, box or item is missing logs and does
// nothing. Actions live in TestActions*.cpp by group.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Control.h"
#include "engine/Task.h"

class KZT;

namespace 测试面板 {

struct 测试按钮 {
    std::string 组;
    std::string 名称;  // the button's node name
    std::string 标题;  // its caption
    std::function<eng::Task<>(KZT&)> 动作;
};

// Every button, in panel order.
const std::vector<测试按钮>& 按钮表();
// The panel: a scroll of group sections, each a grid of buttons.
eng::Control* 搭建(KZT& 控制台);
// Runs the action of the button of that name, as its press does (tests).
eng::Task<> 执行(KZT& 控制台, const std::string& 名称);

// The groups' rows, one function per source file.
std::vector<测试按钮> 指令与资金按钮();
std::vector<测试按钮> 物品与战利品按钮();
std::vector<测试按钮> 战斗按钮();
std::vector<测试按钮> 英雄按钮();
std::vector<测试按钮> 世界与检定按钮();
std::vector<测试按钮> 诊断按钮();

}  // namespace 测试面板

// What the test panel's actions share: the heroes they name, the hero-screen
// refresh, item making, the supply window and the loot roll. A missing hero or
// item logs and gives null, so the action does nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Task.h"
#include "engine/Var.h"
#include "heroes/Hero.h"

namespace 测试面板 {
// Hero 0 (the leader) or the last hero of the party; null (logged) when the party is empty.
std::shared_ptr<英雄_数据基类> 首领(const char* 动作);
std::shared_ptr<英雄_数据基类> 末位英雄(const char* 动作);
// Broadcasts 刷新页面 to the hero screens.
void 刷新英雄界面();
// An item of that code and quality; null (logged) for a code outside the catalogue.
eng::Var 造物品(int 编号, double 质量, const eng::Var& 附加 = {});
// The attribute code of a name, or -1 (logged).
int 属性码(const char* 名称);
// Writes the made items to the log with the prefix "生成道具:".
void 记录生成(const eng::Array& 物品);
// The supply window with no resources, these items and the exploration flag.
eng::Task<> 物资窗口(eng::Array 物品, bool 探索 = true);
// A loot request as the roller takes it: int(次数 × (1 + 效率)) weighted draws over the
// rows {内容 item code, 概率 weight, 质量 [lo, hi]}, each of quality int(U[lo, hi)).
eng::Array 掷战利品(int 次数, double 效率, const eng::Array& 行);
}  // namespace 测试面板

// The event sets of the game, one instance each. The install step "event sets"
// (安装事件集) makes them and registers each with the hub under its stem
// (内容集::事件集表); nothing else makes them. The set 副本 is the places' (Instance.h).
#pragma once

#include <memory>

class 事件集;

std::shared_ptr<事件集> 创建社区事件集();
std::shared_ptr<事件集> 创建特殊事件集();
std::shared_ptr<事件集> 创建旧金山事件集();
std::shared_ptr<事件集> 创建铸造事件集();
std::shared_ptr<事件集> 创建城市事件集();
std::shared_ptr<事件集> 创建探索事件集();

// Registers every set; false (logged) when a set has a load error or does not
// answer to the stem it is registered under.
bool 安装事件集();

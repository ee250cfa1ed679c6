// The party member a dialogue record or a check names by index into 英雄数组;
// null when the index names nobody (the caller shows the question mark).
#pragma once

#include <memory>

#include "engine/Var.h"
#include "heroes/Hero.h"
#include "state/Global.h"

inline std::shared_ptr<英雄_数据基类> 取队员(const eng::Var& 编号) {
    if (!编号.is_number()) return nullptr;
    int64_t i = 编号.i();
    if (i < 0 || i >= static_cast<int64_t>(Global->英雄数组.size())) return nullptr;
    return Global->英雄数组.get(i, {}).as<英雄_数据基类>();
}
